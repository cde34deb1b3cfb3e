// The scale effect's scale text. Every table entry stays in -1..12.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzSupport::environment();

    MidiFxScaleData scale;
    scale.setScaleTableText (FuzzSupport::textOf (data, size));
    for (auto entry : scale.getScaleTable())
        FuzzSupport::require (entry >= -1 && entry <= 12);

    scale.setScaleTableText (scale.getScaleText());
    return 0;
}

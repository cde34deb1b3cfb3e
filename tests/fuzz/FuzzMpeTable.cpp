// The MPE envelope table's text form. Whatever is accepted, the table holds
// 1024 entries in 0..1.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzSupport::environment();

    ModMpeData mpe;
    if (mpe.setTableFromString (FuzzSupport::textOf (data, size)))
    {
        for (auto* table : { &mpe.engineTable, &mpe.savedTable })
        {
            FuzzSupport::require (table->size() == ModMpeData::tableSize);
            for (auto value : *table)
                FuzzSupport::require (value >= 0.0f && value <= 1.0f);
        }
    }

    ModMpeData reread;
    reread.setTableFromString (mpe.getTableAsString());
    return 0;
}

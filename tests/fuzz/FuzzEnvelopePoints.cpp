// An envelope points tree as the MPE page reads one from the state, a preset or the
// clipboard: the type check, the points and the root's attributes. At most 256
// points are read, every factor is a number in 0..1, and the tree written from the
// points reads back as the same points.
#include "FuzzSupport.h"

#include "gui/mod/EnvelopePointsFormat.h"
#include "plugin/StateChunk.h"

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    FuzzSupport::setDefaultMaxLength (argc, argv, 16 * 1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzSupport::environment();

    const auto element = StateChunk::parseText (FuzzSupport::textOf (data, size));
    if (element == nullptr || ! EnvelopePointsFormat::isEnvelopeType (element->getTagName()))
        return 0;

    const auto points = EnvelopePointsFormat::readPoints (*element);
    FuzzSupport::require (points.size() <= (size_t) EnvelopePointsFormat::maximumPoints);
    for (const auto& point : points)
        FuzzSupport::require (point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f);

    auto tree = EnvelopePointsFormat::createTree (element->getTagName(), points);
    EnvelopePointsFormat::copyAttributes (*element, tree);
    const auto written = tree.createXml();
    FuzzSupport::require (written != nullptr && EnvelopePointsFormat::readPoints (*written) == points);
    return 0;
}

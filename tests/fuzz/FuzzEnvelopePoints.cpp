// An envelope points tree as the editor reads one from the state, a preset or the
// clipboard: an MPE envelope (type check, points, the root's attributes) and a
// velocity curve (children by position). At most 256 points are read, every factor
// is a number in 0..1, a curve runs from the left edge to the right with its inner
// points in order, and the tree written from the points reads back as the same
// points.
#include "FuzzSupport.h"

#include "gui/kit/DocumentTree.h"
#include "gui/midifx/VeloCurveTree.h"
#include "gui/mod/EnvelopePointsFormat.h"
#include "plugin/StateChunk.h"

namespace
{
using Point = EnvelopePointsFormat::Point;

bool isFactor (float value) { return value >= 0.0f && value <= 1.0f; }

void readEnvelope (const juce::XmlElement& element)
{
    const auto points = EnvelopePointsFormat::readPoints (element);
    FuzzSupport::require (points.size() <= (size_t) EnvelopePointsFormat::maximumPoints);
    for (const auto& point : points)
        FuzzSupport::require (isFactor (point.x) && isFactor (point.y));

    auto tree = EnvelopePointsFormat::createTree (element.getTagName(), points);
    EnvelopePointsFormat::copyAttributes (element, tree);
    const auto written = tree.createXml();
    FuzzSupport::require (written != nullptr && EnvelopePointsFormat::readPoints (*written) == points);
}

void readCurve (const juce::XmlElement& element)
{
    const auto reading = VeloCurveTree::read (DocumentTree::fromXml (element));
    const auto& points = reading.points;
    FuzzSupport::require (points.size() >= 2 && points.size() <= (size_t) VeloCurveTree::maximumPoints);
    FuzzSupport::require (points.front().x == 0.0f && points.back().x == 1.0f);
    FuzzSupport::require (points.front().isBreak && points.back().isBreak);
    for (size_t i = 0; i < points.size(); ++i)
        FuzzSupport::require (isFactor (points[i].x) && isFactor (points[i].y) && (i == 0 || points[i - 1].x <= points[i].x));

    const auto reread = VeloCurveTree::read (VeloCurveTree::create ("velocurve", points));
    FuzzSupport::require (reread.asStored && reread.points == points);
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    FuzzSupport::setDefaultMaxLength (argc, argv, 16 * 1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzSupport::environment();

    const auto element = StateChunk::parseText (FuzzSupport::textOf (data, size));
    if (element == nullptr)
        return 0;

    if (EnvelopePointsFormat::isEnvelopeType (element->getTagName()))
        readEnvelope (*element);
    else
        readCurve (*element);
    return 0;
}

/*
 * Reads and writes a velocity curve as a tree of point children. read gives at least two points,
 * with the ends at x 0 and 1 and marked as breaks and the inner points sorted by x. asStored
 * reports whether the tree already held exactly that. A tree with fewer than two readable points
 * falls back to the line from (0,1) to (1,0).
 */
#include "gui/midifx/VeloCurveTree.h"
#include "engine/XmlNumberText.h"

#include <algorithm>

namespace
{
// A factor as stored; `exact` turns false when it had to be limited.
std::optional<float> readFactor (const juce::ValueTree& child, const juce::Identifier& name, bool& exact)
{
    const auto text = child.getProperty (name).toString();
    const auto factor = EnvelopePointsFormat::readFactorText (text);
    if (factor.has_value())
    {
        const double stored = XmlNumberText::read (text.toRawUTF8());
        exact = exact && stored >= 0.0 && stored <= 1.0;
    }
    return factor;
}
} // namespace

std::vector<VeloCurveTree::Point> VeloCurveTree::defaultPoints()
{
    return { { 0.0f, 1.0f, true }, { 1.0f, 0.0f, true } };
}

VeloCurveTree::Reading VeloCurveTree::read (const juce::ValueTree& tree)
{
    Reading reading;
    const int count = tree.getNumChildren();
    // Children beyond maximumPoints are dropped, so the reading no longer matches the tree.
    reading.asStored = count <= maximumPoints;

    for (int i = 0; i < juce::jmin (count, maximumPoints); ++i)
    {
        const auto child = tree.getChild (i);
        const auto x = readFactor (child, "xfactor", reading.asStored);
        const auto y = readFactor (child, "yfactor", reading.asStored);
        if (! x.has_value() || ! y.has_value())
        {
            reading.asStored = false;
            // A child without a readable factor is skipped, not replaced.
            continue;
        }

        reading.points.push_back ({ *x, *y, child.getProperty ("breakflag").toString().getIntValue() != 0 });
    }

    auto& points = reading.points;
    if (points.size() < 2)
    {
        points = defaultPoints();
        reading.asStored = false;
        return reading;
    }

    const auto original = points;
    points.front().x = 0.0f;
    points.back().x = 1.0f;
    points.front().isBreak = points.back().isBreak = true;
    // stable_sort keeps inner points of equal x in their stored order; the pinned ends stay out of
    // the sort.
    std::stable_sort (points.begin() + 1, points.end() - 1, [] (const Point& a, const Point& b) { return a.x < b.x; });

    // Comparing with the copy catches a moved end, a newly set break or a reordering.
    reading.asStored = reading.asStored && points == original;
    return reading;
}

juce::ValueTree VeloCurveTree::create (const juce::Identifier& type, const std::vector<Point>& points)
{
    return EnvelopePointsFormat::createTree (type, points, childStem);
}

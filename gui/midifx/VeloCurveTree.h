#pragma once

#include "gui/mod/EnvelopePointsFormat.h"

// The velocity curve as its tree stores it: one child per point, in curve order, each
// holding "xfactor" and "yfactor" (0..1 of the editor's width and height, y 0 at the top)
// and "breakflag". The first child is the start point on the left edge, the last the end
// point on the right edge, the inner points lie between them by ascending x factor.
// Readers take the children by position, never by their type.
//
// Trees come from host states and preset files, so reading checks what it takes: children
// whose factors are no finite numbers are refused, factors are limited to 0..1, no more
// than maximumPoints are read, the start and end points are break points on their edges,
// the inner points are put in order, and fewer than two points give the default diagonal.
namespace VeloCurveTree
{
    using Point = EnvelopePointsFormat::Point;
    constexpr int maximumPoints = EnvelopePointsFormat::maximumPoints;
    constexpr const char* childStem = "point";

    // The straight line from the bottom-left to the top-right corner: output equals input.
    std::vector<Point> defaultPoints();

    struct Reading
    {
        std::vector<Point> points;
        bool asStored = true;   // false when the reading had to refuse, limit or reorder
    };

    Reading read (const juce::ValueTree& tree);

    // A tree of the given type holding the points (children "point1", "point2" ...).
    juce::ValueTree create (const juce::Identifier& type, const std::vector<Point>& points);
}

#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <optional>
#include <vector>

// The stored form of an MPE envelope's points: a tree of type "mpe" + unit number with one
// child "poinst" + position per point, holding "xfactor", "yfactor" (doubles, 0..1 of the
// editor's width and height, y 0 at the top) and "breakflag" (a bool). The same tree
// travels in the plug-in state, in preset files and on the clipboard as XML.
//
// Reading takes documents from outside: a root that is not an envelope is refused, only
// "poinst" children count (in document order), factors that are not finite numbers read
// as 0, every factor is limited to 0..1, and no more than maximumPoints points are read.
namespace EnvelopePointsFormat
{
    constexpr int maximumPoints = 256;

    struct Point
    {
        float x = 0.0f;
        float y = 1.0f;
        bool isBreak = true;

        bool operator== (const Point& other) const noexcept
        {
            return x == other.x && y == other.y && isBreak == other.isBreak;
        }
    };

    // The shape every envelope starts from: one break point at the bottom-left corner.
    inline Point initialPoint() noexcept { return { 0.0f, 1.0f, true }; }

    // Whether a tree or element type names an envelope: "mpe" followed by a unit number.
    bool isEnvelopeType (const juce::String& type);

    // The points of an envelope element in document order (see above).
    std::vector<Point> readPoints (const juce::XmlElement& element);

    // A tree of the given type holding the points, without properties; child i is named
    // the stem followed by i + 1.
    juce::ValueTree createTree (const juce::Identifier& type, const std::vector<Point>& points,
                                const char* childStem = "poinst");

    // A stored factor as its text reads, limited to 0..1; nothing for text that is no
    // finite number.
    std::optional<float> readFactorText (const juce::String& text);

    // The root's attributes as plain text properties. Attribute text is kept as text:
    // the framework would decode a "base64:" value at whatever size it announces.
    void copyAttributes (const juce::XmlElement& element, juce::ValueTree& tree);
}

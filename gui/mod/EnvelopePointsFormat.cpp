/*
 * Converts envelope points between XML, ValueTrees and numbers. readPoints reads an element's
 * numbered point children through readFactorText, and createTree writes points back as numbered
 * children. isEnvelopeType and copyAttributes help callers pick envelope elements and copy their
 * attributes.
 */
#include "gui/mod/EnvelopePointsFormat.h"
#include "engine/XmlNumberText.h"

#include <cmath>


namespace
{
bool isNameWithNumber (const juce::String& type, const char* stem)
{
    const auto number = type.fromFirstOccurrenceOf (stem, false, false);
    // The stem must be followed by one to nine digits and nothing else: "mpe12" passes, "mpe" and
    // "mpe1a" do not; nine digits always fit an int.
    return type.startsWith (stem) && number.isNotEmpty() && number.length() <= 9 && number.containsOnly ("0123456789");
}

// Text that is no finite number reads as 0.
float readFactor (const juce::XmlElement& point, const char* name)
{
    return EnvelopePointsFormat::readFactorText (point.getStringAttribute (name)).value_or (0.0f);
}
} // namespace

bool EnvelopePointsFormat::isEnvelopeType (const juce::String& type)
{
    return isNameWithNumber (type, "mpe");
}

std::vector<EnvelopePointsFormat::Point> EnvelopePointsFormat::readPoints (const juce::XmlElement& element)
{
    std::vector<Point> points;

    for (auto* child : element.getChildIterator())
    {
        // The limit counts accepted points only; skipped children do not count towards it.
        if ((int) points.size() >= maximumPoints)
            break;

        if (! isNameWithNumber (child->getTagName(), "poinst"))
            continue;

        Point point;
        point.x = readFactor (*child, "xfactor");
        point.y = readFactor (*child, "yfactor");
        // The leading whole number decides: "1" is a break point, "0", "true" or nothing are not.
        point.isBreak = child->getStringAttribute ("breakflag").getIntValue() != 0;
        points.push_back (point);
    }

    return points;
}

std::optional<float> EnvelopePointsFormat::readFactorText (const juce::String& text)
{
    const double value = XmlNumberText::read (text.toRawUTF8());
    if (! std::isfinite (value))
        return std::nullopt;

    // Finite values are held to 0..1, so 1.5 gives 1 and -2 gives 0.
    return (float) juce::jlimit (0.0, 1.0, value);
}

juce::ValueTree EnvelopePointsFormat::createTree (const juce::Identifier& type, const std::vector<Point>& points,
                                                  const char* childStem)
{
    juce::ValueTree tree (type);

    for (int i = 0; i < (int) points.size(); ++i)
    {
        const auto& point = points[(size_t) i];
        // Children are numbered from 1 and inserted at their index, so tree order is point order;
        // nullptr means no undo step.
        juce::ValueTree child (childStem + juce::String (i + 1));
        child.setProperty ("xfactor", (double) point.x, nullptr);
        child.setProperty ("yfactor", (double) point.y, nullptr);
        child.setProperty ("breakflag", point.isBreak, nullptr);
        tree.addChild (child, i, nullptr);
    }

    return tree;
}

void EnvelopePointsFormat::copyAttributes (const juce::XmlElement& element, juce::ValueTree& tree)
{
    for (int i = 0; i < element.getNumAttributes(); ++i)
        tree.setProperty (element.getAttributeName (i), element.getAttributeValue (i), nullptr);
}

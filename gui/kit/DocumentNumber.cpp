/*
 * Turns values from outside documents into finite numbers. parse accepts numeric vars or
 * number-shaped text and rejects everything else, and read returns the fallback on any rejection
 * and clamps whatever passes.
 */
#include "gui/kit/DocumentNumber.h"
#include "engine/XmlNumberText.h"

#include <cmath>

bool DocumentNumber::parse (const juce::var& value, double& number)
{
    double parsed = 0.0;

    // A bool converts to 0 or 1.
    if (value.isInt() || value.isInt64() || value.isDouble() || value.isBool())
    {
        parsed = (double) value;
    }
    else if (value.isString())
    {
        const auto text = value.toString().trim();

        // Only what a number written by this plug-in can look like: no names, no "inf".
        if (text.isEmpty() || ! text.containsOnly ("0123456789+-.eE") || ! text.containsAnyOf ("0123456789"))
            return false;

        parsed = XmlNumberText::read (text.toRawUTF8());
    }
    else
    {
        return false;
    }

    // A double var holding NaN or infinity is refused here as well.
    if (! std::isfinite (parsed))
        return false;

    number = parsed;
    return true;
}

double DocumentNumber::read (const juce::ValueTree& tree, const juce::Identifier& name, double fallback, double low,
                             double high)
{
    double number = 0.0;

    if (! tree.hasProperty (name) || ! parse (tree.getProperty (name), number))
        return fallback;

    // jlimit takes the lower bound first and expects low not above high.
    return juce::jlimit (low, high, number);
}

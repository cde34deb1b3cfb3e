#include "gui/mod/StepLfoDocument.h"

#include <cmath>

const char* const StepLfoDocument::fileRoot = "tindle3";
const char* const StepLfoDocument::clipboardRoot = "steplfo";
const char* const StepLfoDocument::presetNameAttribute = "presetname";
const char* const StepLfoDocument::childTypes[numChildren] = { "stepwave", "steplock", "steprate", "steponoff",
                                                                "numbsliders" };

bool StepLfoDocument::isDocument (const juce::ValueTree& tree)
{
    if (! (tree.hasType (fileRoot) || tree.hasType (clipboardRoot)))
        return false;

    for (int k = 0; k < juce::jmin (numChildren, tree.getNumChildren()); ++k)
        if (! tree.getChild (k).hasType (childTypes[k]))
            return false;

    return true;
}

bool StepLfoDocument::parseNumber (const juce::var& value, double& number)
{
    double parsed = 0.0;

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

        parsed = text.getDoubleValue();
    }
    else
    {
        return false;
    }

    if (! std::isfinite (parsed))
        return false;

    number = parsed;
    return true;
}

double StepLfoDocument::readNumber (const juce::ValueTree& tree, const juce::Identifier& name, double fallback,
                                    double low, double high)
{
    double number = 0.0;

    if (! tree.hasProperty (name) || ! parseNumber (tree.getProperty (name), number))
        return fallback;

    return juce::jlimit (low, high, number);
}

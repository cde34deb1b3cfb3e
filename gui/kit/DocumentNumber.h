#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Numbers read from documents that come from outside (preset files, the clipboard):
// only what a number written by this plug-in can look like is taken.
namespace DocumentNumber
{
    // Reads a number value, or text that is a plain decimal number, into `number`;
    // false (and `number` untouched) for anything else or a value that is not finite.
    bool parse (const juce::var& value, double& number);

    // The number an attribute holds. A missing attribute, text that is not a plain
    // decimal number and a value that is not finite all read as the fallback; anything
    // else is limited to low .. high.
    double read (const juce::ValueTree& tree, const juce::Identifier& name, double fallback, double low, double high);
}

#pragma once

#include <juce_core/juce_core.h>

// Knob names whose values snap to the middle of their range. One instance per process,
// held through juce::SharedResourcePointer; never changed after construction.
class KwCentreDetentNames
{
public:
    KwCentreDetentNames();

    bool contains (const juce::String& knobName) const { return names.contains (knobName); }

    juce::StringArray names;
};

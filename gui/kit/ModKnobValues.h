#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class FxModKnob;

// The five values of a modulatable control, as the step-shift tools copy them from one
// step's control to another: second slot, first slot, then the main value.
struct ModKnobValues
{
    double slot1Depth = 0, slot1Source = 0, slot0Depth = 0, slot0Source = 0, mainValue = 0;

    // Reads or writes a control's values; a null second slot leaves its fields alone.
    // Writing sets each slot's source, refreshes it, then sets its depth, so a depth
    // recorded for an empty slot survives the refresh that would clear it.
    static void read (ModKnobValues& out, const juce::Slider& main, const FxModKnob& slot0, const FxModKnob* slot1);
    static void write (const ModKnobValues& in, juce::Slider& main, FxModKnob& slot0, FxModKnob* slot1);
};

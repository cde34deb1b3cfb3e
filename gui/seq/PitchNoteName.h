#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "gui/kit/ScaleDisplayMap.h"

// The note a pitch knob's value (a whole number 0..12, fractions truncated) sounds as after
// the scale: with the root shift on, the value is a degree above the root; with it off, an
// absolute pitch class. A pitch the scale drops reads "--". Without a scale the plain name.
juce::String noteNameForPitch (double pitch, const ScaleDisplayMap* scale);

// The same after the scale of the main panel that holds the knob, if any.
juce::String noteNameForPitch (double pitch, const juce::Component& knob);

#pragma once

#include "gui/kit/KwModulatableNumbBox.h"

// The small number controls the effect units share: a rotary slider that shows
// its value text ("Rng", "Min") and a modulatable number box, in the units'
// colours.
namespace MidiFxNumberControls
{
    // A rotary slider without a text box dragged up and down, turning from 1.3 pi to
    // 2.7 pi, opaque.
    void styleRotary (juce::Slider& slider);
    void setupNumberSlider (juce::Component& parent, juce::Slider& slider, const juce::String& name,
                            juce::LookAndFeel& look, const KwColourPalette& colours);
    void styleNumberBox (KwModulatableNumbBox& box, const KwColourPalette& colours);
}

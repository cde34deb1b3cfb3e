#pragma once

#include "gui/kit/KwModulatableNumbBox.h"

// The small number controls the effect units share: a rotary slider that shows
// its value text ("Rng", "Min") and a modulatable number box, in the units'
// colours.
namespace MidiFxNumberControls
{
    void setupNumberSlider (juce::Component& parent, juce::Slider& slider, const juce::String& name,
                            juce::LookAndFeel& look, const KwColourPalette& colours);
    void styleNumberBox (KwModulatableNumbBox& box, const KwColourPalette& colours);
}

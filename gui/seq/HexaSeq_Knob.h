#pragma once

#include "gui/kit/KwModulatableKnob.h"

// A pitch knob of the hexagon: a narrow-turning knob over its two modulation slots. It
// draws nothing of its own, so the hexagon behind it shows through; its face writes the
// note name that the knob keeps in the main knob's "Pitch" property.
class HexaSeq_Knob : public KwModulatableKnob
{
public:
    HexaSeq_Knob();

    void paint (juce::Graphics&) override {}
    void resized() override;
    void updateColourMode() override;

    // The note the value sounds as after the main panel's scale, into "Pitch".
    void updatePitchName();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HexaSeq_Knob)
};

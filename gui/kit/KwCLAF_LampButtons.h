#pragma once

#include "gui/kit/KwButtonLookDeclaration.h"
#include "gui/kit/KwWaveShapePaths.h"

// Lamp buttons: a rounded outline that fills when the button is on.
KW_DECLARE_BUTTON_LAF (KwCLAF_MacroButton)
KW_DECLARE_BUTTON_LAF (KwCLAF_RecButton)
// LFO option buttons: "Sync", "Phi", "Exp", "Sat" and "SC" show their icons.
KW_DECLARE_BUTTON_LAF (KwCLAF_LfoButton)

// LFO wave-shape buttons: the wave named by the button text, stroked as a line whose
// thickness follows the button height (set by the background paint for the text paint
// that follows it).
class KwCLAF_WaveformButton : public KwCLAF_Base
{
public:
    KwCLAF_WaveformButton();

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    juce::SharedResourcePointer<KwWaveShapePaths> wavePaths;
    float waveThickness = 1.0f;
    const juce::StringArray waveNames { "Sin", "Tri", "ExpLog", "Up", "UpC1", "UpDown", "RectUp", "Rnd" };
};

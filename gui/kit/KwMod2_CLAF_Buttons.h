#pragma once

#include "gui/kit/KwButtonLookDeclaration.h"
#include "gui/kit/KwWaveShapePaths.h"

// Button looks of the modulator panels. Each fills the button with its button colour first
// and reads only the button's own colours, state and text.

// Preset previous / next / name buttons: "<" and ">" show arrows.
KW_DECLARE_BUTTON_LAF (KwMod2_CLAF_PresetButton)
// Flat toggles; "Sync", "Phi", "Exp" and "Sat" show their icons.
KW_DECLARE_BUTTON_LAF (KwMod2_CLAF_FlatButton)
// Power and menu icon buttons.
KW_DECLARE_BUTTON_LAF (KwMod2_CLAF_PowerButton)
KW_DECLARE_BUTTON_LAF (KwMod2_CLAF_MenuButton)
// Flat push buttons ("<", ">", "Preset", words).
KW_DECLARE_BUTTON_LAF (KwMod2_CLAF_FlatPushButton)
// Modulation type and unit selectors.
KW_DECLARE_BUTTON_LAF (KwCLAF_ModTypeButton)
KW_DECLARE_BUTTON_LAF (KwCLAF_ModUnitButton)

namespace KwModButtonShapes
{
    // A 200 x 100 box with its bottom-right corner cut diagonally, stretched to a button.
    juce::Path tabShape();
}

// The step LFO's step on/off toggles: a tab filled when on, outlined when off.
class KwMod2_CLAF_StepOnOffButton : public KwCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}

    const juce::Path tabShape = KwModButtonShapes::tabShape();
};

// The step LFO's lock toggles: the tab with a closed or open padlock.
class KwMod2_CLAF_StepLockButton : public KwCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}

    const juce::Path tabShape = KwModButtonShapes::tabShape();
};

// The step LFO's wave-choice button: the icon of the wave the text names and a marker.
class KwMod2_CLAF_SLfoButton2 : public KwCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    juce::SharedResourcePointer<KwWaveShapePaths> wavePaths;
    const juce::StringArray waveNames { "Sin", "SinRev", "Tri", "TriRev", "Up", "Down", "UpC1", "DownC1",
                                        "UpC2", "DownC2", "RectUp", "RectDown", "Bias", "Lock" };
    float strokeWidth = 1.0f;
};

// The two-state "1" / "2" switch: off selects the left half, on the right.
class KwMod2_CLAF_StepRateModeButton : public KwCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    // Set by the background drawing for the text drawing that follows it.
    juce::Rectangle<int> leftTextArea, rightTextArea;
};

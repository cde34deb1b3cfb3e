#pragma once

#include "gui/kit/KwCLAF_Base.h"

// Drop-down box faces: a flat box with a pair of arrow triangles at the right. The two
// editor variants differ only in the numbers below.
class KwCLAF_ComboMenuBase : public KwCLAF_Base
{
public:
    struct Style
    {
        float fontHeightFactor;
        bool darkenWhenDisabled;
        bool drawOutline;
        float arrowLeft, arrowRight, upperApex, lowerApex;
        float arrowAlphaEnabled;
    };

    explicit KwCLAF_ComboMenuBase (const Style& s) : style (s) {}

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    // The up and down triangles in the arrow zone (x, y, w, h), their corners at the
    // given fractions of the zone.
    static juce::Path arrowPair (float x, float y, float w, float h, float left, float right,
                                 float upperApex, float lowerApex);

    const Style style;
};

// The controller menus of the MIDI CC effect.
class KwCLAF_CcMenu : public KwCLAF_ComboMenuBase
{
public:
    KwCLAF_CcMenu();
};

// The menus of the clock panel, the Euclid track panel and the M5816 step pop-up.
class KwCLAF_SeqStepMenu : public KwCLAF_ComboMenuBase
{
public:
    KwCLAF_SeqStepMenu();
};

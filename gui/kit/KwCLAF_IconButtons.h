#pragma once

#include "gui/kit/KwButtonLookDeclaration.h"

// Inset icon buttons: the icon sits inset from the bounds, a light frame marks hovering.
KW_DECLARE_BUTTON_LAF (KwCLAF_PowerButton2)
KW_DECLARE_BUTTON_LAF (KwCLAF_SyncButton)
KW_DECLARE_BUTTON_LAF (KwCLAF_FxArrowButton)
KW_DECLARE_BUTTON_LAF (KwCLAF_RcButton2)
// The bottom area's selector; the property "iconindex" chooses the icon.
KW_DECLARE_BUTTON_LAF (KwCLAF_SvgIconButton)

// The menu button computes its icon area while drawing the background and uses it for
// the icon drawn right after for the same button.
class KwCLAF_MenuButton : public KwCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool highlighted, bool down) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override;

    juce::Rectangle<float> iconArea;
};

// Plain icon buttons: a fill (sometimes a hover frame) and the icon over the bounds.
KW_DECLARE_BUTTON_LAF (KwCLAF_LockButton2)
KW_DECLARE_BUTTON_LAF (KwCLAF_MidiCtrlButton)
KW_DECLARE_BUTTON_LAF (KwCLAF_EuclidPowerButton)
KW_DECLARE_BUTTON_LAF (KwCLAF_ModPanelPopupButton)
KW_DECLARE_BUTTON_LAF (KwCLAF_UpDownButton)
KW_DECLARE_BUTTON_LAF (KwCLAF_ShowHideArrowButton)
KW_DECLARE_BUTTON_LAF (KwCLAF_CloseButton)
KW_DECLARE_BUTTON_LAF (KwCLAF_ArrowButton)

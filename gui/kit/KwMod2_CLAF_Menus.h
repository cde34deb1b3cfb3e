#pragma once

#include "gui/kit/KwCLAF_Base.h"

// Popup-menu items and combo-box text placement shared by the modulator panels' menus.
class KwMod2_CLAF_MenuBase : public KwCLAF_Base
{
public:
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;

    // Where the box's text label goes.
    virtual juce::Rectangle<int> textArea (const juce::ComboBox&) const = 0;
    // The font of a menu item of the given row height.
    static juce::Font itemFont (int rowHeight, float reducedRowHeight);
};

// A flat box with up and down arrows.
class KwMod2_CLAF_FlatMenu : public KwMod2_CLAF_MenuBase
{
public:
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Rectangle<int> textArea (const juce::ComboBox&) const override;
};

// The step LFO's menu: the box drawn as the tab shape in the outline colour.
class KwMod2_CLAF_StepLfoFlatMenu : public KwMod2_CLAF_MenuBase
{
public:
    KwMod2_CLAF_StepLfoFlatMenu();

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;
    juce::Rectangle<int> textArea (const juce::ComboBox&) const override;

    // Rescaled in place to the box being drawn.
    juce::Path tabShape;
};

#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/midifx/MidiFxUnitType.h"

#include <array>

// An insert slot of the rack: a narrow strip before, between and after the units
// with a plus sign. A click offers the effect types; a type already in the rack
// is shown but cannot be chosen.
class AddComp : public KwVarnolt2_GuiBase,
                public juce::SettableTooltipClient
{
public:
    static constexpr int firstInsertItem = 1000;

    explicit AddComp (int slotIndex);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    void showInsertMenu();
    juce::PopupMenu buildInsertMenu();
    void handleInsertMenuResult (int result);

    // The plus sign in its 1100 x 1100 design square.
    static juce::Path createPlusSign();

    juce::Path plusIcon;
    bool hover = false;
    const int slotIndex;
    std::array<bool, MidiFxUnitType::count> presentTypes {};

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AddComp)
};

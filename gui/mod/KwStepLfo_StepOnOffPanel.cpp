/*
 * On/off row of the step-LFO page: the shared step row with the on/off look, the "steponoff" form
 * writing 0/1 integers with default 1, and a drag held inside the row.
 */
#include "gui/kit/KwSharedLook.h"
#include "gui/kit/KwButtonColours.h"
#include "gui/mod/KwStepLfo_StepOnOffPanel.h"

KwStepLfo_StepOnOffPanel::KwStepLfo_StepOnOffPanel()
    : KwStepLfo_StepButtonRow (KwSharedLook::acquire<KwMod2_CLAF_StepOnOffButton>(),
                               { "steponoff", "onoff_step", 1, false },
                               "Step On/Off :If this is inactive, that step will not generate any of Mod signal")
{
    resetStateTree();

    const auto panel = palette->forMode (KwColourPalette::panelFill, colourMode);
    for (auto& button : stepButtons)
        KwButtonColours { accentColour, panel, panel, accentColour }.applyTo (button);
}

void KwStepLfo_StepOnOffPanel::resetStateTree()
{
    stateTree = juce::ValueTree (form.treeType);
    // Only the bare stem property is written. applyToControls therefore reads each per-step
    // property with the form default of 1.
    stateTree.setProperty (form.propertyStem, 1, nullptr);
}

juce::Point<int> KwStepLfo_StepOnOffPanel::dragPosition (const juce::MouseEvent& e) const
{
    // Before the first layout there are no cells, so x passes through and y is 0.
    if (stepBounds.isEmpty())
        return { e.x, 0 };

    const auto& first = stepBounds.getReference (0);
    const auto& last = stepBounds.getReference (stepBounds.size() - 1);
    // Example: with cells spanning x 10 to 330, e.x 400 maps to 329 and -5 maps to 10, and y sits
    // at the first cell's middle. A drag above, below or past either end therefore still lands on
    // a step.
    return { juce::jlimit (first.getX(), juce::jmax (first.getX(), last.getRight() - 1), e.x),
             first.getY() + first.getHeight() / 2 };
}

void KwStepLfo_StepOnOffPanel::mouseEnter (const juce::MouseEvent&)
{
    dragButton = nullptr;
}

void KwStepLfo_StepOnOffPanel::mouseExit (const juce::MouseEvent&)
{
    // Resets the drawn state of the last dragged button before forgetting it.
    if (dragButton != nullptr)
        dragButton->setState (juce::Button::buttonNormal);

    dragButton = nullptr;
}

void KwStepLfo_StepOnOffPanel::applyAccentColour()
{
    // The same panel colour that paint fills behind the buttons.
    const auto panel = palette->forMode (KwColourPalette::panelFill, colourMode);

    for (auto& button : stepButtons)
        KwButtonColours { accentColour, panel, accentColour.withAlpha ((juce::uint8) 0x7f), accentColour.brighter (0.5f) }
            .applyTo (button);
}

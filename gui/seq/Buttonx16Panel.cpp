/*
 * Builds sixteen toggle buttons for one step row and registers them with StepToggleRow for
 * press-and-drag painting. It attaches them to per-step parameters where those exist and shifts
 * their states across the steps. In a "Lock" row of modes 0, 2 or 3, each click copies the
 * button's state into the enclosing SeqStepPanelBase.
 */
#include "gui/seq/Buttonx16Panel.h"
#include "gui/seq/SeqStepPanelBase.h"
#include "gui/seq/StepColumnLayout.h"
#include "gui/seq/StepShift.h"

Buttonx16Panel::Buttonx16Panel (int kind, const juce::String& name, const juce::String& tooltip)
    : ownerKind (kind)
{
    // Only a row named exactly "Lock" in modes 0, 2 or 3 mirrors its buttons, and a "Lock" row in
    // any other mode keeps its state to itself.
    const bool mirrorsLocks = name == "Lock" && (kind == 0 || kind == 2 || kind == 3);

    for (int i = 0; i < numSteps; ++i)
    {
        auto& button = buttons[i];
        addAndMakeVisible (button);
        addToggleButton (button);
        button.setButtonText (name);
        button.setLookAndFeel (&stepButtonFace.get());
        button.setClickingTogglesState (true);
        // The buttons take no clicks themselves; presses land on the row, which sets the buttons
        // it is dragged across.
        button.setInterceptsMouseClicks (false, false);
        button.setTooltip (tooltip);
        button.setOpaque (true);

        if (mirrorsLocks)
            button.onClick = [this, i] { copyLockToOwner (i); };
    }

    setOpaque (true);
    setTooltip (tooltip);
}

Buttonx16Panel::~Buttonx16Panel()
{
    attachments.clear();

    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);
}

void Buttonx16Panel::copyLockToOwner (int stepIndex)
{
    // With no SeqStepPanelBase among the parents, the click changes only the button.
    if (auto* owner = findParentComponentOfClass<SeqStepPanelBase>())
        owner->setStepLocked (stepIndex, buttons[stepIndex].getToggleState());
}

void Buttonx16Panel::attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& stem)
{
    // Clearing first lets the row be attached again without doubling attachments on a button.
    attachments.clear();

    for (int i = 0; i < numSteps; ++i)
    {
        // Step parameters count from 1, so button 0 binds to the stem followed by "1".
        const auto id = stem + juce::String (i + 1);

        // The lock rows name no parameter: their buttons keep their state themselves.
        if (state.getParameter (id) != nullptr)
            attachments.add (new juce::AudioProcessorValueTreeState::ButtonAttachment (state, id, buttons[i]));
    }
}

void Buttonx16Panel::shiftSteps (bool towardsHigher)
{
    // A lock row's buttons run their handlers, so the owner's flags move along.
    StepShift::shift<bool> (towardsHigher,
                            [this] (int i) { return buttons[i].getToggleState(); },
                            [this] (int i, bool on) { buttons[i].setToggleState (on, juce::sendNotificationSync); });
}

void Buttonx16Panel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void Buttonx16Panel::resized()
{
    // Each button fills its step column over the full height of the row.
    stepRects = StepColumnLayout::cells (columnRects, 0, getHeight());
    dragRowY = getHeight() / 2;

    for (int i = 0; i < numSteps; ++i)
        buttons[i].setBounds (stepRects.getReference (i));
}

void Buttonx16Panel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (auto& button : buttons)
    {
        button.setColour (juce::TextButton::buttonOnColourId, secondColour);
        button.setColour (juce::TextButton::buttonColourId, palette->forMode (33, colourMode));
        button.setColour (juce::TextButton::textColourOffId, palette->forMode (41, colourMode));
        button.setColour (juce::TextButton::textColourOnId, palette->forMode (37, colourMode));
    }

    repaint();
}

/*
 * Sixteen toggle buttons that the row drives itself. Clicks and drags arrive at the row, which
 * finds the button under the pointer and sets its state with a synchronous click. The button's
 * parameter attachment and the stepChanged hook then follow. Layout copies the step columns of the
 * page's step panel. The document form decides the tree type, the property names, the default and
 * the value type used when state is stored or applied.
 */
#include "gui/mod/KwStepLfo_StepButtonRow.h"
#include "gui/kit/DocumentNumber.h"
#include "gui/mod/KwMod_StepLfoPanel.h"
#include "gui/seq/StepColumnLayout.h"
#include "gui/seq/StepShift.h"

KwStepLfo_StepButtonRow::KwStepLfo_StepButtonRow (std::shared_ptr<juce::LookAndFeel> look, DocumentForm documentForm,
                                                  const juce::String& tooltip)
    : form (std::move (documentForm)), buttonLook (std::move (look))
{
    for (auto& button : stepButtons)
    {
        button.setClickingTogglesState (true);
        // The row handles every click and drag.
        button.setInterceptsMouseClicks (false, false);
        button.setOpaque (true);
        button.setLookAndFeel (buttonLook.get());
        // Every click notification reaches stepChanged, including those from mouse handling,
        // shifting and document loads.
        button.onClick = [this] { stepChanged(); };
        addAndMakeVisible (button);
    }

    setTooltip (tooltip);
    setOpaque (true);
}

KwStepLfo_StepButtonRow::~KwStepLfo_StepButtonRow()
{
    attachments.clear();

    // buttonLook is destroyed before stepButtons, so the buttons must let go of the look here.
    for (auto& button : stepButtons)
        button.setLookAndFeel (nullptr);
}

void KwStepLfo_StepButtonRow::attachButtons (juce::AudioProcessorValueTreeState& state, const juce::String& stem)
{
    attachments.clear();

    for (int i = 0; i < numSteps; ++i)
    {
        const auto id = stem + juce::String (i + 1);
        // Example: stem "x" binds x1 to step 0 through x16 to step 15. A step whose parameter does
        // not exist stays unbound.
        if (state.getParameter (id) != nullptr)
            attachments.add (new juce::AudioProcessorValueTreeState::ButtonAttachment (state, id, stepButtons[i]));
    }
}

void KwStepLfo_StepButtonRow::setStep (int step, bool on)
{
    stepButtons[step].setToggleState (on, juce::sendNotificationSync);
}

void KwStepLfo_StepButtonRow::showActiveRange (int first, int further)
{
    // Every button is dimmed first, and only the steps in the wrapped range are then restored to
    // full opacity.
    for (auto& button : stepButtons)
        button.setAlpha (dimmedAlpha);

    for (int step : StepShift::wrappedRange (first, further))
        stepButtons[step].setAlpha (1.0f);
}

void KwStepLfo_StepButtonRow::shiftSteps (bool towardsEnd, int first, int further)
{
    // Moves go through getStep and setStep, so each shifted step updates its parameter and calls
    // stepChanged.
    StepShift::shiftRange<bool> (
        towardsEnd, StepShift::wrappedRange (first, further), [this] (int step) { return getStep (step); },
        [this] (int step, bool on) { setStep (step, on); });
}

juce::TextButton* KwStepLfo_StepButtonRow::findStepButton (juce::Point<int> position) const
{
    for (auto& button : stepButtons)
        if (button.getBounds().contains (position))
            return const_cast<juce::TextButton*> (&button);

    return nullptr;
}

//==============================================================================
void KwStepLfo_StepButtonRow::resetStateTree()
{
    // A fresh tree of the form's type, with every step written as false.
    stateTree = juce::ValueTree (form.treeType);

    for (int i = 0; i < numSteps; ++i)
        stateTree.setProperty (form.propertyStem + juce::String (i + 1), false, nullptr);
}

void KwStepLfo_StepButtonRow::storeControls()
{
    for (int i = 0; i < numSteps; ++i)
    {
        const bool on = getStep (i);
        // writesBool picks true/false or 0/1: the lock form writes booleans, and the on/off form
        // writes integers.
        stateTree.setProperty (form.propertyStem + juce::String (i + 1), form.writesBool ? juce::var (on) : juce::var ((int) on),
                               nullptr);
    }
}

void KwStepLfo_StepButtonRow::applyToControls()
{
    // Each value is read within 0 to 1 with the form's default, and any nonzero value turns the
    // step on.
    for (int i = 0; i < numSteps; ++i)
        setStep (i, DocumentNumber::read (stateTree, form.propertyStem + juce::String (i + 1), form.defaultValue,
                                                 0.0, 1.0)
                        != 0.0);
}

//==============================================================================
void KwStepLfo_StepButtonRow::mouseDown (const juce::MouseEvent& e)
{
    dragButton = findStepButton (e.getPosition());

    if (dragButton == nullptr)
        return;

    // The clicked step flips, and its new state becomes the value the drag paints onto later
    // steps.
    dragButton->setToggleState (! dragButton->getToggleState(), juce::sendNotificationSync);
    paintValue = dragButton->getToggleState();
}

void KwStepLfo_StepButtonRow::mouseDrag (const juce::MouseEvent& e)
{
    auto* button = findStepButton (dragPosition (e));

    // Skipping dragButton keeps the step under a continuing drag from being rewritten on every
    // move.
    if (button != nullptr && button != dragButton)
        button->setToggleState (paintValue, juce::sendNotificationSync);

    // When a row that forgets leaves every step, dragButton is cleared, so coming back onto the
    // same step writes paintValue to it again.
    if (button != nullptr || forgetsStepOffRow())
        dragButton = button;
}

void KwStepLfo_StepButtonRow::mouseUp (const juce::MouseEvent&)
{
    dragButton = nullptr;
}

void KwStepLfo_StepButtonRow::paint (juce::Graphics& g)
{
    // The row is opaque, so it must fill its whole area.
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

void KwStepLfo_StepButtonRow::resized()
{
    // Without a page ancestor, the previous stepBounds stay in use.
    if (auto* page = findParentComponentOfClass<KwMod_StepLfoPanel>())
        stepBounds = StepColumnLayout::cells (page->stepPanel.stepBounds, 0, juce::jmax (0, getHeight()));

    // Only as many buttons are placed as there are cells.
    for (int i = 0; i < juce::jmin ((int) numSteps, stepBounds.size()); ++i)
        stepButtons[i].setBounds (stepBounds.getReference (i));
}

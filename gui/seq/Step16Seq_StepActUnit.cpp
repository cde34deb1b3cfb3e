/*
 * Builds one step's action block. Eight radio buttons stand for the values 0..7 of a slider that
 * the parameter attachment drives. A click writes the button's index into the slider
 * synchronously, and the slider's onValueChange lights the matching button, so host changes and
 * clicks take the same path back to the buttons. The divide/repeat toggle is attached to its own
 * parameter, and changing it only rewrites the texts of buttons 1..3.
 */
#include "gui/seq/Step16Seq_StepActUnit.h"
#include "gui/seq/StepColumnLayout.h"
#include "gui/kit/ConnectedEdges.h"

namespace
{
    const char* const divideRepeatTooltip = "Divide/Repeat action: This step will be divided/repeated";

    struct ActionButton
    {
        const char* text;
        const char* tooltip;
        // These bit flags join buttons that touch; "/2" joins up, down and right.
        int connectedEdges;
    };

    namespace Edge = ConnectedEdges;

    // Two columns of four that read as one block.
    const ActionButton actions[Step16Seq_StepActUnit::numActions] =
    {
        { "x1", "Normal", Edge::right | Edge::bottom },
        { "/2", divideRepeatTooltip, Edge::right | Edge::top | Edge::bottom },
        { "/3", divideRepeatTooltip, Edge::right | Edge::top | Edge::bottom },
        { "/4", divideRepeatTooltip, Edge::right | Edge::top },
        { "M", "Mute", Edge::left | Edge::bottom },
        { "S", "Skip", Edge::left | Edge::top | Edge::bottom },
        { "<", "Reverse: The seqwuncer will change the running direction to backward after plays this step", Edge::left | Edge::top | Edge::bottom },
        { "R", "Reset: The sequencer back to the start step. This step will not be triggered.", Edge::left | Edge::top },
    };
}

Step16Seq_StepActUnit::Step16Seq_StepActUnit()
{
    for (int k = 0; k < numActions; ++k)
    {
        auto& button = actionButtons[k];
        addAndMakeVisible (button);
        // Radio groups act only among sibling buttons, so every unit can reuse the same id.
        button.setRadioGroupId (1000);
        button.setClickingTogglesState (true);
        button.setButtonText (actions[k].text);
        button.setLookAndFeel (&actionButtonFace.get());
        button.setTooltip (actions[k].tooltip);
        button.setConnectedEdges (actions[k].connectedEdges);
        // The synchronous notification makes the attachment and showAction run before onClick
        // returns; clicking "M" sets 4.
        button.onClick = [this, k] { actionSlider.setValue (k, juce::sendNotificationSync); };
    }

    addAndMakeVisible (divMulButton);
    divMulButton.setLookAndFeel (&divMulFace.get());
    divMulButton.setClickingTogglesState (true);
    divMulButton.setOpaque (true);
    // Only the texts change here; the attachment writes the parameter.
    divMulButton.onClick = [this] { updateDivMulTexts(); };

    setOpaque (true);
}

Step16Seq_StepActUnit::~Step16Seq_StepActUnit()
{
    // The attachments are released first, so they stop writing to the controls before the controls
    // are torn down.
    actionAttachment.reset();
    divMulAttachment.reset();

    for (auto& button : actionButtons)
        button.setLookAndFeel (nullptr);

    divMulButton.setLookAndFeel (nullptr);
}

void Step16Seq_StepActUnit::attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& actionId,
                                              const juce::String& divMulId)
{
    // For an unknown id no attachment is made, and the slider keeps its own value.
    if (state.getParameter (actionId) != nullptr)
        actionAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, actionId, actionSlider);

    // The attachment has already set the slider's value, before this callback existed, so
    // showAction is also called once by hand.
    actionSlider.onValueChange = [this] { showAction(); };
    showAction();

    if (state.getParameter (divMulId) != nullptr)
        divMulAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, divMulId, divMulButton);

    // Likewise, the texts are matched once to the toggle's attached state.
    updateDivMulTexts();
}

void Step16Seq_StepActUnit::showAction()
{
    // A value of 7.6 lights button 7, and -1 lights button 0.
    const int k = juce::jlimit (0, numActions - 1, (int) actionSlider.getValue());
    // The radio group turns the other seven off; without a notification nothing is written back to
    // the slider.
    actionButtons[k].setToggleState (true, juce::dontSendNotification);
}

void Step16Seq_StepActUnit::updateDivMulTexts()
{
    const juce::String prefix (divMulButton.getToggleState() ? "x" : "/");

    // Buttons 1..3 carry the factors 2..4.
    for (int k = 1; k <= 3; ++k)
        if (actionButtons[k].getButtonText() != prefix + juce::String (k + 1))
            actionButtons[k].setButtonText (prefix + juce::String (k + 1));
}

void Step16Seq_StepActUnit::layoutButtons()
{
    using StepColumnLayout::share;
    const int W = getWidth(), H = getHeight();
    // The top a pixels hold the 2 x 4 grid, and the m pixels below hold the toggle. The grid is
    // centred: with W 40 and bw 19, x0 is 1.
    const int a = juce::jmin (H, share (H, 0.85f));
    const int m = H - a;
    const int bw = juce::jmax (0, share (W, 0.48f));
    const int bh = juce::jmax (0, share (a, 0.245f));
    const int x0 = (W - 2 * bw) / 2, y0 = (a - 4 * bh) / 2;

    for (int k = 0; k < 4; ++k)
    {
        // Buttons 0..3 form the left column and 4..7 the right, which matches their edge flags.
        actionButtons[k].setBounds (x0, y0 + k * bh, bw, bh);
        actionButtons[k + 4].setBounds (x0 + bw, y0 + k * bh, bw, bh);
    }

    // The toggle spans the width less 1 px each side, inset by e above and below within the bottom
    // strip.
    const int e = share (m, 0.05f);
    divMulButton.setBounds (1, a + e, juce::jmax (0, W - 2), juce::jmax (0, m - 2 * e));
}

void Step16Seq_StepActUnit::resized()
{
    layoutButtons();
}

void Step16Seq_StepActUnit::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void Step16Seq_StepActUnit::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    auto colourButton = [this] (juce::TextButton& b, juce::Colour textOn)
    {
        b.setColour (juce::TextButton::buttonOnColourId, secondColour);
        b.setColour (juce::TextButton::buttonColourId, palette->forMode (33, colourMode));
        b.setColour (juce::TextButton::textColourOffId, palette->forMode (41, colourMode));
        b.setColour (juce::TextButton::textColourOnId, textOn);
    };

    for (auto& button : actionButtons)
        colourButton (button, palette->forMode (37, colourMode));

    // The toggle's "on" text is a little brighter than its "on" fill.
    colourButton (divMulButton, secondColour.brighter (0.2f));
    repaint();
}

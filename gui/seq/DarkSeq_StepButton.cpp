/*
 * Shows a Dark step's trigger and flow choices as two radio columns of three toggle buttons, each
 * column mirrored by a hidden slider. A click sets the slider through choose; any change of the
 * slider, whether from a click or from its parameter binding, lights the matching button through
 * showChoice. attachParameters rebinds the two sliders to the step's parameters when those exist.
 */
#include "gui/seq/DarkSeq_StepButton.h"
#include "gui/seq/StepColumnLayout.h"
#include "gui/kit/ConnectedEdges.h"

namespace
{
    struct Choice
    {
        const char* text;
        const char* tooltip;
        int radioGroup;
        int connectedEdges;
    };

    namespace Edge = ConnectedEdges;

    // The first three entries are the trigger column, top to bottom, and the last three the flow
    // column; the radio ids 1000 and 1001 keep the columns independent, and the edges join each
    // column vertically and the two columns side by side.
    const Choice choices[2 * DarkSeq_StepButton::numChoices] =
    {
        { "On", "This step will be triggered", 1000, Edge::right | Edge::bottom },
        { "Off", "This step will not be triggered", 1000, Edge::right | Edge::top | Edge::bottom },
        { "Skip", "This step will be skipped", 1000, Edge::right | Edge::top },
        { "Cont", "Normal step", 1001, Edge::left | Edge::bottom },
        { "Jump", "Jump step", 1001, Edge::left | Edge::top | Edge::bottom },
        { "Stop", "Sequencer will stop here", 1001, Edge::left | Edge::top },
    };
}

DarkSeq_StepButton::DarkSeq_StepButton()
{
    for (int k = 0; k < 2 * numChoices; ++k)
    {
        auto& b = buttons[k];
        addAndMakeVisible (b);
        b.setButtonText (choices[k].text);
        b.setLookAndFeel (&buttonFace.get());
        b.setClickingTogglesState (true);
        b.setTooltip (choices[k].tooltip);
        b.setRadioGroupId (choices[k].radioGroup);
        b.setConnectedEdges (choices[k].connectedEdges);
        b.setOpaque (true);

        // Buttons 0..2 choose trigger values 0..2 and buttons 3..5 flow values 0..2; button 4,
        // Jump, chooses flow value 1.
        if (k < numChoices)
            b.onClick = [this, k] { choose (triggerChoice, k); };
        else
            b.onClick = [this, k] { choose (flowChoice, k - numChoices); };
    }

    for (auto* choice : { &triggerChoice, &flowChoice })
    {
        // A range of 0..2 in steps of 1 holds each slider on a whole choice.
        choice->setRange (0.0, numChoices - 1, 1.0);
        choice->setValue (0.0, juce::dontSendNotification);
    }

    // The offset 0 or numChoices tells showChoice which column of buttons to light.
    triggerChoice.onValueChange = [this] { showChoice (triggerChoice, 0); };
    flowChoice.onValueChange = [this] { showChoice (flowChoice, numChoices); };
    setOpaque (true);
}

DarkSeq_StepButton::~DarkSeq_StepButton()
{
    // The bindings go first, while the sliders they write to still exist.
    attachments.clear();

    for (auto& b : buttons)
        b.setLookAndFeel (nullptr);
}

void DarkSeq_StepButton::attachParameters (juce::AudioProcessorValueTreeState& state, int stepIndex)
{
    const juce::String n (stepIndex + 1);
    // Old bindings are dropped so a second call leaves one per slider; a parameter that is not
    // found leaves its slider unbound with the value it had.
    attachments.clear();

    for (auto [id, choice] : { std::pair<juce::String, juce::Slider*> { "darkseq_buttona" + n, &triggerChoice },
                               std::pair<juce::String, juce::Slider*> { "darkseq_buttonb" + n, &flowChoice } })
        if (state.getParameter (id) != nullptr)
            attachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, id, *choice));

    // Lights the buttons for the values the sliders now hold, whether or not the binding raised a
    // change.
    showChoice (triggerChoice, 0);
    showChoice (flowChoice, numChoices);
}

void DarkSeq_StepButton::choose (juce::Slider& choice, int index)
{
    // An unchanged value writes nothing, so a click on the lit button leaves the parameter alone;
    // the synchronous notification relights the buttons before the call returns.
    if ((int) choice.getValue() != index)
        choice.setValue (index, juce::sendNotificationSync);
}

void DarkSeq_StepButton::showChoice (const juce::Slider& choice, int firstButton)
{
    const int index = (int) choice.getValue();

    // Turning the button on turns the others in its radio group off; a button already lit is left
    // as it is.
    if (juce::isPositiveAndBelow (index, numChoices) && ! buttons[firstButton + index].getToggleState())
        buttons[firstButton + index].setToggleState (true, juce::dontSendNotification);
}

void DarkSeq_StepButton::resized()
{
    using StepColumnLayout::share;
    const int W = getWidth();
    const int innerH = juce::jmax (getHeight() - 2, 0);
    const int cw = juce::jmax (share (juce::jmax (W, 0), 0.49f), 0);
    const int ch = juce::jmax (share (innerH, 0.33f), 0);
    // x0 and y0 halve what the two columns and three rows leave over, centring the block; y0
    // starts below the one-pixel top border.
    const int x0 = share (W - 2 * cw, 0.5f);
    const int y0 = 1 + share (innerH - 3 * ch, 0.5f);

    for (int k = 0; k < numChoices; ++k)
    {
        buttons[k].setBounds (x0, y0 + k * ch, cw, ch);
        buttons[k + numChoices].setBounds (x0 + cw, y0 + k * ch, cw, ch);
    }
}

void DarkSeq_StepButton::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::seqPanelBackground, colourMode));
}

void DarkSeq_StepButton::updateColourMode()
{
    const auto background = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (auto& b : buttons)
    {
        b.setColour (juce::TextButton::buttonOnColourId, secondColour);
        b.setColour (juce::TextButton::buttonColourId, background);
        b.setColour (juce::TextButton::textColourOffId, secondColour);
        b.setColour (juce::TextButton::textColourOnId, background.darker (0.6f));
    }

    repaint();
}

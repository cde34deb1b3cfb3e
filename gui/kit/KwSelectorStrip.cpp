/*
 * Builds a row of radio buttons that mirrors an integer parameter through valueSlider, which
 * attachParameters binds to the parameter. A button click writes its index to the slider, and so
 * to the parameter, and then calls selectionClicked. A slider change from elsewhere moves the
 * toggle, either at once or from the poll timer depending on follow, and then calls
 * selectionFollowed. Buttons must be added before attachParameters, which picks the first toggle
 * from the slider's value.
 */
#include "gui/kit/KwSelectorStrip.h"

KwSelectorStrip::KwSelectorStrip (const juce::String& valueSliderName, Follow followMode)
    : follow (followMode)
{
    valueSlider.setName (valueSliderName);
    valueSlider.addListener (this);
    valueSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    valueSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    setOpaque (true);
}

KwSelectorStrip::~KwSelectorStrip()
{
    // The timer is stopped first so no followValue runs during teardown; the buttons drop the
    // shared look-and-feel.
    stopTimer (pollTimer);
    attachment.reset();
    valueSlider.removeListener (this);

    for (auto* button : buttons)
        button->setLookAndFeel (nullptr);
}

juce::TextButton& KwSelectorStrip::addButton (std::unique_ptr<juce::TextButton> button, const juce::String& text,
                                              const juce::String& tooltip, const ButtonColours& colours)
{
    // A button's index is its position when added, stored as the "index" property that
    // buttonClickedAt reads back.
    auto& b = *buttons.add (std::move (button));
    const int index = buttons.size() - 1;

    addAndMakeVisible (b);
    b.setRadioGroupId (radioGroup);
    // buttonLook must be set before any button is added.
    jassert (buttonLook != nullptr);
    b.setLookAndFeel (buttonLook.get());
    b.setClickingTogglesState (true);
    b.setOpaque (true);
    colours.applyTo (b);
    b.setButtonText (text);
    b.setTooltip (tooltip);
    b.getProperties().set ("index", index);
    b.onClick = [this, &b] { buttonClickedAt (b); };
    return b;
}

KwSelectorStrip::ButtonColours KwSelectorStrip::selectorColours (int buttonFillEntry) const
{
    return { juce::Colour (0xffdddddd), palette->forMode (buttonFillEntry, colourMode),
             juce::Colour (0xff909090), juce::Colour (0xff121212) };
}

void KwSelectorStrip::connectButtonsInOneRow()
{
    // For example, with three buttons the first connects on the right, the middle on both sides,
    // and the last on the left; a single button connects on neither side.
    const int last = buttons.size() - 1;

    for (int i = 0; i <= last; ++i)
        buttons[i]->setConnectedEdges ((i > 0 ? juce::Button::ConnectedOnLeft : 0)
                                       | (i < last ? juce::Button::ConnectedOnRight : 0));
}

void KwSelectorStrip::attachParameters (juce::AudioProcessorValueTreeState& parameters, const juce::String& parameterId)
{
    attachment.reset();
    attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (parameters, parameterId, valueSlider);

    // The value is clamped to the buttons: 5 with three buttons gives 2. With no buttons the index
    // is 0, buttons[0] is null, and nothing is toggled.
    currentIndex = juce::jlimit (0, juce::jmax (0, buttons.size() - 1), (int) valueSlider.getValue());

    if (auto* button = buttons[currentIndex])
        button->setToggleState (true, juce::dontSendNotification);
}

void KwSelectorStrip::buttonClickedAt (juce::TextButton& button)
{
    // Switching one button on switches the others off with a click of their own.
    if (! button.getToggleState())
        return;

    const int index = button.getProperties()["index"];

    if (index >= 0 && index != currentIndex)
    {
        // currentIndex is set before the synchronous notification, so the resulting
        // sliderValueChanged finds the value already current and followValue returns without
        // calling selectionFollowed.
        currentIndex = index;
        valueSlider.setValue (index, juce::sendNotificationSync);
    }

    // selectionClicked also runs when the already-selected button is clicked again.
    selectionClicked (currentIndex);
}

void KwSelectorStrip::sliderValueChanged (juce::Slider*)
{
    if (follow == Follow::immediately)
        followValue();
    else if (follow == Follow::onPoll)
        startTimer (pollTimer, pollIntervalMs);
}

void KwSelectorStrip::timerCallback (int)
{
    followValue();
}

void KwSelectorStrip::followValue()
{
    const int value = (int) valueSlider.getValue();

    // Values outside the buttons, or equal to the current index, are ignored.
    if (! juce::isPositiveAndBelow (value, buttons.size()) || value == currentIndex)
        return;

    currentIndex = value;
    // dontSendNotification keeps this from reaching buttonClickedAt, and the radio group switches
    // the other buttons off.
    buttons[value]->setToggleState (true, juce::dontSendNotification);
    selectionFollowed (value);
}

void KwSelectorStrip::paint (juce::Graphics& g)
{
    // The strip fills with its fillEntry colour in the current colour mode.
    g.fillAll (palette->forMode (fillEntry, colourMode));
}

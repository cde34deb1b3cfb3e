/*
 * Shows the MIDI recorder's controls and mirrors the state the recorder shares with it. Clicking
 * the record button writes its toggle state into the recorder's armed flag and starts a 300 ms
 * watch. The watch polls until that flag clears, then turns the button off and shows the drag icon
 * and hint only if a take is ready. Separately, the run-state Value is shared with the recorder
 * data. Its changes are coalesced into one async update that hides or shows the button and the
 * take icon. attachParameters binds the length knob after construction.
 */
#include "gui/main/KwVarn2_RecorderPanel.h"

#include "engine/MidiRecData.h"
#include "gui/kit/LayoutShare.h"

namespace
{
using LayoutShare::share;
} // namespace

KwVarn2_RecorderPanel::KwVarn2_RecorderPanel (MidiRecData& data)
    : recData (data)
{
    const auto fill = (*palette)[5];

    // Size and face are stored as label properties rather than as a font. All labels share one
    // look and use the panel's fill as background.
    setUpLabel (titleLabel, "Midi Recorder", 0.9, "Medium", juce::Justification::centred);
    setUpLabel (lengthLabel, "Record Length", 0.7, "Regular", juce::Justification::centred);
    setUpLabel (dragHintLabel, "Drag and drop this icon to\nyour host's midi/inst track", 0.26, "Regular",
                juce::Justification::centredLeft);
    dragHintLabel.setVisible (false);

    addAndMakeVisible (recordButton);
    recordButton.setLookAndFeel (&buttonLook.get());
    recordButton.setClickingTogglesState (true);
    recordButton.setOpaque (true);
    recordButton.setColour (juce::TextButton::buttonColourId, fill);
    recordButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffe95464));
    recordButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0x4cfdede4));
    recordButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffe95464));
    recordButton.setTooltip ("1: Press host sequencer stop button, 2: Sets the recording length, "
                             "3: Turn on this button, 4: Press the host play button");
    recordButton.onClick = [this] { onRecordClicked(); };

    addAndMakeVisible (lengthKnob);
    lengthKnob.setLookAndFeel (&knobLook.get());
    lengthKnob.setName ("RecLeng");
    lengthKnob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    lengthKnob.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // The knob sweeps from 1.3π to 2.7π radians, an arc of 1.4π (252 degrees), and stops at both
    // ends instead of wrapping.
    lengthKnob.setRotaryParameters (1.3f * juce::MathConstants<float>::pi, 2.7f * juce::MathConstants<float>::pi, true);
    lengthKnob.setOpaque (true);
    lengthKnob.setColour (juce::Slider::backgroundColourId, fill);
    lengthKnob.setColour (juce::Slider::textBoxTextColourId, (*palette)[111].brighter (1.3f));
    lengthKnob.setColour (juce::Slider::textBoxOutlineColourId, (*palette)[111].brighter (0.1f));
    // This is a default range of 0 to 127 in whole steps. A slider attachment made in
    // attachParameters takes its range from the parameter instead.
    lengthKnob.setRange (0.0, 127.0, 1.0);

    // Added hidden; only the watch timer makes it visible, once a take is ready.
    addChildComponent (midiFileItem);

    // referTo shares the recorder's run-state value, so changes made on that side reach
    // valueChanged here.
    recordingState.referTo (recData.runState);
    recordingState.addListener (this);

    setOpaque (true);
    // The button starts out shown only when the run state is 0; later changes are handled in
    // handleAsyncUpdate.
    recordButton.setVisible ((int) recordingState.getValue() == 0);
}

KwVarn2_RecorderPanel::~KwVarn2_RecorderPanel()
{
    recordingState.removeListener (this);
    lengthAttachment.reset();
    lengthKnob.setLookAndFeel (nullptr);
    recordButton.setLookAndFeel (nullptr);
    for (auto* label : { &titleLabel, &lengthLabel, &dragHintLabel })
        label->setLookAndFeel (nullptr);
}

void KwVarn2_RecorderPanel::setUpLabel (juce::Label& label, const juce::String& text, double fontSize,
                                        const juce::String& face, juce::Justification justification)
{
    addAndMakeVisible (label);
    label.setText (text, juce::dontSendNotification);
    label.setLookAndFeel (&labelLook.get());
    label.setJustificationType (justification);
    label.setOpaque (true);
    label.setColour (juce::Label::backgroundColourId, (*palette)[5]);
    label.setColour (juce::Label::textColourId, juce::Colour (0x7ffdede4));
    label.getProperties().set ("fontsize", fontSize);
    label.getProperties().set ("fontface", face);
}

void KwVarn2_RecorderPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    lengthAttachment.reset();
    // Without a "record_leng" parameter the knob stays unbound and keeps its own 0 to 127 range.
    if (state.getParameter ("record_leng") != nullptr)
        lengthAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, "record_leng", lengthKnob);

    // Installed after the attachment and followed by updateText, so the displayed text uses the
    // length formatter straight away.
    lengthKnob.textFromValueFunction = [] (double value) { return RecLengKnob::lengthText (value); };
    lengthKnob.updateText();
}

void KwVarn2_RecorderPanel::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[5]);
}

void KwVarn2_RecorderPanel::updateLayout()
{
    const int W = getWidth(), H = getHeight();
    auto area = getLocalBounds().reduced (share (0.03f, W), share (0.033f, H));

    titleLabel.setBounds (area.removeFromTop (share (0.13f, area.getHeight())));
    area.removeFromTop (share (0.17f, area.getHeight()));

    // The knob row's height is a share of the whole panel height, not of what is left of the area.
    auto row = area.removeFromTop (share (0.31f, H));
    auto right = row.removeFromRight (share (0.5f, row.getWidth()));
    const auto left = row;

    recordButton.setBounds (left.reduced (share (0.2f, left.getWidth()), 0));

    auto lengthStrip = right.removeFromTop (share (0.45f, right.getHeight()));
    lengthLabel.setBounds (lengthStrip.withTrimmedBottom (share (0.25f, lengthStrip.getHeight())));
    auto knobArea = right.reduced (share (0.15f, right.getWidth()), 0);
    lengthKnob.setBounds (knobArea.withTrimmedBottom (share (0.2f, knobArea.getHeight())));

    const auto bottom = area.removeFromBottom (share (0.8f, area.getHeight()));

    // The drag icon is narrower than the button's column by 0.27 of that width on each side, and
    // it starts a little left of the button. The hint label begins 0.15 of the icon width past the
    // icon. It is clamped to the area's right edge so its width never goes negative.
    const int w = left.getWidth() - 2 * share (0.27f, left.getWidth());
    const int x = recordButton.getX() - share (0.11f, w);
    const int inset = share (0.1f, bottom.getHeight());
    midiFileItem.setBounds (x, bottom.getY() + inset, w, bottom.getHeight() - 2 * inset);

    const int hintX = juce::jmin (x + w + share (0.15f, w), area.getRight());
    dragHintLabel.setBounds (hintX, bottom.getY(), area.getRight() - hintX, bottom.getHeight());
}

void KwVarn2_RecorderPanel::onRecordClicked()
{
    // Publishes the button's new toggle state to the recorder through the atomic flag, then
    // restarts the watch that waits for the recorder to clear it.
    recData.armed.store (recordButton.getToggleState());
    startTimer (takeWatchTimer, takeWatchIntervalMs);
}

void KwVarn2_RecorderPanel::valueChanged (juce::Value&)
{
    // Cancelling first collapses a burst of value changes into a single update on the message
    // thread.
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void KwVarn2_RecorderPanel::handleAsyncUpdate()
{
    const int state = (int) recordingState.getValue();

    // Run state 1 with the button on hides the previous take's icon and hint. Run state 1 with the
    // button off hides the button. Any other state shows the button again.
    if (state == 1 && recordButton.getToggleState())
    {
        midiFileItem.setVisible (false);
        dragHintLabel.setVisible (false);
    }
    else if (state == 1)
    {
        recordButton.setVisible (false);
    }
    else
    {
        recordButton.setVisible (true);
    }
}

void KwVarn2_RecorderPanel::timerCallback (int timerId)
{
    // Other timer ids are ignored. While the armed flag is still set, the watch keeps polling
    // every 300 ms.
    if (timerId != takeWatchTimer || recData.armed.load())
        return;

    stopTimer (takeWatchTimer);
    // Turned off without notification so onClick does not run again and restart the watch.
    if (recordButton.getToggleState())
        recordButton.setToggleState (false, juce::dontSendNotification);

    const bool ready = recData.takeReady.load();
    midiFileItem.setVisible (ready);
    dragHintLabel.setVisible (ready);
}

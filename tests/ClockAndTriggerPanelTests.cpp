// The clock panel ("seq_clock", "seq_clktype", "seq_clkstrthostsync", "seq_midich") and the
// MIDI trigger page ("miditrig_onoff", "miditrig_mode", the trigger note of the MIDI map).
#include <gtest/gtest.h>
#include "tests/SeqModeAreaFixture.h"

using namespace SeqModeArea;
using R = juce::Rectangle<int>;

// At a width of 173, heights 54 and 86 give these bounds for the caption, rate knob, clock type
// strip, channel box and host sync tick.
TEST (ClockPanel, LaysOutAtBothHeights)
{
    struct LayoutCase
    {
        int h;
        R caption, knob, type, channel, tick;
    };

    const LayoutCase cases[] = {
        { 54, { 1, 5, 25, 19 }, { 31, 4, 49, 21 }, { 85, 4, 48, 21 }, { 137, 4, 35, 21 }, { 1, 31, 171, 19 } },
        { 86, { 1, 7, 25, 32 }, { 31, 6, 49, 34 }, { 85, 6, 48, 34 }, { 137, 6, 35, 34 }, { 1, 49, 171, 32 } },
    };

    for (const auto& c : cases)
    {
        ClockSetPanel panel;
        panel.setSize (173, c.h);
        EXPECT_EQ (panel.caption.getBounds(), c.caption) << c.h;
        EXPECT_EQ (panel.clockKnob.getBounds(), c.knob) << c.h;
        EXPECT_EQ (panel.clockType.getBounds(), c.type) << c.h;
        EXPECT_EQ (panel.channelBox.getBounds(), c.channel) << c.h;
        EXPECT_EQ (panel.hostSyncBox.getBounds(), c.tick) << c.h;
    }

    // The three buttons of a 48 by 21 strip are each 15 by 19 and sit 15 pixels apart, starting at
    // x = 1.
    ClockTypeButton strip;
    strip.setSize (48, 21);
    EXPECT_EQ (strip.getButton (0).getBounds(), R (1, 1, 15, 19));
    EXPECT_EQ (strip.getButton (1).getBounds(), R (16, 1, 15, 19));
    EXPECT_EQ (strip.getButton (2).getBounds(), R (31, 1, 15, 19));
}

TEST (ClockPanel, ShowsAndWritesTheClockSettings)
{
    Fixture f;
    auto& clock = f.panel.clockPanel;

    struct RateCase
    {
        float value;
        const char* text;
    };

    // Rate values map to these texts: 0 is 8/1, 3 is 1/1, 7 is 1/16 and 9 is 1/64.
    for (const auto& c : { RateCase { 7, "1/16" }, RateCase { 0, "8/1" }, RateCase { 9, "1/64" }, RateCase { 3, "1/1" } })
    {
        setFromHost (f.processor, "seq_clock", c.value);
        EXPECT_EQ (clock.clockKnob.getTextFromValue (clock.clockKnob.getValue()), c.text) << c.value;
    }

    // A value outside the range takes the text of the nearer end.
    EXPECT_EQ (ClockSetPanel::rateText (-2.0), "8/1");
    EXPECT_EQ (ClockSetPanel::rateText (12.0), "1/64");

    // Counts every change of seq_clktype, whether from the panel or the host.
    ChangeCounter typeChanges (parameter (f.processor, "seq_clktype"));
    // A click writes the button's index and makes one change.
    click (clock.clockType.getButton (1));
    EXPECT_EQ (valueOf (f.processor, "seq_clktype"), 1.0f);
    EXPECT_EQ (typeChanges.changes, 1);

    // A host change lights its button on the strip's next poll.
    setFromHost (f.processor, "seq_clktype", 2.0f);
    EXPECT_TRUE (clock.clockType.getButton (1).getToggleState());
    // The strip polls every 100 ms. Calling its timer callback directly runs the poll at once.
    EXPECT_EQ (clock.clockType.getTimerInterval (KwSelectorStrip::pollTimer), 100);
    clock.clockType.timerCallback (KwSelectorStrip::pollTimer);
    EXPECT_TRUE (clock.clockType.getButton (2).getToggleState());
    EXPECT_FALSE (clock.clockType.getButton (1).getToggleState());
    // The host write counts as the second change.
    EXPECT_EQ (typeChanges.changes, 2);

    // The parameter holds the channel index counted from 0: item 15 writes 15, and a host value of
    // 2 shows CH 3.
    ASSERT_EQ (clock.channelBox.getNumItems(), 16);
    EXPECT_EQ (clock.channelBox.getItemText (15), "CH 16");
    clock.channelBox.setSelectedItemIndex (15, juce::sendNotificationSync);
    EXPECT_EQ (valueOf (f.processor, "seq_midich"), 15.0f);
    setFromHost (f.processor, "seq_midich", 2.0f);
    EXPECT_EQ (clock.channelBox.getText(), "CH 3");

    click (clock.hostSyncBox);
    EXPECT_EQ (valueOf (f.processor, "seq_clkstrthostsync"), 1.0f);
    EXPECT_EQ (clock.hostSyncBox.getButtonText(), "Seq start pos sync to host song");
}

TEST (ClockPanel, ClockTypeOpensOnTheStoredValue)
{
    Kwvarnolt2_freeAudioProcessor processor;
    setFromHost (processor, "seq_clktype", 2.0f);
    ClockSetPanel panel;
    // The panel is attached to a processor whose value is already 2, and it lights button 2
    // without a poll.
    panel.attachParameters (processor.getValueTreeState());

    EXPECT_EQ (panel.clockType.getCurrentIndex(), 2);
    EXPECT_TRUE (panel.clockType.getButton (2).getToggleState());
    EXPECT_EQ (panel.clockType.labels, juce::StringArray ({ "-", "T", "D" }));
}

TEST (MidiTriggerPanel, LayoutOfTheWorkedExample)
{
    juce::ValueTree map ("MidiMapState");
    KwVarn2_MidiTrigMainPanel panel (map);
    panel.setSize (1000, 150);

    // At 1000 by 150 the power button reaches two pixels past the left edge.
    EXPECT_EQ (panel.powerButton.getBounds(), R (-2, 4, 48, 48));
    EXPECT_EQ (panel.titleLabel.getBounds(), R (70, 4, 165, 48));
    EXPECT_EQ (panel.modeSelector.getBounds(), R (2, 72, 218, 64));
    EXPECT_EQ (panel.captionLabel.getBounds(), R (221, 4, 155, 48));
    EXPECT_EQ (panel.noteLabel.getBounds(), R (221, 65, 155, 73));

    // The three mode texts are each 42 high and stack 46 pixels apart, starting at y = 8.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ (panel.modeTexts[i].getBounds(), R (397, 8 + 46 * i, 602, 42)) << i;

    EXPECT_EQ (panel.modeTexts[1].getText(), "Mode2: When the trig note is held down, the sequence will play");
}

TEST (MidiTriggerPanel, WritesAndFollowsTheTriggerMode)
{
    Fixture f;
    auto& trig = f.panel.midiTrigPanel;
    auto& modes = trig.modeSelector;

    // Button 2 is labelled Mode3, so clicking it writes 2.
    EXPECT_EQ (modes.getButton (2).getButtonText(), "Mode3");
    click (modes.getButton (2));
    EXPECT_EQ (valueOf (f.processor, "miditrig_mode"), 2.0f);

    // As on the clock strip, a host value shows only after a poll.
    setFromHost (f.processor, "miditrig_mode", 1.0f);
    EXPECT_TRUE (modes.getButton (2).getToggleState());
    modes.timerCallback (KwSelectorStrip::pollTimer);
    EXPECT_TRUE (modes.getButton (1).getToggleState());

    // The poll lights only buttons that exist.
    MidiTrigModeButton loose;
    for (double value : { 7.0, 3.0, -1.0 })
    {
        // Widening the slider's range lets it hold values that have no button. Polling at 7, 3 or
        // -1 leaves the index at its starting value of 0.
        loose.getValueSlider().setRange (-5.0, 10.0);
        loose.getValueSlider().setValue (value, juce::dontSendNotification);
        loose.timerCallback (KwSelectorStrip::pollTimer);
        EXPECT_EQ (loose.getCurrentIndex(), 0) << value;
    }

    click (trig.powerButton);
    EXPECT_EQ (valueOf (f.processor, "miditrig_onoff"), 1.0f);
    // Unlike the strips, the power button follows the host without a poll call.
    setFromHost (f.processor, "miditrig_onoff", 0.0f);
    EXPECT_FALSE (trig.powerButton.getToggleState());
}

TEST (MidiTriggerPanel, NamesTheTriggerNote)
{
    Kwvarnolt2_freeAudioProcessor processor;
    KwVarn2_MidiTrigMainPanel panel (processor.midiMapState);

    struct NoteCase
    {
        juce::var note;
        const char* text;
    };

    // A trigger that is off (128), unset or out of range names no note.
    const NoteCase cases[] = { { 48, "C2" },   { 60, "C3" },   { 0, "-C2" },   { 127, "G8" },
                               { 128, "----" }, { -1, "----" }, { 129, "----" }, { {}, "----" } };

    // A note is named with its octave as note / 12 minus 2, so 48 is C2, 0 is -C2 and 127 is G8.
    for (const auto& c : cases)
    {
        // setZone writes into the processor's MIDI map, which is the map the panel was built on.
        setZone (processor.midiMapState, "midimap_trig", c.note);
        EXPECT_EQ (panel.noteLabel.getText(), juce::String (c.text)) << c.note.toString();
    }
}

// The MIDI map: incoming notes sorted into transpose, snapshot and trigger
// events on the audio side, and the hand-over that writes them into parameters.
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/MidiMapQueue.h"
#include "plugin/MidiMapZones.h"
#include "plugin/PlatformPaths.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
struct ZoneCase
{
    MidiMapZones zones;
    std::vector<juce::uint8> message;
    bool makesEvent;
    MidiMapEvent expected;
};

constexpr int off = MidiMapZones::noNote;

void processNotes (Kwvarnolt2_freeAudioProcessor& processor, std::initializer_list<juce::MidiMessage> messages)
{
    juce::AudioBuffer<float> audio (2, 64);
    juce::MidiBuffer midi;
    int position = 0;
    for (const auto& message : messages)
        midi.addEvent (message, position++);
    processor.processBlock (audio, midi);
}

// A settings folder of the test's own, removed afterwards: the base notes a processor
// starts with are the settings file's, which other tests in the process may have edited.
struct OwnSettingsFolder
{
    juce::TemporaryFile folder;
    PlatformPaths::ScopedOverride paths { folder.getFile() };
    ~OwnSettingsFolder() { folder.getFile().deleteRecursively(); }
};
} // namespace

TEST (MidiMapZones, SortsNotesByZone)
{
    const MidiMapZones all { 60, 36, 48 };
    const ZoneCase cases[] = {
        { all, { 0x90, 60, 100 }, true, { 0, 7, true, 60 } },
        { all, { 0x9f, 84, 1 }, true, { 0, 7, true, 84 } },       // any channel, the top key
        { all, { 0x90, 85, 100 }, false, {} },                 // just above the zone
        { all, { 0x80, 72, 0 }, false, {} },                   // releases in the transpose zone make nothing
        { all, { 0x90, 41, 100 }, true, { 1, 7, true, 41 } },
        { all, { 0x90, 47, 100 }, true, { 1, 7, true, 47 } },
        { all, { 0x90, 41, 0 }, false, {} },
        { all, { 0x90, 48, 100 }, true, { 2, 7, true, 48 } },
        { all, { 0x80, 48, 64 }, true, { 2, 7, false, 48 } },
        { all, { 0x90, 48, 0 }, true, { 2, 7, false, 48 } },
        { all, { 0xb0, 60, 100 }, false, {} },                 // a controller is no note
        { all, { 0xe0, 60, 100 }, false, {} },
        // Overlaps: transpose wins over snapshot and trigger, snapshot over trigger.
        { { 40, 36, 45 }, { 0x90, 45, 100 }, true, { 0, 7, true, 45 } },
        { { 40, 36, 45 }, { 0x80, 45, 0 }, false, {} },
        { { off, 36, 40 }, { 0x90, 40, 100 }, true, { 1, 7, true, 40 } },
        { { off, off, off }, { 0x90, 60, 100 }, false, {} },
        { { 120, off, off }, { 0x90, 127, 100 }, true, { 0, 7, true, 127 } },
    };

    for (const auto& c : cases)
    {
        MidiMapEvent event;
        const bool made = c.zones.classify (c.message.data(), (int) c.message.size(), 7, event);
        EXPECT_EQ (made, c.makesEvent) << (int) c.message[0] << " " << (int) c.message[1];
        if (made && c.makesEvent)
        {
            EXPECT_EQ (event, c.expected) << (int) c.message[0] << " " << (int) c.message[1];
        }
    }
}

TEST (MidiMapQueue, HandsEventsOverInOrderAndDropsWhenFull)
{
    MidiMapQueue queue;
    for (int i = 0; i < MidiMapQueue::capacity + 10; ++i)
        queue.push ({ 0, i, true, 60 });
    EXPECT_EQ (queue.getNumReady(), MidiMapQueue::capacity - 1);

    MidiMapEvent event;
    for (int i = 0; i < MidiMapQueue::capacity - 1; ++i)
    {
        ASSERT_TRUE (queue.pop (event));
        EXPECT_EQ (event.samplePosition, i);
    }
    EXPECT_FALSE (queue.pop (event));

    // One producer and one consumer running at once.
    std::thread producer ([&queue] { for (int i = 0; i < 100000; ++i) while (! queue.push ({ 1, i, true, 0 })) std::this_thread::yield(); });
    int expected = 0;
    while (expected < 100000)
        if (queue.pop (event))
        {
            ASSERT_EQ (event.samplePosition, expected++);
        }
    producer.join();
}

TEST (MidiMap, TransposeAndSnapshotNotesReachTheirParameters)
{
    OwnSettingsFolder settings;
    Kwvarnolt2_freeAudioProcessor processor;   // base notes 60, 36, 48 from the default settings
    processor.setParameterValue ("fx_tp_midictrl", 1.0f);
    processor.setParameterValue ("snapshot_snapmidi", 1.0f);
    processor.setParameterValue ("miditrig_onoff", 1.0f);

    struct Case { int key; float transpose; float snapshot; };
    for (const auto& c : { Case { 60, -12, 0 }, Case { 72, 0, 0 }, Case { 84, 12, 0 }, Case { 41, 12, 5 } })
    {
        processNotes (processor, { juce::MidiMessage::noteOn (1, c.key, (juce::uint8) 100), juce::MidiMessage::noteOff (1, c.key) });
        processor.drainMidiMapQueue();
        EXPECT_EQ (processor.getParameterValue (ParameterList::transposeIndex), c.transpose) << c.key;
        EXPECT_EQ (processor.getParameterValue (ParameterList::snapshotIndex), c.snapshot) << c.key;
    }

    // Two transpose keys in one block: the second one wins; a trigger key stays on the audio side.
    processNotes (processor, { juce::MidiMessage::noteOn (3, 62, (juce::uint8) 90), juce::MidiMessage::noteOn (3, 80, (juce::uint8) 90),
                               juce::MidiMessage::noteOn (3, 48, (juce::uint8) 90) });
    ASSERT_EQ (processor.getMidiMapEvents().size(), 3u);
    EXPECT_EQ (processor.getMidiMapEvents()[2], (MidiMapEvent { 2, 2, true, 48 }));
    processor.drainMidiMapQueue();
    EXPECT_EQ (processor.getParameterValue (ParameterList::transposeIndex), 8.0f);
}

TEST (MidiMap, SwitchedOffZonesMakeNothing)
{
    Kwvarnolt2_freeAudioProcessor processor;
    processNotes (processor, { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), juce::MidiMessage::noteOn (1, 41, (juce::uint8) 100),
                               juce::MidiMessage::noteOn (1, 48, (juce::uint8) 100) });
    EXPECT_TRUE (processor.getMidiMapEvents().empty());
    processor.drainMidiMapQueue();
    EXPECT_EQ (processor.getParameterValue (ParameterList::transposeIndex), 0.0f);
}

TEST (MidiMap, EditedBaseNotesReachThePlayingZonesAtOnce)
{
    // The edit is saved to the settings file: keep it away from the other tests.
    OwnSettingsFolder settings;

    Kwvarnolt2_freeAudioProcessor processor;
    processor.setParameterValue ("fx_tp_midictrl", 1.0f);

    processor.midiMapState.setProperty ("midimap_tp", 24, nullptr);
    processNotes (processor, { juce::MidiMessage::noteOn (1, 24, (juce::uint8) 100) });
    processor.drainMidiMapQueue();
    EXPECT_EQ (processor.getParameterValue (ParameterList::transposeIndex), -12.0f);

    // A base that is no note switches the zone off instead of overflowing.
    processor.midiMapState.setProperty ("midimap_tp", std::numeric_limits<int>::max(), nullptr);
    EXPECT_EQ (processor.midiFxTranspData.midiBaseNote.load(), MidiMapZones::noNote);
}

// The recorder panel and the MIDI-file drag-out: the length knob's texts and
// typed entry bound to the real "record_leng", the take watch, the bytes of the
// file a take becomes, and where and how that file is written.
#include "EffectsRackFixture.h"

#include "engine/MidiTakeFile.h"
#include "gui/main/KwVarn2_RecorderPanel.h"
#include "plugin/PlatformPaths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace EffectsRackTest;

namespace
{
std::vector<juce::uint8> bytesOf (const juce::MidiMessageSequence& take)
{
    juce::MemoryOutputStream out;
    EXPECT_TRUE (MidiTakeFile::write (take, out));
    const auto* data = static_cast<const juce::uint8*> (out.getData());
    return { data, data + out.getDataSize() };
}

std::vector<juce::uint8> bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    const auto* data = static_cast<const juce::uint8*> (block.getData());
    return { data, data + block.getSize() };
}

const std::vector<juce::uint8> header { 'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 0x03, 0xc0, 'M', 'T', 'r', 'k' };
const std::vector<juce::uint8> trackName { 0xff, 0x03, 7, 'M', 'i', 'd', 'i', 'R', 'e', 'c' };

struct RecorderRig
{
    RecorderRig() { panel.attachParameters (processor.valueTreeState); panel.setSize (250, 170); }

    Processor processor;
    KwVarn2_RecorderPanel panel { processor.midiRecData };
};
} // namespace

TEST (RecorderPanel, LengthTextsAndTypedEntry)
{
    RecorderRig rig;
    auto& knob = rig.panel.lengthKnob;

    struct Text { double value; const char* text; };
    for (const auto& t : { Text { 0, "----" }, Text { 1, "1 Bar" }, Text { 4, "4 Bar" }, Text { 128, "128 Bar" } })
        EXPECT_EQ (knob.getTextFromValue (t.value), t.text) << t.value;

    struct Typed { const char* text; float length; };
    const Typed entries[] = { { "12", 12.0f }, { "128", 127.0f }, { "  12abc", 12.0f }, { "-5", 0.0f },
                              { "4.6", 5.0f },   // the parameter's step makes a whole bar of it
                              { "words", 0.0f }, { "1e999", 127.0f }, { "nan", 0.0f }, { "64", 64.0f } };
    for (const auto& e : entries)
    {
        rig.processor.setParameterValue ("record_leng", 33.0f);
        knob.applyEnteredLength (e.text);
        EXPECT_EQ (valueOf (rig.processor, "record_leng"), e.length) << e.text;
        EXPECT_EQ (rig.processor.midiRecData.recordLength.load(), (int) e.length) << e.text;
    }

    // An empty text changes nothing.
    rig.processor.setParameterValue ("record_leng", 33.0f);
    knob.applyEnteredLength ({});
    EXPECT_EQ (valueOf (rig.processor, "record_leng"), 33.0f);

    // The knob cannot be dragged; only the wheel and the typed entry move it.
    EXPECT_EQ (knob.getTooltip(), "Sets the recording length. 0~128");
}

TEST (RecorderPanel, TheTakeWatchShowsTheDragIconOnceATakeIsReady)
{
    RecorderRig rig;
    auto& data = rig.processor.midiRecData;
    EXPECT_FALSE (rig.panel.midiFileItem.isVisible());

    rig.panel.recordButton.setToggleState (true, juce::sendNotification);
    EXPECT_TRUE (data.armed.load());

    // While armed the watch waits.
    rig.panel.timerCallback (KwVarn2_RecorderPanel::takeWatchTimer);
    EXPECT_TRUE (rig.panel.recordButton.getToggleState());

    // The recorder ends the take: disarmed, take ready.
    data.armed = false;
    data.takeReady = true;
    rig.panel.timerCallback (KwVarn2_RecorderPanel::takeWatchTimer);
    EXPECT_FALSE (rig.panel.recordButton.getToggleState());
    EXPECT_TRUE (rig.panel.midiFileItem.isVisible());
    EXPECT_TRUE (rig.panel.dragHintLabel.isVisible());

    // A new take starting hides the icon while the button is on...
    rig.panel.recordButton.setToggleState (true, juce::dontSendNotification);
    data.runState = 1;
    rig.panel.handleAsyncUpdate();
    EXPECT_FALSE (rig.panel.midiFileItem.isVisible());
    EXPECT_TRUE (rig.panel.recordButton.isVisible());

    // ...and a restart without the button hides the button until the run ends.
    rig.panel.recordButton.setToggleState (false, juce::dontSendNotification);
    rig.panel.handleAsyncUpdate();
    EXPECT_FALSE (rig.panel.recordButton.isVisible());
    data.runState = 0;
    rig.panel.handleAsyncUpdate();
    EXPECT_TRUE (rig.panel.recordButton.isVisible());
}

TEST (MidiTakeFile, AnEmptyTakeIsThirtySevenBytes)
{
    auto expected = header;
    for (auto b : { 0, 0, 0, 15, 0 })
        expected.push_back ((juce::uint8) b);
    expected.insert (expected.end(), trackName.begin(), trackName.end());
    for (auto b : { 0, 0xff, 0x2f, 0 })
        expected.push_back ((juce::uint8) b);

    EXPECT_EQ (expected.size(), 37u);
    EXPECT_EQ (bytesOf (juce::MidiMessageSequence()), expected);
}

TEST (MidiTakeFile, ATakeWithTempoAndNotes)
{
    juce::MidiMessageSequence take;
    take.addEvent (juce::MidiMessage::tempoMetaEvent (500000), 0.0);
    take.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0.0);
    take.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 90), 0.0);
    take.addEvent (juce::MidiMessage::noteOff (1, 60), 240.4);   // rounded to the nearest tick
    take.addEvent (juce::MidiMessage::noteOff (1, 64), 479.6);

    const std::vector<juce::uint8> events {
        0x00, 0xff, 0x51, 0x03, 0x07, 0xa1, 0x20,   // the tempo first
        0x00, 0x90, 60, 100,
        0x00, 64, 90,                               // the same status is not written again
        0x00, 0xff, 0x03, 7, 'M', 'i', 'd', 'i', 'R', 'e', 'c',   // the name after every event at tick 0
        0x81, 0x70, 0x80, 60, 0,                    // 240 ticks later
        0x81, 0x70, 64, 0,
        0x00, 0xff, 0x2f, 0x00 };

    auto expected = header;
    for (auto b : { 0, 0, 0, (int) events.size() })
        expected.push_back ((juce::uint8) b);
    expected.insert (expected.end(), events.begin(), events.end());
    EXPECT_EQ (bytesOf (take), expected);
}

TEST (MidiFileDragOut, EachPressWritesTheTakeFreshIntoAFolderOfItsOwn)
{
    juce::MidiMessageSequence recorded;
    recorded.addEvent (juce::MidiMessage::noteOn (2, 50, (juce::uint8) 80), 0.0);
    recorded.addEvent (juce::MidiMessage::noteOff (2, 50), 960.0);

    bool takeReady = false;
    auto item = std::make_unique<DdMidiFileItem> (juce::Colour (0xffdddddd));
    item->copyTake = [&] (juce::MidiMessageSequence& take)
    {
        if (takeReady)
            take = recorded;
        return takeReady;
    };

    // Without a take the file holds the named, empty track.
    const auto first = item->writeTakeFile();
    ASSERT_TRUE (first.existsAsFile());
    EXPECT_EQ (first.getFileName(), "file.mid");
    EXPECT_EQ (first.getSize(), 37);

    // The folder is new, lies in the temporary folder and is its user's alone.
    const auto folder = first.getParentDirectory();
    EXPECT_EQ (folder.getParentDirectory(), PlatformPaths::getTemporaryFolder());
    EXPECT_TRUE (folder.getFileName().startsWith ("kw-varnolt2-take-"));
    struct stat info {};
    ASSERT_EQ (stat (folder.getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_EQ (info.st_mode & 0777, 0700u);

    // A larger old file is replaced, not added to; two presses give the same file.
    ASSERT_TRUE (first.replaceWithText (juce::String::repeatedString ("old ", 1000)));
    takeReady = true;
    const auto second = item->writeTakeFile();
    const auto third = item->writeTakeFile();
    EXPECT_EQ (second, first);
    EXPECT_EQ (third, first);
    const auto written = bytesOf (third);
    EXPECT_EQ (written, bytesOf (recorded));
    EXPECT_EQ (folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*", juce::File::FollowSymlinks::no).size(), 1);

    // A link standing where the file goes is replaced; what it pointed at stays.
    const auto outside = PlatformPaths::getTemporaryFolder().getChildFile ("outside.txt");
    ASSERT_TRUE (outside.replaceWithText ("keep"));
    ASSERT_TRUE (first.deleteFile());
    ASSERT_TRUE (outside.createSymbolicLink (first, true));
    item->writeTakeFile();
    EXPECT_EQ (outside.loadFileAsString(), "keep");
    EXPECT_FALSE (first.isSymbolicLink());
    EXPECT_EQ (bytesOf (first), written);

    // Another icon (another plug-in instance) writes elsewhere.
    DdMidiFileItem other (juce::Colour (0xffdddddd));
    const auto elsewhere = other.writeTakeFile();
    EXPECT_NE (elsewhere.getParentDirectory(), folder);

    // A host may read a dropped take after the editor has closed: the file stays.
    item.reset();
    EXPECT_EQ (bytesOf (first), written);

    EXPECT_TRUE (outside.deleteFile());
    EXPECT_TRUE (folder.deleteRecursively());
    EXPECT_TRUE (elsewhere.getParentDirectory().deleteRecursively());
}

// The settings file: defaults without a file, the rules for each key, and files
// that are corrupt or hold unusable values. Every case has a folder of its own.
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/PlatformPaths.h"
#include "plugin/PluginSettingState.h"

#include <gtest/gtest.h>

namespace
{
// Each test gets its own temporary folder, and PlatformPaths is redirected into it, so the
// settings file and the documents folder both resolve under that folder. The destructor deletes
// the folder again.
class SettingsFile : public ::testing::Test
{
protected:
    ~SettingsFile() override { folder.getFile().deleteRecursively(); }

    juce::TemporaryFile folder;
    // Declared after folder because its initializer reads folder's path.
    PlatformPaths::ScopedOverride paths { folder.getFile() };

    juce::File settingsFile() const
    {
        // Where the settings file lands under the redirected paths.
        return folder.getFile().getChildFile ("AppData/Corvalen/KW-Varnolt2 free.ini");
    }

    juce::File documents() const { return folder.getFile().getChildFile ("Documents"); }

    // Writes the settings layout of PROPERTIES with one VALUE per key, holding name and val
    // attributes. readSettings and savedValue read the same layout, and the parent folder is
    // created before the write.
    void writeSettings (const juce::StringPairArray& values)
    {
        juce::XmlElement root ("PROPERTIES");
        for (const auto& key : values.getAllKeys())
        {
            auto* entry = root.createNewChildElement ("VALUE");
            entry->setAttribute ("name", key);
            entry->setAttribute ("val", values[key]);
        }
        ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
        ASSERT_TRUE (root.writeTo (settingsFile()));
    }

    std::unique_ptr<juce::XmlElement> readSettings() const { return juce::XmlDocument::parse (settingsFile()); }

    // Returns an empty string when no entry has that key.
    static juce::String savedValue (const juce::XmlElement& file, const juce::String& key)
    {
        for (auto* entry : file.getChildIterator())
            if (entry->getStringAttribute ("name") == key)
                return entry->getStringAttribute ("val");
        return {};
    }
};
} // namespace

TEST_F (SettingsFile, DefaultsWithoutAFile)
{
    PluginSettingState settings;
    settings.loadSettings();

    EXPECT_EQ (settings.getPresetFolder(), documents().getChildFile ("Corvalen/KW-Varnolt2_free").getFullPathName());
    // The default window is 1140 by 650.
    EXPECT_EQ (settings.getWindowSize(), std::make_pair (1140, 650));
    EXPECT_EQ (settings.windowScaleFactor, 1.0f);
    EXPECT_TRUE (settings.resizeRightCorner);
    EXPECT_FALSE (settings.openGLOn);
    // The default MIDI map notes are 60 for transpose, 36 for snapshots and 48 for the trigger.
    EXPECT_EQ ((int) settings.midiMapState["midimap_tp"], 60);
    EXPECT_EQ ((int) settings.midiMapState["midimap_snap"], 36);
    EXPECT_EQ ((int) settings.midiMapState["midimap_trig"], 48);
    // Indexes 5 and 9 of the MIDI FX preset folders are subfolders of the redirected documents
    // folder.
    EXPECT_EQ (settings.midiFxPresetFolders[5], documents().getChildFile ("Corvalen/KW-Sablet/Note Chance"));
    EXPECT_EQ (settings.midiFxPresetFolders[9], documents().getChildFile ("Corvalen/KW-Sablet/Rack"));
    EXPECT_EQ (settings.stepLfoPresetFolder, documents().getChildFile ("Corvalen/KW-Tindle3"));
    EXPECT_EQ (settings.mpePresetFolder, documents().getChildFile ("Corvalen/KW-Orvex2"));
    EXPECT_FALSE (settingsFile().exists());
}

// Each case writes a file and then constructs a whole processor, which reads the settings on its
// own; the checks read the values that reached its records.
TEST_F (SettingsFile, ReadsEachKeyByItsRule)
{
    struct Case
    {
        juce::StringPairArray file;
        int width, height;
        float scale;
        int transposeNote, snapshotNote, triggerNote;
    };

    auto file = [] (std::initializer_list<std::pair<const char*, const char*>> entries)
    {
        juce::StringPairArray values;
        for (const auto& [key, value] : entries)
            values.set (key, value);
        return values;
    };

    // An invalid width makes the whole size fall back, even with a valid height of 900. The scale
    // is clamped to between 0.4 and 8: 12 gives 8, 0.2 gives 0.4, and NaN gives 1. The text "abc"
    // parses as 0, which is inside 0..127 and therefore kept.
    const Case cases[] = {
        { file ({ { "window_width", "1200" }, { "window_height", "900" } }), 1200, 900, 1.0f, 60, 36, 48 },
        // A height-only change is a change too.
        { file ({ { "window_width", "1140" }, { "window_height", "900" } }), 1140, 900, 1.0f, 60, 36, 48 },
        { file ({ { "window_width", "-5" }, { "window_height", "900" } }), 1140, 650, 1.0f, 60, 36, 48 },
        { file ({ { "window_width", "99999999" }, { "window_height", "900" } }), 1140, 650, 1.0f, 60, 36, 48 },
        { file ({ { "window_scalefactor", "12" } }), 1140, 650, 8.0f, 60, 36, 48 },
        { file ({ { "window_scalefactor", "0.2" } }), 1140, 650, 0.4f, 60, 36, 48 },
        { file ({ { "window_scalefactor", "nan" } }), 1140, 650, 1.0f, 60, 36, 48 },
        { file ({ { "midimap_tp", "72" }, { "midimap_snap", "0" }, { "midimap_trig", "127" } }), 1140, 650, 1.0f, 72, 0, 127 },
        // Notes outside 0..127 (near the integer limit too) switch the zone off.
        { file ({ { "midimap_tp", "2147483647" }, { "midimap_snap", "-3" }, { "midimap_trig", "abc" } }), 1140, 650, 1.0f, 129, 129, 0 },
    };

    for (const auto& c : cases)
    {
        // Each case overwrites the previous case's file before the next processor reads it.
        writeSettings (c.file);
        Kwvarnolt2_freeAudioProcessor processor;

        EXPECT_EQ (processor.getWindowSize(), std::make_pair (c.width, c.height)) << c.file.getDescription();
        EXPECT_FLOAT_EQ (processor.windowScaleFactor, c.scale) << c.file.getDescription();
        EXPECT_EQ (processor.midiFxTranspData.midiBaseNote.load(), c.transposeNote) << c.file.getDescription();
        EXPECT_EQ (processor.snapshotChainerData.snapshotZoneBase.load(), c.snapshotNote) << c.file.getDescription();
        EXPECT_EQ (processor.midiTrigData.triggerNote.load(), c.triggerNote) << c.file.getDescription();
    }
}

// Four unusable texts: empty, cut off inside a tag, arbitrary bytes, and a valid document with
// another root. Each must leave the defaults in place.
TEST_F (SettingsFile, ACorruptFileGivesTheDefaults)
{
    ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
    for (const char* text : { "", "<PROPERTIES><VALUE name=", "\x01\x02\xff garbage", "<OTHER/>" })
    {
        ASSERT_TRUE (settingsFile().replaceWithText (text));
        PluginSettingState settings;
        settings.loadSettings();
        EXPECT_EQ (settings.getWindowSize(), std::make_pair (1140, 650));
        EXPECT_EQ ((int) settings.midiMapState["midimap_tp"], 60);
    }
}

TEST_F (SettingsFile, SavesEveryKeyAndIgnoresTheStoredColourMode)
{
    writeSettings ([] { juce::StringPairArray v; v.set ("colorMode", "3"); return v; }());

    PluginSettingState settings;
    settings.loadSettings();
    // A stored colour mode of 3 is not taken; loading leaves 1.
    EXPECT_EQ (settings.colorMode, 1);

    // A width of 0 is not saved as is; the file gets the default 1140 instead.
    settings.windowWidth = 0;
    EXPECT_TRUE (settings.saveSettings());

    auto file = readSettings();
    ASSERT_NE (file, nullptr);
    EXPECT_EQ (savedValue (*file, "colorMode"), "1");
    EXPECT_EQ (savedValue (*file, "window_width"), "1140");
    EXPECT_EQ (savedValue (*file, "window_height"), "650");
    EXPECT_EQ (savedValue (*file, "presetLocation_midifx10"), documents().getChildFile ("Corvalen/KW-Sablet/Rack").getFullPathName());

    juce::StringArray keys;
    for (auto* entry : file->getChildIterator())
        keys.add (entry->getStringAttribute ("name"));
    // The saved file holds 22 entries, one per key.
    EXPECT_EQ (keys.size(), 22);
}

TEST_F (SettingsFile, SettersSaveOnlyRealChanges)
{
    PluginSettingState settings;
    settings.loadSettings();

    // Setting the scale to the value it already has writes no file.
    settings.setWindowScaleFactor (1.0f);
    EXPECT_FALSE (settingsFile().exists());

    settings.setWindowScaleFactor (2.5f);
    ASSERT_TRUE (settingsFile().exists());
    EXPECT_EQ (savedValue (*readSettings(), "window_scalefactor"), "2.5");

    // A boolean is saved as "0" or "1".
    settings.setResizeRightCorner (false);
    EXPECT_EQ (savedValue (*readSettings(), "resize_rightcorner"), "0");
}

TEST_F (SettingsFile, MarkPresetModifiedStarsANameOnce)
{
    PluginSettingState settings;
    struct Case { const char* name; const char* expected; };
    // A name that already contains a star is left alone, even when the star is not in front
    // ("Ba*ss"). An empty name becomes "*Preset". Calling a second time never adds another star.
    for (const auto& c : { Case { "Bass", "*Bass" }, Case { "*Bass", "*Bass" }, Case { "Ba*ss", "Ba*ss" }, Case { "", "*Preset" } })
    {
        settings.setPresetName (c.name);
        settings.markPresetModified();
        EXPECT_EQ (settings.presetName.toString(), c.expected);
        settings.markPresetModified();
        EXPECT_EQ (settings.presetName.toString(), c.expected);
    }
}

TEST_F (SettingsFile, AMidiMapEditIsSavedAtOnceAndReachesTheZones)
{
    Kwvarnolt2_freeAudioProcessor processor;

    // Editing the processor's MIDI map property saves the file at once and moves the snapshot zone
    // base to the new note.
    processor.midiMapState.setProperty ("midimap_snap", 50, nullptr);

    ASSERT_TRUE (settingsFile().exists());
    EXPECT_EQ (savedValue (*readSettings(), "midimap_snap"), "50");
    EXPECT_EQ (processor.snapshotChainerData.snapshotZoneBase.load(), 50);
}

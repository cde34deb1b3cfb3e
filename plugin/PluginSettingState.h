#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>

// The user's machine-wide settings (preset folders, editor size and scale, colour
// mode, the MIDI map's base notes), kept in one properties file shared by every
// instance, together with the current preset's name and a few of the processor's
// run-state flags. Message thread only, except playHeadHandedOver.
class PluginSettingState
{
public:
    static constexpr int numMidiFxFolders = 10;
    static constexpr int defaultWindowWidth = 1140;
    static constexpr int defaultWindowHeight = 650;
    static constexpr float minimumScaleFactor = 0.4f;
    static constexpr float maximumScaleFactor = 8.0f;
    static constexpr int noNote = 129;

    PluginSettingState();
    virtual ~PluginSettingState();

    // Opens the settings file and reads every key; missing or unusable values
    // keep their defaults.
    void loadSettings();

    // Writes every key and saves the file at once if anything changed. Returns
    // whether the file is up to date (false when no file could be opened).
    bool saveSettings();

    // Asks for a new preset folder without blocking; a chosen folder is stored
    // and saved, a cancelled choice changes nothing.
    void choosePresetFolder();

    juce::String getPresetFolder() const { return presetLocation.toString(); }
    // The archive "Save" overwrites; the preset arrows step on from it as well.
    void setCurrentPresetFile (const juce::String& path) { currentPresetFile = path; presetArrowPosition = path; }
    void setPresetName (const juce::String& name) { presetName = name; }

    // Puts a "*" in front of the preset name unless it has one somewhere already.
    void markPresetModified();

    void setWindowScaleFactor (float factor);
    void setResizeRightCorner (bool flag);

    // Stores a new editor size when it differs from the stored one. Sizes that
    // are not positive or absurdly large are refused. Does not save.
    void setWindowSize (int width, int height);
    std::pair<int, int> getWindowSize() const;

    // A MIDI-map base note as stored in the tree, read as a note: 0..127, or
    // 129 (no note) for anything else.
    int getMidiMapNote (const juce::Identifier& property, int defaultNote) const;

    juce::ApplicationProperties appProperties;
    bool playHeadHandedOver = false;   // audio thread only
    bool openGLOn = false;
    juce::String currentPresetFile;
    // Where the preset arrows step from: the current preset file, or an archive chosen
    // after it that could not be loaded, so the arrows go on past an unreadable one
    // while "Save" still overwrites the archive the state came from.
    juce::String presetArrowPosition;
    juce::String lastSaveFolder;   // where the next save-as dialog opens; not kept in the settings file
    juce::Value presetName { juce::var ("Preset") };
    juce::Value presetLocation;
    juce::File midiFxPresetFolders[numMidiFxFolders];
    juce::File stepLfoPresetFolder;
    juce::File mpePresetFolder;
    int colorMode = 1;
    std::atomic<int> currentSnapshot { 0 };   // may be moved by host automation on any thread
    int restoreSkipModel = 0;
    int windowWidth = defaultWindowWidth;
    int windowHeight = defaultWindowHeight;
    float windowScaleFactor = 1.0f;
    bool resizeRightCorner = true;
    std::atomic<bool> loadAllParameters { true };
    std::atomic<bool> restoring { false };
    juce::ValueTree midiMapState { "MidiMapState" };

private:
    // Real settings files hold a few dozen short keys.
    static constexpr juce::int64 maximumSettingsFileSize = 1024 * 1024;

    juce::PropertiesFile* openSettingsFile();
    static void setAsideUnreadableFile (const juce::File& file);
    juce::File defaultPresetLocation() const;

    std::unique_ptr<juce::FileChooser> folderChooser;
    bool optionsGiven = false;
};

/*
 * Keeps the machine-wide settings in a properties file opened lazily through
 * ApplicationProperties, whose storage options are fixed on first open; before the first read, a
 * file the parser might mishandle is moved aside. The constructor sets defaults, loadSettings
 * overwrites them with what the file holds, and saveSettings writes every key back. The scale and
 * resize-corner setters save at once when the value changes; the window size is only stored.
 * MIDI-map base notes live in a ValueTree and are range-checked only when read through
 * getMidiMapNote.
 */
#include "plugin/PluginSettingState.h"

#include "engine/RefusalLog.h"
#include "plugin/PlatformPaths.h"
#include "plugin/StateChunk.h"

namespace
{
// Order matters: entry i is stored under folderKey (i), so moving a name pairs it with another
// folder's saved path.
const char* const midiFxFolderNames[PluginSettingState::numMidiFxFolders] = {
    "Octave", "Transpose", "Harmonizer", "Scale", "Velocity", "Note Chance", "Note Echo", "Midi Ctrl", "Midi CC", "Rack"
};

// The tree's property names, spelled like the settings-file keys that loadSettings and
// saveSettings use for them.
const juce::Identifier midiMapTranspose ("midimap_tp");
const juce::Identifier midiMapSnapshot ("midimap_snap");
const juce::Identifier midiMapTrigger ("midimap_trig");

constexpr int largestWindowSide = 16384;

bool isUsableWindowSize (int width, int height)
{
    // Both sides must lie in 1..16384; for example 1140 x 0 or 20000 x 650 is refused.
    return width > 0 && height > 0 && width <= largestWindowSide && height <= largestWindowSide;
}

float clampScaleFactor (double factor)
{
    if (! std::isfinite (factor))
        return 1.0f;
    return (float) juce::jlimit ((double) PluginSettingState::minimumScaleFactor,
                                 (double) PluginSettingState::maximumScaleFactor, factor);
}

// Index 0 gives "presetLocation_midifx1", index 9 gives "presetLocation_midifx10".
juce::String folderKey (int index) { return "presetLocation_midifx" + juce::String (index + 1); }
} // namespace

PluginSettingState::PluginSettingState()
{
    // Resolved when the object is built, so an override active then decides these defaults.
    const auto documents = PlatformPaths::getDocumentsFolder().getChildFile (PlatformPaths::vendorFolder);

    for (int i = 0; i < numMidiFxFolders; ++i)
        midiFxPresetFolders[i] = documents.getChildFile ("KW-Sablet").getChildFile (midiFxFolderNames[i]);

    stepLfoPresetFolder = documents.getChildFile ("KW-Tindle3");
    mpePresetFolder = documents.getChildFile ("KW-Orvex2");

    // The same base notes that loadSettings and saveSettings fall back to.
    midiMapState.setProperty (midiMapTranspose, 60, nullptr);
    midiMapState.setProperty (midiMapSnapshot, 36, nullptr);
    midiMapState.setProperty (midiMapTrigger, 48, nullptr);
}

PluginSettingState::~PluginSettingState() = default;

juce::File PluginSettingState::defaultPresetLocation() const
{
    return PlatformPaths::getDocumentsFolder().getChildFile (PlatformPaths::vendorFolder).getChildFile ("KW-Varnolt2_free");
}

// The framework's parser hangs on some broken UTF-8 and on a processing
// instruction followed by text inside an element, and recurses without bound on
// deep nesting; the file is read when it is opened. A file that is not UTF-8 or
// that the parser cannot safely take is renamed (kept for the user, never
// overwritten) and the defaults are used.
void PluginSettingState::setAsideUnreadableFile (const juce::File& file)
{
    // A missing file is not an error; nothing is moved.
    if (! file.existsAsFile())
        return;

    juce::MemoryBlock bytes;
    // The checks short-circuit in order: an oversized file is never loaded, and a failed load also
    // counts as unreadable.
    const bool readable = file.getSize() <= maximumSettingsFileSize
                          && file.loadFileAsData (bytes)
                          && StateChunk::isValidUtf8 (static_cast<const char*> (bytes.getData()), (int) bytes.getSize())
                          && StateChunk::isSafeToParse (bytes.toString());
    if (readable)
        return;

    // For example "x.ini" becomes "x.ini.unreadable"; an older copy under that name is deleted
    // first so the move can succeed, leaving only the latest one.
    const auto setAside = file.getSiblingFile (file.getFileName() + ".unreadable");
    setAside.deleteFile();
    file.moveFileTo (setAside);
    logRefusal ("Ignoring the unreadable settings file " + file.getFullPathName() + ", kept as " + setAside.getFileName());
}

juce::PropertiesFile* PluginSettingState::openSettingsFile()
{
    // The options are given once; the check for an unreadable file must come after them, since
    // getDefaultFile depends on them, and before getUserSettings reads the file.
    if (! optionsGiven)
    {
        juce::PropertiesFile::Options options;
        options.applicationName = "KW-Varnolt2 free";
        options.filenameSuffix = "ini";
        // Taken at first open, so an override active then fixes where this object's file lives.
        options.folderName = PlatformPaths::getSettingsFolderName();
        options.osxLibrarySubFolder = "Application Support";
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        options.millisecondsBeforeSaving = 3000;
        options.commonToAllUsers = false;
        options.ignoreCaseOfKeyNames = false;
        options.doNotSave = false;
        appProperties.setStorageParameters (options);
        optionsGiven = true;
        setAsideUnreadableFile (options.getDefaultFile());
    }

    return appProperties.getUserSettings();
}

void PluginSettingState::loadSettings()
{
    // When no file can be opened, every member keeps its constructor value.
    auto* file = openSettingsFile();
    if (file == nullptr)
        return;

    presetLocation = file->getValue ("presetLocation", defaultPresetLocation().getFullPathName());
    openGLOn = file->getBoolValue ("openglonoff", false);

    // Read separately but stored as a pair: if either side is refused by setWindowSize, the
    // current size stays.
    const int width = file->getIntValue ("window_width", defaultWindowWidth);
    const int height = file->getIntValue ("window_height", defaultWindowHeight);
    windowScaleFactor = clampScaleFactor (file->getDoubleValue ("window_scalefactor", 1.0));
    resizeRightCorner = file->getBoolValue ("resize_rightcorner", true);
    setWindowSize (width, height);

    // Base notes are stored as the file has them; getMidiMapNote reads them safely.
    midiMapState.setProperty (midiMapTranspose, file->getIntValue ("midimap_tp", 60), nullptr);
    midiMapState.setProperty (midiMapSnapshot, file->getIntValue ("midimap_snap", 36), nullptr);
    midiMapState.setProperty (midiMapTrigger, file->getIntValue ("midimap_trig", 48), nullptr);

    // The current paths serve as fallbacks, so a missing key keeps the constructor's default.
    stepLfoPresetFolder = juce::File (file->getValue ("presetLocation_steplfo", stepLfoPresetFolder.getFullPathName()));
    mpePresetFolder = juce::File (file->getValue ("presetLocation_mpe", mpePresetFolder.getFullPathName()));

    for (int i = 0; i < numMidiFxFolders; ++i)
        midiFxPresetFolders[i] = juce::File (file->getValue (folderKey (i), midiFxPresetFolders[i].getFullPathName()));
}

bool PluginSettingState::saveSettings()
{
    auto* file = openSettingsFile();
    if (file == nullptr)
        return false;

    // A width below 1 means no size is known, and the defaults are written instead.
    const bool sizeKnown = windowWidth >= 1;

    file->setValue ("presetLocation", presetLocation.toString());
    file->setValue ("openglonoff", openGLOn);
    file->setValue ("window_width", sizeKnown ? windowWidth : defaultWindowWidth);
    file->setValue ("window_height", sizeKnown ? windowHeight : defaultWindowHeight);
    // Clamped again so a factor set directly on the member cannot reach the file out of range.
    file->setValue ("window_scalefactor", (double) clampScaleFactor (windowScaleFactor));
    file->setValue ("resize_rightcorner", resizeRightCorner);
    file->setValue ("colorMode", colorMode);
    file->setValue ("midimap_tp", (int) midiMapState.getProperty (midiMapTranspose, 60));
    file->setValue ("midimap_snap", (int) midiMapState.getProperty (midiMapSnapshot, 36));
    file->setValue ("midimap_trig", (int) midiMapState.getProperty (midiMapTrigger, 48));
    file->setValue ("presetLocation_steplfo", stepLfoPresetFolder.getFullPathName());
    file->setValue ("presetLocation_mpe", mpePresetFolder.getFullPathName());
    for (int i = 0; i < numMidiFxFolders; ++i)
        file->setValue (folderKey (i), midiFxPresetFolders[i].getFullPathName());

    // Writes only when a value changed; setting a key to the value it already holds does not count
    // as a change.
    return file->saveIfNeeded();
}

void PluginSettingState::choosePresetFolder()
{
    // Kept as a member so the chooser outlives the asynchronous call; the dialog opens in the
    // parent of the current preset folder.
    folderChooser = std::make_unique<juce::FileChooser> ("Select Preset Folder of KW-Varnolt2 free",
                                                         juce::File (getPresetFolder()).getParentDirectory(), juce::String());

    folderChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                                [this] (const juce::FileChooser& chooser)
                                {
                                    const auto chosen = chooser.getResult();
                                    // A cancelled dialog yields an empty File, which leaves the
                                    // setting untouched.
                                    if (chosen == juce::File())
                                        return;
                                    presetLocation = chosen.getFullPathName();
                                    saveSettings();
                                });
}

void PluginSettingState::markPresetModified()
{
    auto name = presetName.toString();
    // A "*" anywhere blocks a second mark: "Bass" becomes "*Bass", "*Bass" stays, and an empty
    // name becomes "*Preset".
    if (name.containsChar ('*'))
        return;

    if (name.isEmpty())
        name = "Preset";

    presetName = "*" + name;
}

void PluginSettingState::setWindowScaleFactor (float factor)
{
    const float clamped = clampScaleFactor (factor);
    // Compared after clamping, so asking for 9.0 when 8.0 is stored saves nothing.
    if (clamped == windowScaleFactor)
        return;

    windowScaleFactor = clamped;
    saveSettings();
}

void PluginSettingState::setResizeRightCorner (bool flag)
{
    // Saves only on a real change, avoiding a file write on every repeated call.
    if (flag == resizeRightCorner)
        return;

    resizeRightCorner = flag;
    saveSettings();
}

void PluginSettingState::setWindowSize (int width, int height)
{
    if (! isUsableWindowSize (width, height))
        return;

    // Either side may change on its own (a height-only resize is a real change).
    if (width != windowWidth || height != windowHeight)
    {
        windowWidth = width;
        windowHeight = height;
    }
}

std::pair<int, int> PluginSettingState::getWindowSize() const
{
    if (windowWidth > 0)
        return { windowWidth, windowHeight };
    return { defaultWindowWidth, defaultWindowHeight };
}

int PluginSettingState::getMidiMapNote (const juce::Identifier& property, int defaultNote) const
{
    // Read as text and converted to a 64-bit integer, so numbers outside int range are
    // range-checked too: 60 stays 60, while -1 or 300 gives 129.
    const auto text = midiMapState.getProperty (property, defaultNote).toString();
    const auto note = text.getLargeIntValue();
    return juce::isPositiveAndBelow (note, (juce::int64) 128) ? (int) note : noNote;
}

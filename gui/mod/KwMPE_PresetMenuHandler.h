#pragma once

#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/kit/KwMod2_CLAF_Menus.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "gui/mod/KwMPE_EnvPanel.h"
#include "gui/mod/KwMPE_PresetPanel.h"

#include <functional>

class KwMod2_MpePanel;

// The envelope presets of an MPE-envelope page (".kwmpe" files in the settings' MPE preset
// folder) and its clipboard copy and paste, with the page's envelope editor, preset strip
// and loop-speed controls whose values every saved preset carries.
//
// Files are written in one step (an existing file stays as it was when a write fails) and
// failures reach the user in the editor's message window. Documents from files and the
// clipboard are size-limited and must be an envelope; anything else changes nothing.
// Menus, questions and choosers never block.
class KwMPE_PresetMenuHandler
{
public:
    enum MenuItem
    {
        saveItem = 1000,
        saveAsItem = 1001,
        copyItem = 1002,
        pasteItem = 1003,
        openFolderItem = 1004,
        setFolderItem = 1005,
        firstPresetItem = 1006
    };

    static constexpr int maximumDocumentSize = KwMPE_EnvPointsControlField::maximumTextSize;

    KwMPE_PresetMenuHandler (KwMod2_MpePanel& owner, ModMpeData& unitData);
    virtual ~KwMPE_PresetMenuHandler();

    // The MPE preset folder of the enclosing editor's settings; juce::File() without one.
    juce::File getPresetFolder() const;

    // "Save", "Save as...", "Copy to Clipboard", "Paste From Clipboard", the folder's
    // presets, "Open Preset Folder", "Set Preset Folder". Rescans the folder.
    void buildPresetMenu (juce::PopupMenu& menu);
    // Every sub-folder (any depth, by path) as a sub-menu of its own files, then the
    // folder's own files; the listed files go to presetFiles in item order.
    void addPresetFiles (juce::PopupMenu& menu, const juce::File& folder);
    void handleMenuResult (int itemId);
    void savePreset (int itemId);
    bool loadPresetByIndex (int index);
    juce::File getPresetFile (int index);
    // The entry after (or before) the loaded file, wrapping; 0 without a loaded file.
    int getAdjacentPresetIndex (bool next, const juce::String& loadedPath);

    // The text of the preset document; the clipboard form leaves out the loop speed.
    std::unique_ptr<juce::XmlElement> createPresetDocument (const juce::String& name, bool withLoopSpeed);

    // What the system answers; tests answer in its place.
    std::function<void (const juce::File& start, std::function<void (const juce::File&)>)> chooseFileToSave, chooseFolder;
    std::function<void (std::function<void()>)> confirmOverwrite;
    std::function<void (const juce::String&)> copyToClipboard;
    std::function<juce::String()> readClipboard;
    // Shows a failure in the editor's message window.
    std::function<void (const juce::String&)> reportFailure;

    juce::SharedResourcePointer<KwMod2_CLAF_FlatMenu> flatMenuLaf;
    juce::SharedResourcePointer<KwMod2_CLAF_NumbBoxSlider2> numbBoxLaf;
    juce::SharedResourcePointer<KwMod2_CLAF_FlatButton> flatButtonLaf;
    KwMPE_EnvPanel envelopePanel;
    KwMPE_PresetPanel presetStrip;
    juce::ComboBox rateList;
    juce::Slider rateKnob;
    juce::TextButton syncButton;
    juce::String loadedPresetPath;
    juce::Array<juce::File> presetFiles;
    juce::Value presetName;
    const juce::String presetExtension { ".kwmpe" };
    KwMod2_MpePanel& ownerPanel;

private:
    void writePreset (const juce::File& target, const juce::String& name, bool createFolders,
                      std::function<void()> onWritten);
    void saveToChosenFile (const juce::File& chosen);
    void pasteFromClipboard();
    void openPresetFolder();
    void choosePresetFolder();
    void presetFolderNotFound();

    std::unique_ptr<juce::FileChooser> chooser;

    JUCE_DECLARE_WEAK_REFERENCEABLE (KwMPE_PresetMenuHandler)
    JUCE_DECLARE_NON_COPYABLE (KwMPE_PresetMenuHandler)
};

/*
 * Runs a modulator page's preset menu. buildMenu lists fixed actions plus the preset files of the
 * page's folder, and handleMenuResult dispatches a choice to save, load, copy, paste or folder
 * handling. Documents are built by createDocument and applied by applyDocument, and every failure
 * goes through report. File and folder choosers, the overwrite question and the clipboard are
 * std::function hooks, so their callbacks arrive later; every such callback holds a WeakReference
 * and does nothing once the object is gone.
 */
#include "gui/mod/ModPagePresets.h"
#include "gui/kit/DesktopOpener.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/kit/PresetFileReader.h"
#include "gui/kit/PresetFileWriter.h"
#include "gui/kit/PresetFolderMenu.h"
#include "plugin/PluginSettingState.h"
#include "plugin/StateChunk.h"
#include "gui/kit/FileNameText.h"

using FileNameText::quoted;

ModPagePresets::ModPagePresets (const juce::String& presetExtension) : extension (presetExtension)
{
    // The default hooks use the page's file chooser, an OK/Cancel alert box and the system
    // clipboard.
    chooseFileToSave = [this] (const juce::File& start, std::function<void (const juce::File&)> onChosen)
    { fileChooser.askForFileToSave (start, extension, std::move (onChosen)); };
    chooseDirectory = [this] (const juce::File& start, std::function<void (const juce::File&)> onChosen)
    { fileChooser.askForFolder (start, std::move (onChosen)); };
    confirmOverwrite = [this] (std::function<void()> onConfirmed) { launchOverwriteQuestion (std::move (onConfirmed)); };
    copyToClipboard = [] (const juce::String& text) { juce::SystemClipboard::copyTextToClipboard (text); };
    readClipboard = [] { return juce::SystemClipboard::getTextFromClipboard(); };
}

ModPagePresets::~ModPagePresets() = default;

// folderSetting picks which File member of the plugin settings holds this page's folder. The page
// is captured by reference, so it must outlive these hooks.
void ModPagePresets::useEditorOf (juce::Component& page, juce::File PluginSettingState::*folderSetting)
{
    // The editor is looked up on every call, so it works even when the page is added to the editor
    // after this call; it yields null without an editor above or when the processor is not a
    // PluginSettingState.
    auto settingsAbove = [&page]() -> PluginSettingState*
    {
        auto* editor = page.findParentComponentOfClass<KwEditorBase>();
        return editor != nullptr ? dynamic_cast<PluginSettingState*> (editor->getAudioProcessor()) : nullptr;
    };

    getPresetFolder = [settingsAbove, folderSetting]
    {
        auto* settings = settingsAbove();
        // With no settings, the folder is an empty File, which buildMenu, saveAs and openFolder
        // treat as having no folder.
        return settings != nullptr ? settings->*folderSetting : juce::File();
    };
    storePresetFolder = [settingsAbove, folderSetting] (const juce::File& folder)
    {
        if (auto* settings = settingsAbove())
        {
            settings->*folderSetting = folder;
            // A new folder is saved to the settings at once.
            settings->saveSettings();
        }
    };
    reportFailure = [&page] (const juce::String& text)
    {
        // Without an editor above, the failure goes to the log instead.
        if (auto* editor = page.findParentComponentOfClass<KwEditorBase>())
            editor->reportFailure (text);
        else
            juce::Logger::writeToLog (text);
    };
}

// The message is the two parts on separate lines; with no reportFailure hook it is dropped.
void ModPagePresets::report (const juce::String& what, const juce::String& why) const
{
    if (reportFailure != nullptr)
        reportFailure (what + "\n" + why);
}

//==============================================================================
juce::PopupMenu ModPagePresets::buildMenu()
{
    juce::PopupMenu menu;
    menu.setLookAndFeel (menuLook);
    menu.addItem (saveItem, "Save");
    menu.addItem (saveAsItem, "Save as...");
    menu.addItem (copyItem, "Copy to Clipboard");
    menu.addItem (pasteItem, "Paste From Clipboard");
    menu.addSeparator();

    // presetFiles is rebuilt with every menu, so a result ID indexes the list behind the menu
    // actually shown.
    presetFiles.clearQuick();
    const auto folder = getPresetFolder != nullptr ? getPresetFolder() : juce::File();

    if (folder != juce::File())
        PresetFolderMenu::addFlat (menu, folder, "*" + extension, presetFiles, firstPresetItem);

    menu.addSeparator();
    menu.addItem (openFolderItem, "Open Preset Folder");
    menu.addItem (setFolderItem, "Set Preset Folder");
    return menu;
}

void ModPagePresets::showMenu (juce::Component& owner, const juce::PopupMenu::Options& options,
                               std::function<void()> onClosed)
{
    // With no primary display nothing is shown, and onClosed is not called.
    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        return;

    // The menu is asynchronous: onClosed runs whenever it closes, but a choice is acted on only if
    // both the owner and this object still exist and an item was picked, since 0 means dismissed.
    juce::Component::SafePointer<juce::Component> safeOwner (&owner);
    juce::WeakReference<ModPagePresets> self (this);

    buildMenu().showMenuAsync (options,
                               [self, safeOwner, onClosed = std::move (onClosed)] (int result)
                               {
                                   if (onClosed != nullptr)
                                       onClosed();
                                   if (self != nullptr && safeOwner != nullptr && result > 0)
                                       self->handleMenuResult (result);
                               });
}

void ModPagePresets::handleMenuResult (int itemId)
{
    switch (itemId)
    {
        case saveItem:       saveOver(); return;
        case saveAsItem:     saveAs(); return;
        case copyItem:       copy(); return;
        case pasteItem:      paste(); return;
        case openFolderItem: openFolder(); return;
        case setFolderItem:  chooseFolder(); return;
        default: break;
    }

    // A preset item maps to its file by offset: firstPresetItem + 2 loads the third file.
    if (itemId >= firstPresetItem)
        loadIndex (itemId - firstPresetItem);
}

//==============================================================================
bool ModPagePresets::write (const juce::File& target, const juce::String& name, bool createFolders)
{
    // With no document the write fails with its own message; either way failures are reported with
    // the file name without extension, and the result says whether the file was written.
    const auto document = createDocument (Destination::file, name);
    const auto written = document != nullptr ? PresetFileWriter::writeXml (target, *document, createFolders)
                                             : juce::Result::fail ("There is nothing to save.");

    if (written.failed())
        report ("The preset " + quoted (target.withFileExtension ({})) + " was not saved.", written.getErrorMessage());

    return written.wasOk();
}

void ModPagePresets::saveOver()
{
    // With no current file, Save behaves as Save as.
    if (currentPresetFile.isEmpty())
    {
        saveAs();
        return;
    }

    juce::WeakReference<ModPagePresets> self (this);
    const juce::File target (currentPresetFile);

    // Whatever name goes into the file, the page's own name and file stay as they are.
    confirmOverwrite ([self, target]
                      {
                          if (self == nullptr)
                              return;

                          // saveOverNamesAfterFile picks whether the stored name follows the file
                          // name or the page's preset name.
                          const auto name = self->saveOverNamesAfterFile ? target.getFileNameWithoutExtension()
                                                                         : self->presetName.toString();
                          self->write (target, name, self->saveOverMakesFolders);
                      });
}

void ModPagePresets::saveAs()
{
    // The chooser starts in the last save folder when that is enabled and known, else in the
    // preset folder; with neither, folderNotFound runs and nothing is saved.
    auto start = saveAsStartsInLastFolder && lastSaveFolder.isNotEmpty() ? juce::File (lastSaveFolder) : juce::File();
    if (start == juce::File() && getPresetFolder != nullptr)
        start = getPresetFolder();

    if (start == juce::File())
    {
        if (folderNotFound != nullptr)
            folderNotFound();
        return;
    }

    juce::WeakReference<ModPagePresets> self (this);
    chooseFileToSave (start,
                      [self] (const juce::File& chosen)
                      {
                          // An empty File means the chooser was cancelled.
                          if (self != nullptr && chosen != juce::File())
                              self->writeChosenFile (chosen);
                      });
}

void ModPagePresets::writeChosenFile (const juce::File& chosen)
{
    // fileForChoice may add the extension, so the file written can differ from the file chosen.
    const auto target = PresetFileChooser::fileForChoice (chosen, extension);
    juce::WeakReference<ModPagePresets> self (this);

    auto writeTarget = [self, target]
    {
        if (self == nullptr)
            return;

        // The new name, path and folder count only once the file is safely written.
        const auto name = target.getFileNameWithoutExtension();
        if (self->write (target, name, true))
        {
            self->currentPresetFile = target.getFullPathName();
            self->lastSaveFolder = target.getParentDirectory().getFullPathName();
            self->presetName = name;
        }
    };

    // The chooser asked about the file the user chose; the file really written is
    // another one when the extension was added, and the user is asked about that one.
    if (target != chosen && target.existsAsFile())
        confirmOverwrite (std::move (writeTarget));
    else
        writeTarget();
}

bool ModPagePresets::loadIndex (int index)
{
    // index refers to presetFiles as the last buildMenu left it.
    if (! juce::isPositiveAndBelow (index, presetFiles.size()))
        return false;

    const auto file = presetFiles[index];
    if (! file.existsAsFile())
    {
        report ("The preset was not loaded.", quoted (file) + " is no longer there.");
        return false;
    }

    // Files over maximumDocumentSize are refused by the reader.
    const auto read = PresetFileReader::readXml (file, maximumDocumentSize);
    if (read.document == nullptr)
    {
        report ("The preset was not loaded.", read.problem);
        return false;
    }

    const auto applied = applyDocument (*read.document, Destination::file);
    if (applied.failed())
    {
        report ("The preset was not loaded.", quoted (file) + " " + applied.getErrorMessage());
        return false;
    }

    // Only a fully applied preset becomes the current file; a failed load leaves the previous one.
    currentPresetFile = file.getFullPathName();
    return true;
}

// Returns the index next to or before the given path, wrapping around: with 5 files, next from 4
// gives 0 and previous from 0 gives 4. An unknown path counts as position -1, so next gives 0 and
// previous gives the last; with duplicates the last match wins.
int ModPagePresets::adjacentIndex (bool next, const juce::String& path)
{
    if (path.isEmpty())
        return 0;

    // Rebuilt only to refresh presetFiles; the menu itself is discarded.
    buildMenu();

    const int count = presetFiles.size();
    if (count == 0)
        return 0;

    int position = -1;
    for (int i = 0; i < count; ++i)
        if (presetFiles[i].getFullPathName() == path)
            position = i;

    if (next)
        return position + 1 >= count ? 0 : position + 1;

    return position - 1 < 0 ? count - 1 : position - 1;
}

//==============================================================================
void ModPagePresets::copy()
{
    // With no document, nothing is copied and nothing is reported.
    if (const auto document = createDocument (Destination::clipboard, presetName.toString()))
        copyToClipboard (document->toString());
}

bool ModPagePresets::paste()
{
    juce::String problem;
    const auto document = parse (readClipboard(), problem);

    if (document == nullptr)
    {
        // problem continues the sentence: "The clipboard holds no preset."
        report ("Nothing was pasted.", "The clipboard " + problem);
        return false;
    }

    const auto applied = applyDocument (*document, Destination::clipboard);
    if (applied.failed())
        report ("Nothing was pasted.", "The clipboard " + applied.getErrorMessage());

    return applied.wasOk();
}

std::unique_ptr<juce::XmlElement> ModPagePresets::parse (const juce::String& text, juce::String& problem) const
{
    // The size is checked in UTF-8 bytes before any parsing is attempted.
    if (text.getNumBytesAsUTF8() > (size_t) maximumDocumentSize)
    {
        problem = "holds a text larger than a preset can be.";
        return nullptr;
    }

    auto document = StateChunk::parseText (text);
    if (document == nullptr)
        problem = "holds no preset.";

    return document;
}

//==============================================================================
void ModPagePresets::openFolder()
{
    const auto folder = getPresetFolder != nullptr ? getPresetFolder() : juce::File();

    // Only an existing folder goes to the desktop, as one argument.
    if (folder.isDirectory())
        DesktopOpener::openFolder (folder);
    else if (folderNotFound != nullptr)
        folderNotFound();
}

void ModPagePresets::chooseFolder()
{
    const auto folder = getPresetFolder != nullptr ? getPresetFolder() : juce::File();
    juce::WeakReference<ModPagePresets> self (this);

    // The chooser opens in the parent of the current folder; a folder is stored only when one was
    // chosen and a store hook is set.
    chooseDirectory (folder.getParentDirectory(),
                     [self] (const juce::File& chosen)
                     {
                         if (self != nullptr && chosen != juce::File() && self->storePresetFolder != nullptr)
                             self->storePresetFolder (chosen);
                     });
}

//==============================================================================
void ModPagePresets::launchOverwriteQuestion (std::function<void()> onConfirmed)
{
    juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::QuestionIcon, {}, "Overwrite existing file?", "OK",
                                        "Cancel", dialogOwner.getComponent(),
                                        juce::ModalCallbackFunction::create ([onConfirmed] (int answer)
                                                                             {
                                                                                 // OK returns 1 and Cancel or dismissal returns 0, so
                                                                                 // only OK runs the action.
                                                                                 if (answer != 0)
                                                                                     onConfirmed();
                                                                             }));
}

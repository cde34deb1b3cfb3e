#include "gui/mod/KwMPE_PresetMenuHandler.h"
#include "gui/kit/DesktopOpener.h"
#include "gui/kit/PresetFileWriter.h"
#include "gui/kit/PresetFolderMenu.h"
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "gui/mod/KwMod2_MpePanel.h"
#include "plugin/PluginSettingState.h"
#include "plugin/StateChunk.h"

namespace
{
PluginSettingState* settingsAbove (const juce::Component& component)
{
    auto* editor = component.findParentComponentOfClass<juce::AudioProcessorEditor>();
    return editor != nullptr ? dynamic_cast<PluginSettingState*> (editor->getAudioProcessor()) : nullptr;
}

juce::String quoted (const juce::File& file)
{
    return "\"" + file.getFileName() + "\"";
}

// The document of a preset file: an existing file of bounded size holding UTF-8 XML.
std::unique_ptr<juce::XmlElement> readPresetDocument (const juce::File& file, juce::String& problem)
{
    juce::MemoryBlock bytes;
    juce::FileInputStream in (file);

    if (! file.existsAsFile() || in.failedToOpen())
    {
        problem = quoted (file) + " cannot be opened.";
        return nullptr;
    }

    const auto limit = (size_t) KwMPE_PresetMenuHandler::maximumDocumentSize;
    if (in.readIntoMemoryBlock (bytes, (juce::pointer_sized_int) limit + 1) > limit)
    {
        problem = quoted (file) + " is larger than a preset can be.";
        return nullptr;
    }

    const auto* data = static_cast<const char*> (bytes.getData());
    const int size = (int) bytes.getSize();
    const int bom = (size >= 3 && (juce::uint8) data[0] == 0xef && (juce::uint8) data[1] == 0xbb && (juce::uint8) data[2] == 0xbf) ? 3 : 0;

    auto document = StateChunk::isValidUtf8 (data + bom, size - bom)
                        ? StateChunk::parseText (juce::String::fromUTF8 (data + bom, size - bom))
                        : nullptr;
    if (document == nullptr)
        problem = quoted (file) + " holds no readable preset.";

    return document;
}
} // namespace

KwMPE_PresetMenuHandler::KwMPE_PresetMenuHandler (KwMod2_MpePanel& owner, ModMpeData& unitData)
    : envelopePanel (&unitData), ownerPanel (owner)
{
    chooseFileToSave = [this] (const juce::File& start, std::function<void (const juce::File&)> onChosen)
    {
        chooser = std::make_unique<juce::FileChooser> ("save preset as...", start, "*" + presetExtension);
        chooser->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                  | juce::FileBrowserComponent::warnAboutOverwriting,
                              [onChosen] (const juce::FileChooser& dialog) { onChosen (dialog.getResult()); });
    };
    chooseFolder = [this] (const juce::File& start, std::function<void (const juce::File&)> onChosen)
    {
        chooser = std::make_unique<juce::FileChooser> ("Select Preset Folder", start, juce::String());
        chooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectDirectories,
                              [onChosen] (const juce::FileChooser& dialog) { onChosen (dialog.getResult()); });
    };
    confirmOverwrite = [this] (std::function<void()> onConfirmed)
    {
        juce::Component* panel = &ownerPanel;
        juce::AlertWindow::showOkCancelBox (juce::MessageBoxIconType::QuestionIcon, {}, "Overwrite existing file?", "OK",
                                            "Cancel", panel,
                                            juce::ModalCallbackFunction::create ([onConfirmed] (int answer)
                                                                                 {
                                                                                     if (answer != 0)
                                                                                         onConfirmed();
                                                                                 }));
    };
    copyToClipboard = [] (const juce::String& text) { juce::SystemClipboard::copyTextToClipboard (text); };
    readClipboard = [] { return juce::SystemClipboard::getTextFromClipboard(); };
    reportFailure = [this] (const juce::String& text)
    {
        if (auto* editor = ownerPanel.findParentComponentOfClass<Kwvarnolt2_freeAudioProcessorEditor>())
            editor->showMessage (text, (*editor->palette)[KwColourPalette::messageBox],
                                 (*editor->palette)[KwColourPalette::messageText]);
        else
            juce::Logger::writeToLog (text);
    };
}

KwMPE_PresetMenuHandler::~KwMPE_PresetMenuHandler() = default;

juce::File KwMPE_PresetMenuHandler::getPresetFolder() const
{
    auto* settings = settingsAbove (ownerPanel);
    return settings != nullptr ? settings->mpePresetFolder : juce::File();
}

void KwMPE_PresetMenuHandler::presetFolderNotFound()
{
    ownerPanel.showPresetFolderNotFound (presetStrip.presetButton);
}

//==============================================================================
void KwMPE_PresetMenuHandler::buildPresetMenu (juce::PopupMenu& menu)
{
    menu.addItem (saveItem, "Save");
    menu.addItem (saveAsItem, "Save as...");
    menu.addItem (copyItem, "Copy to Clipboard");
    menu.addItem (pasteItem, "Paste From Clipboard");
    menu.addSeparator();

    presetFiles.clearQuick();
    const auto folder = getPresetFolder();
    if (folder != juce::File())
        addPresetFiles (menu, folder);

    menu.addSeparator();
    menu.addItem (openFolderItem, "Open Preset Folder");
    menu.addItem (setFolderItem, "Set Preset Folder");
}

void KwMPE_PresetMenuHandler::addPresetFiles (juce::PopupMenu& menu, const juce::File& folder)
{
    presetFiles.clearQuick();
    PresetFolderMenu::addFlat (menu, folder, "*" + presetExtension, presetFiles, firstPresetItem);
}

void KwMPE_PresetMenuHandler::handleMenuResult (int itemId)
{
    switch (itemId)
    {
        case saveItem:
        case saveAsItem:
            savePreset (itemId);
            return;
        case copyItem:
        {
            juce::String text;
            envelopePanel.pointsEditor.getPointsAsText (text, presetName.toString());
            if (text.isNotEmpty())
                copyToClipboard (text);
            return;
        }
        case pasteItem:      pasteFromClipboard(); return;
        case openFolderItem: openPresetFolder(); return;
        case setFolderItem:  choosePresetFolder(); return;
        default: break;
    }

    if (itemId >= firstPresetItem)
        loadPresetByIndex (itemId - firstPresetItem);
}

//==============================================================================
std::unique_ptr<juce::XmlElement> KwMPE_PresetMenuHandler::createPresetDocument (const juce::String& name, bool withLoopSpeed)
{
    auto document = envelopePanel.pointsEditor.createPresetXml (name);

    if (document != nullptr && withLoopSpeed)
    {
        document->setAttribute ("loopspd_free", rateKnob.getValue());
        document->setAttribute ("loopspd_sync", rateList.getSelectedItemIndex());
        document->setAttribute ("syncstate", syncButton.getToggleState() ? 1 : 0);
    }

    return document;
}

void KwMPE_PresetMenuHandler::writePreset (const juce::File& target, const juce::String& name, bool createFolders,
                                           std::function<void()> onWritten)
{
    const auto document = createPresetDocument (name, true);
    const auto written = document != nullptr ? PresetFileWriter::writeXml (target, *document, createFolders)
                                             : juce::Result::fail ("There is no envelope to save.");

    if (written.failed())
        reportFailure ("The preset " + quoted (target.withFileExtension ({})) + " was not saved.\n" + written.getErrorMessage());
    else if (onWritten != nullptr)
        onWritten();
}

void KwMPE_PresetMenuHandler::savePreset (int itemId)
{
    juce::WeakReference<KwMPE_PresetMenuHandler> self (this);

    if (itemId == saveItem && loadedPresetPath.isNotEmpty())
    {
        const juce::File target (loadedPresetPath);
        confirmOverwrite ([self, target]
                          {
                              // A folder that has gone away is reported, not silently made again.
                              if (self != nullptr)
                                  self->writePreset (target, target.getFileNameWithoutExtension(), false, nullptr);
                          });
        return;
    }

    const auto folder = getPresetFolder();
    if (folder == juce::File())
    {
        presetFolderNotFound();
        return;
    }

    chooseFileToSave (folder,
                      [self] (const juce::File& chosen)
                      {
                          if (self != nullptr && chosen != juce::File())
                              self->saveToChosenFile (chosen);
                      });
}

void KwMPE_PresetMenuHandler::saveToChosenFile (const juce::File& chosen)
{
    const auto target = chosen.getFileExtension().equalsIgnoreCase (presetExtension)
                            ? chosen
                            : juce::File (chosen.getFullPathName() + presetExtension);
    juce::WeakReference<KwMPE_PresetMenuHandler> self (this);

    auto write = [self, target]
    {
        if (self == nullptr)
            return;

        // The name and path change only once the file is safely written.
        const auto name = target.getFileNameWithoutExtension();
        self->writePreset (target, name, true,
                           [self, target, name]
                           {
                               self->loadedPresetPath = target.getFullPathName();
                               self->presetName = name;
                           });
    };

    // The chooser asked about the name the user typed; a file with the extension added is
    // another one, and the user is asked about that one.
    if (target != chosen && target.existsAsFile())
        confirmOverwrite (std::move (write));
    else
        write();
}

juce::File KwMPE_PresetMenuHandler::getPresetFile (int index)
{
    if (! juce::isPositiveAndBelow (index, presetFiles.size()) || ! presetFiles[index].existsAsFile())
        return {};

    return presetFiles[index];
}

bool KwMPE_PresetMenuHandler::loadPresetByIndex (int index)
{
    const auto file = getPresetFile (index);
    if (file == juce::File())
    {
        if (juce::isPositiveAndBelow (index, presetFiles.size()))
            reportFailure ("The preset was not loaded.\n" + quoted (presetFiles[index]) + " is no longer there.");
        return false;
    }

    juce::String problem;
    const auto document = readPresetDocument (file, problem);

    if (document != nullptr && ! envelopePanel.pointsEditor.loadPointsFromXml (document.get()))
        problem = quoted (file) + " holds no envelope.";

    if (problem.isNotEmpty())
    {
        reportFailure ("The preset was not loaded.\n" + problem);
        return false;
    }

    loadedPresetPath = file.getFullPathName();
    presetName = document->getStringAttribute ("presetname");
    return true;
}

int KwMPE_PresetMenuHandler::getAdjacentPresetIndex (bool next, const juce::String& loadedPath)
{
    if (loadedPath.isEmpty())
        return 0;

    juce::PopupMenu rescan;
    buildPresetMenu (rescan);

    const int count = presetFiles.size();
    if (count == 0)
        return 0;

    int position = -1;
    for (int i = 0; i < count; ++i)
        if (presetFiles[i].getFullPathName() == loadedPath)
            position = i;

    if (next)
        return position + 1 >= count ? 0 : position + 1;

    return position - 1 < 0 ? count - 1 : position - 1;
}

//==============================================================================
void KwMPE_PresetMenuHandler::pasteFromClipboard()
{
    if (! envelopePanel.pointsEditor.loadPointsFromText (readClipboard()))
        reportFailure ("Nothing was pasted.\nThe clipboard holds no envelope.");
}

void KwMPE_PresetMenuHandler::openPresetFolder()
{
    const auto folder = getPresetFolder();

    // Only an existing folder goes to the desktop, as one argument.
    if (folder != juce::File() && folder.isDirectory())
        DesktopOpener::openFolder (folder);
    else
        presetFolderNotFound();
}

void KwMPE_PresetMenuHandler::choosePresetFolder()
{
    juce::WeakReference<KwMPE_PresetMenuHandler> self (this);

    chooseFolder (getPresetFolder().getParentDirectory(),
                  [self] (const juce::File& chosen)
                  {
                      if (self == nullptr || chosen == juce::File())
                          return;

                      if (auto* settings = settingsAbove (self->ownerPanel))
                      {
                          settings->mpePresetFolder = chosen;
                          settings->saveSettings();
                      }
                  });
}

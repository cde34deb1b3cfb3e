#include "gui/main/PresetArchiveOperations.h"

#include "gui/main/KwMainMenuHandler.h"
#include "gui/main/PresetArchive.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

namespace
{
// A folder text from the settings file that is no absolute path names no folder.
juce::File folderFromText (const juce::String& text)
{
    return juce::File::isAbsolutePath (text) ? juce::File (text) : juce::File();
}
} // namespace

PresetArchiveOperations::PresetArchiveOperations (Kwvarnolt2_freeAudioProcessor& owner, KwMainMenuHandler& menus,
                                                  FailureReport failureReport)
    : processor (owner), menuHandler (menus), reportFailure (std::move (failureReport))
{
    chooseFileToSave = [this] (const juce::File& startFolder, std::function<void (const juce::File&)> onChosen)
    {
        launchSaveDialog (startFolder, std::move (onChosen));
    };

    confirmReplace = [this] (const juce::File& archive, std::function<void()> onConfirmed)
    {
        launchReplaceQuestion (archive, std::move (onConfirmed));
    };
}

PresetArchiveOperations::~PresetArchiveOperations()
{
    replaceQuestion.deleteAndZero();
}

juce::File PresetArchiveOperations::archiveForChoice (const juce::File& chosen)
{
    auto path = chosen.getFullPathName();
    if (chosen.getFileExtension() == PresetArchive::archiveExtension && chosen.getFileNameWithoutExtension().isNotEmpty())
        path = chosen.withFileExtension ({}).getFullPathName();

    juce::File document (path);
    if (! document.hasFileExtension (PresetArchive::entryExtension))
        document = juce::File (path + PresetArchive::entryExtension);

    return document.withFileExtension (PresetArchive::archiveExtension);
}

void PresetArchiveOperations::report (const juce::String& what, const juce::String& why) const
{
    if (reportFailure != nullptr)
        reportFailure (what + "\n" + why);
}

void PresetArchiveOperations::savePreset (bool saveAs)
{
    if (saveAs || processor.currentPresetFile.isEmpty())
    {
        saveAsNewFile();
        return;
    }

    // Saving over the current archive creates no folders: a folder that has gone
    // away is reported, not silently made again.
    writeArchive (juce::File (processor.currentPresetFile).withFileExtension (PresetArchive::archiveExtension), false);
}

void PresetArchiveOperations::saveAsNewFile()
{
    const auto startFolder = processor.lastSaveFolder.isNotEmpty() ? processor.lastSaveFolder
                                                                   : processor.getPresetFolder();
    juce::WeakReference<PresetArchiveOperations> self (this);

    chooseFileToSave (folderFromText (startFolder),
                      [self] (const juce::File& chosen)
                      {
                          if (self != nullptr && chosen != juce::File())
                              self->saveChosenFile (chosen);
                      });
}

void PresetArchiveOperations::saveChosenFile (const juce::File& chosen)
{
    const auto archive = archiveForChoice (chosen);
    processor.lastSaveFolder = archive.getParentDirectory().getFullPathName();

    juce::WeakReference<PresetArchiveOperations> self (this);
    auto write = [self, archive]
    {
        if (self != nullptr && self->writeArchive (archive, true))
            self->processor.setCurrentPresetFile (archive.getFullPathName());
    };

    // The save dialog confirmed the file the user chose; when the archive that is
    // really written is another existing file, the user is asked about that one.
    if (archive != chosen && archive.existsAsFile())
        confirmReplace (archive, std::move (write));
    else
        write();
}

bool PresetArchiveOperations::writeArchive (const juce::File& archive, bool createFolders)
{
    // The archive carries its new name, but the plug-in takes it only once the
    // archive is safely on disk.
    const auto name = archive.getFileNameWithoutExtension();
    auto state = processor.createStateXml();
    state->setAttribute ("presetName", name);

    const auto written = PresetArchive::write (archive, *state, createFolders);
    if (written.failed())
    {
        report ("The preset \"" + name + "\" was not saved.", written.getErrorMessage());
        return false;
    }

    processor.forgetPendingModification();
    processor.setPresetName (name);
    return true;
}

bool PresetArchiveOperations::loadPresetFile (const juce::File& archive)
{
    const auto read = PresetArchive::read (archive, Kwvarnolt2_freeAudioProcessor::stateRootTag);

    if (read.document == nullptr)
    {
        report ("The preset was not loaded.", read.problem);
        return false;
    }

    if (! processor.readStateFromXml (read.document.get()))
    {
        report ("The preset was not loaded.", "\"" + archive.getFileName() + "\" holds no preset of this plug-in.");
        return false;
    }

    return true;
}

bool PresetArchiveOperations::loadPresetFromMenu (int itemId)
{
    const auto [file, path] = menuHandler.getPresetFileForItem (itemId);

    if (path.isEmpty())
    {
        if (itemId >= 1 && itemId <= menuHandler.presetFiles.size())
            report ("The preset was not loaded.",
                    "\"" + menuHandler.presetFiles[itemId - 1].getFileName() + "\" is no longer there.");
        return false;
    }

    // The arrows move to the chosen archive before it is read, so an unreadable one is
    // passed over by the next arrow instead of being tried again and again. The current
    // file moves only with a load: a failed one must not make "Save" write the loaded
    // state over the archive that could not be read.
    processor.presetArrowPosition = path;

    if (! loadPresetFile (file))
        return false;

    processor.setCurrentPresetFile (path);
    return true;
}

bool PresetArchiveOperations::selectAdjacentPreset (bool next)
{
    const int id = menuHandler.getAdjacentPresetItem (next, processor.presetArrowPosition, processor.getPresetFolder());

    if (id <= 0 || id > menuHandler.presetFiles.size())
        return false;

    return loadPresetFromMenu (id);
}

void PresetArchiveOperations::launchSaveDialog (const juce::File& startFolder, std::function<void (const juce::File&)> onChosen)
{
    saveDialog = std::make_unique<juce::FileChooser> ("save preset as...", startFolder, "*.kwpreset; *.zip");
    saveDialog->launchAsync (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                                 | juce::FileBrowserComponent::warnAboutOverwriting,
                             [onChosen] (const juce::FileChooser& dialog) { onChosen (dialog.getResult()); });
}

void PresetArchiveOperations::launchReplaceQuestion (const juce::File& archive, std::function<void()> onConfirmed)
{
    replaceQuestion.deleteAndZero();

    auto* question = new juce::AlertWindow ("Replace preset?",
                                            "\"" + archive.getFileName() + "\" already exists. Replace it?",
                                            juce::MessageBoxIconType::QuestionIcon);
    question->addButton ("Replace", 1, juce::KeyPress (juce::KeyPress::returnKey));
    question->addButton ("Cancel", 0, juce::KeyPress (juce::KeyPress::escapeKey));
    replaceQuestion = question;

    // The window deletes itself when answered; an answer after this object is
    // gone does nothing.
    juce::WeakReference<PresetArchiveOperations> self (this);
    question->enterModalState (true,
                               juce::ModalCallbackFunction::create ([self, onConfirmed] (int answer)
                                                                    {
                                                                        if (self != nullptr && answer == 1)
                                                                            onConfirmed();
                                                                    }),
                               true);
}

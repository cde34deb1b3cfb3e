// The editor's menu commands and whole-plug-in preset operations.
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "gui/kit/DesktopOpener.h"
#include "gui/main/KwEditorSizeRules.h"
#include "gui/main/MainMenuCommand.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

void Kwvarnolt2_freeAudioProcessorEditor::handleMenuResult (int itemId)
{
    using Action = MainMenuCommand::Action;
    // forId maps any integer; negative IDs yield Action::none, which returns at once.
    const auto command = MainMenuCommand::forId (itemId);

    switch (command.action)
    {
        case Action::none:
            return;

        case Action::savePreset:
            savePreset (false);
            return;

        case Action::savePresetAs:
            savePreset (true);
            return;

        case Action::initialiseAll:
            initialiseAllParameters();
            return;

        case Action::choosePresetFolder:
            audioProcessor.choosePresetFolder();
            return;

        case Action::openPresetFolder:
            openPresetFolder();
            return;

        case Action::openLink:
            openLink (command.linkId);
            return;

        case Action::showAbout:
            showMessage (getAboutText(), juce::Colour (0xff202020), juce::Colour (0xffdddddd));
            return;

        case Action::resetWindowSize:
            // The full base size, bottom panel or not; the size saving keeps the new scale.
            setSize (KwEditorSizeRules::baseWidth, KwEditorSizeRules::baseHeight);
            return;

        case Action::resizeWindow:
        {
            // For example, the "130%" item gives scale 1.3f and the size for that scale. Storing
            // the scale here makes it stick even when the corner resizer is off, since the
            // size-saving timer then stores nothing.
            const auto size = KwEditorSizeRules::sizeForScale (command.scale);
            setSize (size.x, size.y);
            audioProcessor.setWindowScaleFactor (command.scale);
            return;
        }

        case Action::loadPresetItem:
            loadPresetFromMenu (command.presetItem);
            return;
    }
}

void Kwvarnolt2_freeAudioProcessorEditor::initialiseAllParameters()
{
    // After the reset, the name reads "init*". Clearing the current file means the next plain save
    // becomes a save as.
    audioProcessor.initializeAllParameters();
    audioProcessor.setPresetName ("init*");
    audioProcessor.setCurrentPresetFile ({});

    if (mainPanel != nullptr)
    {
        // These panels keep their own copies of the state, so they are reset explicitly after the
        // parameters.
        mainPanel->initialiseFxRack();
        mainPanel->initialiseEnvelopeEditors();
    }
}

void Kwvarnolt2_freeAudioProcessorEditor::openPresetFolder()
{
    // The main panel is needed to report a missing folder, so without it nothing happens at all.
    if (mainPanel == nullptr)
        return;

    // Only a folder is handed to the desktop; a missing one, or a file in its place, is
    // reported at the "Menu" button.
    const auto text = audioProcessor.getPresetFolder();
    // A relative or empty path becomes juce::File(), which is not a directory, so it is reported
    // rather than opened.
    const auto folder = juce::File::isAbsolutePath (text) ? juce::File (text) : juce::File();

    if (folder.isDirectory())
        DesktopOpener::openFolder (folder);
    else
        mainPanel->menuPanel.showPresetFolderNotFound (mainPanel->menuPanel.getButton (KwVarnolt2_MenuPanel::menuButton));
}

void Kwvarnolt2_freeAudioProcessorEditor::savePreset (bool saveAs)
{
    // These four methods only forward to presetOperations, which reports its failures through
    // reportFailure.
    presetOperations.savePreset (saveAs);
}

void Kwvarnolt2_freeAudioProcessorEditor::loadPresetFile (const juce::File& file)
{
    presetOperations.loadPresetFile (file);
}

void Kwvarnolt2_freeAudioProcessorEditor::loadPresetFromMenu (int itemId)
{
    presetOperations.loadPresetFromMenu (itemId);
}

void Kwvarnolt2_freeAudioProcessorEditor::selectAdjacentPreset (bool next)
{
    presetOperations.selectAdjacentPreset (next);
}

void Kwvarnolt2_freeAudioProcessorEditor::showPresetMenu (juce::Button& presetButton)
{
    // Any item chosen from the menu goes through handleMenuResult, and any keyboard focus is then
    // dropped.
    const bool shown = KwMainMenuHandler::showPresetMenu (getBounds(), presetButton, audioProcessor.getPresetFolder(),
                                                          audioProcessor.currentPresetFile, *this,
                                                          [this] (int itemId)
                                                          {
                                                              handleMenuResult (itemId);
                                                              if (juce::Component::getCurrentlyFocusedComponent() != nullptr)
                                                                  juce::Component::unfocusAllComponents();
                                                          });
    // When the menu could not be shown, the button is set back to normal so it does not stay drawn
    // as pressed.
    if (! shown)
    {
        presetButton.setState (juce::Button::buttonNormal);
        repaint();
    }
}

void Kwvarnolt2_freeAudioProcessorEditor::showMainMenu (juce::Button& menuButton)
{
    // Main-menu results go through the same handler as preset-menu items.
    KwMainMenuHandler::showMainMenu (getBounds(), menuButton, *this, [this] (int itemId) { handleMenuResult (itemId); });
}

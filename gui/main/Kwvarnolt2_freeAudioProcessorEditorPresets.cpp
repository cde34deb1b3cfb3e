// The editor's menu commands and whole-plug-in preset operations.
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "gui/main/KwEditorSizeRules.h"
#include "gui/main/EditorCommandId.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

void Kwvarnolt2_freeAudioProcessorEditor::handleMenuResult (int itemId)
{
    if (itemId < 0)
        return;

    switch (itemId)
    {
        case EditorCommandId::saveOverCurrent:
            savePreset (false);
            return;

        case EditorCommandId::saveAsNew:
            savePreset (true);
            return;

        case EditorCommandId::resetWindowSize:
            // The full base size, bottom panel or not; the size saving keeps the new scale.
            setSize (KwEditorSizeRules::baseWidth, KwEditorSizeRules::baseHeight);
            return;

        default:
            break;
    }

    if (itemId >= EditorCommandId::resizeFirst && itemId <= EditorCommandId::resizeLast)
    {
        const float scale = EditorCommandId::scaleForResizeItem (itemId);
        const auto size = KwEditorSizeRules::sizeForScale (scale);
        setSize (size.x, size.y);
        audioProcessor.setWindowScaleFactor (scale);
        return;
    }

    loadPresetFromMenu (itemId);
}

void Kwvarnolt2_freeAudioProcessorEditor::savePreset (bool) {}

void Kwvarnolt2_freeAudioProcessorEditor::loadPresetFile (const juce::File&) {}

void Kwvarnolt2_freeAudioProcessorEditor::loadPresetFromMenu (int) {}

void Kwvarnolt2_freeAudioProcessorEditor::selectAdjacentPreset (bool) {}

void Kwvarnolt2_freeAudioProcessorEditor::showPresetMenu (juce::Button& presetButton)
{
    presetButton.setState (juce::Button::buttonNormal);
    repaint();
}

void Kwvarnolt2_freeAudioProcessorEditor::showMainMenu (juce::Button& menuButton)
{
    menuButton.setState (juce::Button::buttonNormal);
}

#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_TextButtons.h"

#include <array>

class Kwvarnolt2_freeAudioProcessorEditor;

// The bar across the top of the window: product name, version, the main menu, the preset
// name with its arrows, save, save as, undo, redo, the bottom-panel switch and the maker.
// Its buttons act through the editor above it.
class KwVarnolt2_MenuPanel : public KwVarnolt2_GuiBase
{
public:
    // Every element of the bar from left to right.
    enum Element
    {
        productLabelElement,
        versionButton,
        menuButton,
        presetButton,
        previousPresetButton,
        nextPresetButton,
        saveButton,
        saveAsButton,
        undoButton,
        redoButton,
        bottomButton,
        makerLabelElement,
        numElements
    };

    static constexpr int firstButton = versionButton;
    static constexpr int numButtons = bottomButton - versionButton + 1;

    explicit KwVarnolt2_MenuPanel (juce::ValueTree uiState);
    ~KwVarnolt2_MenuPanel() override;

    // The elements' rectangles for a bar of that size.
    static std::array<juce::Rectangle<int>, numElements> computeLayout (int width, int height);

    // Shows the preset name that `source` holds from now on, following its changes.
    void followPresetName (const juce::Value& source);

    juce::TextButton& getButton (Element element) { return buttons[(size_t) (element - firstButton)]; }

    void showOverwritePrompt();
    void onOverwriteChoice (int choice) override;
    void valueChanged (juce::Value& value) override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void updateLayout() override;
    void applyAccentColour() override { repaint(); }

    juce::SharedResourcePointer<KwCLAF_PresetButton2> buttonLookAndFeel;
    juce::SharedResourcePointer<KwCLAF_MenuLabel> labelLookAndFeel;
    std::array<juce::Rectangle<int>, numElements> elementBounds;
    juce::Value presetNameValue;
    std::array<juce::TextButton, numButtons> buttons;
    juce::Label productLabel, makerLabel;
    juce::ValueTree uiState;

private:
    void setUpButton (Element element, const juce::String& text, const juce::String& componentId,
                      const juce::String& tooltip, int connectedEdges);
    void setUpLabel (juce::Label& label, const juce::String& text);
    // Runs the action with the editor above the bar; nothing happens without one.
    void withEditor (const std::function<void (Kwvarnolt2_freeAudioProcessorEditor&)>& action);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarnolt2_MenuPanel)
};

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "gui/kit/KwColourPalette.h"
#include "gui/kit/KwCentreDetentNames.h"

// Base of every panel and compound widget of the editor: a component with an async
// updater, a multi-timer and the listener interfaces panels use (all with empty default
// handlers), the shared palette and centre-detent names, the panel colours and the hooks
// through which owners drive their children.
class KwVarnolt2_GuiBase : public juce::Component,
                           public juce::AsyncUpdater,
                           public juce::MultiTimer,
                           public juce::Slider::Listener,
                           public juce::Button::Listener,
                           public juce::ComboBox::Listener,
                           public juce::Value::Listener
{
public:
    KwVarnolt2_GuiBase();
    ~KwVarnolt2_GuiBase() override;

    void handleAsyncUpdate() override {}
    void timerCallback (int) override {}
    void sliderValueChanged (juce::Slider*) override {}
    void sliderDragStarted (juce::Slider*) override {}
    void sliderDragEnded (juce::Slider*) override {}
    void buttonClicked (juce::Button*) override {}
    void buttonStateChanged (juce::Button*) override {}
    void comboBoxChanged (juce::ComboBox*) override {}
    void valueChanged (juce::Value&) override {}

    // Stores the colour, then lets the panel recolour its children.
    virtual void setAccentColour (const juce::Colour& colour);
    virtual void attachValueListeners() {}
    // 0 = overwrite the current preset file, 1 = save as a new file.
    virtual void onOverwriteChoice (int) {}
    virtual void updateColourMode() {}
    virtual void applyAccentColour() {}
    virtual void updateLayout() {}
    virtual void setupRotaryKnob (juce::Slider& knob, juce::LookAndFeel* knobLookAndFeel,
                                  const juce::String& name, const juce::String& tooltip);

    // Pops up "Preset folder not found" in a call-out box pointing at the control.
    void showPresetFolderNotFound (juce::Component& control);
    // Asks "Overwrite existing file?" in a call-out box pointing at the control; the
    // answer arrives through onOverwriteChoice.
    void launchOverwritePrompt (juce::Component& control);

    juce::Rectangle<int> layoutArea;
    juce::Rectangle<double> layoutAreaD;
    juce::SharedResourcePointer<KwColourPalette> palette;
    juce::SharedResourcePointer<KwCentreDetentNames> centreDetentNames;
    juce::Colour accentColour { 0xffffffff };
    juce::Colour backgroundColour { 0xff202020 };
    juce::Colour secondColour { 0xff0068b7 };
    int colourMode = 0;
    int slotColourIndex = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarnolt2_GuiBase)
};

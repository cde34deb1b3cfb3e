#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwButtonColours.h"
#include "gui/kit/KwSharedLook.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"

// A choice parameter shown as a row of text buttons in one radio group. The value lives
// in a slider that is never shown and that an attachment binds to the parameter: a click
// on button i writes i into it, and a new parameter value lights its button, either at
// once, on the strip's poll, or only through the next click. Each button carries its
// index as the property "index", so the texts on the buttons never decide what a click
// selects.
class KwSelectorStrip : public KwVarnolt2_GuiBase
{
public:
    enum class Follow
    {
        immediately,
        onPoll,
        never   // the lit button changes only by a click
    };

    static constexpr int radioGroup = 1000;
    static constexpr int pollTimer = 0;
    static constexpr int pollIntervalMs = 100;

    using ButtonColours = KwButtonColours;

    KwSelectorStrip (const juce::String& valueSliderName, Follow followMode);
    ~KwSelectorStrip() override;

    // Binds the value slider to the parameter (an earlier binding is dropped), then lights
    // the button of the parameter's value, clamped to the buttons there are.
    void attachParameters (juce::AudioProcessorValueTreeState& parameters, const juce::String& parameterId);

    int getCurrentIndex() const noexcept { return currentIndex; }
    int getNumButtons() const noexcept { return buttons.size(); }
    juce::TextButton& getButton (int index) const { return *buttons[index]; }
    juce::Slider& getValueSlider() noexcept { return valueSlider; }

    void paint (juce::Graphics&) override;
    void resized() override { updateLayout(); }
    void sliderValueChanged (juce::Slider*) override;
    void timerCallback (int timerId) override;

protected:
    // The shared look-and-feel of the buttons; held by the strip until its buttons are gone.
    template <typename Look>
    void useButtonLook()
    {
        buttonLook = KwSharedLook::acquire<Look>();
    }

    // Adds the next button: radio group, toggling click, the strip's look, colours, text,
    // tooltip and its index; a click runs the selection step.
    juce::TextButton& addButton (std::unique_ptr<juce::TextButton> button, const juce::String& text,
                                 const juce::String& tooltip, const ButtonColours& colours);
    // Light when on, dark text when on; the button fill from the palette group given.
    ButtonColours selectorColours (int buttonFillEntry) const;
    // Joins the buttons into one bar: the first open on its left, the last on its right.
    void connectButtonsInOneRow();

    // After a click on a lit button, with the (possibly unchanged) current index.
    virtual void selectionClicked (int) {}
    // After the strip has followed a new parameter value.
    virtual void selectionFollowed (int) {}

    // The palette group the strip's background is filled from (+ colour mode).
    int fillEntry = KwColourPalette::panelFill;

private:
    void buttonClickedAt (juce::TextButton& button);
    void followValue();

    std::shared_ptr<juce::LookAndFeel> buttonLook;
    juce::Slider valueSlider;
    juce::OwnedArray<juce::TextButton> buttons;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
    int currentIndex = 0;
    const Follow follow;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwSelectorStrip)
};

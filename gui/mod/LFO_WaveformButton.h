#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_LampButtons.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The eight LFO wave buttons in a 4 x 2 grid, one of them on, over the unit's
// "mod" + N + "_lfo_wave" (0 to 7). A hidden slider carries the index between the
// parameter and the buttons.
class LFO_WaveformButton : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numWaves = 8;
    static constexpr int radioGroup = 1000;

    LFO_WaveformButton();
    ~LFO_WaveformButton() override;

    void attachParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;
    void applyAccentColour() override;
    void handleAsyncUpdate() override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;

    int selectedIndex = 0;
    juce::TextButton buttons[numWaves];
    juce::Slider waveSlider;

private:
    void requestDisplayRefresh();

    juce::SharedResourcePointer<KwCLAF_WaveformButton> buttonLookAndFeel;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> waveAttachment;
    juce::Rectangle<int> cellAreas[numWaves];

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LFO_WaveformButton)
};

#pragma once

#include "gui/kit/KwMod2_CLAF_Labels.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Eight vertical sliders, one per waveform, for how likely the probability LFO is to pick
// each waveform for a new cycle, with the waveform's icon under each. The sliders never
// take the mouse themselves: the panel hands each press and drag to the slider under the
// pointer, so that one stroke across the row sets several sliders in turn, like drawing a
// bar graph. Every drag event is a gesture of its own.
class KwProbLFO_WaveProbSliderPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numWaves = 8;

    explicit KwProbLFO_WaveProbSliderPanel (int colourIndex);
    ~KwProbLFO_WaveProbSliderPanel() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex);

    // The slider whose bounds hold the point (panel coordinates), or nullptr.
    juce::Slider* sliderAt (juce::Point<int> position);

    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;
    void applyAccentColour() override {}
    void handleAsyncUpdate() override {}

    static juce::StringArray waveNames();

    juce::SharedResourcePointer<KwMod2_CLAF_ProbLFO_ProbSlider> sliderLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_WaveformLabel> labelLookAndFeel;
    juce::Slider sliders[numWaves];
    juce::Slider* activeSlider = nullptr;
    juce::RectangleList<int> sliderRects, labelRects;
    juce::Label labels[numWaves];

private:
    // Ends the active slider's drag, if any.
    void releaseActiveSlider (const juce::MouseEvent&);
    // Makes the slider the active one and starts its drag at the event.
    void pressSlider (juce::Slider*, const juce::MouseEvent&);

    juce::Colour panelColour;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwProbLFO_WaveProbSliderPanel)
};

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class Kwvarnolt2_freeAudioProcessor;

// The plug-in's editor window at its base size of 1140 x 650 pixels.
class Kwvarnolt2_freeAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    static constexpr int baseWidth = 1140;
    static constexpr int baseHeight = 650;

    explicit Kwvarnolt2_freeAudioProcessorEditor (Kwvarnolt2_freeAudioProcessor& processor);
    ~Kwvarnolt2_freeAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleCommandMessage (int commandId) override;

private:
    Kwvarnolt2_freeAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Kwvarnolt2_freeAudioProcessorEditor)
};

#pragma once

#include "engine/KwVarn2_MainEngine.h"
#include "plugin/HostCompatibility.h"
#include "plugin/MidiMapEvent.h"
#include "plugin/PluginSettingState.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

// The plug-in as the host sees it: identity, construction of the data models and
// the main engine, and the block entry.
class Kwvarnolt2_freeAudioProcessor : public juce::AudioProcessor,
                                      public PluginSettingState,
                                      private juce::MultiTimer
{
public:
    enum TimerIds
    {
        rackOrderTimer = 0,
        presetModifiedTimer = 2,
        stopAfterLoadTimer = 3,
        firstLoadWindowTimer = 10,
        midiMapDrainTimer = 11
    };

    static constexpr const char* stateRootTag = "DUVOZAVOD2UDAZ";

    explicit Kwvarnolt2_freeAudioProcessor (juce::PluginHostType::HostType hostType = HostCompatibility::detectHostType());
    ~Kwvarnolt2_freeAudioProcessor() override;

    const juce::String getName() const override;
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override;
    void processBlockBypassed (juce::AudioBuffer<float>& audio, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;
    using juce::AudioProcessor::processBlockBypassed;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    KwVarn2_MainEngine* getMainEngine() const noexcept { return mainEngine.get(); }
    const juce::dsp::ProcessSpec& getProcessSpec() const noexcept { return processSpec; }

    juce::Value stepDisplay;
    juce::Value chainPositionDisplay;
    float modUnitDisplayValues[4] {};
    juce::CriticalSection snapshotLock;

private:
    void timerCallback (int timerId) override;
    void processMidiMapInput (const juce::MidiBuffer& midi, int numSamples);
    void runEngine (juce::MidiBuffer& midi, int numSamples);
    void reserveBlockBuffers (int maximumBlockSize);

    std::unique_ptr<KwVarn2_MainEngine> mainEngine;
    std::vector<MidiMapEvent> midiMapEvents;
    std::vector<MidiMapEvent> pieceMapEvents;
    juce::MidiBuffer outputMidi;
    juce::MidiBuffer pieceInput;
    juce::MidiBuffer pieceOutput;
    juce::dsp::ProcessSpec processSpec { 1000.0, 4, 2 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Kwvarnolt2_freeAudioProcessor)
};

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

// Base of the main engine. It is a bus-less AudioProcessor only so that it can hold
// the host's play head and offer the framework's reset slot; it never processes
// audio and is never shown to a host.
class KwMainEngBase : public juce::AudioProcessor
{
public:
    KwMainEngBase();
    ~KwMainEngBase() override = default;

    const juce::String getName() const override { return "KwMainEngine"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}

    virtual void hook1() {}
    virtual void hook2() {}
    virtual void hook3() {}
    virtual void setBpm (float newBpm) { bpm = newBpm; }

    juce::dsp::ProcessSpec spec { 1000.0, 10, 2 };
    double bpm = 10.0;
    bool beatAlignedStart = false;
    bool firstPlayPending = true;
    bool beatSynced = false;
    bool loopWrapArmed = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMainEngBase)
};

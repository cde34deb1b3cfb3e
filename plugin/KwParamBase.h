#pragma once

#include "plugin/KwValueTreeHandler.h"

// The parameter base of the processor: registers the host parameters and builds
// the shared default trees, and acts on many parameters at once (initialise,
// randomise). The processor supplies the parameter routing and the listeners.
class KwParamBase : public KwValueTreeHandler,
                    public juce::MultiTimer,
                    public juce::AudioProcessorValueTreeState::Listener,
                    public juce::ValueTree::Listener
{
public:
    explicit KwParamBase (juce::AudioProcessor& processor);
    ~KwParamBase() override = default;

    juce::AudioProcessorValueTreeState& getValueTreeState() override { return valueTreeState; }
    virtual void resetDataModels() {}
    void timerCallback (int) override {}

    // Registers one host parameter per list entry (each default passes once
    // through parameterChanged) and builds the default trees. Called once.
    void buildStateTrees();

    // Sets every parameter to its default, except the MIDI channel and, while
    // "midifx_lock" is set, the effect block.
    void initializeAllParameters();

    // Mode 0: random Hexa pitches 0..11; mode 1: pitches and their slots to 0;
    // any other mode: pitches to 0.
    void randomizeParameters (int mode);

    // Whether the midifx tree's "midifx_lock" protects the effect block.
    bool isEffectBlockLocked() const;

    juce::Random random;
    const juce::String stateType { "DUVOZAVOD2UDAZ" };
};

#pragma once

#include "engine/KwMainEngBase.h"
#include "plugin/MidiMapEvent.h"

#include <atomic>
#include <vector>

// The sequencing heart of the plug-in: turns the host's transport into a step
// clock, runs the engine of the current sequencer mode and writes its notes.
// For now it follows preparation and reset only and generates nothing.
class KwVarn2_MainEngine : public KwMainEngBase
{
public:
    KwVarn2_MainEngine();
    ~KwVarn2_MainEngine() override;

    // Called from prepareToPlay only when the rate changed or the block grew.
    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void reset() override;

    // Audio thread. `out` arrives empty and receives all generated MIDI;
    // numSamples is positive and never above the prepared block size.
    void processMidiBlock (juce::MidiBuffer& hostMidi, juce::MidiBuffer& out,
                           const std::vector<MidiMapEvent>& events, int numSamples);

    // Set from the message thread after a state load; served by the next running block.
    std::atomic<bool> stopRequest { false };

    int getResetCount() const noexcept { return resetCount; }

private:
    int resetCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_MainEngine)
};

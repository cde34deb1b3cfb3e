#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <cstdint>

// Settings of the snapshot chainer and of the MIDI snapshot zone, as the host
// parameters set them. Stored atomically by the parameter thread, read by the audio
// thread; readers clamp, the record stores what it is given.
class SnapshotChainerData
{
public:
    static constexpr int numChainSteps = 16;
    static constexpr int32_t noNote = 129;

    SnapshotChainerData() = default;

    void buildParameterIds();
    bool parameterChanged (const juce::String& id, float value);
    void setParameterValue (const juce::String& id, double value);

    const juce::StringArray& getParameterIds() const noexcept { return parameterIds; }

    // How many sequencer steps one chain step lasts (4, 8, 16, 32 or 64), and how many
    // chain steps are in use (1..16), with the stored settings clamped to their ranges.
    int getStepsPerChainStep() const noexcept;
    int getChainLength() const noexcept;
    // The snapshot a chain step plays, 0..11.
    int getSnapshotOfChainStep (int chainStep) const noexcept;

    std::atomic<bool> on { false };
    std::atomic<int32_t> size { 4 };
    std::atomic<int32_t> stepIncrement { 2 };
    std::atomic<int32_t> steps[numChainSteps] {};
    std::atomic<bool> snapMidi { false };
    std::atomic<int32_t> snapshotZoneBase { noNote };

private:
    juce::StringArray parameterIds;

    JUCE_DECLARE_NON_COPYABLE (SnapshotChainerData)
};

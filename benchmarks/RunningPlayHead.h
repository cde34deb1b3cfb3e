#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <atomic>

// A host's transport playing at 120 bpm, its position set by whoever plays the blocks.
struct RunningPlayHead : juce::AudioPlayHead
{
    std::atomic<double> ppq { 0.0 };

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (120.0);
        info.setPpqPosition (ppq.load());
        info.setIsPlaying (true);
        return info;
    }
};

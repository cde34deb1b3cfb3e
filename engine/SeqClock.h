#pragma once

#include <juce_dsp/juce_dsp.h>

class SeqCtrlData;

// Turns the host position into a clock position for every sample of a block: a
// phase running from 0 to 1 over one cycle of sixteen steps. It keeps no running
// phase between blocks but derives it from the host position each block, so it
// follows tempo changes, relocations and loops at once.
class SeqClock
{
public:
    static constexpr int numClockIndices = 10;

    explicit SeqClock (SeqCtrlData* controls);

    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void reset();
    void setBpm (double newBpm);
    void updateRate();
    void setPhaseFromPpq (double ppq);

    // Writes one position per sample (0..1, or -1 before the host's zero) into channel 0.
    void renderPositions (juce::dsp::AudioBlock<double>& positions, int32_t snapshotIndex, double ppq, int32_t numSamples);

    // The rate must be recomputed before the next block (reset, tempo or settings change).
    void markRateDirty() noexcept { rateDirty = true; }

    double phase = 0.0;
    double phaseIncrement = 0.0;
    int32_t lastSnapshot = -1;
    double samplesPerBeat = 60.0 / 10.0 * 44100.0;
    double samplesPerTick = 0.0;
    bool rateDirty = true;
    double bpm = 10.0;
    double inverseSampleRate = 1.0 / 44100.0;
    juce::dsp::ProcessSpec spec { 44100.0, 0, 2 };

    static constexpr double cycleBars[numClockIndices] = { 128.0, 64.0, 32.0, 16.0, 8.0, 4.0, 2.0, 1.0, 0.5, 0.25 };

private:
    double phaseOfPpq (double ppq) const noexcept;

    SeqCtrlData* seqCtrl;
};

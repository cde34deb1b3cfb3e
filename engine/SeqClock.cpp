/*
 * Derives a per-sample sequencer phase from the host's quarter-note position each block. prepare
 * and setBpm cache the sample rate and tempo. updateRate turns tempo, the control data's clock
 * index and clock type into a per-sample phase increment. renderPositions reruns updateRate when
 * the controls flag a change, the rate is dirty or the snapshot differs.
 */
#include "engine/SeqClock.h"

#include "engine/SeqCtrlData.h"

#include <cmath>

SeqClock::SeqClock (SeqCtrlData* controls)
    : seqCtrl (controls)
{
}

void SeqClock::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    inverseSampleRate = 1.0 / juce::jmax (spec.sampleRate, 1000.0);
    lastSnapshot = -1;
    samplesPerBeat = 60.0 / bpm * spec.sampleRate;
    phase = 0.0;
}

void SeqClock::reset()
{
    lastSnapshot = -1;
    phase = 0.0;
}

void SeqClock::setBpm (double newBpm)
{
    if (newBpm == bpm)
        return;

    bpm = newBpm;
    lastSnapshot = -1;
    rateDirty = true;
    samplesPerBeat = 60.0 / bpm * spec.sampleRate;
}

void SeqClock::updateRate()
{
    const int type = seqCtrl->clockType.load();
    // Clock type 1 speeds the phase by 1.5, type 2 slows it to about two thirds, and any other
    // type leaves it unchanged.
    const double factor = type == 1 ? 1.5 : (type == 2 ? 0.666667 : 1.0);
    // Example: at 120 bpm with cycleBars 1, a cycle lasts 0.5 * 4 * 1 = 2 seconds.
    const double cycleSeconds = 60.0 / bpm * 4.0 * cycleBars[seqCtrl->getClockIndexClamped()];

    phaseIncrement = (1.0 / cycleSeconds) * factor * inverseSampleRate;
    samplesPerBeat = spec.sampleRate / (bpm / 60.0);
    // Samples per tick at 480 ticks per beat, rounded down to hundredths; 22050 samples per beat
    // gives 45.9375, stored as 45.93.
    samplesPerTick = std::floor (samplesPerBeat / 480.0 * 99.999999) * 0.01;
}

double SeqClock::phaseOfPpq (double ppq) const noexcept
{
    // Cycles elapsed since ppq 0, keeping only the fraction; a negative position keeps its sign.
    const double a = std::abs (ppq) * samplesPerBeat * phaseIncrement;
    const double fraction = a - std::floor (a);
    return ppq < 0.0 ? -fraction : fraction;
}

void SeqClock::setPhaseFromPpq (double ppq)
{
    phase = phaseOfPpq (ppq);
}

void SeqClock::renderPositions (juce::dsp::AudioBlock<double>& positions, int32_t snapshotIndex, double ppq, int32_t numSamples)
{
    if (seqCtrl->clockChanged.load() || rateDirty)
    {
        updateRate();
        seqCtrl->clockChanged.exchange (false);
        rateDirty = false;
    }

    if (snapshotIndex != lastSnapshot)
    {
        lastSnapshot = snapshotIndex;
        updateRate();
    }

    phase = phaseOfPpq (ppq);

    auto* out = positions.getChannelPointer (0);
    for (int i = 0; i < numSamples; ++i)
    {
        phase += phaseIncrement;
        // While the phase is still negative, the sample is written as -1.
        out[i] = phase >= 0.0 ? std::fmod (phase, 1.0) : -1.0;
    }
}

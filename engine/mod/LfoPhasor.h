#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <cmath>

// The phase generator of the LFO-like modulators: a phase 0..1 that advances at a
// frequency in Hz, optionally locked to the host position (synced), with a phase
// offset added to what it writes. Frequency changes either apply at once or glide
// over a 10 ms ramp. LfoPhasor runs in single precision, StepLfoPhasor (the step
// LFO's clocks) in double precision.
template <typename SampleType>
class BasicLfoPhasor
{
public:
    BasicLfoPhasor() { frequency.setCurrentAndTargetValue ((SampleType) 0.1); }

    void prepare (const juce::dsp::ProcessSpec& spec) noexcept
    {
        sampleRate = juce::jmax ((SampleType) spec.sampleRate, (SampleType) 1000);
        inverseSampleRate = (SampleType) 1 / sampleRate;
        // 0.01 in double precision: 441 steps at 44.1 kHz, 480 at 48 kHz.
        frequency.reset ((int) std::floor ((double) sampleRate * 0.01));
        phase = 0;
        samplesPerBeat = sampleRate * (SampleType) 60 / bpm;
    }

    void setBpm (SampleType newBpm) noexcept
    {
        bpm = juce::jmax (newBpm, (SampleType) 10);
        samplesPerBeat = sampleRate * (SampleType) 60 / bpm;
    }

    // Places the phase where the host position puts it: the position in quarter
    // notes times the target frequency's cycles per quarter note. Only when synced.
    void syncToHostPosition (SampleType positionQn) noexcept
    {
        if (! synced)
            return;
        const SampleType x = inverseSampleRate * frequency.getTargetValue() * samplesPerBeat * positionQn;
        phase = x - std::floor (x);
    }

    // The new frequency applies from the next sample, without a ramp.
    void setFrequencyNow (SampleType hz) noexcept { frequency.setCurrentAndTargetValue (hz); }
    // The frequency glides to the new value over the prepared ramp.
    void setFrequencyTarget (SampleType hz) noexcept { frequency.setTargetValue (hz); }
    SampleType getTargetFrequency() const noexcept { return frequency.getTargetValue(); }

    void setPhaseOffset (SampleType offset) noexcept { phaseOffset = offset; }

    // Writes numSamples phases to channel 0 of the view (and the same to channel 1 of
    // a two-channel view) from its start. Returns whether the phase wrapped.
    bool renderPhases (const juce::dsp::AudioBlock<SampleType>& view, int numSamples) noexcept
    {
        if (numSamples <= 0 || view.getNumChannels() == 0)
            return false;

        numSamples = juce::jmin (numSamples, (int) view.getNumSamples());
        auto* out = view.getChannelPointer (0);
        const SampleType entryPhase = phase;

        if (! frequency.isSmoothing())
        {
            const SampleType increment = frequency.getTargetValue() * inverseSampleRate;
            SampleType p = entryPhase;
            for (int i = 0; i < numSamples; ++i)
            {
                out[i] = withOffset (p);
                p = frac (p + increment);
            }
            phase = frac (entryPhase + (SampleType) numSamples * increment);
        }
        else
        {
            SampleType p = entryPhase;
            for (int i = 0; i < numSamples; ++i)
            {
                out[i] = withOffset (p);
                p = frac (p + frequency.getNextValue() * inverseSampleRate);
            }
            phase = p;
        }

        for (size_t channel = 1; channel < view.getNumChannels(); ++channel)
            juce::FloatVectorOperations::copy (view.getChannelPointer (channel), out, numSamples);

        return entryPhase > phase;
    }

    static SampleType frac (SampleType x) noexcept { return (SampleType) std::fmod ((double) x, 1.0); }

    bool synced = false;
    juce::SmoothedValue<SampleType, juce::ValueSmoothingTypes::Linear> frequency;
    SampleType sampleRate = 48000;
    SampleType inverseSampleRate = (SampleType) 1 / (SampleType) 48000;
    SampleType samplesPerBeat = 24000;
    SampleType bpm = 120;
    SampleType phase = 0;
    SampleType phaseOffset = 0;

private:
    SampleType withOffset (SampleType p) const noexcept { return phaseOffset != 0 ? frac (p + phaseOffset) : p; }
};

using LfoPhasor = BasicLfoPhasor<float>;
using StepLfoPhasor = BasicLfoPhasor<double>;

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <array>

// Randomises or initialises the sixteen step parameters of one row through the host
// parameters, so the controls follow through their attachments and the engine through
// the parameter routing.
namespace StepRowRandomiser
{
    // The parameters of one row: step n's ID is the stem with "#" replaced by n
    // ("m5816_step#_subonoff1"), or the stem followed by n when it holds no "#".
    struct Row
    {
        const char* stem;
        float initialValue;
    };

    using LockFlags = std::array<bool, 16>;

    juce::String stepId (const char* stem, int stepNumber);

    // A random legal value of the range: every grid value equally likely on a stepped
    // range, uniform on a continuous one; the spread 0..1 pulls it towards the initial
    // value (0 gives the initial value, 1 the whole range).
    float randomValue (const juce::NormalisableRange<float>& range, float initialValue, double spread, juce::Random& random);

    // Writes a plain value through the host parameter as one gesture, as a user's edit.
    void writePlainValue (juce::RangedAudioParameter& parameter, float plainValue);

    // Steps whose flag is set are left alone; a missing parameter is skipped.
    void apply (juce::AudioProcessorValueTreeState& state, const Row& row, const LockFlags& locked,
                bool initialise, double spread, juce::Random& random);
}

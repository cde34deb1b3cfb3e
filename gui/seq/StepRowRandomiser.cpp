/*
 * Builds step parameter IDs, draws random legal values and writes them to the host parameters.
 * apply walks one row's steps and skips locked or missing ones. Each remaining step is either
 * reset to the row's initial value or given a freshly drawn one.
 */
#include "gui/seq/StepRowRandomiser.h"

juce::String StepRowRandomiser::stepId (const char* stem, int stepNumber)
{
    const juce::String s (stem);
    return s.contains ("#") ? s.replace ("#", juce::String (stepNumber)) : s + juce::String (stepNumber);
}

float StepRowRandomiser::randomValue (const juce::NormalisableRange<float>& range, float initialValue,
                                      double spread, juce::Random& random)
{
    const double start = range.start, length = (double) range.end - (double) range.start;
    double drawn = start;

    if (range.interval > 0.0f)
    {
        // Counts the grid points including both ends. A range of 0..12 with interval 1 gives 13,
        // and nextInt (13) picks 0..12. The floor of 1 covers a zero-length range.
        const int count = juce::roundToInt (length / (double) range.interval) + 1;
        drawn = start + (double) random.nextInt (juce::jmax (1, count)) * (double) range.interval;
    }
    else
    {
        drawn = start + random.nextDouble() * length;
    }

    // The clamped spread pulls the drawn value towards the initial one. With initial 6, drawn 10
    // and spread 0.5, the result is 8. Snapping then puts a pulled value that falls between grid
    // points back onto the grid.
    const double pulled = (double) initialValue + (drawn - (double) initialValue) * juce::jlimit (0.0, 1.0, spread);
    return range.snapToLegalValue ((float) pulled);
}

void StepRowRandomiser::apply (juce::AudioProcessorValueTreeState& state, const Row& row, const LockFlags& locked,
                               bool initialise, double spread, juce::Random& random)
{
    for (int step = 0; step < (int) locked.size(); ++step)
    {
        if (locked[(size_t) step])
            continue;

        auto* parameter = state.getParameter (stepId (row.stem, step + 1));

        if (parameter == nullptr)
            continue;

        const auto& range = parameter->getNormalisableRange();
        const float value = initialise ? range.snapToLegalValue (row.initialValue)
                                       : randomValue (range, row.initialValue, spread, random);

        writePlainValue (*parameter, value);
    }
}

void StepRowRandomiser::writePlainValue (juce::RangedAudioParameter& parameter, float plainValue)
{
    // The begin/end pair makes the host treat the write as one complete edit.
    parameter.beginChangeGesture();
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (plainValue));
    parameter.endChangeGesture();
}

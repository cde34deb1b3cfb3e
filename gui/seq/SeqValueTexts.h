#pragma once

#include <juce_core/juce_core.h>

// Value texts of the sequencer panels' knobs. Each scales the value, truncates it towards
// zero and writes it in decimal, with a leading "-" when negative.
namespace SeqValueTexts
{
    // A count stored as count - 1: 15 reads "16".
    juce::String stepCountText (double value);
    juce::String integerText (double value);
    // 0..1 as a MIDI velocity: 1 reads "127".
    juce::String velocityText (double value);
    // 0..1 as a percentage: 0.5 reads "50%".
    juce::String percentText (double value);
    // Semitones with their sign: "+3st", "0st", "-2st".
    juce::String semitoneText (double value);
}

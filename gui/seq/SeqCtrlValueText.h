#pragma once

#include <juce_core/juce_core.h>

// How the control strips' and the Euclid track strips' knobs read their values (v is the
// parameter's plain value).
namespace SeqCtrlValueText
{
    // 0..1 as -100% .. +100%, floored: 0.75 reads "+50%", 0.5 "0%", just below 0.5 "-1%".
    juce::String shuffle (double v);
    // 0..1 as 0..127: 1 reads "127", 0.5 "63".
    juce::String velocity (double v);
    // 0..1 as "0%" .. "100%".
    juce::String percent (double v);
    // A count of steps; 0 (no reset) reads "----".
    juce::String resetCount (double v);
    // Semitones with their sign: "+12st", "-5st", "0st".
    juce::String semitones (double v);
    // A count stored as count - 1: 15 reads "16".
    juce::String stepCount (double v);
    // The value truncated towards zero: -2.5 reads "-2".
    juce::String integer (double v);
    // A Euclid track's 0..1 velocity, with its own factor just under 128: 1 reads "127".
    juce::String trackVelocity (double v);
}

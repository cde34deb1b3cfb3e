/*
 * Formats sequencer knob values as display strings, one function per format.
 */
#include "gui/seq/SeqValueTexts.h"

juce::String SeqValueTexts::stepCountText (double value)
{
    return juce::String ((int) value + 1);
}

juce::String SeqValueTexts::integerText (double value)
{
    return juce::String ((int) value);
}

juce::String SeqValueTexts::velocityText (double value)
{
    // The factor just under 128 keeps 1.0 at 127; 0.5 reads 63.
    return juce::String ((int) (value * 127.9999));
}

juce::String SeqValueTexts::percentText (double value)
{
    // 1.0 reads "100%", 0.25 reads "25%".
    return juce::String ((int) (value * 100.99999999)) + "%";
}

juce::String SeqValueTexts::semitoneText (double value)
{
    // -2.7 reads "-2st"; 0 gets no plus sign.
    return (value > 0.0 ? "+" : "") + juce::String ((int) value) + "st";
}

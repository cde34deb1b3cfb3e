/*
 * Converts plain parameter values into the texts the strip knobs show; every result is a whole
 * number, truncated towards zero except for shuffle.
 */
#include "gui/seq/SeqCtrlValueText.h"

#include <cmath>

// The factors just under 128 and 101 let the top of the range reach 127 and 100 while
// every lower value truncates.
juce::String SeqCtrlValueText::shuffle (double v)
{
    const double s = v * 200.0 - 100.0;
    // std::floor is used rather than a cast: a cast would turn -0.4 into 0 and show "0%" for a
    // value below the centre.
    return (s > 0.0 ? "+" : "") + juce::String ((int) std::floor (s)) + "%";
}

juce::String SeqCtrlValueText::velocity (double v)
{
    return juce::String ((int) (v * 127.99999999));
}

juce::String SeqCtrlValueText::percent (double v)
{
    return juce::String ((int) (v * 100.99999999)) + "%";
}

juce::String SeqCtrlValueText::resetCount (double v)
{
    // Only an exact 0 reads "----"; 0.5 truncates and reads "0".
    return v == 0.0 ? juce::String ("----") : juce::String ((int) v);
}

juce::String SeqCtrlValueText::semitones (double v)
{
    return (v > 0.0 ? "+" : "") + juce::String ((int) v) + "st";
}

juce::String SeqCtrlValueText::stepCount (double v)
{
    return juce::String ((int) v + 1);
}

juce::String SeqCtrlValueText::integer (double v)
{
    return juce::String ((int) v);
}

juce::String SeqCtrlValueText::trackVelocity (double v)
{
    return juce::String ((int) (v * 127.9999));
}

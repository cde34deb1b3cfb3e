#pragma once

#include <juce_core/juce_core.h>

// The texts the effect units' boxes, knobs and sliders show for their values.
// Each unit formats its own kind of value: the controller unit's "RNG 50%" and
// the CC unit's range differ on purpose, as they always have.
namespace MidiFxValueTexts
{
    // floor(100 v) "%": the note chance, the harmonizer's velocity ratios.
    // floor(127.9 v): the note chance's pitch range, the velocity unit's velocity range.
    juce::String flooredPercent (double value);
    juce::String chancePitch (double value);

    // MIDI controller: the range "RNG 50%" (trunc(100.9 v)), the minimum
    // "Min  64" (trunc(127.9 v)); the value a controller column sends with its
    // range r and minimum n, held to 0..127; the pitch bend it sends (+4096).
    juce::String controllerRange (double value);
    juce::String controllerMinimum (double value);
    juce::String controllerValue (double value, double range, double minimum);
    juce::String pitchBendValue (double value, double range);

    // CC: the value a controller sends with its range r and minimum n, held to
    // 0..127 (its minimum scales by 127.9999, the controller unit's by 128).
    juce::String ccValue (double value, double range, double minimum);

    // Note echo: the synced delay in sixteenths ("1/16" at 0, "16/16" at 15); the
    // free delay, 30 ms at 0 to 1000 ms at 1 on an exponential curve, to a tenth of
    // a millisecond ("207.4ms" at 0.5); an offset or step shift of -1..1 as a share
    // of a third of the delay ("+16.6%" at 0.5, "-33.3%" at -1).
    juce::String echoSyncedDelay (double value);
    juce::String echoFreeDelay (double value);
    juce::String echoPercent (double value);
}

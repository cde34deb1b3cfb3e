/*
 * Gives each Euclid track its default control values, and resets and copies tracks and snapshots
 * one atomic cell at a time. A snapshot's constructor resets its four tracks, and its assignment
 * copies only the tracks, never the index.
 */
#include "engine/seq/EuclidSeqSnapshot.h"

#include <juce_core/juce_core.h>

float EuclidTrack::defaultValue (int trackIndex, Control control) noexcept
{
    // Steps and pulses are stored one below their count, so track 1 (index 0) defaults to 15 + 1 =
    // 16 steps and 3 + 1 = 4 pulses.
    static constexpr float table[4][4] = {
        // steps - 1, pulses - 1, rotation, pitch
        { 15.0f, 3.0f, 0.0f, 60.0f },
        { 7.0f, 1.0f, 2.0f, 64.0f },
        { 11.0f, 2.0f, 6.0f, 67.0f },
        { 7.0f, 5.0f, 0.0f, 71.0f },
    };

    // Out-of-range indices are clamped, so trackIndex 5 reads row 3 and -1 reads row 0.
    const int t = juce::jlimit (0, 3, trackIndex);
    switch (control)
    {
        case steps:      return table[t][0];
        case pulses:     return table[t][1];
        case rotation:   return table[t][2];
        case pitch:      return table[t][3];
        case velocity:   return 0.63f;
        case gate:       return 0.5f;
        case accent:
        case pitchShift:
        // numControls is not a real control; like accent and pitch shift, it gets 0.
        case numControls:
        default:         return 0.0f;
    }
}

void EuclidTrack::resetToDefaults (int trackIndex) noexcept
{
    on.exchange (true);
    pitchModRange.exchange (0.0f);
    relativePitch.exchange (false);
    for (int c = 0; c < numControls; ++c)
        controls[c].resetTo (defaultValue (trackIndex, (Control) c));
}

void EuclidTrack::copyFrom (const EuclidTrack& other) noexcept
{
    on.exchange (other.on.load());
    pitchModRange.exchange (other.pitchModRange.load());
    relativePitch.exchange (other.relativePitch.load());
    for (int c = 0; c < numControls; ++c)
        controls[c].copyFrom (other.controls[c]);
}

void EuclidTrack::updateAllFlags() noexcept
{
    for (auto& c : controls)
        c.updateModActive();
}

EuclidSeqSnapshot::EuclidSeqSnapshot (int32_t snapshotIndex)
    : index (snapshotIndex)
{
    resetToDefaults();
}

void EuclidSeqSnapshot::resetToDefaults() noexcept
{
    for (int t = 0; t < numTracks; ++t)
        tracks[t].resetToDefaults (t);
}

EuclidSeqSnapshot& EuclidSeqSnapshot::operator= (const EuclidSeqSnapshot& s) noexcept
{
    // index is const, so it keeps this snapshot's own number; only the track contents are copied.
    if (&s != this)
        for (int t = 0; t < numTracks; ++t)
            tracks[t].copyFrom (s.tracks[t]);
    return *this;
}

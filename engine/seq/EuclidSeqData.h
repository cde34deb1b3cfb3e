#pragma once

#include "engine/seq/EuclidDisplayPatterns.h"
#include "engine/seq/EuclidSeqSnapshot.h"
#include "engine/seq/SeqSnapshotModel.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the Euclid engine: twelve snapshots of four rhythm tracks, the
// per-track flags that ask the engine to rebuild a track's rhythm, and the hand-over
// of the current rhythms to the editor's display.
class EuclidSeqData : public SeqSnapshotModel<EuclidSeqData, EuclidSeqSnapshot>
{
public:
    static constexpr int numTracks = EuclidSeqSnapshot::numTracks;
    static constexpr int idsPerTrack = 44;

    EuclidSeqData();

    void buildParameterIds();

    bool parameterChanged (const juce::String& id, double value, int snapshotIndex);

    // Steps, pulses, rotation and pitch back to the track defaults and every
    // modulation slot cleared, in all snapshots.
    void resetSnapshots();

    static void writeSnapshot (const EuclidSeqSnapshot& snapshot, SnapshotPropertySink& out);
    static void readSnapshot (EuclidSeqSnapshot& snapshot, const SnapshotPropertySource& tree);
    // Every track's rhythm is rebuilt from the snapshots just read.
    void afterSnapshotsRead();

    void requestRebuildAll() noexcept;

    // Set when a track's step or pulse count (value, source or depth) is stored;
    // the engine rebuilds that track's rhythm at its next step and clears it.
    std::atomic<bool> rebuildPattern[numTracks] { { true }, { true }, { true }, { true } };

    // The engine's current rhythms, rotated, for the editor (lock-free hand-over).
    EuclidDisplayPatterns displayPatterns;

private:
    JUCE_DECLARE_NON_COPYABLE (EuclidSeqData)
};

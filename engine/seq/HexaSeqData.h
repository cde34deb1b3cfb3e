#pragma once

#include "engine/ModCurveTables.h"
#include "engine/seq/HexaSeqSnapshot.h"
#include "engine/seq/SnapshotParameterMap.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the Hexa engine: twelve snapshots of the seven-cell pattern. The
// parameter thread stores values atomically into the snapshot it names; the audio
// thread reads the snapshot of the current index without locks. Every depth is
// kept through the first response curve, as the engine reads it, and as set.
class HexaSeqData
{
public:
    static constexpr int numSnapshots = 12;

    HexaSeqData();

    void buildParameterIds();
    const juce::StringArray& getParameterIds() const noexcept { return parameterMap.getIds(); }

    // Stores the value into the given snapshot (clamped to 0..11) when the ID is ours.
    bool parameterChanged (const juce::String& id, double value, int snapshotIndex);
    void setParameterValue (const juce::String& id, int snapshotIndex, double value);

    void forEachSnapshotParameter (int snapshotIndex, const std::function<void (const juce::String&, float)>& visit) const;
    void resetSnapshots();

    // Message thread: the twelve snapshots to and from the "Hexa_Snapshot" tree.
    void writeSnapshotsToTree();
    void readSnapshotsFromTree (juce::ValueTree tree);
    void writeSnapshot (const HexaSeqSnapshot& snapshot, juce::ValueTree& tree) const;
    void readSnapshot (HexaSeqSnapshot& snapshot, const juce::ValueTree& tree) const;

    HexaSeqSnapshot snapshots[numSnapshots] {
        HexaSeqSnapshot (0), HexaSeqSnapshot (1), HexaSeqSnapshot (2), HexaSeqSnapshot (3),
        HexaSeqSnapshot (4), HexaSeqSnapshot (5), HexaSeqSnapshot (6), HexaSeqSnapshot (7),
        HexaSeqSnapshot (8), HexaSeqSnapshot (9), HexaSeqSnapshot (10), HexaSeqSnapshot (11)
    };

    juce::SharedResourcePointer<ModCurveTables> curveTables;
    const int32_t snapshotCount = numSnapshots;
    juce::ValueTree snapshotTree { "Hexa_Snapshot" };
    juce::ValueTree defaultTree { "DefaultTree" };

private:
    SnapshotParameterMap<HexaSeqSnapshot> parameterMap;

    JUCE_DECLARE_NON_COPYABLE (HexaSeqData)
};

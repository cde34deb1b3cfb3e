#pragma once

#include "engine/seq/AcidSeqSnapshot.h"
#include "engine/seq/SnapshotParameterMap.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the Acid engine: twelve snapshots of a sixteen-step bass-line
// pattern. The parameter thread stores values atomically into the snapshot it
// names; the audio thread reads the snapshot of the current index without locks.
class AcidSeqData
{
public:
    static constexpr int numSnapshots = 12;

    AcidSeqData();

    void buildParameterIds();
    const juce::StringArray& getParameterIds() const noexcept { return parameterMap.getIds(); }

    bool parameterChanged (const juce::String& id, double value, int snapshotIndex);
    void forEachSnapshotParameter (int snapshotIndex, const std::function<void (const juce::String&, float)>& visit) const;
    void resetSnapshots();

    void writeSnapshotsToTree();
    void readSnapshotsFromTree (juce::ValueTree tree);
    static void writeSnapshot (const AcidSeqSnapshot& snapshot, juce::ValueTree& tree);
    static void readSnapshot (AcidSeqSnapshot& snapshot, const juce::ValueTree& tree);

    AcidSeqSnapshot snapshots[numSnapshots] {
        AcidSeqSnapshot (0), AcidSeqSnapshot (1), AcidSeqSnapshot (2), AcidSeqSnapshot (3),
        AcidSeqSnapshot (4), AcidSeqSnapshot (5), AcidSeqSnapshot (6), AcidSeqSnapshot (7),
        AcidSeqSnapshot (8), AcidSeqSnapshot (9), AcidSeqSnapshot (10), AcidSeqSnapshot (11)
    };

    const int32_t snapshotCount = numSnapshots;
    juce::ValueTree snapshotTree { "Acid_Snapshot" };
    juce::ValueTree defaultTree { "DefaultTree" };

private:
    SnapshotParameterMap<AcidSeqSnapshot> parameterMap;

    JUCE_DECLARE_NON_COPYABLE (AcidSeqData)
};

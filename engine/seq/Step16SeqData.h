#pragma once

#include "engine/seq/Step16SeqSnapshot.h"
#include "engine/seq/SnapshotParameterMap.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the Step16 engine: twelve snapshots of a sixteen-step
// pattern. The parameter thread stores values atomically into the snapshot it
// names; the audio thread reads the snapshot of the current index without locks.
class Step16SeqData
{
public:
    static constexpr int numSnapshots = 12;

    Step16SeqData();

    void buildParameterIds();
    const juce::StringArray& getParameterIds() const noexcept { return parameterMap.getIds(); }

    bool parameterChanged (const juce::String& id, double value, int snapshotIndex);
    void forEachSnapshotParameter (int snapshotIndex, const std::function<void (const juce::String&, float)>& visit) const;
    void resetSnapshots();

    void writeSnapshotsToTree();
    void readSnapshotsFromTree (juce::ValueTree tree);
    static void writeSnapshot (const Step16SeqSnapshot& snapshot, juce::ValueTree& tree);
    static void readSnapshot (Step16SeqSnapshot& snapshot, const juce::ValueTree& tree);

    Step16SeqSnapshot snapshots[numSnapshots] {
        Step16SeqSnapshot (0), Step16SeqSnapshot (1), Step16SeqSnapshot (2), Step16SeqSnapshot (3),
        Step16SeqSnapshot (4), Step16SeqSnapshot (5), Step16SeqSnapshot (6), Step16SeqSnapshot (7),
        Step16SeqSnapshot (8), Step16SeqSnapshot (9), Step16SeqSnapshot (10), Step16SeqSnapshot (11)
    };

    const int32_t snapshotCount = numSnapshots;
    juce::ValueTree snapshotTree { "Step16_Snapshot" };
    juce::ValueTree defaultTree { "DefaultTree" };

private:
    SnapshotParameterMap<Step16SeqSnapshot> parameterMap;

    JUCE_DECLARE_NON_COPYABLE (Step16SeqData)
};

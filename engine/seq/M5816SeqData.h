#pragma once

#include "engine/seq/M5816SeqSnapshot.h"
#include "engine/seq/SnapshotParameterMap.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the M5816 engine: twelve snapshots of a sixteen-step stage
// pattern. The parameter thread stores values atomically into the snapshot it
// names; the audio thread reads the snapshot of the current index without locks.
class M5816SeqData
{
public:
    static constexpr int numSnapshots = 12;

    M5816SeqData();

    void buildParameterIds();
    const juce::StringArray& getParameterIds() const noexcept { return parameterMap.getIds(); }

    bool parameterChanged (const juce::String& id, double value, int snapshotIndex);
    void forEachSnapshotParameter (int snapshotIndex, const std::function<void (const juce::String&, float)>& visit) const;
    void resetSnapshots();

    void writeSnapshotsToTree();
    void readSnapshotsFromTree (juce::ValueTree tree);
    static void writeSnapshot (const M5816SeqSnapshot& snapshot, juce::ValueTree& tree);
    static void readSnapshot (M5816SeqSnapshot& snapshot, const juce::ValueTree& tree);

    M5816SeqSnapshot snapshots[numSnapshots] {
        M5816SeqSnapshot (0), M5816SeqSnapshot (1), M5816SeqSnapshot (2), M5816SeqSnapshot (3),
        M5816SeqSnapshot (4), M5816SeqSnapshot (5), M5816SeqSnapshot (6), M5816SeqSnapshot (7),
        M5816SeqSnapshot (8), M5816SeqSnapshot (9), M5816SeqSnapshot (10), M5816SeqSnapshot (11)
    };

    const int32_t snapshotCount = numSnapshots;
    juce::ValueTree snapshotTree { "M5816_Snapshot" };
    juce::ValueTree defaultTree { "DefaultTree" };

private:
    SnapshotParameterMap<M5816SeqSnapshot> parameterMap;

    JUCE_DECLARE_NON_COPYABLE (M5816SeqData)
};

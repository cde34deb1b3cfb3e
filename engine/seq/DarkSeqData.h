#pragma once

#include "engine/seq/DarkSeqSnapshot.h"
#include "engine/seq/SnapshotParameterMap.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the Dark engine: twelve snapshots of two rows of eight steps. The
// parameter thread stores values atomically into the snapshot it names; the audio
// thread reads the snapshot of the current index without locks.
class DarkSeqData
{
public:
    static constexpr int numSnapshots = 12;

    DarkSeqData();

    void buildParameterIds();
    const juce::StringArray& getParameterIds() const noexcept { return parameterMap.getIds(); }

    bool parameterChanged (const juce::String& id, double value, int snapshotIndex);
    void forEachSnapshotParameter (int snapshotIndex, const std::function<void (const juce::String&, float)>& visit) const;
    void resetSnapshots();

    void writeSnapshotsToTree();
    void readSnapshotsFromTree (juce::ValueTree tree);
    static void writeSnapshot (const DarkSeqSnapshot& snapshot, juce::ValueTree& tree);
    static void readSnapshot (DarkSeqSnapshot& snapshot, const juce::ValueTree& tree);

    DarkSeqSnapshot snapshots[numSnapshots] {
        DarkSeqSnapshot (0), DarkSeqSnapshot (1), DarkSeqSnapshot (2), DarkSeqSnapshot (3),
        DarkSeqSnapshot (4), DarkSeqSnapshot (5), DarkSeqSnapshot (6), DarkSeqSnapshot (7),
        DarkSeqSnapshot (8), DarkSeqSnapshot (9), DarkSeqSnapshot (10), DarkSeqSnapshot (11)
    };

    const int32_t snapshotCount = numSnapshots;
    juce::ValueTree snapshotTree { "Dark_Snapshot" };
    juce::ValueTree defaultTree { "DefaultTree" };

private:
    SnapshotParameterMap<DarkSeqSnapshot> parameterMap;

    JUCE_DECLARE_NON_COPYABLE (DarkSeqData)
};

#pragma once

#include "engine/seq/Step16SeqSnapshot.h"
#include "engine/seq/SeqSnapshotModel.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the Step16 engine: twelve snapshots of a sixteen-step
// pattern. The parameter thread stores values atomically into the snapshot it
// names; the audio thread reads the snapshot of the current index without locks.
class Step16SeqData : public SeqSnapshotModel<Step16SeqData, Step16SeqSnapshot>
{
public:
    Step16SeqData();

    void buildParameterIds();

    static void writeSnapshot (const Step16SeqSnapshot& snapshot, SnapshotPropertySink& out);
    static void readSnapshot (Step16SeqSnapshot& snapshot, const SnapshotPropertySource& tree);

private:
    JUCE_DECLARE_NON_COPYABLE (Step16SeqData)
};

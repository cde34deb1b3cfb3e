#pragma once

#include "engine/seq/M5816SeqSnapshot.h"
#include "engine/seq/SeqSnapshotModel.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the M5816 engine: twelve snapshots of a sixteen-step stage
// pattern. The parameter thread stores values atomically into the snapshot it
// names; the audio thread reads the snapshot of the current index without locks.
class M5816SeqData : public SeqSnapshotModel<M5816SeqData, M5816SeqSnapshot>
{
public:
    M5816SeqData();

    void buildParameterIds();

    static void writeSnapshot (const M5816SeqSnapshot& snapshot, SnapshotPropertySink& out);
    static void readSnapshot (M5816SeqSnapshot& snapshot, const SnapshotPropertySource& tree);

private:
    JUCE_DECLARE_NON_COPYABLE (M5816SeqData)
};

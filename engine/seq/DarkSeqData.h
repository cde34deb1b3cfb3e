#pragma once

#include "engine/seq/DarkSeqSnapshot.h"
#include "engine/seq/SeqSnapshotModel.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the Dark engine: twelve snapshots of two rows of eight steps. The
// parameter thread stores values atomically into the snapshot it names; the audio
// thread reads the snapshot of the current index without locks.
class DarkSeqData : public SeqSnapshotModel<DarkSeqData, DarkSeqSnapshot>
{
public:
    DarkSeqData();

    void buildParameterIds();

    static void writeSnapshot (const DarkSeqSnapshot& snapshot, SnapshotPropertySink& out);
    static void readSnapshot (DarkSeqSnapshot& snapshot, const SnapshotPropertySource& tree);

private:
    JUCE_DECLARE_NON_COPYABLE (DarkSeqData)
};

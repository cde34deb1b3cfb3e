#pragma once

#include "engine/seq/AcidSeqSnapshot.h"
#include "engine/seq/SeqSnapshotModel.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the Acid engine: twelve snapshots of a sixteen-step bass-line
// pattern. The parameter thread stores values atomically into the snapshot it
// names; the audio thread reads the snapshot of the current index without locks.
class AcidSeqData : public SeqSnapshotModel<AcidSeqData, AcidSeqSnapshot>
{
public:
    AcidSeqData();

    void buildParameterIds();

    static void writeSnapshot (const AcidSeqSnapshot& snapshot, SnapshotPropertySink& out);
    static void readSnapshot (AcidSeqSnapshot& snapshot, const SnapshotPropertySource& tree);

private:
    JUCE_DECLARE_NON_COPYABLE (AcidSeqData)
};

#pragma once

#include "engine/ModCurveTables.h"
#include "engine/seq/HexaSeqSnapshot.h"
#include "engine/seq/SeqSnapshotModel.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the Hexa engine: twelve snapshots of the seven-cell pattern. The
// parameter thread stores values atomically into the snapshot it names; the audio
// thread reads the snapshot of the current index without locks. Every depth is
// kept through the first response curve, as the engine reads it, and as set.
class HexaSeqData : public SeqSnapshotModel<HexaSeqData, HexaSeqSnapshot>
{
public:
    HexaSeqData();

    void buildParameterIds();

    void setParameterValue (const juce::String& id, int snapshotIndex, double value);

    void resetSnapshots();

    void writeSnapshot (const HexaSeqSnapshot& snapshot, SnapshotPropertySink& out) const;
    void readSnapshot (HexaSeqSnapshot& snapshot, const SnapshotPropertySource& tree) const;

    juce::SharedResourcePointer<ModCurveTables> curveTables;

private:
    JUCE_DECLARE_NON_COPYABLE (HexaSeqData)
};

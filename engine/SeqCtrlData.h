#pragma once

#include "engine/ModCurveTablesDouble.h"
#include "engine/SeqCtrlSnapshot.h"
#include "engine/seq/SnapshotTreeIO.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// Data model of the sequencer controls that all six engines share: twelve snapshots
// of per-snapshot controls plus the global clock settings. The parameter thread
// stores values atomically; the audio thread reads them without locks.
class SeqCtrlData
{
public:
    static constexpr int numSnapshots = 12;

    SeqCtrlData();

    // Fills the list of the 83 parameter IDs this model owns. Until then it owns none.
    void buildParameterIds();

    // Stores the value when this model owns the ID. The three-argument form stores
    // per-snapshot values into the given snapshot; the two-argument form into the
    // snapshot last chosen through "snapshot_snap" (the one the host parameters show).
    bool parameterChanged (const juce::String& id, float value);
    bool parameterChanged (const juce::String& id, double value, int snapshotIndex);

    // Stores one value of an owned ID; snapshotIndex is clamped to 0..11.
    void setParameterValue (const juce::String& id, double value, int snapshotIndex);

    void updateModActiveFlags (SeqCtrlSnapshot::Control control, int snapshotIndex);

    // Visits every per-snapshot parameter of one snapshot with the value the user
    // set (depths before the response curve), in the order a snapshot is applied.
    void forEachSnapshotParameter (int snapshotIndex,
                                   const std::function<void (const juce::String&, float)>& visit) const;
    void resetSnapshots();

    // Message thread: the twelve snapshots to and from the "SeqCtrl_Snapshot" tree.
    void writeSnapshotsToTree();
    void readSnapshotsFromTree (juce::ValueTree tree);
    // The same tree as the state document's text, and from a parsed state document.
    // Neither touches snapshotTree, so a host thread may write while the editor reads.
    void writeSnapshots (XmlTextWriter& out) const;
    void readSnapshots (const XmlView& tree);
    static void writeSnapshot (const SeqCtrlSnapshot& snapshot, SnapshotPropertySink& tree);
    void readSnapshot (SeqCtrlSnapshot& snapshot, const SnapshotPropertySource& tree);

    const juce::StringArray& getParameterIds() const noexcept { return parameterIds; }

    // Audio-thread readers clamp indices that come from here.
    int getCurrentSnapshotClamped() const noexcept;
    int getSequencerModeClamped() const noexcept;
    int getClockIndexClamped() const noexcept;

    SeqCtrlSnapshot snapshots[numSnapshots] {
        SeqCtrlSnapshot (0), SeqCtrlSnapshot (1), SeqCtrlSnapshot (2), SeqCtrlSnapshot (3),
        SeqCtrlSnapshot (4), SeqCtrlSnapshot (5), SeqCtrlSnapshot (6), SeqCtrlSnapshot (7),
        SeqCtrlSnapshot (8), SeqCtrlSnapshot (9), SeqCtrlSnapshot (10), SeqCtrlSnapshot (11)
    };

    std::atomic<bool> clockChanged { true };
    std::atomic<int32_t> sequencerMode { 0 };
    std::atomic<int32_t> currentSnapshot { 0 };
    std::atomic<int32_t> clockIndex { 7 };
    std::atomic<int32_t> clockType { 0 };
    std::atomic<bool> hostStartSync { false };
    std::atomic<int32_t> midiChannel { 1 };

    juce::SharedResourcePointer<ModCurveTablesDouble> curveTables;

    const int32_t snapshotCount = numSnapshots;
    juce::ValueTree snapshotTree { "SeqCtrl_Snapshot" };
    juce::ValueTree defaultTree { "DefaultTree" };

private:
    juce::StringArray parameterIds;

    // The snapshot that parameter changes without an explicit index go to.
    std::atomic<int32_t> parameterSnapshot { 0 };

    JUCE_DECLARE_NON_COPYABLE (SeqCtrlData)
};

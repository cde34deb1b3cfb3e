#pragma once

#include "engine/seq/SnapshotParameterMap.h"
#include "engine/seq/SnapshotTreeIO.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// What every engine's data model has in common: twelve snapshots of its own type,
// the ID-to-field map the parameter routing stores through, and the snapshot tree
// of the state document. The parameter thread stores values atomically into the
// snapshot it names; the audio thread reads the snapshot of the current index
// without locks.
//
// Model is the engine's data model itself; it provides buildParameterIds (filling
// parameterMap) and writeSnapshot / readSnapshot for one snapshot's properties. A
// model whose reset or store does more hides the operation and calls this one; one
// that has more to do after its snapshots were read provides afterSnapshotsRead.
template <typename Model, typename Snapshot>
class SeqSnapshotModel
{
public:
    static constexpr int numSnapshots = 12;

    explicit SeqSnapshotModel (const juce::Identifier& treeType) : snapshotTree (treeType) {}

    const juce::StringArray& getParameterIds() const noexcept { return parameterMap.getIds(); }

    // Stores the value into the given snapshot (clamped to 0..11) when the ID is ours.
    bool parameterChanged (const juce::String& id, double value, int snapshotIndex)
    {
        return parameterMap.store (id, value, snapshots[clampSnapshot (snapshotIndex)]);
    }

    // Every per-snapshot parameter with the value the user set (depths before any curve).
    void forEachSnapshotParameter (int snapshotIndex, const std::function<void (const juce::String&, float)>& visit) const
    {
        parameterMap.forEach (snapshots[clampSnapshot (snapshotIndex)], visit);
    }

    void resetSnapshots()
    {
        for (auto& snapshot : snapshots)
            snapshot.resetToDefaults();
    }

    // Message thread: the twelve snapshots to and from the model's snapshot tree.
    void writeSnapshotsToTree()
    {
        SnapshotTreeIO::writeSnapshots (snapshotTree, snapshotCount, [this] (int i, SnapshotPropertySink& properties)
                                        { model().writeSnapshot (snapshots[i], properties); });
    }

    void readSnapshotsFromTree (juce::ValueTree tree)
    {
        SnapshotTreeIO::readSnapshots (tree, defaultTree, [this] (int i, const SnapshotPropertySource& properties)
                                       { model().readSnapshot (snapshots[i], properties); });
        model().afterSnapshotsRead();
    }

    // The same tree as the state document's text, and from a parsed state document.
    // Neither touches snapshotTree, so a host thread may write while the editor reads.
    void writeSnapshots (XmlTextWriter& out) const
    {
        SnapshotTreeIO::writeSnapshots (out, snapshotTree.getType(), snapshotCount, [this] (int i, SnapshotPropertySink& properties)
                                        { model().writeSnapshot (snapshots[i], properties); });
    }

    void readSnapshots (const XmlView& tree)
    {
        SnapshotTreeIO::readSnapshots (tree, defaultTree, [this] (int i, const SnapshotPropertySource& properties)
                                       { model().readSnapshot (snapshots[i], properties); });
        model().afterSnapshotsRead();
    }

    void afterSnapshotsRead() {}

    static int clampSnapshot (int index) noexcept { return juce::jlimit (0, numSnapshots - 1, index); }

    Snapshot snapshots[numSnapshots] {
        Snapshot (0), Snapshot (1), Snapshot (2), Snapshot (3), Snapshot (4), Snapshot (5),
        Snapshot (6), Snapshot (7), Snapshot (8), Snapshot (9), Snapshot (10), Snapshot (11)
    };

    const int32_t snapshotCount = numSnapshots;
    juce::ValueTree snapshotTree;
    juce::ValueTree defaultTree { "DefaultTree" };

protected:
    SnapshotParameterMap<Snapshot> parameterMap;

private:
    Model& model() noexcept { return static_cast<Model&> (*this); }
    const Model& model() const noexcept { return static_cast<const Model&> (*this); }

    JUCE_DECLARE_NON_COPYABLE (SeqSnapshotModel)
};

#pragma once

#include "plugin/SnapshotModel.h"

// Presents a snapshot data model with the members the shared controls and the
// engine models have (buildParameterIds, parameterChanged (ID, value, snapshot),
// snapshots[] with copy assignment, resetSnapshots, writeSnapshotsToTree filling
// snapshotTree, readSnapshotsFromTree, and writeSnapshots / readSnapshots for the
// state document's text) as a SnapshotModel. The model also offers
// forEachSnapshotParameter (snapshot, visit), visiting every per-snapshot
// parameter with the plain value the user set (depths before any curve).
template <typename Model>
class SnapshotModelAdapter : public SnapshotModel
{
public:
    explicit SnapshotModelAdapter (Model& m) : model (m) {}

    void buildParameterIds() override { model.buildParameterIds(); }

    bool parameterChanged (const juce::String& id, float value, int snapshotIndex) override
    {
        return model.parameterChanged (id, value, snapshotIndex);
    }

    void forEachSnapshotParameter (int snapshotIndex,
                                   const std::function<void (const juce::String&, float)>& visit) const override
    {
        model.forEachSnapshotParameter (snapshotIndex, visit);
    }

    void copySnapshot (int source, int destination) override
    {
        // Copying a snapshot onto itself changes nothing.
        if (source != destination)
            model.snapshots[destination] = model.snapshots[source];
    }

    void resetSnapshots() override { model.resetSnapshots(); }

    juce::ValueTree writeSnapshotsToTree() override
    {
        model.writeSnapshotsToTree();
        return model.snapshotTree;
    }

    juce::Identifier getSnapshotTreeType() const override { return model.snapshotTree.getType(); }

    void readSnapshotsFromTree (const juce::ValueTree& tree) override { model.readSnapshotsFromTree (tree); }
    void writeSnapshots (XmlTextWriter& out) override { model.writeSnapshots (out); }
    void readSnapshots (const XmlView& tree) override { model.readSnapshots (tree); }

private:
    Model& model;
};

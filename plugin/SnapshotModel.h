#pragma once

#include "engine/XmlTextWriter.h"
#include "engine/XmlView.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// A data model that keeps twelve snapshots of its parameters (the shared
// sequencer controls and each engine's model), as the parameter routing, the
// snapshot operations and the state document use it.
class SnapshotModel
{
public:
    static constexpr int numSnapshots = 12;

    virtual ~SnapshotModel() = default;

    virtual void buildParameterIds() = 0;

    // Returns whether the ID is this model's; if so, the value has been stored
    // into the given snapshot (or into a global field the model keeps).
    virtual bool parameterChanged (const juce::String& parameterId, float value, int snapshotIndex) = 0;

    // Visits every per-snapshot parameter of one snapshot with the plain value
    // the host parameter should show: exactly what the user set, so that writing
    // it back stores the same snapshot again (depths before any response curve).
    virtual void forEachSnapshotParameter (int snapshotIndex,
                                           const std::function<void (const juce::String& parameterId, float value)>& visit) const = 0;

    // Copies every field of one snapshot into another (the slot's own index stays).
    virtual void copySnapshot (int source, int destination) = 0;
    virtual void resetSnapshots() = 0;

    // The snapshot tree as the state document stores it, and its type name.
    virtual juce::ValueTree writeSnapshotsToTree() = 0;
    virtual juce::Identifier getSnapshotTreeType() const = 0;

    // Replaces the snapshots from a tree read from a document; the model checks
    // and clamps what it reads.
    virtual void readSnapshotsFromTree (const juce::ValueTree& tree) = 0;

    // The snapshot tree written into the state document's text, and read from the
    // element of a parsed state document. Without a faster way of its own, a model
    // goes through its value tree.
    virtual void writeSnapshots (XmlTextWriter& out)
    {
        const auto tree = writeSnapshotsToTree();
        if (tree.isValid())
            if (auto xml = tree.createCopy().createXml())
                out.element (*xml);
    }

    virtual void readSnapshots (const XmlView& tree) { readSnapshotsFromTree (tree.toValueTree()); }
};

#pragma once

#include "engine/XmlTextWriter.h"
#include "engine/XmlView.h"
#include "engine/seq/SnapshotPropertySink.h"
#include "engine/seq/SnapshotPropertySource.h"

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// The form in which every snapshot data model keeps its twelve snapshots in the
// plug-in state: a tree of the model's own type with the children "snap1" ..
// "snap12", each holding one snapshot's properties; no property on the tree itself.
// A child missing on reading is read from the model's "DefaultTree", so that the
// snapshot returns to its reset content.
//
// A model writes one snapshot's properties into a SnapshotPropertySink and reads
// them from a SnapshotPropertySource; the functions here put those together as a
// value tree, as the state document's text, or from a parsed state document.
//
// The property readers accept typed values and the text a document turns them
// into, and never hand a model a value it could not use: a source outside 0..12
// reads as 0, a depth that is no finite number as 0 (and is held to -1..1), any other
// value that is no finite number as its reset value.
namespace SnapshotTreeIO
{
constexpr int numSnapshots = 12;
constexpr int maximumModulationSource = 12;

juce::Identifier childType (int snapshotNumber);   // "snap" + 1..12
const juce::Identifier& defaultTreeType();          // "DefaultTree"

using SnapshotWriter = std::function<void (int snapshotIndex, SnapshotPropertySink& properties)>;
using SnapshotReader = std::function<void (int snapshotIndex, const SnapshotPropertySource& properties)>;

// Rebuilds the children of snapshotTree: writeOne writes the properties of
// snapshot i (0-based) in the model's order.
void writeSnapshots (juce::ValueTree& snapshotTree, int count, const SnapshotWriter& writeOne);

// Writes the snapshot tree as the state document holds it: the element of the
// given type with the children "snap1" .. "snap" + count.
void writeSnapshots (XmlTextWriter& out, const juce::Identifier& type, int count, const SnapshotWriter& writeOne);

// Sets the properties that write puts into a sink on the tree (a model's default tree).
void writeProperties (juce::ValueTree& tree, const std::function<void (SnapshotPropertySink&)>& write);

// An invalid tree changes nothing; otherwise readOne is called for the twelve
// snapshots with their child, or with defaultTree where the child is missing.
void readSnapshots (const juce::ValueTree& tree, const juce::ValueTree& defaultTree, const SnapshotReader& readOne);
void readSnapshots (const XmlView& tree, const juce::ValueTree& defaultTree, const SnapshotReader& readOne);

double readValue (const SnapshotPropertySource& source, const SnapshotPropertyName& name, double resetValue);
bool readFlag (const SnapshotPropertySource& source, const SnapshotPropertyName& name, bool resetValue);
int readWhole (const SnapshotPropertySource& source, const SnapshotPropertyName& name, int resetValue, int minimum, int maximum);
int readSource (const SnapshotPropertySource& source, const SnapshotPropertyName& name);
float readDepth (const SnapshotPropertySource& source, const SnapshotPropertyName& name);
} // namespace SnapshotTreeIO

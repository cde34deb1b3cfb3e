#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <functional>

// The form in which every snapshot data model keeps its twelve snapshots in the
// plug-in state: a tree of the model's own type with the children "snap1" ..
// "snap12", each holding one snapshot's properties; no property on the tree itself.
// A child missing on reading is read from the model's "DefaultTree", so that the
// snapshot returns to its reset content.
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

// Rebuilds the children of snapshotTree: writeOne fills a scratch tree with the
// properties of snapshot i (0-based) in the model's order; each child receives a copy.
void writeSnapshots (juce::ValueTree& snapshotTree, int count,
                     const std::function<void (int snapshotIndex, juce::ValueTree& properties)>& writeOne);

// An invalid tree changes nothing; otherwise readOne is called for the twelve
// snapshots with their child, or with defaultTree where the child is missing.
void readSnapshots (const juce::ValueTree& tree, const juce::ValueTree& defaultTree,
                    const std::function<void (int snapshotIndex, const juce::ValueTree& properties)>& readOne);

double readValue (const juce::ValueTree& tree, const juce::Identifier& name, double resetValue);
bool readFlag (const juce::ValueTree& tree, const juce::Identifier& name, bool resetValue);
int readWhole (const juce::ValueTree& tree, const juce::Identifier& name, int resetValue, int minimum, int maximum);
int readSource (const juce::ValueTree& tree, const juce::Identifier& name);
float readDepth (const juce::ValueTree& tree, const juce::Identifier& name);
} // namespace SnapshotTreeIO

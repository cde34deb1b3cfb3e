#include "engine/seq/SnapshotTreeIO.h"

#include <cmath>

namespace SnapshotTreeIO
{
juce::Identifier childType (int snapshotNumber)
{
    return "snap" + juce::String (snapshotNumber);
}

const juce::Identifier& defaultTreeType()
{
    static const juce::Identifier type ("DefaultTree");
    return type;
}

void writeSnapshots (juce::ValueTree& snapshotTree, int count,
                     const std::function<void (int, juce::ValueTree&)>& writeOne)
{
    snapshotTree.removeAllChildren (nullptr);

    // One scratch tree for all snapshots: every snapshot writes every property,
    // so nothing of the previous one is left over.
    juce::ValueTree scratch (defaultTreeType());

    for (int n = 1; n <= count; ++n)
    {
        writeOne (n - 1, scratch);
        juce::ValueTree child (childType (n));
        child.copyPropertiesFrom (scratch, nullptr);
        snapshotTree.appendChild (child, nullptr);
    }
}

void readSnapshots (const juce::ValueTree& tree, const juce::ValueTree& defaultTree,
                    const std::function<void (int, const juce::ValueTree&)>& readOne)
{
    if (! tree.isValid())
        return;

    for (int n = 1; n <= numSnapshots; ++n)
    {
        const auto child = tree.getChildWithName (childType (n));
        readOne (n - 1, child.isValid() ? child : defaultTree);
    }
}

namespace
{
// A property as a number: typed numbers as they are, text parsed as a decimal
// number (text that holds none gives 0).
double asNumber (const juce::var& v)
{
    if (v.isString())
        return v.toString().getDoubleValue();
    return (double) v;
}
} // namespace

double readValue (const juce::ValueTree& tree, const juce::Identifier& name, double resetValue)
{
    if (! tree.hasProperty (name))
        return resetValue;

    const auto value = asNumber (tree.getProperty (name));
    return std::isfinite (value) ? value : resetValue;
}

bool readFlag (const juce::ValueTree& tree, const juce::Identifier& name, bool resetValue)
{
    if (! tree.hasProperty (name))
        return resetValue;

    const auto& v = tree.getProperty (name);
    if (v.isBool())
        return (bool) v;
    if (v.isString() && v.toString().trim().equalsIgnoreCase ("true"))
        return true;

    const auto value = asNumber (v);
    return std::isfinite (value) && value > 0.5;
}

int readWhole (const juce::ValueTree& tree, const juce::Identifier& name, int resetValue, int minimum, int maximum)
{
    const auto value = readValue (tree, name, (double) resetValue);
    return juce::jlimit (minimum, maximum, (int) juce::jlimit ((double) minimum, (double) maximum, value));
}

int readSource (const juce::ValueTree& tree, const juce::Identifier& name)
{
    const auto source = tree.getProperty (name, 0).toString().getIntValue();
    return juce::isPositiveAndNotGreaterThan (source, maximumModulationSource) ? source : 0;
}

float readDepth (const juce::ValueTree& tree, const juce::Identifier& name)
{
    const auto depth = tree.getProperty (name, 0.0).toString().getDoubleValue();
    return std::isfinite (depth) ? (float) juce::jlimit (-1.0, 1.0, depth) : 0.0f;
}
} // namespace SnapshotTreeIO

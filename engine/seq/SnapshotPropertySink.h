#pragma once

#include "engine/seq/SnapshotPropertyName.h"

// Where a snapshot data model writes the properties of one snapshot, in its order:
// a value tree, or the state document's text.
class SnapshotPropertySink
{
public:
    virtual ~SnapshotPropertySink() = default;
    virtual void set (const SnapshotPropertyName& name, const juce::var& value) = 0;
};

#pragma once

#include "engine/seq/SnapshotPropertyName.h"

// One property as a source holds it: a typed value (a value tree) or the text of
// an attribute (a parsed state document), or neither when it is missing.
struct SnapshotPropertyValue
{
    const juce::var* value = nullptr;
    const char* text = nullptr;   // UTF-8, ends with a zero byte

    bool exists() const noexcept { return value != nullptr || text != nullptr; }
};

// Where a snapshot data model reads the properties of one snapshot from.
class SnapshotPropertySource
{
public:
    virtual ~SnapshotPropertySource() = default;
    virtual SnapshotPropertyValue find (const SnapshotPropertyName& name) const = 0;
};

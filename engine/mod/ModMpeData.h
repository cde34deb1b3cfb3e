#pragma once

#include "engine/ParameterIdRecord.h"

#include <juce_data_structures/juce_data_structures.h>

// Settings of one modulation unit's MPE envelope: its loop rate, the envelope
// points the editor draws (a value tree) and the 1024-entry envelope table.
class ModMpeData : public ParameterIdRecord
{
public:
    static constexpr int tableSize = 1024;
    static constexpr int tableBytes = tableSize * (int) sizeof (float);

    // Fills the 3 IDs of unit unitIndex + 1 in dispatch order.
    void buildParameterIds (int unitIndex);

    // Replaces both tables from the state's text form (little-endian floats in the
    // framework's base-64 text). An empty or malformed text changes nothing;
    // entries missing from a short text read as 0, entries that are not finite
    // become 0, the rest are clamped to 0..1. Returns whether the tables changed.
    bool setTableFromString (const juce::String& text);

    // The saved table in the same text form: exactly 1024 entries, entries that
    // are missing or not finite written as 0.
    juce::String getTableAsString() const;

    std::atomic<float> freeRate { 0.5f };
    std::atomic<float> syncRate { 12.0f };
    std::atomic<bool> sync { false };
    std::atomic<bool> tableReady { false };
    std::atomic<bool> tableUpdating { false };

    juce::Value positionValue;    // loop position, for the editor
    juce::ValueTree pointsTree;   // type "mpe" + unit number, set by the processor

    juce::Array<float> engineTable;   // what the engine loads when tableReady is set
    juce::Array<float> savedTable;    // what the state stores

    juce::CriticalSection lock;   // guards pointsTree and the tables' replacement

private:
    void storeValue (int index, float value) override;
};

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

    // Message thread: hands a new table (count values 0..1, normally 1024) to the
    // engine and to the state, under the lock. Entries beyond the table's 1024 are
    // dropped and values that are not finite become 0; others are kept as given.
    void setTable (const float* values, int count);

    // Audio thread: when a new table waits, copies it into destination (tableSize
    // entries, missing entries as 0) and returns true. Never blocks: while a writer
    // holds the lock the table keeps waiting for the next block, so a hand-over
    // neither tears nor gets lost, and nothing is allocated.
    bool takeReadyTable (float* destination) noexcept;

    // The saved table in the same text form: exactly 1024 entries, entries that
    // are missing or not finite written as 0.
    juce::String getTableAsString() const;

    std::atomic<float> freeRate { 0.5f };
    std::atomic<float> syncRate { 12.0f };
    std::atomic<bool> sync { false };
    std::atomic<bool> tableReady { false };
    std::atomic<bool> tableUpdating { false };

    // The loop position plus a dither below 0.00001, published by the engine every
    // 1000 samples; the message thread relays it into the value the editor listens to.
    std::atomic<double> displayPosition { 0.0 };
    juce::Value positionValue;
    juce::ValueTree pointsTree;   // type "mpe" + unit number, set by the processor
    // Asks the unit's envelope page to randomise (0) or initialise (1) its points; the page
    // then sets it back to -1.
    juce::Value commandValue { juce::var (-1) };

    // Written only through setTable and setTableFromString (under the lock).
    juce::Array<float> engineTable;   // what the engine loads when tableReady is set
    juce::Array<float> savedTable;    // what the state stores

    juce::CriticalSection lock;   // guards pointsTree and both tables

private:
    void storeValue (int index, float value) override;
};

#pragma once

#include "engine/midifx/MidiFxDataModelBase.h"

#include <array>

// Settings of the scale effect: the root (0..11) with two modulation slots, the
// root-shift switch and the scale table parsed from the scale text
// ("SCALE:" + twelve entries, each -1 (drop) .. 12 (next octave's root)).
class MidiFxScaleData : public MidiFxDataModelBase
{
public:
    static constexpr int tableSize = 12;
    static constexpr const char* defaultScaleText = "SCALE:0 1 2 3 4 5 6 7 8 9 10 11";

    MidiFxScaleData();

    void buildParameterIds() override;
    void setParameterValue (const juce::String& parameterId, float value) override;
    void updateModulationActive (int controlIndex) override;
    void storeToValueTree() override;

    // Parses a new scale text into the table (under the lock) and flags it for
    // the engine. Only the first twelve entries count; entries that are missing
    // keep the table's current value, entries are clamped to -1..12, and an empty
    // piece between two separators reads as 0.
    void setScaleTableText (const juce::String& text);

    // Audio thread: copies a waiting table into `destination` and clears the flag,
    // unless the message thread holds the lock right now (then the table waits
    // for the next block). Returns whether it was taken.
    bool tryTakeScaleTable (std::array<int, tableSize>& destination);

    // Copies the table under the lock.
    std::array<int, tableSize> getScaleTable() const;
    juce::String getScaleText() const;

    ModulatedValue root;
    std::atomic<bool> rootShift { false };
    std::atomic<bool> tableChanged { true };

private:
    std::array<int, tableSize> scaleTable;
    juce::String scaleText { defaultScaleText };
};

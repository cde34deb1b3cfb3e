#pragma once

#include "engine/ParameterIdRecord.h"

#include <juce_data_structures/juce_data_structures.h>

// One modulatable effect control: its value and two modulation slots. The flag
// tells the engine whether any slot has a source and a depth other than 0.
struct ModulatedValue
{
    explicit ModulatedValue (float initialValue = 0.0f) : value (initialValue) {}

    // Where a control's IDs stand relative to its value ID.
    enum class SlotLayout
    {
        sourcesThenDepths,   // value, src 1, src 2, depth 1, depth 2
        slotBySlot           // value, src 1, depth 1, src 2, depth 2
    };

    // Stores the value of the ID at `offset` after the control's value ID
    // (0 = the value itself). Returns true when a slot changed.
    bool store (int offset, float newValue, SlotLayout layout);
    void updateModulationActive();

    // Writes the value, then source and depth of slot 1, then of slot 2, as
    // properties named after the control's ID (the attribute order of unit presets).
    void writeTo (juce::ValueTree& tree, const juce::String& controlId) const;

    std::atomic<float> value;
    std::atomic<float> depth1 { 0.0f }, depth2 { 0.0f };
    std::atomic<int> source1 { 0 }, source2 { 0 };
    std::atomic<bool> modulationActive { false };
};

// A modulation slot that is stored and saved but belongs to no ModulatedValue.
struct ModulationSlot
{
    std::atomic<int> source { 0 };
    std::atomic<float> depth { 0.0f };
};

// Base of the effect data models (and of the recorder's model): the parameter-ID
// list whose positions are the dispatch indices, the on/off switch, a settings
// tree for the effect panels and a lock for data handed over in one piece.
class MidiFxDataModelBase
{
public:
    MidiFxDataModelBase() = default;
    virtual ~MidiFxDataModelBase() = default;

    // Sets the settings tree's type and fills the ID list in its fixed order.
    virtual void buildParameterIds() = 0;

    // Stores the value when the ID is one of ours. A value that is not a finite
    // number is refused but still counts as owned.
    virtual bool parameterChanged (const juce::String& parameterId, float value);

    virtual void setParameterValue (const juce::String& parameterId, float value) = 0;
    virtual void updateModulationActive (int /*controlIndex*/) {}
    virtual void storeToValueTree() {}

    // A deep copy of the current settings, for panels and presets.
    juce::ValueTree getState();

    std::atomic<bool> enabled { true };
    juce::StringArray parameterIds;
    juce::ValueTree state;
    juce::CriticalSection lock;

protected:
    void startIdList (const juce::Identifier& treeType);
    // Adds a control's value ID and its four slot IDs in the given layout.
    void addModulatedIds (const juce::String& controlId, ModulatedValue::SlotLayout layout);

    JUCE_DECLARE_NON_COPYABLE (MidiFxDataModelBase)
};

#pragma once

#include "gui/midifx/KwMidiFxPanelBase.h"

// A unit of an effect type whose own panel is not built yet. It takes the type's
// place in the rack (the effect plays as long as the order names it, so the rack
// shows it too) with the frame's header: power, minimise, the unit menu and its
// presets. Without widgets of its own it sets the effect's parameters directly
// when it is initialised or loads a unit state.
class KwMidiFX_StandInUnit : public KwMidiFxPanelBase
{
public:
    KwMidiFX_StandInUnit (int typeIndex, MidiFxDataModelBase& dataModel);

    void paint (juce::Graphics& g) override;
    void resized() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state) override;
    void initialiseUnit() override;
    void loadUnitState (const juce::ValueTree& tree) override;

private:
    // The effect's parameters but its power switch, which the header owns.
    juce::Array<juce::RangedAudioParameter*> effectParameters() const;

    juce::AudioProcessorValueTreeState* parameters = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_StandInUnit)
};

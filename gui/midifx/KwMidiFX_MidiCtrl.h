#pragma once

#include "gui/midifx/KwMidiFxPanelBase.h"
#include "gui/midifx/MidiCtrlUnit.h"

class MidiFxMidiCtrlData;

// The MIDI controller unit: three columns that send the modulation wheel, pitch
// bend and aftertouch from their knobs.
class KwMidiFX_MidiCtrl : public KwMidiFxPanelBase
{
public:
    static constexpr int typeIndex = KwMidiFX_MainEngine::midiController;

    explicit KwMidiFX_MidiCtrl (MidiFxMidiCtrlData& controllerData);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutUnits();

    void attachParameters (juce::AudioProcessorValueTreeState& state) override;
    void initialiseUnit() override;
    void loadUnitState (const juce::ValueTree& tree) override;
    void setPowerState (bool on) override;

    MidiCtrlUnit modWheelUnit { "MW" }, pitchBendUnit { "PB" }, aftertouchUnit { "AT" };
    juce::Path unitBackdrop;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_MidiCtrl)
};

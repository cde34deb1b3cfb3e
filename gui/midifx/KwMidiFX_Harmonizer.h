#pragma once

#include "gui/midifx/HarmCtrlUnit2.h"
#include "gui/midifx/KwMidiFxPanelBase.h"

class MidiFxHarmonizerData;

// The harmonizer unit: six voices, each adding a note shifted in pitch with a
// share of the source note's velocity.
class KwMidiFX_Harmonizer : public KwMidiFxPanelBase
{
public:
    static constexpr int typeIndex = KwMidiFX_MainEngine::harmonizer;

    explicit KwMidiFX_Harmonizer (MidiFxHarmonizerData& harmonizerData);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutContent();

    void attachParameters (juce::AudioProcessorValueTreeState& state) override;
    void initialiseUnit() override;
    void loadUnitState (const juce::ValueTree& tree) override;
    void setPowerState (bool on) override;

    HarmCtrlUnit2 voiceRows[6];
    juce::Path unitBackdrop;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_Harmonizer)
};

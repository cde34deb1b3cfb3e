#pragma once

#include "gui/kit/KwModulatableNumbBox.h"
#include "gui/midifx/KwMidiFxPanelBase.h"
#include "gui/midifx/myMidiKeyComp.h"

class MidiFxNoteChanceData;

// The note-chance unit: the chance with which a note is kept, the pitch range
// and the pitch classes (a one-octave keyboard of toggles) the chance applies
// to; notes outside them pass untouched.
class KwMidiFX_TrigChance : public KwMidiFxPanelBase
{
public:
    static constexpr int typeIndex = KwMidiFX_MainEngine::noteChance;

    explicit KwMidiFX_TrigChance (MidiFxNoteChanceData& chanceData);
    ~KwMidiFX_TrigChance() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutContent();

    void attachParameters (juce::AudioProcessorValueTreeState& state) override;
    void initialiseUnit() override;
    void loadUnitState (const juce::ValueTree& tree) override;
    void setPowerState (bool on) override;

    KwModulatableNumbBox chanceBox { "Chance", true, 2 };
    myMidiKeyComp targetKeySelector;
    juce::Label chanceLabel, targetKeysLabel, pitchRangeLabel;
    KwModulatableNumbBox rangeBoxes[2] { { "Hi", true, 2 }, { "Lo", true, 2 } };
    juce::Label rangeLabels[2];
    juce::Path unitBackdrop;

private:
    void setupBox (KwModulatableNumbBox& box);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_TrigChance)
};

#pragma once

#include "gui/kit/KwModulatableNumbBox.h"
#include "gui/midifx/KwMidiFxPanelBase.h"
#include "gui/midifx/VeloShapePanel.h"

// The velocity unit: the velocity curve on its grid on the left; on the right the random
// amount ("Rnd") and, under "Target Velo Range:", the range of incoming velocities the
// effect acts on ("Hi", "Lo"). The curve the editor samples goes to the effect through
// the data model's curve hand-over; the curve tree travels in the unit's state.
class KwMidiFX_Velo : public KwMidiFxPanelBase
{
public:
    static constexpr int typeIndex = KwMidiFX_MainEngine::velocity;
    static constexpr int handOverTimer = 0;
    static constexpr int handOverDelayMs = 10;

    KwMidiFX_Velo (juce::ValueTree curveTree, juce::UndoManager& undoManager, MidiFxVeloData& veloData);
    ~KwMidiFX_Velo() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutContent();

    void attachParameters (juce::AudioProcessorValueTreeState& state) override;
    void initialiseUnit() override;
    void loadUnitState (const juce::ValueTree& tree) override;
    void setPowerState (bool on) override;
    void stateLoaded() override;
    juce::ValueTree createUnitState() override;

    // The curve editor's latest samples; handed to the effect 10 ms later.
    void setCurveSamples (const MidiFxVeloData::Curve& samples);
    void timerCallback (int timerId) override;

    KwEnvPointsControlField& curveEditor() noexcept { return shapePanel.curveEditor; }

    VeloShapePanel shapePanel;
    juce::Label rndLabel, rangeLabel;
    KwModulatableNumbBox rndBox { "----", true, 2 };
    KwModulatableNumbBox rangeBoxes[2] { { "----", true, 2 }, { "----", true, 2 } };
    juce::Label rangeLabels[2];
    juce::ValueTree curveTree;
    MidiFxVeloData::Curve curveSamples {};
    juce::Path unitBackdrop;
    MidiFxVeloData& veloData;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_Velo)
};

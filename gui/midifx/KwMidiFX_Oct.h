#pragma once

#include "gui/kit/KwModulatableKnob.h"
#include "gui/midifx/KwMidiFxPanelBase.h"

class MidiFxOctData;

// The octave unit: one modulatable knob that shifts the notes by whole octaves
// (-2..+2), with its value written under it ("+1 oct").
class KwMidiFX_Oct : public KwMidiFxPanelBase
{
public:
    static constexpr int typeIndex = KwMidiFX_MainEngine::octave;

    explicit KwMidiFX_Oct (MidiFxOctData& octaveData);
    ~KwMidiFX_Oct() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutOctave();

    void attachParameters (juce::AudioProcessorValueTreeState& state) override;
    void initialiseUnit() override;
    void loadUnitState (const juce::ValueTree& tree) override;
    void setPowerState (bool on) override;

    juce::SharedResourcePointer<KwCLAF_OctLabel> valueLook;
    KwModulatableKnob octaveKnob;
    juce::Label octaveValueLabel;
    juce::Path valueBackgroundPath;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_Oct)
};

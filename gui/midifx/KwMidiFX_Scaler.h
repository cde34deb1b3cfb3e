#pragma once

#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_TextButtons.h"
#include "gui/kit/KwModulatableKnob.h"
#include "gui/midifx/KwMidiFxPanelBase.h"
#include "gui/midifx/MapEditor.h"

class MidiFxScaleData;

// The scale unit: the scale map's grid on the left; on the right the root knob
// with the root's name, the root-shift switch and two arrows that step through
// the scale preset files.
class KwMidiFX_Scaler : public KwMidiFxPanelBase
{
public:
    static constexpr int typeIndex = KwMidiFX_MainEngine::scale;

    KwMidiFX_Scaler (juce::ValueTree scaleStateTree, MidiFxScaleData& scaleDataModel);
    ~KwMidiFX_Scaler() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutControls();

    void attachParameters (juce::AudioProcessorValueTreeState& state) override;
    void initialiseUnit() override;
    void loadUnitState (const juce::ValueTree& tree) override;
    void setPowerState (bool on) override;
    void stateLoaded() override;

    void onRootChanged();
    // The knob's root, truncated and clamped to 0..11.
    int currentRoot() const;

    juce::SharedResourcePointer<KwCLAF_NumbLabel> numberLook;
    juce::SharedResourcePointer<KwCLAF_RootShiftButton> rootShiftLook;
    juce::SharedResourcePointer<KwCLAF_ArrowButton> arrowLook;

    MapEditor mapEditor;
    juce::Label rootLabel;
    KwModulatableKnob rootKnob;
    juce::TextButton rootShiftButton;
    juce::TextButton presetArrowButtons[2];
    juce::Path controlPlate;
    const juce::StringArray noteNames { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> rootShiftAttachment;
    MidiFxScaleData& scaleData;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_Scaler)
};

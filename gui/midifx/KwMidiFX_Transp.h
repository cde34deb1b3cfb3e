#pragma once

#include "gui/kit/KwModulatableKnob.h"
#include "gui/midifx/KwMidiFxPanelBase.h"
#include "gui/midifx/myMidiKeyComp2.h"

class MidiFxTranspData;

// The transpose unit: a knob that transposes the notes by -12..+12 semitones,
// its value beside it, and a two-octave keyboard under it that offers the same
// setting (the middle C is no transposition). "MidiCtrl" lets incoming notes set
// the transposition; while it is on, a label names the MIDI-map transpose zone.
class KwMidiFX_Transp : public KwMidiFxPanelBase,
                        private juce::ValueTree::Listener
{
public:
    static constexpr int typeIndex = KwMidiFX_MainEngine::transpose;

    KwMidiFX_Transp (MidiFxTranspData& transposeData, juce::ValueTree midiMapSettings);
    ~KwMidiFX_Transp() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutTranspose();
    void handleAsyncUpdate() override;
    void sliderValueChanged (juce::Slider* slider) override;

    void attachParameters (juce::AudioProcessorValueTreeState& state) override;
    void initialiseUnit() override;
    void loadUnitState (const juce::ValueTree& tree) override;
    void setPowerState (bool on) override;

    void updateMidiMapRangeText();
    // Key n of the keyboard: a transposition of n - 12, held to -12..12.
    void setTransposeFromKey (int keyNumber);
    void onMidiCtrlClicked();

    juce::SharedResourcePointer<KwCLAF_TpLabel> valueLook;
    juce::SharedResourcePointer<KwCLAF_MidiCtrlButton> buttonLook;
    juce::SharedResourcePointer<KwCLAF_SnapButtonLabel> rangeLook;
    KwModulatableKnob transposeKnob;
    juce::Label transposeValueLabel;
    myMidiKeyComp2 keySelector;
    juce::Path valueBackgroundPath;
    juce::ValueTree midiMapState;
    juce::TextButton midiCtrlButton { "MidiCtrl" };
    juce::Label midiMapRangeLabel;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> midiCtrlAttachment;

private:
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { updateMidiMapRangeText(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_Transp)
};

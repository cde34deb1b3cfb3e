#pragma once

#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/midifx/KwMidiFxPanelBase.h"
#include "gui/midifx/NoteEcho_StepCtrlPanel.h"

#include <array>

class MidiFxNoteEchoData;

// The note-echo unit: how each played note is echoed (the delay between echoes,
// synced to the host's tempo in sixteenths or free in milliseconds, a timing
// offset, the number of repeats and a pitch step per echo) above the step area,
// which sets velocity, on/off and a timing shift for each of up to eight echoes.
class KwMidiFX_NoteEcho : public KwMidiFxPanelBase
{
public:
    static constexpr int typeIndex = KwMidiFX_MainEngine::noteEcho;

    explicit KwMidiFX_NoteEcho (MidiFxNoteEchoData& echoData);
    ~KwMidiFX_NoteEcho() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutUnit();

    void attachParameters (juce::AudioProcessorValueTreeState& state) override;
    void initialiseUnit() override;
    void unitStateChanged() override;
    void loadUnitState (const juce::ValueTree& tree) override;
    void setPowerState (bool on) override;

    // Enables the echoes that the repeat knob asks for.
    void onRepeatChanged();
    // Shows the delay knob of the chosen kind in the delay's place.
    void onSyncChanged();

    juce::SharedResourcePointer<KwCLAF_MinMaxNumbBoxSlider> knobFace;
    juce::SharedResourcePointer<KwCLAF_SyncButton> syncFace;
    juce::Rectangle<double> knobPanelArea;
    juce::Rectangle<double> unitArea;
    NoteEcho_StepCtrlPanel stepControl;
    juce::Label delayLabel;
    juce::Slider delaySyncKnob, delayFreeKnob;
    juce::TextButton syncButton { "Sync" };
    juce::Label offsetLabel, repeatLabel, pitchLabel;
    juce::Slider offsetKnob, repeatKnob, pitchKnob;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> knobAttachments;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> syncAttachment;
    MidiFxNoteEchoData& noteEchoData;

private:
    void setupLabel (juce::Label& label, const juce::String& text);
    void setupEchoKnob (juce::Slider& knob, const juce::String& name);
    void setupSyncButton();
    // The knobs the power switch enables (the free delay and Sync stay usable).
    std::array<juce::Component*, 5> poweredControls();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_NoteEcho)
};

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/kit/KwCLAF_LampButtons.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/main/DdMidiFileItem.h"
#include "gui/main/RecLengKnob.h"

class MidiRecData;

// The MIDI recorder's controls: the record button that arms a take, the length in
// bars, and once a take is ready the icon that drags it out as a MIDI file. The
// recorder runs on the audio thread; the panel only reads the flags it publishes
// (from a 300 ms watch) and the run state the processor passes on.
class KwVarn2_RecorderPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int takeWatchTimer = 0;
    static constexpr int takeWatchIntervalMs = 300;

    explicit KwVarn2_RecorderPanel (MidiRecData& recData);
    ~KwVarn2_RecorderPanel() override;

    // Binds the length knob to "record_leng" and installs its value text.
    void attachParameters (juce::AudioProcessorValueTreeState& state);

    void paint (juce::Graphics& g) override;
    void resized() override { updateLayout(); }
    void updateLayout() override;
    void valueChanged (juce::Value& value) override;
    void handleAsyncUpdate() override;
    void timerCallback (int timerId) override;

    void onRecordClicked();

    juce::SharedResourcePointer<KwCLAF_SecLabel4> labelLook;
    juce::SharedResourcePointer<KwCLAF_RecButton> buttonLook;
    juce::SharedResourcePointer<KwCLAF_NumbBoxSliderNoLabel> knobLook;
    juce::Label titleLabel, lengthLabel, dragHintLabel;
    juce::TextButton recordButton;
    RecLengKnob lengthKnob;
    DdMidiFileItem midiFileItem { juce::Colour (0xffdddddd) };
    juce::Value recordingState;
    MidiRecData& recData;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> lengthAttachment;

private:
    void setUpLabel (juce::Label& label, const juce::String& text, double fontSize, const juce::String& face,
                     juce::Justification justification);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_RecorderPanel)
};

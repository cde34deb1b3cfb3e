#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/main/MidiTrigModeButton.h"

// The "Trig Mode" page of the bottom area: MIDI triggering on and off, the trigger mode,
// the trigger note of the MIDI map and what each mode does.
class KwVarn2_MidiTrigMainPanel : public KwVarnolt2_GuiBase,
                                  public juce::ValueTree::Listener
{
public:
    explicit KwVarn2_MidiTrigMainPanel (const juce::ValueTree& midiMapTree);
    ~KwVarn2_MidiTrigMainPanel() override;

    void attachParameters (juce::AudioProcessorValueTreeState& parameters);
    // Names the trigger note ("midimap_trig").
    void updateTrigNoteText();

    void paint (juce::Graphics&) override;
    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;

    juce::SharedResourcePointer<KwCLAF_SnapButtonLabel> labelLook;
    juce::SharedResourcePointer<KwCLAF_EuclidPowerButton> powerLook;
    juce::SharedResourcePointer<KwCLAF_MidiTrigLabel> modeTextLook;
    juce::Label titleLabel, captionLabel, noteLabel;
    juce::TextButton powerButton;
    MidiTrigModeButton modeSelector;
    juce::Label modeTexts[3];
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> powerAttachment;
    juce::ValueTree midiMapState;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_MidiTrigMainPanel)
};

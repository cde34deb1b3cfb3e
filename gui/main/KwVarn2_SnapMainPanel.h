#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/main/SnapshotButton.h"
#include "gui/main/KwVarn2_SnapChainerMainPanel.h"

// The "Snap" page of the bottom area: the twelve snapshot buttons, the MIDI control of the
// snapshot choice with the keys that make it, and the snapshot chainer on the right.
class KwVarn2_SnapMainPanel : public KwVarnolt2_GuiBase,
                              public juce::ValueTree::Listener
{
public:
    KwVarn2_SnapMainPanel (const juce::Value& chainPosition, const juce::ValueTree& midiMapTree);
    ~KwVarn2_SnapMainPanel() override;

    void attachParameters (juce::AudioProcessorValueTreeState& parameters);
    // Names the twelve keys of the snapshot zone ("midimap_snap").
    void updateSnapMidiRangeText();

    void paint (juce::Graphics&) override;
    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;

    juce::SharedResourcePointer<KwCLAF_SnapButtonLabel> labelLook;
    juce::SharedResourcePointer<KwCLAF_MidiCtrlButton> toggleLook;
    SnapshotButton selector;
    juce::Label titleLabel;
    juce::TextButton midiCtrlButton;
    juce::Label rangeLabel;
    KwVarn2_SnapChainerMainPanel chainer;
    juce::ValueTree midiMapState;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> midiCtrlAttachment;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_SnapMainPanel)
};

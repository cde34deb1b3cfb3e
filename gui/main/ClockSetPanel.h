#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwColourPalette.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_TickButton.h"
#include "gui/kit/KwCLAF_ComboMenus.h"
#include "gui/kit/KwComboBox.h"
#include "gui/main/ClockTypeButton.h"

// The sequencer's clock and output: base clock rate, clock type, start position synced
// to the host's song, and the output MIDI channel.
class ClockSetPanel : public juce::Component
{
public:
    ClockSetPanel();
    ~ClockSetPanel() override;

    void attachParameters (juce::AudioProcessorValueTreeState& parameters);

    void paint (juce::Graphics&) override;
    void resized() override;

    // The rate text of a clock value; values beyond the ends read as the nearest end.
    static juce::String rateText (double value);

    juce::SharedResourcePointer<KwColourPalette> palette;
    juce::SharedResourcePointer<KwCLAF_NumbBoxSliderNoLabel> knobLook;
    juce::SharedResourcePointer<KwCLAF_MacroButtonLabel> captionLook;
    juce::SharedResourcePointer<KwCLAF_TickButton> tickLook;
    juce::SharedResourcePointer<KwCLAF_SeqStepMenu> menuLook;
    juce::Label caption;
    juce::Slider clockKnob;
    ClockTypeButton clockType;
    juce::ToggleButton hostSyncBox;
    KwComboBox channelBox;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> clockAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> hostSyncAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> channelAttachment;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ClockSetPanel)
};

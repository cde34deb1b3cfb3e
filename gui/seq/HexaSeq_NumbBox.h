#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwModulatableNumbBox.h"

// One of the Hexa engine's probabilities: a title over a number box with two modulation
// slots.
class HexaSeq_NumbBox : public KwVarnolt2_GuiBase
{
public:
    HexaSeq_NumbBox (const juce::String& title, const juce::String& tooltip);
    ~HexaSeq_NumbBox() override;

    // The box to the ID, its slots to the ID's companions.
    void attach (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    juce::SharedResourcePointer<KwCLAF_SecLabel3> titleFace;
    juce::Label titleLabel;
    KwModulatableNumbBox numberBox { "----", true, 2 };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HexaSeq_NumbBox)
};

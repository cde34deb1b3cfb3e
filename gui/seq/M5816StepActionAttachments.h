#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/seq/M5816StepAction.h"

// Binds the controls of one M5816 step's action to its parameters: the count menu to
// "m5816_scount" n, the four sub-step toggles to "m5816_step" n "_subonoff" k and the
// three tie toggles to "m5816_step" n "_subconnect" k. The step action blocks and the
// step action editor bind their own controls with it.
class M5816StepActionAttachments
{
public:
    using SubStepButtons = juce::TextButton[M5816StepAction::maxSubSteps];
    using TieButtons = juce::TextButton[M5816StepAction::maxSubSteps - 1];

    // Gives the menu its seven items and the toggles their texts and tooltips; a change of
    // any of them runs onChange.
    static void setupControls (juce::ComboBox& count, SubStepButtons& subSteps, TieButtons& ties, std::function<void()> onChange);

    // Drops earlier bindings; parameters that do not exist stay unbound.
    void attach (juce::AudioProcessorValueTreeState& state, int stepIndex, juce::ComboBox& count,
                 SubStepButtons& subSteps, TieButtons& ties);
    void clear();

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> countAttachment;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;
};

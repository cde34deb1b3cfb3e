/*
 * Sets up and binds the hidden controls of one M5816 step action. setupControls wires every menu
 * or toggle change to a single callback. attach then ties the controls to step n's parameters,
 * replacing any bindings held before, and clear drops them.
 */
#include "gui/seq/M5816StepActionAttachments.h"

using namespace M5816StepAction;

void M5816StepActionAttachments::setupControls (juce::ComboBox& count, SubStepButtons& subSteps, TieButtons& ties,
                                                std::function<void()> onChange)
{
    const auto& texts = countItemTexts();

    // Item IDs start at 1, because ComboBox uses ID 0 for "nothing selected".
    for (int id = 1; id <= numCountItems; ++id)
        count.addItem (texts[id - 1], id);

    count.onChange = onChange;

    auto setupToggle = [&] (juce::TextButton& b, const char* text, const char* tooltip)
    {
        b.setButtonText (text);
        b.setTooltip (tooltip);
        // Toggles flip on click, and the button attachments pass each flip on to its parameter.
        b.setClickingTogglesState (true);
        b.onClick = onChange;
    };

    for (auto& b : subSteps)
        setupToggle (b, "onoff", "sets the sub step state");

    for (auto& b : ties)
        setupToggle (b, "connect", "connects this step to the next");
}

void M5816StepActionAttachments::attach (juce::AudioProcessorValueTreeState& state, int stepIndex, juce::ComboBox& count,
                                         SubStepButtons& subSteps, TieButtons& ties)
{
    // Clearing first means a second attach never leaves two attachments on one control.
    clear();
    // Parameter IDs count steps from 1: index 0 binds "m5816_scount1", "m5816_step1_subonoff1" and
    // so on.
    const juce::String n (stepIndex + 1);

    if (state.getParameter ("m5816_scount" + n) != nullptr)
        countAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (state, "m5816_scount" + n, count);

    auto bind = [&] (const juce::String& id, juce::TextButton& b)
    {
        if (state.getParameter (id) != nullptr)
            buttonAttachments.add (new juce::AudioProcessorValueTreeState::ButtonAttachment (state, id, b));
    };

    for (int k = 0; k < maxSubSteps; ++k)
        bind ("m5816_step" + n + "_subonoff" + juce::String (k + 1), subSteps[k]);

    for (int k = 0; k < maxSubSteps - 1; ++k)
        bind ("m5816_step" + n + "_subconnect" + juce::String (k + 1), ties[k]);
}

void M5816StepActionAttachments::clear()
{
    countAttachment.reset();
    buttonAttachments.clear();
}

// An editor that a host opens just after it played: no timer of the processor has run since
// (the host kept the message thread busy, or the machine was busy with other work), and the
// editor still opens on what the engines play now.
#include "PlayingProcessor.h"

#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"

#include <gtest/gtest.h>

TEST (EditorOpening, ShowsTheStepsTheEnginesPlayNowBeforeAnyTimerRan)
{
    PlayingProcessor host;
    auto& processor = host.processor;
    processor.setParameterValue ("seq_mode", 1.0f);                 // Dark, whose lamps light per step
    processor.setParameterValue ("mod_unit1_type", 2.0f);           // unit 1 a step LFO

    // A few steps' worth of blocks, and no message dispatched meanwhile.
    host.runBlocks (60);
    const int step = processor.getMainEngine()->stepDisplay.load();
    const int lfoStep = processor.modStepLfoData[0].displayStep.load();
    ASSERT_GT (step, 0);
    ASSERT_GT (lfoStep, 0);

    const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    auto& seqMode = *dynamic_cast<Kwvarnolt2_freeAudioProcessorEditor&> (*editor).getMainPanel()->seqModePanel;

    EXPECT_EQ (processor.stepDisplay.getValue(), juce::var (step));
    EXPECT_EQ (processor.modStepLfoData[0].currentStepValue.getValue(), juce::var (lfoStep));

    // The Dark page's lamp and the Acid page's LED row show the step from the first picture on.
    for (int s = 0; s < KwVarn2_DarkPanel::numSteps; ++s)
        EXPECT_EQ (seqMode.darkPanel.unitForStep (s).led.isOn, s == step) << "step " << s;
    EXPECT_EQ (seqMode.acidPanel.ledRow.readStep(), step);
}

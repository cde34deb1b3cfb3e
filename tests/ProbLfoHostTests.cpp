// A probability-LFO unit set up and assigned in the editor, then played by the built
// plug-in through its VST 2 entry: the assignment changes the notes the host receives.
#include "HostRun.h"
#include "MessageLoop.h"

#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "gui/mod/ModPollingGate.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
// The shuffle knob of the control strip on screen.
KwModulatableKnob* shownShuffleKnob (juce::Component& root)
{
    for (auto* child : root.getChildren())
    {
        if (auto* knob = dynamic_cast<KwModulatableKnob*> (child))
            if (knob->mainKnob.getName() == "Shuffle" && ModPollingGate::isOnScreen (*knob))
                return knob;

        if (auto* found = shownShuffleKnob (*child))
            return found;
    }
    return nullptr;
}

// Sample positions of the note-ons kwhost prints for one bar played from the state.
juce::StringArray notePositions (const juce::MemoryBlock& chunk)
{
    juce::TemporaryFile chunkFile (".chunk");
    chunkFile.getFile().replaceWithData (chunk.getData(), chunk.getSize());
    const auto run = runHost ({ KW_TEST_PLUGIN_PATH, "--bars", "1", "--load-state", chunkFile.getFile().getFullPathName() });
    EXPECT_EQ (run.exitCode, 0) << run.output;
    return noteOnSamplePositions (run.output);
}
} // namespace

TEST (ProbLfoHost, AUnitAssignedInTheEditorMovesTheNotesThroughTheEntry)
{
    Kwvarnolt2_freeAudioProcessor processor;
    juce::MemoryBlock assigned, cleared;
    {
        Kwvarnolt2_freeAudioProcessorEditor editor (processor);
        auto& seqMode = *editor.getMainPanel()->seqModePanel;

        // Unit 1 becomes a probability LFO that only ever plays its sine, slowly, from the top.
        seqMode.showModUnitWindow (0);
        auto& unitEditor = *seqMode.floatingContent.unitEditors[0];
        unitEditor.tabs.setCurrentTabIndex (KwModUnitPanel::probLfoKind);
        auto& page = unitEditor.probLfoPage;
        for (int i = 0; i < KwProbLFO_WaveProbSliderPanel::numWaves; ++i)
            page.waveProbPanel->sliders[i].setValue (i == 0 ? 1.0 : 0.0, juce::sendNotificationSync);
        page.rateKnob.setValue (0.0, juce::sendNotificationSync);
        page.phaseKnob.setValue (0.25, juce::sendNotificationSync);

        // The unit is dropped on the shuffle knob's first slot at full depth.
        auto* shuffle = shownShuffleKnob (editor);
        ASSERT_NE (shuffle, nullptr);
        shuffle->slots[0].itemDropped ({ "Mod1", nullptr, {} });
        shuffle->slots[0].setDepth (1.0);

        auto& state = processor.getValueTreeState();
        ASSERT_EQ (state.getRawParameterValue ("mod_unit1_type")->load(), 1.0f);
        ASSERT_EQ (state.getRawParameterValue ("seq_shuffle_modsrc1")->load(), 1.0f);
        processor.getStateInformation (assigned);

        shuffle->slots[0].clear();
        ASSERT_EQ (state.getRawParameterValue ("seq_shuffle_modsrc1")->load(), 0.0f);
        processor.getStateInformation (cleared);
    }

    const auto straight = notePositions (cleared);
    const auto modulated = notePositions (assigned);
    ASSERT_GE (straight.size(), 8);
    ASSERT_EQ (straight.size(), modulated.size());
    EXPECT_EQ (straight[0], modulated[0]);
    EXPECT_NE (straight, modulated);
}

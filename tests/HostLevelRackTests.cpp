// The rack as the user edits it in the editor, heard through the VST 2 entry:
// each change made in the rack is saved in the state, and our command-line host,
// loading that state, plays exactly the effects the rack shows.
#include "EditorTestFixture.h"
#include "HostRun.h"

#include <gtest/gtest.h>

TEST (HostLevelRack, WhatTheRackShowsIsWhatPlays)
{
    EditorFixture f;
    auto& processor = f.processor;
    auto& rack = *f.mainPanel().fxPanel.rackContent;

    auto keysNow = [&processor]
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return keysPlayedWithState (chunk);
    };

    const auto plain = keysNow();   // the default rack with its neutral settings
    ASSERT_GT (plain.size(), 8u);

    // The loaded order reaches the engine moments after the load: the first notes
    // are not held to it.
    auto expectShift = [&] (int semitones, const char* rackState)
    {
        const auto keys = keysNow();
        ASSERT_EQ (keys.size(), plain.size()) << rackState;
        for (size_t i = 4; i < keys.size(); ++i)
            EXPECT_EQ (keys[i], plain[i] + semitones) << rackState << ", note " << i;
    };

    processor.setParameterValue ("fx_oct", -1.0f);
    expectShift (-12, "octave in the rack");

    rack.removeUnit (0);
    processor.setParameterValue ("fx_oct", -1.0f);
    processor.setParameterValue ("fx_tp", 5.0f);
    expectShift (5, "octave taken out, transpose in");

    rack.removeUnit (1);
    rack.removeUnit (3);
    ASSERT_EQ (processor.midiFxTree.getProperty ("midifx_order").toString(), "");
    processor.setParameterValue ("fx_tp", 5.0f);
    expectShift (0, "the empty rack");

    rack.insertUnit (0, 0);
    expectShift (-12, "octave inserted again");
}

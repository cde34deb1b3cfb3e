// The effects rack through the VST 2 entry: a state with effect settings loaded by
// our command-line host transforms the notes the plug-in plays.
#include "HostRun.h"

#include "PluginStateChunk.h"

#include <gtest/gtest.h>

TEST (HostLevelEffects, ALoadedRackTransformsTheNotesThroughTheEntryPoint)
{
    const auto plain = keysPlayedWithState (stateWith ({ { "fx_oct", 0.0f } }));
    const auto shifted = keysPlayedWithState (stateWith ({ { "fx_oct", -1.0f } }));
    // The loaded rack order reaches the rack through the message thread, moments
    // after the load: the first notes are not held to it.
    ASSERT_GT (plain.size(), 8u);
    ASSERT_EQ (plain.size(), shifted.size());
    for (size_t i = 4; i < plain.size(); ++i)
        EXPECT_EQ (shifted[i], plain[i] - 12) << i;
}

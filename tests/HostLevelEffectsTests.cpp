// The effects rack through the VST 2 entry: a state with effect settings loaded by
// our command-line host transforms the notes the plug-in plays.
#include "HostRun.h"

#include "PluginStateChunk.h"

#include <gtest/gtest.h>

TEST (HostLevelEffects, ALoadedRackTransformsEveryNoteFromTheFirstThroughTheEntryPoint)
{
    // The host plays at once after loading, long before any timer of the plug-in
    // has run: the loaded rack acts on the very first note.
    struct Case { const char* rackOrder; const char* parameterId; float value; int shift; };
    const Case cases[] = {
        { "MIDIFX:20 10 40", "fx_oct", -1.0f, -12 },
        { "MIDIFX:20", "fx_tp", 12.0f, 12 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.rackOrder) + " " + c.parameterId);
        const auto plain = keysPlayedWithState (stateWith ({ { c.parameterId, 0.0f } }, c.rackOrder));
        const auto shifted = keysPlayedWithState (stateWith ({ { c.parameterId, c.value } }, c.rackOrder));
        ASSERT_GT (plain.size(), 8u);
        ASSERT_EQ (plain.size(), shifted.size());
        for (size_t i = 0; i < plain.size(); ++i)
            EXPECT_EQ (shifted[i], plain[i] + c.shift) << i;
    }
}

// The rack order text: how tokens become effect indices, and how a new order
// reaches the rack.
#include "MessageLoop.h"
#include "MidiFxTestSupport.h"

#include <gtest/gtest.h>

namespace
{
std::vector<int> indicesOf (const RackOrder& order)
{
    return std::vector<int> (order.indices.begin(), order.indices.begin() + order.count);
}
} // namespace

TEST (RackOrder, TokensBecomeEffectIndicesInRackOrder)
{
    struct Case
    {
        const char* text;
        std::vector<int> indices;
    };

    const Case cases[] = {
        { "MIDIFX:20 10 40", { 1, 0, 3 } },                       // the default: transpose, octave, scale
        { "MIDIFX:21 11 41", { 1, 0, 3 } },                       // the units digit (collapsed) is not read
        { "MIDIFX:10 20 30 40 50 60 70 80 90", { 0, 1, 2, 3, 4, 5, 6, 7, 8 } },
        { "MIDIFX:95", { 8 } },
        { "MIDIFX:120", { 8 } },                                  // above range: the last effect
        { "MIDIFX:5", { 0 } },                                    // below range: the first
        { "MIDIFX:-30", { 0 } },
        { "MIDIFX:x", { 0 } },                                    // no digits reads as 0
        { "MIDIFX:99999999999999999999999", { 8 } },              // no overflow
        { "MIDIFX:20  40", { 1, 0, 3 } },                         // the empty token between reads as 0
        { "MIDIFX:70\t30\n20\r90", { 6, 2, 1, 8 } },
        { "XXXXXXX70", { 6 } },                                   // the first seven characters are dropped unread
        // Every effect is one engine with its own running state: a repeated token
        // keeps its first place and runs once.
        { "MIDIFX:11 11", { 0 } },
        { "MIDIFX:70 30 71 30", { 6, 2 } },
        { "MIDIFX:", {} },                                        // an empty rack
        { "", {} },
    };

    for (const auto& c : cases)
        EXPECT_EQ (indicesOf (RackOrder::parse (c.text)), c.indices) << c.text;
}

TEST (RackOrder, PacksIntoOneWordAndBack)
{
    for (const char* text : { "", "MIDIFX:90", "MIDIFX:20 10 40", "MIDIFX:90 80 70 60 50 40 30 20 10" })
    {
        const auto order = RackOrder::parse (text);
        EXPECT_EQ (indicesOf (RackOrder::unpack (order.pack())), indicesOf (order)) << text;
    }

    // A corrupt word still names only the nine effects.
    const auto corrupt = RackOrder::unpack (~(uint64_t) 0);
    EXPECT_EQ (corrupt.count, 9);
    for (int i = 0; i < corrupt.count; ++i)
        EXPECT_EQ (corrupt.indices[(size_t) i], 8);
}

TEST (RackOrder, TheRackRunsNothingUntilItsFirstOrderAndFollowsTheValue)
{
    EffectModels models;
    models.rackOrder = "MIDIFX:20 10 40";   // set before the rack exists: not taken
    KwMidiFX_MainEngine rack (models.models());
    models.octave.octave.value = 1.0f;

    juce::MidiBuffer host, out;
    ModulationFixture modulation;
    std::vector<SeqNote> notes { makeNote (1, 10, 60) };
    auto runBlock = [&]
    {
        notes = { makeNote (1, 10, 60) };
        rack.processRack (host, out, nullptr, notes, modulation.block(), {}, 1, 24000.0, 512);
        return notes[0].noteNumber;
    };

    EXPECT_EQ (runBlock(), 60);
    EXPECT_EQ (rack.getRunningOrder().count, 0);

    models.rackOrder = "MIDIFX:10";
    dispatchPendingMessages();
    EXPECT_EQ (runBlock(), 72);
    EXPECT_EQ (indicesOf (rack.getRunningOrder()), std::vector<int> { 0 });

    // The rack panel writes an empty text when it holds no unit: nothing runs then,
    // not the units that were there before.
    models.rackOrder = "";
    dispatchPendingMessages();
    EXPECT_EQ (runBlock(), 60);
}

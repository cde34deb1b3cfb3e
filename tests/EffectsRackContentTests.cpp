// The effects rack: what it shows for an order text and what it writes back, the
// reordering by drops, its layout, inserting, removing, the default rack and
// loading a rack tree, all on a real processor's state and parameters.
#include "EffectsRackFixture.h"

#include "engine/midifx/RackOrder.h"

#include <gtest/gtest.h>

using namespace EffectsRackTest;

TEST (EffectsRackPanel, OrderTextsShowWhatTheEngineRunsAndAreWrittenBack)
{
    struct Case
    {
        const char* text;
        const char* shown;     // type indices, "m" = minimised
        const char* written;   // the text the rack writes for what it shows
    };

    const Case cases[] = {
        { "MIDIFX:20 10 40", "1 0 3", "MIDIFX:20 10 40" },
        { "", "", "" },
        { "MIDIFX:", "", "" },
        { "MIDIFX:91 11", "8m 0m", "MIDIFX:91 11" },
        { "MIDIFX:100", "8", "MIDIFX:90" },
        { "MIDIFX:05", "0m", "MIDIFX:11" },
        { "MIDIFX:-15", "0", "MIDIFX:10" },
        { "ABCDEFG30", "2", "MIDIFX:30" },                    // any seven characters are the prefix
        { "MIDIFX:20  40", "1 0 3", "MIDIFX:20 10 40" },      // the empty token between reads as 0
        { "MIDIFX:20 ", "1 0", "MIDIFX:20 10" },              // so does one at the end
        { "MIDIFX:20\t51\n70\r81", "1 4m 6 7m", "MIDIFX:20 51 70 81" },
        // A repeated type stands once, at its first place, as the engine runs it.
        { "MIDIFX:20 21 10 20", "1 0", "MIDIFX:20 10" },
        { "MIDIFX:11 10", "0m", "MIDIFX:11" },
        { "MIDIFX:10 20 30 40 50 60 70 80 90", "0 1 2 3 4 5 6 7 8", "MIDIFX:10 20 30 40 50 60 70 80 90" },
    };

    RackFixture f;
    for (const auto& c : cases)
    {
        f.showOrder (c.text);
        EXPECT_EQ (f.shown(), c.shown) << c.text;

        // What the rack shows is what the engine plays.
        const auto engineOrder = RackOrder::parse (c.text);
        ASSERT_EQ (engineOrder.count, f.rack->units.size()) << c.text;
        for (int i = 0; i < engineOrder.count; ++i)
            EXPECT_EQ (engineOrder.indices[(size_t) i], f.rack->units[i]->unitTypeIndex) << c.text;

        // Units stand in the rack as visible children, with one insert slot more.
        ASSERT_EQ (f.rack->insertSlots.size(), f.rack->units.size() + 1) << c.text;
        for (int k = 0; k < f.rack->insertSlots.size(); ++k)
            EXPECT_EQ (f.rack->insertSlots[k]->slotIndex, k);
        for (auto* unit : f.rack->units)
            EXPECT_TRUE (unit->getParentComponent() == f.rack.get() && unit->isVisible()) << c.text;

        f.rack->writeOrder();
        EXPECT_EQ (f.order(), c.written) << c.text;
    }

    // Units out of the rack are no children of it.
    f.showOrder ("MIDIFX:30");
    EXPECT_EQ (f.rack->getUnitPanel (0).getParentComponent(), nullptr);
}

TEST (EffectsRackPanel, DroppingOneUnitOnAnotherTakesItsPlace)
{
    struct Case
    {
        int dragged, target;
        const char* shown;
    };

    // A, B, C, D, E are the types 0 to 4.
    const Case cases[] = {
        { 0, 3, "1 2 3 0 4" },   // A onto D
        { 3, 1, "0 3 1 2 4" },   // D onto B
        { 4, 0, "4 0 1 2 3" },
        { 2, 2, "0 1 2 3 4" },   // onto itself: nothing moves
        { 6, 2, "0 1 2 3 4" },   // a type that is not in the rack
        { -1, 2, "0 1 2 3 4" },  // no unit at all
    };

    RackFixture f;
    for (const auto& c : cases)
    {
        f.showOrder ("MIDIFX:10 20 30 40 50");
        f.processor.midiFxTree.setProperty ("midifx_order", "stale", nullptr);
        f.rack->getUnitPanel (c.target).dropUnitOfType (c.dragged);
        EXPECT_EQ (f.shown(), c.shown) << c.dragged << " onto " << c.target;
        juce::StringArray tokens;
        for (const auto& type : juce::StringArray::fromTokens (c.shown, false))
            tokens.add (juce::String (type.getIntValue() + 1) + "0");
        EXPECT_EQ (f.order(), "MIDIFX:" + tokens.joinIntoString (" "));
    }

    // A target that has left the rack takes nothing (a drop landing there after
    // the unit was deleted must not move a unit to no place).
    f.showOrder ("MIDIFX:10 20 30");
    EXPECT_FALSE (f.rack->moveUnitOnto (0, 5));
    EXPECT_FALSE (f.rack->moveUnitOnto (0, -1));
    EXPECT_EQ (f.shown(), "0 1 2");

    // With a single unit nothing can move.
    f.showOrder ("MIDIFX:10");
    EXPECT_FALSE (f.rack->moveUnitOnto (0, 0));
}

TEST (EffectsRackPanel, UnitsTakeDragsOfOtherUnitsOnly)
{
    RackFixture f;
    auto& scale = f.rack->getUnitPanel (3);
    juce::Component source;

    struct Case { const char* description; bool interested; };
    const Case cases[] = { { "midifx0", true }, { "midifx8", true }, { "midifx3", false },
                           { "midifx9", false }, { "Mod1", false }, { "Macro3", false }, { "", false } };

    for (const auto& c : cases)
    {
        const juce::DragAndDropTarget::SourceDetails details (juce::String (c.description), &source, {});
        EXPECT_EQ (scale.isInterestedInDragSource (details), c.interested) << c.description;
    }
}

TEST (EffectsRackPanel, TheWorkedLayout)
{
    RackFixture f;
    f.showOrder ("MIDIFX:20 11");   // transpose expanded, octave minimised

    const int width = f.rack->layoutUnits ({ 0, 0, 1000, 100 });

    using R = juce::Rectangle<int>;
    const juce::Array<R> expected { R (3, 3, 12, 94), R (18, 5, 270, 92), R (291, 3, 12, 94), R (306, 5, 28, 92),
                                    R (337, 3, 12, 94) };
    EXPECT_EQ (f.rack->itemBounds, expected);
    EXPECT_EQ (width, 364);
    EXPECT_EQ (f.rack->units[0]->getBounds(), expected[1]);
    EXPECT_EQ (f.rack->units[1]->getBounds(), expected[3]);
    EXPECT_EQ (f.rack->insertSlots[2]->getBounds(), expected[4]);

    // An empty rack is one slot.
    f.showOrder ("");
    EXPECT_EQ (f.rack->layoutUnits ({ 0, 0, 1000, 100 }), 3 + 12 + 15);
    EXPECT_EQ (f.rack->itemBounds.size(), 1);
}

TEST (EffectsRackPanel, InsertingAndRemovingUnits)
{
    RackFixture f;
    f.showOrder ("MIDIFX:40");

    f.rack->insertUnit (0, 0);             // from the first slot: first
    EXPECT_EQ (f.order(), "MIDIFX:10 40");
    f.rack->insertUnit (8, 2);             // from the last slot: appended
    EXPECT_EQ (f.order(), "MIDIFX:10 40 90");
    f.rack->insertUnit (5, 99);            // a place past the end appends too
    EXPECT_EQ (f.shown(), "0 3 8 5");

    f.processor.midiFxTree.setProperty ("midifx_order", "stale", nullptr);
    f.rack->insertUnit (3, 0);             // already there: only the order is written
    EXPECT_EQ (f.order(), "MIDIFX:10 40 90 60");

    f.rack->removeUnit (7);                // not there: only the order is written
    EXPECT_EQ (f.shown(), "0 3 8 5");

    for (int type : { 3, 0, 8 })
        f.rack->removeUnit (type);
    EXPECT_EQ (f.order(), "MIDIFX:60");

    // The last unit leaves the empty text, which the engine reads as an empty rack.
    f.rack->removeUnit (5);
    EXPECT_EQ (f.order(), "");
    EXPECT_EQ (RackOrder::parse (f.order()).count, 0);
    EXPECT_EQ (f.rack->insertSlots.size(), 1);
}

TEST (EffectsRackPanel, TheInsertMenuOffersTheTypesNotInTheRack)
{
    RackFixture f;
    f.showOrder ("MIDIFX:10 41");
    auto* slot = f.rack->insertSlots[1];

    const juce::StringArray expected { "(off) Octave 1000", "Transposer 1001", "Harmonizer 1002", "(off) Scaler 1003",
                                       "Velocity 1004", "Note Chance 1005", "Note Echo 1006", "Midi Controller 1007",
                                       "Midi CC 1008" };
    EXPECT_EQ (describe (slot->buildInsertMenu()), expected);

    // Choosing one inserts it at the slot's place.
    slot->handleInsertMenuResult (1004);
    EXPECT_EQ (f.order(), "MIDIFX:10 50 41");
    slot = f.rack->insertSlots[0];
    slot->handleInsertMenuResult (0);      // dismissed
    EXPECT_EQ (f.order(), "MIDIFX:10 50 41");
}

TEST (EffectsRackPanel, RemovingAUnitInitialisesIt)
{
    RackFixture f;
    f.showOrder ("MIDIFX:11 30");
    f.processor.setParameterValue ("fx_oct", 2.0f);
    f.processor.setParameterValue ("fx_oct_onoff", 0.0f);
    f.processor.setParameterValue ("fx_harm_pshift1", 7.0f);

    f.rack->removeUnit (0);
    EXPECT_EQ (valueOf (f.processor, "fx_oct"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_oct_onoff"), 1.0f);
    EXPECT_FALSE (f.rack->getUnitPanel (0).isMinimised());

    // A type whose own panel comes later is initialised all the same.
    f.rack->removeUnit (2);
    EXPECT_EQ (valueOf (f.processor, "fx_harm_pshift1"), 0.0f);
    EXPECT_EQ (f.order(), "");
}

TEST (EffectsRackPanel, InitializeGivesTheDefaultRack)
{
    RackFixture f;
    f.showOrder ("MIDIFX:30 51");
    f.processor.setParameterValue ("fx_harm_pshift1", 5.0f);
    f.processor.setParameterValue ("fx_oct", -2.0f);   // the octave unit is not in the rack

    f.rack->removeAllUnits();
    EXPECT_EQ (f.order(), "MIDIFX:20 10 40");
    EXPECT_EQ (f.shown(), "1 0 3");
    EXPECT_EQ (valueOf (f.processor, "fx_harm_pshift1"), 0.0f);   // was in the rack: initialised
    EXPECT_EQ (valueOf (f.processor, "fx_oct"), -2.0f);           // was not: kept
    EXPECT_FALSE (f.rack->getUnitPanel (4).isMinimised());
}

TEST (EffectsRackPanel, ARackTreeGivesItsOrderAndEachUnitItsChild)
{
    RackFixture f;
    f.showOrder ("MIDIFX:50");

    juce::ValueTree tree ("MidiFxRack");
    tree.setProperty ("midifx_order", "MIDIFX:31 10", nullptr);
    juce::ValueTree octave ("MidiFX_Octave"), harmonizer ("MidiFX_Harmonizer"), transpose ("MidiFX_Transpose"),
        unknown ("MidiFX_Unknown");
    octave.setProperty ("fx_oct", 1.0, nullptr);
    octave.setProperty ("fx_harm_onoff", false, nullptr);
    harmonizer.setProperty ("fx_harm_pshift1", 12.0, nullptr);
    harmonizer.setProperty ("minimized", false, nullptr);   // the order text decides
    transpose.setProperty ("fx_tp", -3.0, nullptr);         // not in the order: set, but not shown
    unknown.setProperty ("fx_oct", -2.0, nullptr);
    for (auto child : { octave, transpose, unknown, harmonizer })
        tree.appendChild (child, nullptr);

    f.rack->loadRackTree (tree);
    EXPECT_EQ (f.shown(), "2m 0");
    EXPECT_EQ (f.order(), "MIDIFX:31 10");
    EXPECT_EQ (valueOf (f.processor, "fx_oct"), 1.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_oct_onoff"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_harm_pshift1"), 12.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_tp"), -3.0f);

    // A tree without an order gives an empty rack.
    f.rack->loadRackTree (juce::ValueTree ("MidiFxRack"));
    EXPECT_EQ (f.order(), "");
    EXPECT_EQ (f.shown(), "");
}

TEST (EffectsRackPanel, TheStateKeepsTheRackAsLastShownAndTheScaleLabel)
{
    Processor processor;
    processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:20 20 10", nullptr);
    processor.midiFxTree.setProperty ("midifx_scalelabel", "Dorian", nullptr);

    {
        KwMidiFX_RackContentPanel rack (processor);
        EXPECT_EQ (rack.getUnitPanel (3).unitLabel.getText(), "Dorian");
        EXPECT_EQ (describe (rack), "1 0");
        processor.midiFxTree.setProperty ("midifx_scalelabel", "Lydian", nullptr);
        rack.refreshFromState();
        EXPECT_EQ (rack.getUnitPanel (3).unitLabel.getText(), "Lydian");
    }

    EXPECT_EQ (processor.midiFxTree.getProperty ("midifx_order").toString(), "MIDIFX:20 10");
}

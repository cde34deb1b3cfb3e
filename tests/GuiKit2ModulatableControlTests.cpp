/*
 * Exercises the modulatable controls against a real parameter tree. A knob, a number box and a
 * pair of knobs each bind a main parameter "ctl" and, for each slot, a source and a depth
 * companion named by appending "_modsrc" or "_moddep" and the slot number. Changes are driven from
 * both sides: slot menu results, drops, setters and host writes. The tests read back parameter
 * values, slot colours, text suffixes and the "Mod1"/"Mod2" properties the knob holds for its
 * arcs. Further tests pin the source menu items, detent snapping, pixel layouts and when the
 * source menu may open.
 */
#include <gtest/gtest.h>
#include "tests/GuiKitTestSupport.h"
#include "gui/kit/KwModulatableKnob.h"
#include "gui/kit/KwModulatableNumbBox.h"
#include "gui/kit/KwPairOfModKnobs.h"

namespace
{
    // A processor whose parameter tree holds one modulatable control "ctl" with its four
    // companions, and one control "lonely" without any.
    class ModControlProcessor : public GuiKitTest::NullProcessor
    {
    public:
        // The state is built from layout() in the initialiser, so every id that layout() adds
        // exists before any control attaches.
        ModControlProcessor() : state (*this, nullptr, "params", layout()) {}

        // Sources are stepped 0 to 12 with interval 1, giving thirteen whole values, one per
        // source menu item, while depths span -1 to 1.
        static juce::AudioProcessorValueTreeState::ParameterLayout layout()
        {
            juce::AudioProcessorValueTreeState::ParameterLayout l;
            l.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "ctl", 1 }, "Ctl",
                                                                juce::NormalisableRange<float> (0.0f, 1.0f), 0.2f));
            l.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "lonely", 1 }, "Lonely",
                                                                juce::NormalisableRange<float> (0.0f, 1.0f), 0.0f));

            // Companions exist for slots 1 and 2 only.
            for (int slot = 1; slot <= 2; ++slot)
            {
                const juce::String n (slot);
                l.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "ctl_modsrc" + n, 1 }, "Src",
                                                                    juce::NormalisableRange<float> (0.0f, 12.0f, 1.0f), 0.0f));
                l.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "ctl_moddep" + n, 1 }, "Dep",
                                                                    juce::NormalisableRange<float> (-1.0f, 1.0f), 0.0f));
            }

            return l;
        }

        // Reads the raw plain value, not the normalised one, so expectations use the ranges above,
        // e.g. 7.0 for a source.
        float value (const char* id) const { return state.getRawParameterValue (id)->load(); }

        // setValueNotifyingHost takes a 0..1 value, so the plain value is converted first; a
        // source of 4 in 0..12 goes in as 1/3. Notifying the listeners is what lets the bound
        // controls follow.
        void setFromHost (const char* id, float plainValue)
        {
            auto* p = state.getParameter (id);
            p->setValueNotifyingHost (p->convertTo0to1 (plainValue));
        }

        juce::AudioProcessorValueTreeState state;
    };

    // Only the description is filled in, with no source component and a zero position, so slots
    // are judged on the string alone here.
    juce::DragAndDropTarget::SourceDetails drag (const juce::String& description)
    {
        return { description, nullptr, {} };
    }

    // The processor is declared first, so it is built before the knob and destroyed after it,
    // outliving the knob's attachments to its state.
    struct BoundKnob : public ::testing::Test
    {
        BoundKnob()
        {
            knob.setSize (60, 100);
            knob.attach (processor.state, "ctl");
        }

        ModControlProcessor processor;
        KwModulatableKnob knob;
    };
}

// The synchronous notification makes the attachment write the parameter before the expectation
// reads it.
TEST_F (BoundKnob, TurningTheKnobAndTheHostMoveTheSameParameter)
{
    knob.mainKnob.setValue (0.75, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (processor.value ("ctl"), 0.75f);

    processor.setFromHost ("ctl", 0.3f);
    EXPECT_NEAR (knob.mainKnob.getValue(), 0.3, 1e-6);
}

// Menu item ids are one above the stored source: item 8 stores 7 and item 3 stores 2. The depth
// slider's suffix then shows the number within its group ("3" for Macro 3), and the slot and the
// main knob take colours from the chosen source. For the second slot the track colour of the main
// knob changes, and the slot's text gets that colour brightened by 0.35.
TEST_F (BoundKnob, MenuChoiceSetsTheSourceParameterAndColoursTheSlotAndArc)
{
    auto& slot = knob.slots[0];
    slot.applySourceMenuResult (8);   // "Macro 3"

    EXPECT_FLOAT_EQ (processor.value ("ctl_modsrc1"), 7.0f);
    EXPECT_EQ (slot.depthSlider.getTextValueSuffix(), "3");
    EXPECT_EQ (slot.depthSlider.findColour (juce::Slider::textBoxTextColourId).getARGB(), 0xffe74236u);
    EXPECT_EQ (slot.depthSlider.findColour (juce::Slider::textBoxBackgroundColourId).getARGB(), 0xff303030u);
    EXPECT_EQ (knob.mainKnob.findColour (juce::Slider::textBoxHighlightColourId).getARGB(), 0xffe74236u);

    knob.slots[1].applySourceMenuResult (3);   // "Mod Unit 2"
    EXPECT_FLOAT_EQ (processor.value ("ctl_modsrc2"), 2.0f);
    EXPECT_EQ (knob.mainKnob.findColour (juce::Slider::trackColourId).getARGB(), 0xff00885au);
    EXPECT_EQ (knob.slots[1].depthSlider.findColour (juce::Slider::textBoxTextColourId),
               juce::Colour (0xff00885a).brighter (0.35f));

    // Result 0 stands for a dismissed menu and must leave the stored source as it was.
    slot.applySourceMenuResult (0);   // dismissed
    EXPECT_FLOAT_EQ (processor.value ("ctl_modsrc1"), 7.0f);
}

// The test expects Mod1 to follow 3d^2.3 - 2d^3.3 of the depth d; for d = 0.5 that is 3 x 0.2031 -
// 2 x 0.1015, about 0.406. Each slot is given a source before its depth.
TEST_F (BoundKnob, SlotDepthReachesItsParameterAndTheKnobsArcAmount)
{
    knob.slots[0].setSource (1.0);
    knob.slots[0].setDepth (0.5);
    EXPECT_FLOAT_EQ (processor.value ("ctl_moddep1"), 0.5f);
    EXPECT_NEAR ((double) knob.mainKnob.getProperties()["Mod1"], 3.0 * std::pow (0.5, 2.3) - 2.0 * std::pow (0.5, 3.3), 1e-3);

    knob.slots[1].setSource (5.0);
    knob.slots[1].setDepth (-0.5);
    EXPECT_FLOAT_EQ (processor.value ("ctl_moddep2"), -0.5f);
    // A depth of -0.5 must give exactly minus the value for 0.5, so the curve is expected to be
    // odd in d.
    EXPECT_NEAR ((double) knob.mainKnob.getProperties()["Mod2"], -(double) knob.mainKnob.getProperties()["Mod1"], 1e-9);

    // A depth written by the host arrives at the knob's arcs as well.
    processor.setFromHost ("ctl_moddep1", 0.0f);
    EXPECT_EQ ((double) knob.mainKnob.getProperties()["Mod1"], 0.0);
}

// Descriptions must match exactly: "Macro8" passes, while lower case, an inner space or "Mod5"
// fail. A dropped Macro 8 stores source 12, four mod-unit values coming first (Macro n is 4 + n),
// and the depth stays at its default of 0.
TEST_F (BoundKnob, DroppingASourceWritesTheSlotsSourceAndKeepsItsDepth)
{
    auto& slot = knob.slots[1];
    EXPECT_TRUE (slot.isInterestedInDragSource (drag ("Macro8")));
    EXPECT_FALSE (slot.isInterestedInDragSource (drag ("macro8")));
    EXPECT_FALSE (slot.isInterestedInDragSource (drag ("Macro 8")));
    EXPECT_FALSE (slot.isInterestedInDragSource (drag ("Mod5")));

    slot.itemDropped (drag ("Macro8"));
    EXPECT_FLOAT_EQ (processor.value ("ctl_modsrc2"), 12.0f);
    EXPECT_FLOAT_EQ (processor.value ("ctl_moddep2"), 0.0f);

    // A description the slot would refuse, dropped anyway, leaves the source unchanged.
    slot.itemDropped (drag ("Mod 3"));
    EXPECT_FLOAT_EQ (processor.value ("ctl_modsrc2"), 12.0f);

    // Entering with an acceptable drag sets the depth slider's background to the source's colour
    // brightened by 0.3, and leaving restores slotColour.
    knob.slots[0].itemDragEnter (drag ("Mod2"));
    EXPECT_EQ (knob.slots[0].depthSlider.findColour (juce::Slider::backgroundColourId), juce::Colour (0xff00885a).brighter (0.3f));
    knob.slots[0].itemDragExit (drag ("Mod2"));
    EXPECT_EQ (knob.slots[0].depthSlider.findColour (juce::Slider::backgroundColourId), knob.slots[0].slotColour);
}

// The slots follow the knob's enabled state, and a disabled slot refuses every drag tried here.
TEST_F (BoundKnob, ADisabledKnobsSlotsRefuseDrops)
{
    knob.setEnabled (false);
    EXPECT_FALSE (knob.slots[0].isEnabled());
    EXPECT_FALSE (knob.slots[0].isInterestedInDragSource (drag ("Mod1")));
    knob.setEnabled (true);
    EXPECT_TRUE (knob.slots[0].isInterestedInDragSource (drag ("Mod1")));
}

// "Clear" (item 1) stores source 0 and also zeroes the depth, empties the suffix, sets the
// highlight colour to fully transparent 0 and removes the arc amount.
TEST_F (BoundKnob, ClearingTheSourceReturnsTheDepthToZeroAndHidesTheArc)
{
    knob.slots[0].applySourceMenuResult (2);
    knob.slots[0].setDepth (-0.4);
    knob.slots[0].applySourceMenuResult (1);   // "Clear"

    EXPECT_FLOAT_EQ (processor.value ("ctl_modsrc1"), 0.0f);
    EXPECT_FLOAT_EQ (processor.value ("ctl_moddep1"), 0.0f);
    EXPECT_EQ (knob.slots[0].depthSlider.getTextValueSuffix(), "");
    EXPECT_EQ (knob.mainKnob.findColour (juce::Slider::textBoxHighlightColourId).getARGB(), 0u);
    EXPECT_EQ ((double) knob.mainKnob.getProperties()["Mod1"], 0.0);
}

// Host writes reach the slot through its attachments: source 4 (Mod Unit 4) sets the track colour
// and shows "4", and the depth written after it is kept.
TEST_F (BoundKnob, StateFromTheHostShowsItsSourceAndKeepsItsDepth)
{
    processor.setFromHost ("ctl_modsrc1", 4.0f);
    processor.setFromHost ("ctl_moddep1", -0.3f);

    EXPECT_EQ (knob.slots[0].depthSlider.findColour (juce::Slider::trackColourId).getARGB(), 0xffb20c87u);
    EXPECT_NEAR (knob.slots[0].getDepth(), -0.3, 1e-6);
    EXPECT_EQ (knob.slots[0].depthSlider.getTextValueSuffix(), "4");
}

// Index 1 is ignored while slot 1 has no source. setPartValues writes all five values at once, and
// slot 2's depth of 0.6 is stored even though its source is 0.
TEST_F (BoundKnob, PartValuesAndResetReachAllFiveParameters)
{
    knob.setPartValue (1, 0.7f);   // slot without a source: ignored
    EXPECT_FLOAT_EQ (processor.value ("ctl_moddep1"), 0.0f);

    ModKnobValues v;
    v.mainValue = 0.9; v.slot0Source = 3; v.slot0Depth = 0.25; v.slot1Source = 0; v.slot1Depth = 0.6;
    knob.setPartValues (v);
    EXPECT_FLOAT_EQ (processor.value ("ctl"), 0.9f);
    EXPECT_FLOAT_EQ (processor.value ("ctl_modsrc1"), 3.0f);
    EXPECT_FLOAT_EQ (processor.value ("ctl_moddep1"), 0.25f);
    // The depth goes in after the refresh, so an empty slot's recorded depth survives.
    EXPECT_FLOAT_EQ (processor.value ("ctl_moddep2"), 0.6f);

    ModKnobValues read;
    knob.getPartValues (read);
    EXPECT_DOUBLE_EQ (read.slot0Source, 3.0);
    EXPECT_NEAR (read.slot1Depth, 0.6, 1e-6);

    // Resetting sets the main value and zeroes both sources and both depths.
    knob.resetValueAndModulation (0.5);
    EXPECT_FLOAT_EQ (processor.value ("ctl"), 0.5f);

    for (auto id : { "ctl_modsrc1", "ctl_moddep1", "ctl_modsrc2", "ctl_moddep2" })
        EXPECT_FLOAT_EQ (processor.value (id), 0.0f) << id;
}

// "lonely" has no companions and "nothing" has no parameter at all. After the last attach the knob
// holds no attachment, and the pair bound to "lonely" gets no source attachment, yet still keeps a
// source that is set locally.
TEST (GuiKit2ModulatableControls, IdsWithoutParametersStayUnbound)
{
    ModControlProcessor processor;
    KwModulatableKnob knob;
    knob.attach (processor.state, "lonely");
    knob.attach (processor.state, "nothing");
    KwPairOfModKnobs pair (true);
    pair.attach (processor.state, "lonely");

    EXPECT_EQ (knob.knobAttachment, nullptr);
    EXPECT_EQ (pair.slots[0].sourceAttachment, nullptr);
    pair.slots[0].setSource (2.0);
    EXPECT_DOUBLE_EQ (pair.slots[0].getSource(), 2.0);
}

// The count argument limits binding: a one-slot box binds only its first slot. On the box, part
// index 2 writes moddep2, 4 writes modsrc2 and 0 writes the main value, and the depth goes in with
// no source set, unlike the knob's index 1 above.
TEST (GuiKit2ModulatableControls, NumbBoxBindsItsSlotsByCountAndSetsDepthsWithoutSource)
{
    ModControlProcessor processor;
    KwModulatableNumbBox one ("Gate", false, 1);
    one.attach (processor.state, "ctl");
    EXPECT_NE (one.slots[0].sourceAttachment, nullptr);
    EXPECT_EQ (one.slots[1].sourceAttachment, nullptr);

    KwModulatableNumbBox two ("Gate", false, 2);
    two.attach (processor.state, "ctl");
    two.setPartValue (2, 0.4f);
    EXPECT_FLOAT_EQ (processor.value ("ctl_moddep2"), 0.4f);
    two.setPartValue (4, 9.0f);
    EXPECT_FLOAT_EQ (processor.value ("ctl_modsrc2"), 9.0f);
    two.setPartValue (0, 0.6f);
    EXPECT_FLOAT_EQ (processor.value ("ctl"), 0.6f);

    // The slots of a box notify no knob: its properties stay untouched.
    EXPECT_FALSE (two.box.getProperties().contains ("Mod2"));
}

TEST (GuiKit2ModulatableControls, PairBindsBothCompanionsOfAParameterEditedElsewhere)
{
    ModControlProcessor processor;
    KwPairOfModKnobs pair (false);
    pair.attach (processor.state, "ctl");
    pair.slots[0].itemDropped (drag ("Mod4"));
    pair.slots[1].itemDropped (drag ("Macro1"));
    pair.slots[1].setDepth (-1.0);

    EXPECT_FLOAT_EQ (processor.value ("ctl_modsrc1"), 4.0f);
    EXPECT_FLOAT_EQ (processor.value ("ctl_modsrc2"), 5.0f);
    EXPECT_FLOAT_EQ (processor.value ("ctl_moddep2"), -1.0f);
}

// Ids run 1 to 13 in order, all enabled and unticked, so an id minus one gives the stored source.
TEST (GuiKit2ModulatableControls, SourceMenuListsTheThirteenChoices)
{
    const auto menu = FxModKnob::buildSourceMenu();
    juce::StringArray texts;
    juce::PopupMenu::MenuItemIterator it (menu);

    while (it.next())
    {
        EXPECT_EQ (it.getItem().itemID, texts.size() + 1);
        EXPECT_TRUE (it.getItem().isEnabled);
        EXPECT_FALSE (it.getItem().isTicked);
        texts.add (it.getItem().text);
    }

    EXPECT_EQ (texts.joinIntoString (","),
               "Clear,Mod Unit 1,Mod Unit 2,Mod Unit 3,Mod Unit 4,Macro 1,Macro 2,Macro 3,Macro 4,Macro 5,Macro 6,Macro 7,Macro 8");
}

// Only a knob named exactly "Shuffle" snaps to 0.5, within about 0.01: 0.495 and 0.5099 snap,
// while 0.49 and 0.51 stay. The depth slider snaps 0.5003 and 0.496 to 0.5 and leaves 0.505, 0 and
// -0.5 alone.
TEST (GuiKit2ModulatableControls, DetentsOfTheMainKnobAndTheDepthKnob)
{
    FxKnob knob;
    knob.setName ("Shuffle");
    const struct { double attempted, expected; } knobCases[] =
    {
        { 0.495, 0.5 }, { 0.5099, 0.5 }, { 0.49, 0.49 }, { 0.51, 0.51 }, { 0.2, 0.2 },
    };

    for (auto c : knobCases)
        EXPECT_DOUBLE_EQ (knob.snapValue (c.attempted, juce::Slider::absoluteDrag), c.expected) << c.attempted;

    knob.setName ("shuffle");
    EXPECT_DOUBLE_EQ (knob.snapValue (0.495, juce::Slider::absoluteDrag), 0.495);

    FxModKnob slot;
    const struct { double attempted, expected; } slotCases[] =
    {
        { 0.5003, 0.5 }, { 0.496, 0.5 }, { 0.505, 0.505 }, { 0.0, 0.0 }, { -0.5, -0.5 },
    };

    for (auto c : slotCases)
        EXPECT_DOUBLE_EQ (slot.depthSlider.snapValue (c.attempted, juce::Slider::absoluteDrag), c.expected) << c.attempted;
}

// At 60 by 100 the main knob takes the top 67 pixels, and two 23-pixel slots sit at y 72, x 3 and
// 34. A two-slot box leaves 62 of its 100 pixels to the text box and uses 16 by 18 slots. A
// one-slot box widens the text box to 76, with one 18 by 18 slot at x 80.
TEST (GuiKit2ModulatableControls, SlotLayoutsInPixels)
{
    KwModulatableKnob knob;
    knob.setSize (60, 100);
    EXPECT_EQ (knob.mainKnob.getBounds(), juce::Rectangle<int> (0, 0, 60, 67));
    EXPECT_EQ (knob.slots[0].getBounds(), juce::Rectangle<int> (3, 72, 23, 23));
    EXPECT_EQ (knob.slots[1].getBounds(), juce::Rectangle<int> (34, 72, 23, 23));

    KwModulatableNumbBox two ("Gate", false, 2), one ("Gate", false, 1);
    two.setSize (100, 20);
    one.setSize (100, 20);
    EXPECT_EQ (two.box.getBounds(), juce::Rectangle<int> (0, 0, 62, 20));
    EXPECT_EQ (two.slots[0].getBounds(), juce::Rectangle<int> (64, 1, 16, 18));
    EXPECT_EQ (two.slots[1].getBounds(), juce::Rectangle<int> (81, 1, 16, 18));
    EXPECT_EQ (one.box.getBounds(), juce::Rectangle<int> (0, 0, 76, 20));
    EXPECT_EQ (one.slots[0].getBounds(), juce::Rectangle<int> (80, 1, 18, 18));

    KwPairOfModKnobs side (true), stacked (false);
    side.setSize (40, 20);
    stacked.setSize (20, 40);
    EXPECT_EQ (side.slots[1].getBounds(), juce::Rectangle<int> (21, 1, 18, 18));
    EXPECT_EQ (stacked.slots[1].getBounds(), juce::Rectangle<int> (1, 21, 18, 18));

    // Widgets too small for slots hide them instead of sizing them negative or looping.
    KwModulatableKnob tiny;
    // slotPlacement is set before setSize so that the resize uses it. Both placements must leave
    // empty slot bounds at these sizes.
    tiny.slotPlacement = 1;
    tiny.setSize (2, 3);
    EXPECT_TRUE (tiny.slots[0].getBounds().isEmpty());
    tiny.slotPlacement = 0;
    tiny.setSize (1, 200);
    EXPECT_TRUE (tiny.slots[1].getBounds().isEmpty());
}

// The main knob starts with fxKnobFlatFace, and setKnobLookAndFeel and setKnobName both act on
// mainKnob.
TEST (GuiKit2ModulatableControls, KnobLookAndFeelSetterOnlyActsOnAChange)
{
    KwModulatableKnob knob;
    EXPECT_EQ (&knob.mainKnob.getLookAndFeel(), &knob.fxKnobFlatFace.get());
    knob.setKnobLookAndFeel (&knob.fxKnob4Face.get());
    EXPECT_EQ (&knob.mainKnob.getLookAndFeel(), &knob.fxKnob4Face.get());
    knob.setKnobName ("Shuffle");
    EXPECT_EQ (knob.mainKnob.getName(), "Shuffle");
}

// sourceMenuParent gives null for a slot with no parent, the editor once the slot sits inside it,
// and null again while the editor is disabled.
TEST (GuiKit2ModulatableControls, SourceMenuOpensOnlyInsideAnEnabledEditor)
{
    FxModKnob loose;
    EXPECT_EQ (loose.sourceMenuParent(), nullptr);

    GuiKitTest::EditorFixture fixture;
    auto* slot = new FxModKnob();
    slot->setBounds (10, 10, 20, 20);
    fixture.editor.addAndMakeVisible (slot);
    EXPECT_EQ (slot->sourceMenuParent(), &fixture.editor);

    fixture.editor.setEnabled (false);
    EXPECT_EQ (slot->sourceMenuParent(), nullptr);
}

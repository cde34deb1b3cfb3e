// The note-chance unit: its value texts, the twelve target keys bound to their
// parameters, initialisation, a loaded tree's keys and modulation, and power.
#include "EffectsRackFixture.h"

#include "gui/midifx/KwMidiFX_TrigChance.h"
#include "gui/midifx/MidiFxValueTexts.h"

#include <gtest/gtest.h>

using namespace EffectsRackTest;

namespace
{
// Slot 5 must hold the note-chance unit; otherwise the reference dynamic_cast throws
// std::bad_cast.
KwMidiFX_TrigChance& chanceOf (RackFixture& f) { return dynamic_cast<KwMidiFX_TrigChance&> (f.rack->getUnitPanel (5)); }
} // namespace

TEST (EffectsNoteChanceUnit, ValueTextsOfTheChanceAndThePitchRange)
{
    RackFixture f;
    auto& unit = chanceOf (f);

    // Each case holds a reference to the slider it checks. Setting the parameter is then read back
    // through the box's binding, not through a formatter call.
    struct Case { const char* id; float value; juce::Slider& box; const char* text; };
    // Chance shows a truncated percent, so 0.999 reads 99%. The range boxes show the value times
    // 127, truncated, so 0.5 gives 63. rangeBoxes[0] follows the high end and rangeBoxes[1] the
    // low end.
    const Case cases[] = { { "fx_chance_ch", 1.0f, unit.chanceBox.box, "100%" },
                           { "fx_chance_ch", 0.999f, unit.chanceBox.box, "99%" },
                           { "fx_chance_ch", 0.0f, unit.chanceBox.box, "0%" },
                           { "fx_chance_tarhi", 1.0f, unit.rangeBoxes[0].box, "127" },
                           { "fx_chance_tarhi", 0.5f, unit.rangeBoxes[0].box, "63" },
                           { "fx_chance_tarlo", 0.0f, unit.rangeBoxes[1].box, "0" } };
    for (const auto& c : cases)
    {
        f.processor.setParameterValue (c.id, c.value);
        EXPECT_EQ (c.box.getTextFromValue (c.box.getValue()), c.text) << c.id << " " << c.value;
    }
}

TEST (EffectsNoteChanceUnit, KeysAreTheTargetFlagsOfTheirPitchClasses)
{
    RackFixture f;
    auto& keys = chanceOf (f).targetKeySelector;

    struct Case { int pitchClass; const char* id; bool white; };
    // Pitch classes count from 0 and key ids from 1, so class 1 is tarkey2 and class 11 is
    // tarkey12. Class 1 is a black key; classes 0 and 11 are white.
    for (auto c : { Case { 1, "fx_chance_tarkey2", false }, Case { 11, "fx_chance_tarkey12", true }, Case { 0, "fx_chance_tarkey1", true } })
    {
        const float before = valueOf (f.processor, c.id);
        // The click's parameter change is awaited by running the message loop until the value
        // differs, with a limit of 5000, rather than read at once.
        keys.keyOf (c.pitchClass).triggerClick();
        ASSERT_TRUE (runMessageLoopUntil ([&] { return valueOf (f.processor, c.id) != before; }, 5000)) << c.id;
        EXPECT_EQ (keys.keyOf (c.pitchClass).isWhiteKey, c.white);
        // Setting the value back from the processor must move the key's toggle too: on only when
        // the value is above one half.
        f.processor.setParameterValue (c.id, before);   // the host moves the key back
        EXPECT_EQ (keys.keyOf (c.pitchClass).getToggleState(), before > 0.5f);
    }

    // A selector too narrow for a key leaves the keys where they were.
    keys.setBounds (0, 0, 120, 40);
    const auto bounds = keys.keyOf (4).getBounds();
    EXPECT_FALSE (bounds.isEmpty());
    // At 9 wide no key fits, so the layout is skipped and key 4 keeps its bounds from the 120-wide
    // pass.
    keys.setBounds (0, 0, 9, 40);
    EXPECT_EQ (keys.keyOf (4).getBounds(), bounds);
}

TEST (EffectsNoteChanceUnit, InitialiseLoadAndPower)
{
    RackFixture f;
    auto& unit = chanceOf (f);

    juce::ValueTree tree ("MidiFX_Chance");
    tree.setProperty ("fx_chance_ch", 0.25, nullptr);
    tree.setProperty ("fx_chance_tarlo_moddep2", 0.5, nullptr);   // stored before its source
    tree.setProperty ("fx_chance_tarlo_modsrc2", 4, nullptr);
    tree.setProperty ("fx_chance_tarkey3", 0.5, nullptr);         // exactly one half is off
    tree.setProperty ("fx_chance_tarkey4", 0.51, nullptr);
    tree.setProperty ("fx_chance_tarkey5", "words", nullptr);     // no number reads as 0
    // Keys 3 to 5 start opposite to what the tree should make of them, so each expectation below
    // shows that the load wrote that key. Key 6 is absent from the tree.
    f.processor.setParameterValue ("fx_chance_tarkey3", 1.0f);
    f.processor.setParameterValue ("fx_chance_tarkey4", 0.0f);
    f.processor.setParameterValue ("fx_chance_tarkey5", 1.0f);
    f.processor.setParameterValue ("fx_chance_tarkey6", 0.0f);
    unit.loadUnitState (tree);

    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_chance_ch"), 0.25f);
    EXPECT_EQ (valueOf (f.processor, "fx_chance_tarlo_modsrc2"), 4.0f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_chance_tarlo_moddep2"), 0.5f);
    // A key turns on only when strictly above 0.5: 0.5 gives 0, 0.51 gives 1, and text gives 0.
    EXPECT_EQ (valueOf (f.processor, "fx_chance_tarkey3"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_chance_tarkey4"), 1.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_chance_tarkey5"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_chance_tarkey6"), 0.0f);   // not in the tree: unchanged

    // The preset tree round-trips what was loaded.
    const auto preset = unit.createPresetTree ("p");
    ASSERT_NE (preset, nullptr);
    EXPECT_EQ (preset->getIntAttribute ("fx_chance_tarlo_modsrc2"), 4);

    f.processor.setParameterValue ("fx_chance_onoff", 0.0f);
    EXPECT_FALSE (unit.chanceBox.isEnabled());
    EXPECT_FALSE (unit.rangeBoxes[1].isEnabled());
    EXPECT_FALSE (unit.targetKeySelector.isEnabled());
    // Power off fades the disabled key selector to about 0.35 alpha, while the chance label stays
    // enabled.
    EXPECT_NEAR (unit.targetKeySelector.getAlpha(), 0.35f, 0.01f);
    EXPECT_TRUE (unit.chanceLabel.isEnabled());

    // Initialising restores full chance and the full 0 to 1 target range. It also clears the
    // loaded modulation slot and turns all twelve keys on.
    unit.initialiseUnit();
    EXPECT_TRUE (unit.targetKeySelector.isEnabled());
    EXPECT_EQ (valueOf (f.processor, "fx_chance_onoff"), 1.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_chance_ch"), 1.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_chance_tarhi"), 1.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_chance_tarlo"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_chance_tarlo_modsrc2"), 0.0f);
    for (int key = 1; key <= 12; ++key)
        EXPECT_EQ (valueOf (f.processor, "fx_chance_tarkey" + juce::String (key)), 1.0f) << key;
    EXPECT_EQ (unit.chanceBox.box.getTextFromValue (unit.chanceBox.box.getValue()), "100%");
}

TEST (EffectsNoteChanceUnit, LayoutAndBackdrop)
{
    RackFixture f;
    auto& unit = chanceOf (f);
    // Layout is checked only by order and limits: the high box sits above the low one, and the
    // selector is at least 15 wide and ends within the unit's 160 height.
    unit.setBounds (0, 0, 140, 160);
    EXPECT_FALSE (unit.unitBackdrop.isEmpty());
    EXPECT_LT (unit.rangeBoxes[0].getY(), unit.rangeBoxes[1].getY());
    EXPECT_GE (unit.targetKeySelector.getWidth(), 15);
    EXPECT_LE (unit.targetKeySelector.getBottom(), 160);

    unit.minimiseButton.setToggleState (true, juce::sendNotification);
    unit.setBounds (0, 0, 28, 160);
    EXPECT_TRUE (unit.unitBackdrop.isEmpty());
}

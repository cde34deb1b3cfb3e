// The harmonizer unit: the six voice rows' texts, layout, initialisation, a
// loaded tree with modulation, and power at binding time.
#include "EffectsRackFixture.h"

#include "gui/midifx/KwMidiFX_Harmonizer.h"

#include <gtest/gtest.h>

using namespace EffectsRackTest;

namespace
{
// Slot 2 must hold the harmonizer. The reference dynamic_cast throws std::bad_cast for any other
// panel, so a wrong slot fails the test instead of misreading memory.
KwMidiFX_Harmonizer& harmonizerOf (RackFixture& f) { return dynamic_cast<KwMidiFX_Harmonizer&> (f.rack->getUnitPanel (2)); }
// Asks the box's inner slider what text it would show for v, without setting the slider to v.
juce::String textOf (KwModulatableNumbBox& b, double v) { return b.box.getTextFromValue (v); }
} // namespace

TEST (EffectsHarmonizerUnit, RowTextsAndLayout)
{
    RackFixture f;
    auto& unit = harmonizerOf (f);
    auto& row = unit.voiceRows[3];
    EXPECT_EQ (row.numberLabel.getText(), "4:");

    struct Case { double value; const char* pitch; const char* ratio; };
    // Both boxes format the same raw value. The pitch box drops the fraction toward zero, so -12.6
    // reads -12st and 0.755 reads +0st. A positive value keeps its plus even when it truncates to
    // 0, while a negative one that truncates to 0 loses its minus (-0.4 reads 0st). The ratio box
    // shows the value times 100 as a whole percent, so 0.755 gives 75%.
    for (auto c : { Case { 7.0, "+7st", "700%" }, Case { -12.6, "-12st", "-1260%" }, Case { 0.4, "+0st", "40%" },
                    Case { -0.4, "0st", "-40%" }, Case { 1.0, "+1st", "100%" }, Case { 0.755, "+0st", "75%" } })
    {
        EXPECT_EQ (textOf (row.pitchBox, c.value), c.pitch) << c.value;
        EXPECT_EQ (textOf (row.ratioBox, c.value), c.ratio) << c.value;
    }

    unit.setBounds (0, 0, 220, 160);
    // Content (20, 0, 200, 160): d = 5, gap = 4, rowH = 20, y0 = trunc(0.5 x 20) = 10.
    EXPECT_EQ (unit.voiceRows[0].getBounds(), juce::Rectangle<int> (25, 10, 190, 20));
    // Rows step by rowH + gap = 24, so the sixth row sits at 10 + 5 × 24 = 130.
    EXPECT_EQ (unit.voiceRows[5].getBounds(), juce::Rectangle<int> (25, 130, 190, 20));
    // Row 190 wide: nw = 13, R = 177, h = 88, p = 89, lw = 13.
    EXPECT_EQ (row.numberLabel.getBounds(), juce::Rectangle<int> (2, 0, 11, 20));
    EXPECT_EQ (row.sectionLabels[0].getBounds(), juce::Rectangle<int> (14, 0, 13, 20));
    // Each box starts where its section label ends: 14 + 13 = 27 and 103 + 13 = 116.
    EXPECT_EQ (row.pitchBox.getBounds(), juce::Rectangle<int> (27, 0, 74, 20));
    EXPECT_EQ (row.sectionLabels[1].getBounds(), juce::Rectangle<int> (103, 0, 13, 20));
    EXPECT_EQ (row.ratioBox.getBounds(), juce::Rectangle<int> (116, 0, 73, 20));
    EXPECT_FALSE (unit.unitBackdrop.isEmpty());

    // sendNotification makes the button notify its listeners as a click would, so the unit is
    // minimised before the narrow resize.
    unit.minimiseButton.setToggleState (true, juce::sendNotification);
    unit.setBounds (0, 0, 28, 160);
    EXPECT_TRUE (unit.unitBackdrop.isEmpty());
    // Once minimised, the unit leaves the rows where the last full layout put them.
    EXPECT_EQ (unit.voiceRows[0].getBounds(), juce::Rectangle<int> (25, 10, 190, 20));
}

TEST (EffectsHarmonizerUnit, InitialiseLoadAndPower)
{
    RackFixture f;
    auto& unit = harmonizerOf (f);

    // Voice 1 is set outside the tree, to show that loading touches only the properties the tree
    // holds.
    f.processor.setParameterValue ("fx_harm_pshift1", 5.0f);
    juce::ValueTree tree ("MidiFX_Harmonizer");
    tree.setProperty ("fx_harm_pshift3", 7, nullptr);
    tree.setProperty ("fx_harm_vel3_moddep1", 0.5, nullptr);   // stored after its value, before its source
    tree.setProperty ("fx_harm_vel3_modsrc1", 11, nullptr);
    unit.loadUnitState (tree);

    EXPECT_EQ (valueOf (f.processor, "fx_harm_pshift3"), 7.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_harm_vel3_modsrc1"), 11.0f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_harm_vel3_moddep1"), 0.5f);
    EXPECT_EQ (valueOf (f.processor, "fx_harm_pshift1"), 5.0f);   // only voice 3 changed

    const auto preset = unit.createPresetTree ("p");
    ASSERT_NE (preset, nullptr);
    EXPECT_EQ (preset->getIntAttribute ("fx_harm_vel3_modsrc1"), 11);

    // Switching power off through the processor disables the rows at once, with no message loop
    // run in between.
    f.processor.setParameterValue ("fx_harm_onoff", 0.0f);
    for (auto& row : unit.voiceRows)
        EXPECT_FALSE (row.isEnabled());

    // Initialising powers the unit on, resets every voice to no shift and full velocity, and
    // clears the modulation slot loaded above.
    unit.initialiseUnit();
    EXPECT_EQ (valueOf (f.processor, "fx_harm_onoff"), 1.0f);
    for (int n = 1; n <= 6; ++n)
    {
        const auto voice = juce::String (n);
        EXPECT_EQ (valueOf (f.processor, "fx_harm_pshift" + voice), 0.0f) << n;
        EXPECT_EQ (valueOf (f.processor, "fx_harm_vel" + voice), 1.0f) << n;
        EXPECT_TRUE (unit.voiceRows[n - 1].isEnabled());
    }
    EXPECT_EQ (valueOf (f.processor, "fx_harm_vel3_modsrc1"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_harm_vel3_moddep1"), 0.0f);
}

TEST (EffectsHarmonizerUnit, BoundWhilePoweredOffStaysDisabled)
{
    // A bare processor and rack replace RackFixture here, so power is already off when the rack
    // and its units are built. The rows must start disabled, not only become disabled on a later
    // change.
    Kwvarnolt2_freeAudioProcessor processor;
    processor.setParameterValue ("fx_harm_onoff", 0.0f);
    KwMidiFX_RackContentPanel rack (processor);
    auto& unit = dynamic_cast<KwMidiFX_Harmonizer&> (rack.getUnitPanel (2));
    for (auto& row : unit.voiceRows)
        EXPECT_FALSE (row.isEnabled());
}

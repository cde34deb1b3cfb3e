// The MIDI controller unit: the texts its knobs and sliders show (its own
// formats, not the CC unit's), initialisation, loading a tree, power, layout.
#include "EffectsRackFixture.h"

#include "gui/midifx/KwMidiFX_MidiCtrl.h"
#include "gui/midifx/MidiFxValueTexts.h"

#include <gtest/gtest.h>

using namespace EffectsRackTest;

namespace
{
// Slot 7 must hold the controller unit; otherwise the reference dynamic_cast throws std::bad_cast.
KwMidiFX_MidiCtrl& controllerOf (RackFixture& f) { return dynamic_cast<KwMidiFX_MidiCtrl&> (f.rack->getUnitPanel (7)); }
} // namespace

TEST (EffectsMidiControllerUnit, ValueTextsFollowTheControllerUnitsOwnFormats)
{
    using namespace MidiFxValueTexts;
    struct Case { juce::String shown, expected; };
    // Each case calls a formatter directly. RNG and Min show shares: 0.5 becomes 50%, and 0.5 ×
    // 127 = 63.5 truncates to 63. A controller value of -1.0 reads 0, since the shown values stay
    // within 0 to 127. For pitch bend, value and range multiply, so 0.5 × 1.0 and 1.0 × 0.5 both
    // read +4096, and zero shows no sign.
    const Case cases[] = {
        { controllerRange (0.5), "RNG 50%" }, { controllerRange (1.0), "RNG 100%" },
        { controllerMinimum (0.5), "Min  63" }, { controllerMinimum (1.0), "Min  127" },
        { controllerValue (1.0, 1.0, 0.0), "127" }, { controllerValue (1.0, 1.0, 1.0), "127" },   // m = 128 still reads 127
        { controllerValue (0.5, 1.0, 0.0), "63" }, { controllerValue (-1.0, 1.0, 0.0), "0" },
        { controllerValue (0.0, 0.5, 0.5), "64" },
        { pitchBendValue (0.5, 1.0), "+4096" }, { pitchBendValue (-0.5, 1.0), "-4096" },
        { pitchBendValue (0.0, 1.0), "0" }, { pitchBendValue (1.0, 0.5), "+4096" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.shown, c.expected);

    // The knobs read their column's range and minimum.
    RackFixture f;
    auto& unit = controllerOf (f);
    // The mod-wheel knob gets full value but half range, so it reads 63 rather than 127. The range
    // reaches the knob through the processor only.
    f.processor.setParameterValue ("fx_midictrl_mw", 1.0f);
    f.processor.setParameterValue ("fx_midictrl_mwmax", 0.5f);
    f.processor.setParameterValue ("fx_midictrl_pb", -0.5f);
    auto& mw = unit.modWheelUnit.valueKnob.mainKnob;
    auto& pb = unit.pitchBendUnit.valueKnob.mainKnob;
    EXPECT_EQ (mw.getTextFromValue (mw.getValue()), "63");
    EXPECT_EQ (pb.getTextFromValue (pb.getValue()), "-4096");
    EXPECT_EQ (unit.modWheelUnit.rangeSlider.getTextFromValue (0.5), "RNG 50%");
    // The pitch-bend column hides its minimum slider, while the aftertouch column shows one.
    EXPECT_FALSE (unit.pitchBendUnit.minSlider.isVisible());
    EXPECT_TRUE (unit.aftertouchUnit.minSlider.isVisible());
}

TEST (EffectsMidiControllerUnit, InitialiseLoadAndPower)
{
    RackFixture f;
    auto& unit = controllerOf (f);

    juce::ValueTree tree ("MidiFX_MidiCtrl");
    tree.setProperty ("fx_midictrl_at", 0.75, nullptr);
    tree.setProperty ("fx_midictrl_at_moddep1", 0.5, nullptr);
    // The source is stored after its depth and both still load, so loading must not depend on
    // property order.
    tree.setProperty ("fx_midictrl_at_modsrc1", 9, nullptr);
    tree.setProperty ("fx_midictrl_atmin", 0.25, nullptr);
    tree.setProperty ("fx_midictrl_pbmax", 0.5, nullptr);
    // Set only in the processor, this value checks that a property missing from the tree is left
    // alone.
    f.processor.setParameterValue ("fx_midictrl_mwmax", 0.3f);
    unit.loadUnitState (tree);

    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_midictrl_at"), 0.75f);
    EXPECT_EQ (valueOf (f.processor, "fx_midictrl_at_modsrc1"), 9.0f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_midictrl_at_moddep1"), 0.5f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_midictrl_atmin"), 0.25f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_midictrl_pbmax"), 0.5f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_midictrl_mwmax"), 0.3f);   // not in the tree: unchanged

    const auto preset = unit.createPresetTree ("p");
    ASSERT_NE (preset, nullptr);
    EXPECT_EQ (preset->getIntAttribute ("fx_midictrl_at_modsrc1"), 9);

    // Power off disables the pitch-bend column as a whole and the aftertouch minimum slider, with
    // no message loop in between.
    f.processor.setParameterValue ("fx_midictrl_onoff", 0.0f);
    EXPECT_FALSE (unit.pitchBendUnit.isEnabled());
    EXPECT_FALSE (unit.aftertouchUnit.minSlider.isEnabled());

    // Initialising re-enables the controls and powers the unit on. It zeros the aftertouch value,
    // its modulation slot and the checked minimums, and sets every checked range to full.
    unit.initialiseUnit();
    EXPECT_TRUE (unit.modWheelUnit.valueKnob.isEnabled());
    EXPECT_EQ (valueOf (f.processor, "fx_midictrl_onoff"), 1.0f);
    for (const char* id : { "fx_midictrl_at", "fx_midictrl_at_modsrc1", "fx_midictrl_at_moddep1", "fx_midictrl_atmin", "fx_midictrl_mwmin" })
        EXPECT_EQ (valueOf (f.processor, id), 0.0f) << id;
    for (const char* id : { "fx_midictrl_mwmax", "fx_midictrl_pbmax", "fx_midictrl_atmax" })
        EXPECT_EQ (valueOf (f.processor, id), 1.0f) << id;
}

TEST (EffectsMidiControllerUnit, ThreeColumnsAndTheirBackdrop)
{
    RackFixture f;
    auto& unit = controllerOf (f);
    unit.setBounds (0, 0, 200, 160);

    // Content (20, 0, 180, 160): i = 13, uh = 134, g = 10, uw = 47, first x = 20 + trunc(19 / 2).
    EXPECT_EQ (unit.modWheelUnit.getBounds(), juce::Rectangle<int> (29, 13, 47, 134));
    // Columns step by uw + g = 57, giving x 29, 86 and 143; the last column ends at 190.
    EXPECT_EQ (unit.pitchBendUnit.getBounds(), juce::Rectangle<int> (86, 13, 47, 134));
    EXPECT_EQ (unit.aftertouchUnit.getBounds(), juce::Rectangle<int> (143, 13, 47, 134));
    // Inside a column of 134: kh = 81, a = 53, g = 5, t = 2, a2 = 51, sh = 25.
    EXPECT_EQ (unit.modWheelUnit.valueKnob.getBounds(), juce::Rectangle<int> (0, 0, 47, 81));
    // Both sliders are inset one pixel on each side of the 47-wide column, hence x 1 and width 45.
    EXPECT_EQ (unit.modWheelUnit.rangeSlider.getBounds(), juce::Rectangle<int> (1, 89, 45, 18));
    EXPECT_EQ (unit.modWheelUnit.minSlider.getBounds(), juce::Rectangle<int> (1, 114, 45, 19));
    EXPECT_FALSE (unit.unitBackdrop.isEmpty());

    // Minimised and narrowed to 28, the unit empties its backdrop.
    unit.minimiseButton.setToggleState (true, juce::sendNotification);
    unit.setBounds (0, 0, 28, 160);
    EXPECT_TRUE (unit.unitBackdrop.isEmpty());
}

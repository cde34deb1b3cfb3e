// The transpose unit: its knob and two-octave keyboard kept in step both ways,
// the value label, the MIDI-map range label, power and initialisation, bound to a
// real processor's parameters; and, through the VST 2 entry, a key chosen on the
// keyboard transposing the notes played.
#include "EditorTestFixture.h"
#include "EffectsRackFixture.h"
#include "HostRun.h"
#include "MessageLoop.h"

#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/MidiNoteName.h"
#include "gui/midifx/KwMidiFX_Transp.h"

#include <gtest/gtest.h>

using namespace EffectsRackTest;

namespace
{
KwMidiFX_Transp& transposeOf (KwMidiFX_RackContentPanel& rack) { return dynamic_cast<KwMidiFX_Transp&> (rack.getUnitPanel (1)); }
} // namespace

TEST (EffectsTransposeUnit, KnobAndKeyboardStayInStepBothWays)
{
    RackFixture f;
    auto& unit = transposeOf (*f.rack);
    auto& keys = unit.keySelector;

    f.processor.setParameterValue ("fx_tp", -5.0f);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return keys.selectedKey() == 7; }, 5000));
    EXPECT_EQ (KwLabelText::signedFloorWithSuffix (unit.transposeValueLabel.getText(), " st"), "-5 st");

    // A click on the top C sets the knob, its label and the parameter.
    keys.keyOf (24).triggerClick();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return valueOf (f.processor, "fx_tp") == 12.0f; }, 5000));
    EXPECT_EQ (KwLabelText::signedFloorWithSuffix (unit.transposeValueLabel.getText(), " st"), "+12 st");
    EXPECT_EQ (keys.selectedKey(), 24);
    EXPECT_FALSE (keys.keyOf (7).getToggleState());   // one key at a time

    keys.keyOf (19).triggerClick();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return valueOf (f.processor, "fx_tp") == 7.0f; }, 5000));

    // Key numbers from outside are held to the keyboard.
    struct Case { int asked, selected; bool white; };
    for (auto c : { Case { 12, 12, true }, Case { 13, 13, false }, Case { 99, 24, true }, Case { -40, 0, true } })
    {
        keys.selectKey (c.asked);
        ASSERT_TRUE (runMessageLoopUntil ([&] { return keys.selectedKey() == c.selected; }, 5000)) << c.asked;
        EXPECT_EQ (keys.keyOf (c.selected).isWhiteKey, c.white);
        EXPECT_EQ (valueOf (f.processor, "fx_tp"), (float) (c.selected - 12));
    }
}

TEST (EffectsTransposeUnit, KeyboardLayout)
{
    RackFixture f;
    auto& keys = transposeOf (*f.rack).keySelector;
    keys.setBounds (0, 0, 200, 40);

    // b = trunc(0.06 x 198) = 11, x0 = trunc((198 - 165 - 14) x 0.5) = 9.
    EXPECT_EQ (keys.keyOf (0).getBounds(), juce::Rectangle<int> (10, 1, 11, 38));
    EXPECT_EQ (keys.keyOf (2).getBounds(), juce::Rectangle<int> (22, 1, 11, 38));
    // Black keys: bw = 11 - 2 x 1 = 9, bh = 38 - 12 = 26, astride the white key's right edge.
    EXPECT_EQ (keys.keyOf (1).getBounds(), juce::Rectangle<int> (21 - 4, 1, 9, 26));
    EXPECT_EQ (keys.keyOf (24).getBounds().getRight(), 10 + 15 * 11 + 14);
}

TEST (EffectsTransposeUnit, MidiMapRangeLabel)
{
    RackFixture f;
    auto& unit = transposeOf (*f.rack);
    auto& map = f.processor.midiMapState;

    struct Case { juce::var base; juce::String text; };
    const Case cases[] = { { 60, midiNoteName (60) + " to " + midiNoteName (84) },
                           { 110, midiNoteName (110) + " to " + midiNoteName (127) },
                           { 0, midiNoteName (0) + " to " + midiNoteName (24) },
                           { 129, "--" },   // no base note: nothing is named
                           { -3, "--" },
                           { 128, "--" } };
    for (const auto& c : cases)
    {
        map.setProperty ("midimap_tp", c.base, nullptr);   // the label follows at once
        EXPECT_EQ (unit.midiMapRangeLabel.getText(), c.text) << c.base.toString();
    }
    map.removeProperty ("midimap_tp", nullptr);
    EXPECT_EQ (unit.midiMapRangeLabel.getText(), "--");

    EXPECT_FALSE (unit.midiMapRangeLabel.isVisible());
    unit.midiCtrlButton.triggerClick();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return valueOf (f.processor, "fx_tp_midictrl") == 1.0f; }, 5000));
    EXPECT_TRUE (unit.midiMapRangeLabel.isVisible());

    // A state load that switches MIDI control off hides the label again.
    f.processor.setParameterValue ("fx_tp_midictrl", 0.0f);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! unit.midiMapRangeLabel.isVisible(); }, 5000));
}

TEST (EffectsTransposeUnit, PowerInitialiseAndPresetTree)
{
    RackFixture f;
    auto& unit = transposeOf (*f.rack);

    f.processor.setParameterValue ("fx_tp_onoff", 0.0f);
    EXPECT_FALSE (unit.transposeKnob.isEnabled());
    EXPECT_FALSE (unit.keySelector.isEnabled());
    EXPECT_NEAR (unit.keySelector.getAlpha(), 0.35f, 0.01f);
    EXPECT_FALSE (unit.transposeValueLabel.isVisible());
    f.processor.setParameterValue ("fx_tp_onoff", 1.0f);
    EXPECT_TRUE (unit.keySelector.isEnabled());
    EXPECT_FLOAT_EQ (unit.keySelector.getAlpha(), 1.0f);
    EXPECT_TRUE (unit.transposeValueLabel.isVisible());

    // A preset keeps the knob's modulation sources with their depths.
    f.processor.setParameterValue ("fx_tp", -3.0f);
    f.processor.setParameterValue ("fx_tp_modsrc2", 7.0f);
    f.processor.setParameterValue ("fx_tp_moddep2", 0.5f);
    const auto preset = unit.createPresetTree ("p");
    ASSERT_NE (preset, nullptr);
    EXPECT_EQ (preset->getTagName(), "MidiFX_Transpose");
    EXPECT_FALSE (preset->hasAttribute ("fx_tp_midictrl"));

    f.processor.setParameterValue ("fx_tp_midictrl", 1.0f);
    f.processor.setParameterValue ("fx_tp_onoff", 0.0f);
    unit.initialiseUnit();
    EXPECT_EQ (valueOf (f.processor, "fx_tp"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_tp_modsrc2"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_tp_onoff"), 1.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_tp_midictrl"), 1.0f);   // MIDI control is not part of the unit

    unit.loadUnitState (juce::ValueTree::fromXml (*preset));
    EXPECT_EQ (valueOf (f.processor, "fx_tp"), -3.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_tp_modsrc2"), 7.0f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_tp_moddep2"), 0.5f);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return unit.keySelector.selectedKey() == 9; }, 5000));
}

TEST (HostLevelEffects, AKeyChosenOnTheTransposeKeyboardTransposesTheNotes)
{
    EditorFixture f;
    auto& processor = f.processor;
    auto keysNow = [&processor]
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return keysPlayedWithState (chunk);
    };
    const auto plain = keysNow();
    ASSERT_GT (plain.size(), 8u);

    auto& unit = transposeOf (*f.mainPanel().fxPanel.rackContent);
    // A fifth up: the key's click, as the mouse makes it.
    unit.keySelector.keyOf (19).setToggleState (true, juce::sendNotificationSync);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return valueOf (processor, "fx_tp") == 7.0f; }, 5000));

    const auto keys = keysNow();
    ASSERT_EQ (keys.size(), plain.size());
    for (size_t i = 4; i < keys.size(); ++i)
        EXPECT_EQ (keys[i], plain[i] + 7) << "note " << i;
}

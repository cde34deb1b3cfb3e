// The CC unit: the target list with its sub-menus, the texts (its own, not the
// controller unit's), the pages kept in the panel, initialisation, a loaded
// tree with targets in and out of the list, and power.
#include "EffectsRackFixture.h"

#include "gui/midifx/KwMidiFX_CC.h"
#include "gui/midifx/MidiFxValueTexts.h"

#include <gtest/gtest.h>

using namespace EffectsRackTest;

namespace
{
// Panel 8 of the rack is expected to be the CC unit; a dynamic_cast on a reference throws
// std::bad_cast if it is not.
KwMidiFX_CC& ccOf (RackFixture& f) { return dynamic_cast<KwMidiFX_CC&> (f.rack->getUnitPanel (8)); }
// The text the slider itself would show for its current value, prefix included.
juce::String shownText (juce::Slider& s) { return s.getTextFromValue (s.getValue()); }
} // namespace

TEST (EffectsCcUnit, TargetChoicesInSubMenusOfSixteen)
{
    RackFixture f;
    auto& box = ccOf (f).controller (2).targetBox;

    // There are 129 items: a "----------" entry for no target, then CC 0 to 127 grouped in eight
    // sub-menus of sixteen.
    EXPECT_EQ (box.getNumItems(), 129);
    EXPECT_EQ (box.getItemText (0), "----------");
    EXPECT_EQ (box.getItemText (128), "CC 127");

    juce::StringArray groups;
    for (juce::PopupMenu::MenuItemIterator it (*box.getRootMenu()); it.next();)
        if (it.getItem().subMenu != nullptr)
            groups.add (it.getItem().text + ":" + juce::String (it.getItem().subMenu->getNumItems()));
    EXPECT_EQ (groups.joinIntoString (" "), "CC 0 - 15:16 CC 16 - 31:16 CC 32 - 47:16 CC 48 - 63:16 CC 64 - 79:16 "
                                            "CC 80 - 95:16 CC 96 - 111:16 CC 112 - 127:16");

    // Choosing controller number 7 for controller 3 stores the item index.
    box.setSelectedId (7 + 2, juce::sendNotificationSync);
    // Id 9 is item 8 (CC 7, after the no-target entry at 0), and 8 is what reaches the parameter;
    // in the other direction, a value of 128 selects "CC 127".
    EXPECT_EQ (valueOf (f.processor, "fx_ccctrl_target3"), 8.0f);
    f.processor.setParameterValue ("fx_ccctrl_target3", 128.0f);
    EXPECT_EQ (box.getText(), "CC 127");
}

TEST (EffectsCcUnit, ValueTextsFollowTheCcUnitsOwnFormat)
{
    struct Case { double value, range, minimum; const char* cc; const char* controllerUnit; };
    // The CC unit scales its minimum by 127.9999, the controller unit by 128.
    const Case cases[] = { { 0.0, 1.0, 0.5, "63", "64" }, { 1.0, 1.0, 0.5, "127", "127" },
                           { 1.0, 0.5, 0.5, "95", "95" }, { 0.0, 1.0, 1.0, "127", "127" },
                           { -1.0, 1.0, 0.0, "0", "0" } };
    // Truncation shows the difference: a minimum of 0.5 with value 0 gives 0.5 * 127.9999 =
    // 63.99995, shown as 63, against 0.5 * 128 = 64 for the controller unit; at the top of the
    // range both give 127.
    for (const auto& c : cases)
    {
        EXPECT_EQ (MidiFxValueTexts::ccValue (c.value, c.range, c.minimum), c.cc) << c.value << " " << c.minimum;
        EXPECT_EQ (MidiFxValueTexts::controllerValue (c.value, c.range, c.minimum), c.controllerUnit);
    }

    RackFixture f;
    auto& unit = ccOf (f).controller (0);
    f.processor.setParameterValue ("fx_ccctrl_val1min", 0.5f);
    f.processor.setParameterValue ("fx_ccctrl_val1max", 0.5f);
    f.processor.setParameterValue ("fx_ccctrl_val1", 1.0f);
    // The panel's own knob and sliders use the CC unit's texts: a minimum of 0.5 shows as 63, not
    // 64, and value 1 with a 50% range matches the 95 of the third case.
    EXPECT_EQ (shownText (unit.valueKnob.mainKnob), "95");
    EXPECT_EQ (shownText (unit.rangeSlider), "RNG 50%");
    EXPECT_EQ (shownText (unit.minSlider), "Min  63");
}

TEST (EffectsCcUnit, PagesLiveInThePanel)
{
    RackFixture f;
    auto& unit = ccOf (f);
    EXPECT_EQ (unit.shownPage(), 0);
    // An index of -1 means no parameter carries the page, so the page lives only in the panel.
    EXPECT_EQ (f.processor.getParameterIndex ("fx_ccctrl_page"), -1);   // no parameter to bind

    unit.pageSelector.pageButtons[1].triggerClick();
    // The page change is waited for in the message loop, for at most 5 seconds, rather than
    // checked straight after the click.
    ASSERT_TRUE (runMessageLoopUntil ([&] { return unit.shownPage() == 1; }, 5000));
    EXPECT_EQ (unit.pageSelector.currentPage, 1);
    EXPECT_TRUE (unit.pageUnits[1].isVisible());
    EXPECT_FALSE (unit.pageUnits[0].isVisible());

    // Loading a tree leaves the page alone; initialising returns to page 1.
    unit.loadUnitState (juce::ValueTree ("MidiFX_MidiCC"));
    EXPECT_EQ (unit.shownPage(), 1);
    unit.initialiseUnit();
    EXPECT_EQ (unit.shownPage(), 0);
    EXPECT_TRUE (unit.pageSelector.pageButtons[0].getToggleState());
    EXPECT_FALSE (unit.pageSelector.pageButtons[1].getToggleState());
}

TEST (EffectsCcUnit, InitialiseLoadAndPower)
{
    RackFixture f;
    auto& unit = ccOf (f);

    juce::ValueTree tree ("MidiFX_MidiCC");
    tree.setProperty ("fx_ccctrl_target5", 0, nullptr);
    tree.setProperty ("fx_ccctrl_target6", 128, nullptr);
    tree.setProperty ("fx_ccctrl_target7", 500, nullptr);   // no item: no target
    tree.setProperty ("fx_ccctrl_val8", 0.25, nullptr);
    tree.setProperty ("fx_ccctrl_val8_moddep2", 0.5, nullptr);
    tree.setProperty ("fx_ccctrl_val8_modsrc2", 3, nullptr);
    tree.setProperty ("fx_ccctrl_val8max", 0.75, nullptr);
    f.processor.setParameterValue ("fx_ccctrl_target5", 9.0f);
    f.processor.setParameterValue ("fx_ccctrl_target7", 9.0f);
    unit.loadUnitState (tree);

    // Target 0 in the tree overrides the earlier 9 with no target, and 500 matches no item, so
    // controller 7 also shows no target and its parameter is set to 0 rather than keeping 9.
    EXPECT_EQ (unit.controller (4).targetBox.getText(), "----------");
    EXPECT_EQ (valueOf (f.processor, "fx_ccctrl_target5"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_ccctrl_target6"), 128.0f);
    EXPECT_EQ (unit.controller (6).targetBox.getText(), "----------");
    EXPECT_EQ (valueOf (f.processor, "fx_ccctrl_target7"), 0.0f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_ccctrl_val8"), 0.25f);
    EXPECT_EQ (valueOf (f.processor, "fx_ccctrl_val8_modsrc2"), 3.0f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_ccctrl_val8_moddep2"), 0.5f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_ccctrl_val8max"), 0.75f);

    const auto preset = unit.createPresetTree ("p");
    ASSERT_NE (preset, nullptr);
    // The preset carries the mod source but no page attribute, matching the page having no
    // parameter.
    EXPECT_FALSE (preset->hasAttribute ("fx_ccctrl_page"));
    EXPECT_EQ (preset->getIntAttribute ("fx_ccctrl_val8_modsrc2"), 3);

    f.processor.setParameterValue ("fx_ccctrl_onoff", 0.0f);
    // Turning the unit's power parameter off disables both the page selector and the controllers'
    // knobs.
    EXPECT_FALSE (unit.pageSelector.isEnabled());
    EXPECT_FALSE (unit.controller (1).valueKnob.isEnabled());

    // Initialising re-enables the page selector and gives every one of the eight controllers no
    // target, full range, zero minimum and value 0; it also puts controller 8's second mod source
    // back to 0.
    unit.initialiseUnit();
    EXPECT_TRUE (unit.pageSelector.isEnabled());
    for (int i = 0; i < 8; ++i)
    {
        auto& c = unit.controller (i);
        EXPECT_EQ (c.targetBox.getText(), "----------") << i;
        EXPECT_EQ (shownText (c.rangeSlider), "RNG 100%") << i;
        EXPECT_EQ (shownText (c.minSlider), "Min  0") << i;
        EXPECT_EQ (shownText (c.valueKnob.mainKnob), "0") << i;
    }
    EXPECT_EQ (valueOf (f.processor, "fx_ccctrl_val8_modsrc2"), 0.0f);
}

// The effect unit frame and the octave unit: the header's geometry and drag
// handle, the unit state tree every type carries, the header flags a tree sets,
// and the octave unit's layout, value label, power and initialisation, all bound
// to a real processor's parameters.
#include "EffectsRackFixture.h"

#include "gui/kit/KwCLAF_Labels.h"
#include "gui/midifx/KwMidiFX_Oct.h"
#include "gui/midifx/MidiFxUnitType.h"

#include <gtest/gtest.h>

using namespace EffectsRackTest;

namespace
{
KwMidiFX_Oct& octaveOf (RackFixture& f) { return dynamic_cast<KwMidiFX_Oct&> (f.rack->getUnitPanel (0)); }
} // namespace

TEST (EffectsUnitFrame, HeaderGeometryExpandedAndMinimised)
{
    RackFixture f;
    auto& unit = octaveOf (f);
    unit.setBounds (0, 0, 88, 160);

    // Strip s = trunc(0.13 x 160) = 20; m = 1, b = 18, a = 3, g = 5.
    EXPECT_EQ (unit.contentArea, juce::Rectangle<int> (20, 0, 68, 160));
    EXPECT_EQ (unit.dragHandleArea, juce::Rectangle<double> (0, 0, 20, 160));
    EXPECT_EQ (unit.powerButton.getBounds(), juce::Rectangle<int> (1, 3, 18, 18));
    EXPECT_EQ (unit.minimiseButton.getBounds(), juce::Rectangle<int> (1, 26, 18, 18));
    EXPECT_EQ (unit.menuButton.getBounds(), juce::Rectangle<int> (1, 139, 18, 18));
    EXPECT_EQ (unit.unitLabel.getBounds(), juce::Rectangle<int> (-78, 69, 160, 18));

    struct Case { int x, y; bool starts; };
    const Case presses[] = { { 0, 0, true }, { 19, 141, true }, { 20, 10, false },   // right of the strip
                             { 5, 142, false }, { 5, 159, false },                   // the band of the Menu button's height
                             { -1, 5, false } };
    for (const auto& p : presses)
        EXPECT_EQ (unit.isInDragHandle ({ p.x, p.y }), p.starts) << p.x << "," << p.y;

    // Minimised, the whole panel is the handle and the buttons size from its width.
    unit.minimiseButton.setToggleState (true, juce::dontSendNotification);
    unit.setBounds (0, 0, 28, 160);
    EXPECT_EQ (unit.dragHandleArea, juce::Rectangle<double> (0, 0, 28, 160));
    EXPECT_EQ (unit.powerButton.getBounds(), juce::Rectangle<int> (1, 3, 26, 26));
    EXPECT_EQ (unit.contentArea, juce::Rectangle<int> (20, 0, 68, 160));   // kept from the last expanded layout
    EXPECT_TRUE (unit.isInDragHandle ({ 25, 100 }));
    EXPECT_FALSE (unit.contentLayer.isVisible());
    EXPECT_TRUE (unit.stripPath.isEmpty());
}

TEST (EffectsUnitFrame, EveryUnitTreeCarriesItsTypeAndTheHeaderFlags)
{
    RackFixture f;
    for (int type = 0; type < MidiFxUnitType::count; ++type)
    {
        auto& unit = f.rack->getUnitPanel (type);
        unit.minimiseButton.setToggleState (type % 2 == 1, juce::dontSendNotification);

        juce::ValueTree parent ("MidiFxRack");
        parent.appendChild (juce::ValueTree ("first"), nullptr);
        unit.appendUnitState (parent);

        ASSERT_EQ (parent.getNumChildren(), 2);
        const auto tree = parent.getChild (1);
        EXPECT_EQ (tree.getType().toString(), MidiFxUnitType::get (type).treeType);
        EXPECT_TRUE ((bool) tree.getProperty ("fx_harm_onoff", false)) << type;
        EXPECT_EQ ((bool) tree.getProperty ("minimized", false), type % 2 == 1) << type;
        EXPECT_EQ (unit.unitLabel.getText(), MidiFxUnitType::get (type).headerText);
    }
}

TEST (EffectsUnitFrame, HeaderFlagsOfALoadedTree)
{
    RackFixture f;
    f.showOrder ("MIDIFX:10 20");
    auto& octave = octaveOf (f);
    f.rack->layoutUnits ({ 0, 0, 1000, 160 });
    const int expandedWidth = octave.getWidth();

    // Without the flags nothing changes.
    octave.loadUnitState (juce::ValueTree ("MidiFX_Octave"));
    EXPECT_TRUE (octave.isPoweredOn());
    EXPECT_FALSE (octave.isMinimised());

    // "minimized" minimises the unit, lays the rack out again and writes the order.
    juce::ValueTree tree ("MidiFX_Octave");
    tree.setProperty ("minimized", 1, nullptr);
    tree.setProperty ("fx_harm_onoff", "0", nullptr);
    octave.loadUnitState (tree);
    EXPECT_TRUE (octave.isMinimised());
    EXPECT_FALSE (octave.isPoweredOn());
    EXPECT_EQ (valueOf (f.processor, "fx_oct_onoff"), 0.0f);
    EXPECT_EQ (octave.getWidth(), 28);
    EXPECT_LT (octave.getWidth(), expandedWidth);
    EXPECT_EQ (f.order(), "MIDIFX:11 20");
}

TEST (EffectsUnitFrame, StoredNumbersAreReadOnlyWhenFinite)
{
    juce::ValueTree tree ("t");
    tree.setProperty ("a", 1.5, nullptr);
    tree.setProperty ("b", "words", nullptr);
    tree.setProperty ("c", "1e999", nullptr);
    tree.setProperty ("d", std::numeric_limits<double>::quiet_NaN(), nullptr);

    double value = -7.0;
    EXPECT_TRUE (KwMidiFxPanelBase::readNumber (tree, "a", value) && value == 1.5);
    EXPECT_TRUE (KwMidiFxPanelBase::readNumber (tree, "b", value) && value == 0.0);   // no number reads as 0
    value = -7.0;
    EXPECT_FALSE (KwMidiFxPanelBase::readNumber (tree, "c", value));
    EXPECT_FALSE (KwMidiFxPanelBase::readNumber (tree, "d", value));
    EXPECT_FALSE (KwMidiFxPanelBase::readNumber (tree, "missing", value));
    EXPECT_EQ (value, -7.0);
}

TEST (EffectsOctaveUnit, LayoutOfTheKnobAndItsValue)
{
    RackFixture f;
    auto& unit = octaveOf (f);
    unit.setBounds (0, 0, 88, 160);

    // p = 7, k = 54, kh = 78, kx = 20 + 34 - 27, ky = 19; the background ends at
    // round(5.6) + round(148.8) = 155, the gap below the knob is 58, e = -8.
    EXPECT_EQ (unit.octaveKnob.getBounds(), juce::Rectangle<int> (27, 19, 54, 78));
    EXPECT_EQ (unit.octaveValueLabel.getBounds(), juce::Rectangle<int> (28, 105, 52, 42));
    EXPECT_FALSE (unit.valueBackgroundPath.isEmpty());

    // Minimised, the knob and its label stay where they were, hidden with the content.
    unit.minimiseButton.setToggleState (true, juce::sendNotification);
    unit.setBounds (0, 0, 28, 160);
    EXPECT_EQ (unit.octaveKnob.getBounds(), juce::Rectangle<int> (27, 19, 54, 78));
    EXPECT_TRUE (unit.valueBackgroundPath.isEmpty());
    EXPECT_FALSE (unit.contentLayer.isVisible());
}

TEST (EffectsOctaveUnit, TheValueLabelPowerAndInitialise)
{
    RackFixture f;
    auto& unit = octaveOf (f);

    struct Case { float octave; const char* text; };
    for (const auto& c : { Case { 2.0f, "+2 oct" }, Case { 0.0f, "0 oct" }, Case { -1.0f, "-1 oct" } })
    {
        f.processor.setParameterValue ("fx_oct", c.octave);
        EXPECT_EQ (KwLabelText::signedFloorWithSuffix (unit.octaveValueLabel.getText(), " oct"), c.text);
    }

    f.processor.setParameterValue ("fx_oct_onoff", 0.0f);
    EXPECT_FALSE (unit.octaveValueLabel.isVisible());
    EXPECT_FALSE (unit.octaveKnob.isEnabled());
    EXPECT_FALSE (unit.octaveKnob.slots[1].isEnabled());
    f.processor.setParameterValue ("fx_oct_onoff", 1.0f);
    EXPECT_TRUE (unit.octaveValueLabel.isVisible());
    EXPECT_TRUE (unit.octaveKnob.slots[0].isEnabled());

    f.processor.setParameterValue ("fx_oct", 2.0f);
    f.processor.setParameterValue ("fx_oct_modsrc1", 3.0f);
    f.processor.setParameterValue ("fx_oct_moddep1", 0.5f);
    f.processor.setParameterValue ("fx_oct_onoff", 0.0f);
    unit.minimiseButton.setToggleState (true, juce::sendNotification);

    unit.initialiseUnit();
    EXPECT_EQ (valueOf (f.processor, "fx_oct"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_oct_modsrc1"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_oct_moddep1"), 0.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_oct_onoff"), 1.0f);
    EXPECT_FALSE (unit.isMinimised());
}

TEST (EffectsOctaveUnit, LoadingSetsSourcesBeforeDepths)
{
    RackFixture f;
    auto& unit = octaveOf (f);

    juce::ValueTree tree ("MidiFX_Octave");
    tree.setProperty ("fx_oct", -2.0, nullptr);
    // In the stored order the depth of a slot comes after its source; a loader
    // that set depths first would drop them on slots without a source yet.
    tree.setProperty ("fx_oct_moddep1", 0.75, nullptr);
    tree.setProperty ("fx_oct_modsrc1", 6, nullptr);
    tree.setProperty ("fx_oct_modsrc2", 2, nullptr);
    tree.setProperty ("fx_oct_moddep2", -0.25, nullptr);
    unit.loadUnitState (tree);

    EXPECT_EQ (valueOf (f.processor, "fx_oct"), -2.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_oct_modsrc1"), 6.0f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_oct_moddep1"), 0.75f);
    EXPECT_EQ (valueOf (f.processor, "fx_oct_modsrc2"), 2.0f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_oct_moddep2"), -0.25f);

    // Out-of-range values are held to the parameters' ranges; missing ones stay.
    juce::ValueTree hostile ("MidiFX_Octave");
    hostile.setProperty ("fx_oct", 9.0, nullptr);
    hostile.setProperty ("fx_oct_modsrc1", 40, nullptr);
    hostile.setProperty ("fx_oct_moddep1", "nan", nullptr);
    unit.loadUnitState (hostile);
    EXPECT_EQ (valueOf (f.processor, "fx_oct"), 2.0f);
    EXPECT_EQ (valueOf (f.processor, "fx_oct_modsrc1"), 12.0f);
    EXPECT_FLOAT_EQ (valueOf (f.processor, "fx_oct_moddep1"), 0.75f);
    EXPECT_EQ (valueOf (f.processor, "fx_oct_modsrc2"), 2.0f);
}

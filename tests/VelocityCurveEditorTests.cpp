// The velocity curve editor and the velocity unit: what the curve tree holds after each
// edit, what a hostile tree reads as, the curve sampled for the effect and what it plays.
#include "EditorTestFixture.h"
#include "HostRun.h"
#include "PluginStateChunk.h"
#include "XvfbDisplay.h"
#include "gui/midifx/KwEnvPointsControlField.h"
#include "gui/midifx/KwMidiFX_RackContentPanel.h"
#include "gui/midifx/KwMidiFX_Velo.h"
#include "gui/midifx/MyConstrainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
juce::ValueTree curveTreeOf (std::initializer_list<std::tuple<juce::var, juce::var, juce::var>> children)
{
    juce::ValueTree tree ("velocurve");
    for (const auto& [x, y, isBreak] : children)
    {
        juce::ValueTree child ("point1");
        child.setProperty ("xfactor", x, nullptr);
        child.setProperty ("yfactor", y, nullptr);
        child.setProperty ("breakflag", isBreak, nullptr);
        tree.appendChild (child, nullptr);
    }
    return tree;
}

juce::String factorText (const juce::var& value)
{
    char text[32];
    std::snprintf (text, sizeof (text), "%g", std::round ((double) value * 1000.0) / 1000.0);
    return text;
}

// "x,y,b" per child, b 1 for a break point; factors rounded to three places, each
// value read from its text as the editor reads it.
juce::String describe (const juce::ValueTree& tree)
{
    juce::StringArray parts;
    for (const auto& child : tree)
        parts.add (factorText (child["xfactor"]) + "," + factorText (child["yfactor"]) + ","
                   + juce::String (child["breakflag"].toString().getIntValue() != 0 ? 1 : 0));
    return parts.joinIntoString (" ");
}

// The points as the editor holds them, in the same form.
juce::String describe (const KwEnvPointsControlField& field)
{
    return describe (VeloCurveTree::create ("velocurve", field.getPoints()));
}

void drawOnce (juce::Component& c)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, c.getWidth()), juce::jmax (1, c.getHeight()), true);
    juce::Graphics g (image);
    c.paintEntireComponent (g, false);
}

// A field of 200 x 200 pixels on the default diagonal.
struct FieldRig
{
    explicit FieldRig (juce::ValueTree initial = {})
        : tree (initial.isValid() ? initial : juce::ValueTree ("velocurve")), field (tree, undo)
    {
        field.setBounds (0, 0, 200, 200);
    }

    juce::ValueTree tree;
    juce::UndoManager undo;
    KwEnvPointsControlField field;
};
} // namespace

TEST (VelocityCurveEditor, TheDefaultDiagonalSamplesAsOutputEqualToInput)
{
    FieldRig rig;
    EXPECT_EQ (describe (rig.tree), "0,1,1 1,0,1");

    rig.field.setBounds (0, 0, 1029, 500);
    drawOnce (rig.field);
    rig.field.sampleCurve();

    const auto& samples = rig.field.curveSamples;
    for (int i = 0; i < (int) samples.size(); i += 31)
        EXPECT_NEAR (samples[(size_t) i], (float) (i + 2) / 1029.0f, 0.005f) << "sample " << i;
    EXPECT_NEAR (samples.back(), 1025.0f / 1029.0f, 0.005f);
}

TEST (VelocityCurveEditor, RightClicksAddCycleAndDeleteInStepWithTheTree)
{
    // Steps on a 200 x 200 field: "a x y" a right click on a blank spot, "c i" a right
    // click on point i. Each row starts from the diagonal.
    const struct { const char* steps; const char* expected; } cases[] = {
        { "a 100 150", "0,1,1 0.5,0.75,1 1,0,1" },
        { "a 100 150 | a 40 20", "0,1,1 0.2,0.1,1 0.5,0.75,1 1,0,1" },
        { "a 100 150 | a 160 20", "0,1,1 0.5,0.75,1 0.8,0.1,1 1,0,1" },
        { "a 200 100", "0,1,1 1,0.5,1 1,0,1" },                       // the right edge: before the end point
        { "a 200 100 | a 200 40", "0,1,1 1,0.5,1 1,0.2,1 1,0,1" },
        { "a 0 50", "0,1,1 0,0.25,1 1,0,1" },                          // the left edge: after the start point
        { "a 100 150 | c 1", "0,1,1 0.5,0.75,0 1,0,1" },
        { "a 100 150 | c 1 | c 1", "0,1,1 1,0,1" },
        { "a 100 150 | a 40 20 | c 2 | c 2", "0,1,1 0.2,0.1,1 1,0,1" },
        { "c 0 | c 1", "0,1,1 1,0,1" },                                  // start and end points stay
    };

    for (const auto& c : cases)
    {
        FieldRig rig;
        for (const auto& step : juce::StringArray::fromTokens (c.steps, "|", ""))
        {
            const auto words = juce::StringArray::fromTokens (step.trim(), " ", "");
            if (words[0] == "a")
                rig.field.addPointAt ({ words[1].getIntValue(), words[2].getIntValue() });
            else
                rig.field.cyclePointAt (words[1].getIntValue());

            ASSERT_EQ (describe (rig.field), describe (rig.tree)) << c.steps << ": points and tree in step after " << step;
        }

        EXPECT_EQ (describe (rig.tree), c.expected) << c.steps;
        EXPECT_EQ (rig.field.points.size(), rig.tree.getNumChildren()) << c.steps;
    }
}

TEST (VelocityCurveEditor, ARightPressFindsThePointItIsForwardedFrom)
{
    FieldRig rig;
    rig.field.addPointAt ({ 100, 100 });
    rig.field.addPointAt ({ 100, 110 });   // the same x, overlapping the first: its own child after the first one's
    auto& second = *rig.field.points[2];

    const auto now = juce::Time::getCurrentTime();
    const juce::Point<float> at (2.0f, 2.0f);
    const juce::MouseEvent press (juce::Desktop::getInstance().getMainMouseSource(), at,
                                  juce::ModifierKeys::rightButtonModifier, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &second, &second,
                                  now, at, now, 1, false);
    rig.field.mouseDown (press.getEventRelativeTo (&rig.field));
    EXPECT_EQ (describe (rig.tree), "0,1,1 0.5,0.5,1 0.5,0.55,0 1,0,1");
}

TEST (VelocityCurveEditor, ReleasedPointsAreCommittedAsUndoableStepsToTheirOwnChild)
{
    FieldRig rig;
    rig.field.setBounds (0, 0, 200, 400);                         // points of 42 x 42: centres on whole pixels
    rig.field.addPointAt ({ 50, 200 });
    rig.field.addPointAt ({ 150, 200 });
    rig.field.cyclePointAt (2);                                   // the right one becomes a curve point
    ASSERT_EQ (describe (rig.tree), "0,1,1 0.25,0.5,1 0.75,0.5,0 1,0,1");

    auto dragTo = [&rig] (int index, int x, int y)
    {
        auto& point = *rig.field.points[index];
        point.setCentrePosition (x, y);
        rig.field.commitPoint (index);
    };

    // Cases run in turn on the same field.
    const struct { int index, x, y; const char* expected; } steps[] = {
        { 1, 180, 40, "0,1,1 0.75,0.5,0 0.9,0.1,1 1,0,1" },      // past its neighbour: its child moves with it
        { 1, -30, 300, "0,1,1 0.005,0.75,0 0.9,0.1,1 1,0,1" },   // a curve point stops short of the left edge
        { 2, 1, 120, "0,1,1 0.005,0.75,0 0.005,0.3,1 1,0,1" },   // equal x: it keeps its place after the other
        { 0, 90, 100, "0,0.25,1 0.005,0.75,0 0.005,0.3,1 1,0,1" },// the start point stays on the left edge
        { 3, 20, 600, "0,0.25,1 0.005,0.75,0 0.005,0.3,1 1,1,1" },
    };

    for (const auto& s : steps)
    {
        const auto before = describe (rig.tree);
        dragTo (s.index, s.x, s.y);
        EXPECT_EQ (describe (rig.tree), s.expected) << "moving point " << s.index;
        EXPECT_EQ (describe (rig.field), describe (rig.tree));

        // One undo takes back exactly this release; the points follow the tree.
        ASSERT_TRUE (rig.undo.undo());
        EXPECT_EQ (describe (rig.tree), before);
        EXPECT_TRUE (runMessageLoopUntil ([&] { return describe (rig.field) == before; }, 5000));
        ASSERT_TRUE (rig.undo.redo());
        EXPECT_TRUE (runMessageLoopUntil ([&] { return describe (rig.field) == describe (rig.tree); }, 5000));
    }
}

TEST (VelocityCurveEditor, AHostileTreeReadsAsACurveAndIsStoredAsRead)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    juce::ValueTree tooMany ("velocurve");
    for (int i = 0; i < 300; ++i)
        tooMany.appendChild (curveTreeOf ({ { i / 300.0, 0.5, true } }).getChild (0).createCopy(), nullptr);

    const struct { const char* description; juce::ValueTree tree; const char* expected; } cases[] = {
        { "no children", curveTreeOf ({}), "0,1,1 1,0,1" },
        { "one child", curveTreeOf ({ { 0.5, 0.5, true } }), "0,1,1 1,0,1" },
        { "not finite", curveTreeOf ({ { 0.0, 1.0, true }, { nan, 0.5, true }, { 0.5, inf, true }, { 1.0, 0.0, true } }),
          "0,1,1 1,0,1" },
        { "not finite leaves one", curveTreeOf ({ { 0.0, 1.0, true }, { "nan", 0.5, true } }), "0,1,1 1,0,1" },
        { "out of range", curveTreeOf ({ { -3.0, 7.0, true }, { 0.5, -1.0, false }, { 9.0, 0.2, true } }), "0,1,1 0.5,0,0 1,0.2,1" },
        { "edges off their sides", curveTreeOf ({ { 0.3, 1.0, false }, { 0.6, 0.0, "0" } }), "0,1,1 1,0,1" },
        { "inner out of order", curveTreeOf ({ { 0.0, 1.0, true }, { 0.7, 0.1, true }, { 0.2, 0.9, false }, { 1.0, 0.0, true } }),
          "0,1,1 0.2,0.9,0 0.7,0.1,1 1,0,1" },
        { "text values", curveTreeOf ({ { "0", "1", "1" }, { "0.5x", "junk", "true" }, { "1", "0", "1" } }), "0,1,1 0.5,0,0 1,0,1" },
    };

    for (const auto& c : cases)
    {
        FieldRig rig (c.tree.createCopy());
        EXPECT_EQ (describe (rig.tree), c.expected) << c.description;
        EXPECT_EQ (describe (rig.field), c.expected) << c.description;
        drawOnce (rig.field);   // paints without reading past the points
    }

    FieldRig capped (tooMany);
    EXPECT_EQ (capped.tree.getNumChildren(), VeloCurveTree::maximumPoints);
    EXPECT_EQ (capped.field.points.size(), VeloCurveTree::maximumPoints);
    capped.field.addPointAt ({ 100, 100 });
    EXPECT_EQ (capped.tree.getNumChildren(), VeloCurveTree::maximumPoints) << "a full curve takes no further point";
}

TEST (VelocityCurveEditor, ADraggedPointsCentreStaysInsideTheField)
{
    // Points of 20 x 20 in a field of 200 x 100; h = 10.
    const juce::Rectangle<int> limits (0, 0, 200, 100);
    const struct { int role; juce::Rectangle<int> proposed; juce::Point<int> expected; } cases[] = {
        { 0, { 50, 40, 20, 20 }, { -10, 40 } },
        { 1, { 50, -40, 20, 20 }, { 190, -10 } },
        { 2, { 250, 120, 20, 20 }, { 190, 90 } },
        { 2, { -50, 30, 20, 20 }, { -10, 30 } },
        { 2, { 0, 0, 0, 20 }, { 0, 0 } },   // no size: left alone
    };

    for (const auto& c : cases)
    {
        MyConstrainer constrainer;
        constrainer.pointRole = c.role;
        auto bounds = c.proposed;
        constrainer.checkBounds (bounds, {}, limits, false, false, false, false);
        EXPECT_EQ (bounds.getPosition(), c.expected) << "role " << c.role;
    }
}

namespace
{
// A velocity unit of 400 x 200 bound to a processor of its own.
struct VeloUnitRig
{
    VeloUnitRig()
    {
        unit.attachParameters (processor.getValueTreeState());
        unit.setBounds (0, 0, 400, 200);
    }

    Kwvarnolt2_freeAudioProcessor processor;
    KwMidiFX_Velo unit { processor.veloCurveTree, processor.undoManager, processor.midiFxVeloData };
    KwEnvPointsControlField& field = unit.curveEditor();
};
} // namespace

TEST (VelocityUnit, ItsBoxesCurveAndStateFollowInitialiseLoadAndPower)
{
    VeloUnitRig rig;
    auto& processor = rig.processor;
    auto& unit = rig.unit;
    auto& field = rig.field;

    auto texts = [&unit] { return unit.rndBox.box.getTextFromValue (unit.rndBox.box.getValue()) + " "
                                  + unit.rangeBoxes[0].box.getTextFromValue (unit.rangeBoxes[0].box.getValue()) + " "
                                  + unit.rangeBoxes[1].box.getTextFromValue (unit.rangeBoxes[1].box.getValue()); };

    field.addPointAt ({ field.getWidth() / 2, field.getHeight() / 2 });
    unit.rndBox.setPartValue (0, 0.255f);
    unit.rangeBoxes[0].setPartValue (0, 0.999f);
    unit.rangeBoxes[1].setPartValue (0, 0.5f);
    EXPECT_EQ (texts(), "25% 127 63");

    // A unit preset carries the curve; loading one reads it as the editor would.
    const auto preset = unit.createPresetTree ("p");
    ASSERT_NE (preset, nullptr);
    EXPECT_EQ (describe (juce::ValueTree::fromXml (*preset).getChildWithName ("velocurve")), describe (processor.veloCurveTree));

    unit.initialiseUnit();
    EXPECT_EQ (texts(), "0% 127 0");
    EXPECT_EQ (describe (processor.veloCurveTree), "0,1,1 1,0,1");

    juce::ValueTree state ("MidiFX_Velocity");
    state.setProperty ("fx_vel_rnd_modsrc2", 3, nullptr);
    state.appendChild (curveTreeOf ({ { 0.0, 1.0, true }, { 0.4, "inf", true }, { 0.6, 2.0, false }, { 1.0, 0.0, true } }), nullptr);
    unit.loadUnitState (state);
    EXPECT_EQ ((int) unit.rndBox.slots[1].getSource(), 3);
    EXPECT_EQ (describe (processor.veloCurveTree), "0,1,1 0.6,1,0 1,0,1");
    EXPECT_EQ (describe (field), "0,1,1 0.6,1,0 1,0,1");

    unit.powerButton.triggerClick();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! unit.isPoweredOn(); }, 5000));
    EXPECT_FALSE (field.isVisible()) << "switched off: the grid without the curve";
    unit.powerButton.triggerClick();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return unit.isPoweredOn(); }, 5000));
    EXPECT_TRUE (field.isVisible());
    EXPECT_EQ (describe (field), "0,1,1 0.6,1,0 1,0,1");
}

TEST (VelocityUnit, ADrawnCurveReachesTheEffectOnceDrawingStops)
{
    VeloUnitRig rig;
    auto& field = rig.field;
    auto& model = rig.processor.midiFxVeloData;

    // A break point at half the input and a quarter of the output.
    field.addPointAt (field.getLocalBounds().getRelativePoint (0.5f, 0.75f));
    model.curveChanged.store (false);
    drawOnce (field);
    drawOnce (field);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return model.curveChanged.load(); }, 10000));

    MidiFxVeloData::Curve curve {};
    ASSERT_TRUE (model.tryTakeVelocityCurve (curve));
    // Sample i stands at input (i + 2) / 1029.
    for (int i : { 100, 400, 700, 1000 })
    {
        const float x = (float) (i + 2) / 1029.0f;
        EXPECT_NEAR (curve[(size_t) i], x < 0.5f ? 0.5f * x : 0.25f + 1.5f * (x - 0.5f), 0.02f) << "sample " << i;
    }
}


TEST (VelocityUnitThroughTheVst2Entry, ACurveDrawnInTheEditorChangesTheVelocitiesPlayed)
{
    XvfbDisplay display (1400, 900);
    if (! display.isRunning())
        GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not opened";

    // The velocity unit alone in the rack, switched on.
    const auto chunk = stateWith ({ { "fx_vel_onoff", 1.0f } }, "MIDIFX:50");

    // Where the curve editor lies in the editor at 1x, as the editor lays it out here.
    juce::Rectangle<int> field;
    {
        // The editor is opened on the loaded state, as kwhost opens it.
        EditorFixture f;
        f.editor.reset();
        f.processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
        ASSERT_TRUE (runMessageLoopUntil ([&] { return f.processor.midiFxTree["midifx_order"] == "MIDIFX:50"; }, 10000));
        f.open();
        auto& rack = *f.mainPanel().fxPanel.rackContent;
        auto& unit = dynamic_cast<KwMidiFX_Velo&> (rack.getUnitPanel (KwMidiFX_Velo::typeIndex));
        ASSERT_TRUE (runMessageLoopUntil ([&] { return rack.units.indexOf (&unit) == 0 && unit.curveEditor().getWidth() > 50; }, 10000));
        field = f.editor->getLocalArea (&unit.curveEditor(), unit.curveEditor().getLocalBounds());
    }

    juce::TemporaryFile stateFile (".chunk"), shot (".png");
    ASSERT_TRUE (stateFile.getFile().replaceWithData (chunk.getData(), chunk.getSize()));

    auto velocitiesPlayed = [&] (const juce::StringArray& clicks)
    {
        juce::TemporaryFile midiFile (".mid");
        juce::StringArray arguments { KW_TEST_PLUGIN_PATH, "--load-state", stateFile.getFile().getFullPathName(),
                                      "--screenshot", shot.getFile().getFullPathName(), "--then-play", "2",
                                      "--midi-out", midiFile.getFile().getFullPathName(), "--quiet" };
        arguments.addArray (clicks);
        const auto run = runHost (arguments, { "DISPLAY=" + display.name() });
        EXPECT_EQ (run.exitCode, 0) << run.output;
        std::vector<int> velocities;
        for (const auto& noteOn : playedNoteOns (midiFile.getFile()))
            velocities.push_back (noteOn.getVelocity());
        return velocities;
    };

    // The editor hands the drawn diagonal over: velocities as the sequencer plays them.
    const auto plain = velocitiesPlayed ({});
    ASSERT_GT (plain.size(), 8u);

    // A break point at 0.6 of the input and a tenth of the output bends the curve down.
    const auto point = field.getRelativePoint (0.6f, 0.9f);
    const auto bent = velocitiesPlayed ({ "--right-click", juce::String (point.x) + "," + juce::String (point.y) });
    ASSERT_EQ (bent.size(), plain.size());

    auto curve = [] (double v) { return v <= 0.6 ? v / 6.0 : 0.1 + (v - 0.6) * 2.25; };
    for (size_t i = 0; i < plain.size(); ++i)
        EXPECT_NEAR (bent[i], 127.0 * curve (plain[i] / 127.0), 3.0) << "note " << i << ", played at " << plain[i];
}

/*
 * Exercises the envelope point editor and what it feeds. Points live both in the editor and in the
 * record's pointsTree as "poinstN" children, and setPoints and the mouse handlers change them. A
 * render sorts and outlines the points, and computeEnvelopeTable samples that outline into a table
 * that the record hands to a reader through takeReadyTable. Loading from XML or text checks the
 * root name, clamps each value and caps the count before anything is replaced. Further tests check
 * the outline sampler alone, the hand-over under a concurrent reader, the MPE engine playing the
 * table, and the position bar's fill.
 */
#include <gtest/gtest.h>
#include "tests/GuiKitTestSupport.h"
#include "gui/mod/EnvelopeTableSampler.h"
#include "gui/mod/KwMPE_EnvPointsControlField.h"
#include "gui/mod/KwMPE_PosBar.h"
#include "engine/mod/KwMod_MpeEngine.h"

#include <optional>
#include <thread>

// The envelope point editor on its own, 1029 pixels wide so that table sample i stands at
// x = i + 2, and 200 high (points 23 pixels square).
namespace
{
using Point = KwMPE_EnvPointsControlField::Point;

// The record gets its tree before the editor is built, because the editor reads and writes its
// points there from construction on; the first test finds the initial point already stored.
struct EnvelopeEditor : public ::testing::Test
{
    EnvelopeEditor()
    {
        record.pointsTree = juce::ValueTree ("mpe2");
        editor = std::make_unique<KwMPE_EnvPointsControlField> (&record);
        editor->setSize (1029, 200);
    }

    // Draws the editor (which sorts the points and outlines the envelope) and hands its table over.
    void drawAndHandOver()
    {
        // The render comes first because the table is sampled from the outline that drawing leaves
        // behind.
        GuiKitTest::render (*editor);
        editor->computeEnvelopeTable();
    }

    std::vector<float> handedOverTable()
    {
        // Filled with -1 so that any entry the take leaves unwritten fails the 0..1 comparisons
        // the tests make.
        std::vector<float> table (ModMpeData::tableSize, -1.0f);
        // A take succeeds once per hand-over; the concurrency test below finds the ready flag
        // cleared after the last one.
        EXPECT_TRUE (record.takeReadyTable (table.data()));
        return table;
    }

    ModMpeData record;
    std::unique_ptr<KwMPE_EnvPointsControlField> editor;
};

// Returns null on text that does not parse, which the callers assert against.
std::unique_ptr<juce::XmlElement> xml (const char* text)
{
    return juce::parseXML (juce::String (text));
}
} // namespace

TEST_F (EnvelopeEditor, StartsWithTheInitialPointAndStoresIt)
{
    // The initial point sits on the left edge at the bottom (y grows downward) and is a break
    // point; it is already written to the tree as "poinst1".
    EXPECT_EQ (editor->getPoints(), (std::vector<Point> { { 0.0f, 1.0f, true } }));
    ASSERT_EQ (record.pointsTree.getNumChildren(), 1);
    EXPECT_EQ (record.pointsTree.getChild (0).getType().toString(), "poinst1");
    EXPECT_EQ ((double) record.pointsTree.getChild (0)["yfactor"], 1.0);
    EXPECT_EQ (editor->pointSize, 23);
    // The point component is centred on its spot: left = 0 × 1029 − 11 and top = 1 × 200 − 11,
    // where 11 is half of the 23-pixel size, rounded down.
    EXPECT_EQ (editor->points[0]->getBounds(), juce::Rectangle<int> (-11, 189, 23, 23));
}

TEST_F (EnvelopeEditor, RightClicksAddConvertAndDeletePointsButNeverTheLast)
{
    struct Step
    {
        juce::Point<int> at;
        int count;
        bool lastIsBreak;
    };
    // Each step clicks, then checks the point count and whether the newest point is a break point;
    // the same spot is clicked three times, so one point cycles through add, convert and delete.
    const Step steps[] = {
        { { 514, 100 }, 2, true },    // empty field: a break point under the mouse
        { { 514, 100 }, 2, false },   // on a break point: it becomes a curve point
        { { 514, 100 }, 1, true },    // on a curve point: it is deleted
        { { 0, 195 }, 1, true },      // on the only point: nothing
    };

    for (const auto& step : steps)
    {
        editor->rightClickAt (step.at);
        ASSERT_EQ (editor->points.size(), step.count) << step.at.toString();
        EXPECT_EQ (editor->points.getLast()->isBreakPoint, step.lastIsBreak) << step.at.toString();
    }

    // With only the initial point left, a click in empty space adds a point whose factors are the
    // mouse position over the size: 257 / 1029 and 50 / 200 = 0.25.
    editor->rightClickAt ({ 257, 50 });
    ASSERT_EQ (editor->points.size(), 2);
    EXPECT_FLOAT_EQ (editor->points[1]->xFactor, 257.0f / 1029.0f);
    EXPECT_FLOAT_EQ (editor->points[1]->yFactor, 0.25f);
}

TEST_F (EnvelopeEditor, ADraggedPointKeepsWhereItWasLeft)
{
    editor->setPoints ({ { 0.0f, 1.0f, true }, { 0.5f, 0.5f, false } });
    auto& point = *editor->points[1];
    // Moves the component as a drag would, then reports the drop at its centre; the point starts
    // at about x 514 (0.5 × 1029) and y 100.
    point.setTopLeftPosition (point.getX() + 100, point.getY() - 40);
    editor->updatePointAt (point.getBounds().getCentre());

    // Expected factors are x = (514 + 100) / 1029 and y = (100 − 40) / 200 = 0.3, each within a
    // pixel.
    EXPECT_NEAR (point.xFactor, (514.0f + 100.0f) / 1029.0f, 1.0f / 1029.0f);
    EXPECT_NEAR (point.yFactor, 0.3f, 1.0f / 200.0f);

    // A curve point dropped on the left edge stays just off it; a break point may sit on it.
    point.setTopLeftPosition (-11, point.getY());
    // 0.005 of the 1029-pixel width is about five pixels in from the edge.
    editor->updatePointAt ({ 0, point.getBounds().getCentreY() });
    EXPECT_FLOAT_EQ (point.xFactor, 0.005f);
}

TEST_F (EnvelopeEditor, InitialiseRandomiseAndShift)
{
    editor->setPoints ({ { 0.3f, 0.2f, true }, { 0.6f, 0.4f, false } });
    // Initialising replaces every point with the initial one and marks the name "init*".
    editor->initialiseEnvelope();
    EXPECT_EQ (editor->getPoints(), (std::vector<Point> { EnvelopePointsFormat::initialPoint() }));
    EXPECT_EQ (editor->presetNameValue.toString(), "init*");

    // For sixty seeds, a randomised envelope has 2 to 11 break points and between 1 curve point
    // and as many curve points as break points, with every coordinate in [0, 1). A second run on
    // the same seed must give the same points, so the result depends on the seed alone.
    for (juce::int64 seed = 1; seed <= 60; ++seed)
    {
        juce::Random source (seed);
        editor->randomizePoints (source);
        const auto points = editor->getPoints();
        int breaks = 0;
        for (const auto& p : points)
        {
            breaks += p.isBreak ? 1 : 0;
            ASSERT_TRUE (p.x >= 0.0f && p.x < 1.0f && p.y >= 0.0f && p.y < 1.0f) << seed;
        }
        const int curves = (int) points.size() - breaks;
        ASSERT_TRUE (breaks >= 2 && breaks <= 11 && curves >= 1 && curves <= breaks) << seed;

        juce::Random again (seed);
        editor->randomizePoints (again);
        ASSERT_EQ (editor->getPoints(), points) << seed;
    }

    struct Shift
    {
        float x, y;
        bool left;
        float shiftedX, shiftedY;
    };
    // A shift moves x by 0.01 and wraps it into [0, 1): 0.995 + 0.01 gives 0.005, 0.004 − 0.01
    // gives 0.994, and 0 − 0.01 gives 0.99. A y on either edge is moved just inside it, 1 to
    // 0.9999 and 0 to 0.00001.
    const Shift shifts[] = {
        { 0.995f, 0.5f, false, 0.005f, 0.5f }, { 0.004f, 0.5f, true, 0.994f, 0.5f }, { 0.0f, 0.5f, true, 0.99f, 0.5f },
        { 0.5f, 1.0f, true, 0.49f, 0.9999f },  { 0.5f, 0.0f, false, 0.51f, 0.00001f },
    };
    for (const auto& s : shifts)
    {
        editor->setPoints ({ { s.x, s.y, true } });
        editor->shiftPoints (s.left);
        EXPECT_NEAR (editor->points[0]->xFactor, s.shiftedX, 1e-6f) << s.x;
        EXPECT_FLOAT_EQ (editor->points[0]->yFactor, s.shiftedY) << s.y;
        // The component is placed again from the new factor, centred as in the first test.
        EXPECT_EQ (editor->points[0]->getX(), (int) (1029.0f * editor->points[0]->xFactor) - 11) << "laid out again";
    }
}

TEST_F (EnvelopeEditor, TheTableFollowsTheDrawnCurve)
{
    struct Shape
    {
        const char* name;
        std::vector<Point> points;
        std::function<float (float x)> expected;   // x: 0..1 of the width
    };
    // Points give y from the top and the table gives height from the bottom, so a point at y 1
    // reads 0, one at y 0 reads 1, and one at y 0.5 reads 0.5.
    const Shape shapes[] = {
        { "initial", { { 0.0f, 1.0f, true } }, [] (float) { return 0.0f; } },
        { "flat at the top", { { 0.0f, 0.0f, true } }, [] (float) { return 1.0f; } },
        { "flat in the middle", { { 0.0f, 0.5f, true } }, [] (float) { return 0.5f; } },
        { "ramp up", { { 0.0f, 1.0f, true }, { 1.0f, 0.0f, true } }, [] (float x) { return x; } },
        // Not on the left edge: the loop starts and ends at the bottom.
        { "peak", { { 0.5f, 0.0f, true } }, [] (float x) { return 1.0f - std::abs (2.0f * x - 1.0f); } },
    };

    for (const auto& shape : shapes)
    {
        editor->setPoints (shape.points);
        drawAndHandOver();
        const auto table = handedOverTable();
        for (int i = 0; i < ModMpeData::tableSize; ++i)
            ASSERT_NEAR (table[(size_t) i], shape.expected ((float) (i + 2) / 1029.0f), 0.006f) << shape.name << " " << i;
    }

    // Unsorted points are drawn (and stored) left to right.
    editor->setPoints ({ { 0.8f, 0.2f, true }, { 0.2f, 0.6f, true } });
    drawAndHandOver();
    // Only after the render are the points in x order, which shows that drawing does the sorting.
    EXPECT_LT (editor->points[0]->xFactor, editor->points[1]->xFactor);
}

// The grid behind the envelope is kept in an image: after a new size or accent colour the
// editor shows what a new editor of that size and colour shows.
TEST_F (EnvelopeEditor, TheGridFollowsANewSizeAndAccentColour)
{
    struct Change { const char* name; int width, height; std::optional<juce::Colour> accent; };
    const Change changes[] = { { "size", 600, 120, {} },
                               { "accent colour", 1029, 200, juce::Colours::orange },
                               { "both", 517, 333, juce::Colour (0xff40c0a0) } };

    for (const auto& change : changes)
    {
        SCOPED_TRACE (change.name);
        // Rendering at the starting size first builds the grid image, so the changes that follow
        // must make the editor build it again.
        KwMPE_EnvPointsControlField shown (&record);
        shown.setSize (1029, 200);
        GuiKitTest::render (shown);
        shown.setSize (change.width, change.height);
        if (change.accent)
            shown.setAccentColour (*change.accent);

        // The fresh editor gets a record of its own with a new tree, so it shows the initial point
        // just as shown does from the fixture's record, and only grid size and colour can differ.
        // It also takes colour before size, the opposite order to shown.
        ModMpeData otherRecord;
        otherRecord.pointsTree = juce::ValueTree ("mpe2");
        KwMPE_EnvPointsControlField fresh (&otherRecord);
        if (change.accent)
            fresh.setAccentColour (*change.accent);
        fresh.setSize (change.width, change.height);

        EXPECT_TRUE (GuiKitTest::samePixels (GuiKitTest::render (shown), GuiKitTest::render (fresh)));
    }
}

TEST (EnvelopeTableSampler, AVerticalThatMeetsNothingReadsOne)
{
    juce::Path outline;
    outline.startNewSubPath (0.0f, 50.0f);
    outline.lineTo (40.0f, 150.0f);   // leaves the field at x 20
    float table[8];
    EnvelopeTableSampler::sample (outline, 104.0f, 100.0f, table, 8);   // samples at x = 16, 24, ... 72
    EXPECT_NEAR (table[0], 0.1f, 1e-5f);                                // y 90 at x 16
    // A sample's value is 1 − y / height, so y 90 at x 16 reads 0.1. From x 24 on, the line is
    // already below the 100-high field (y 110 at x 24), so those verticals meet nothing inside it
    // and read 1.
    for (int i = 1; i < 8; ++i)
        EXPECT_EQ (table[i], 1.0f) << i;
}

TEST_F (EnvelopeEditor, PointsSurviveTheTreeAndXmlExactly)
{
    const std::vector<Point> points { { 0.0f, 0.123456789f, true }, { 0.3333333f, 0.0000123f, false }, { 1.0f, 0.7f, true } };
    editor->setPoints (points);
    editor->storePointsToTree();

    // After storing, a second editor on the same record reads exactly the same floats back from
    // the tree.
    KwMPE_EnvPointsControlField other (&record);
    EXPECT_EQ (other.getPoints(), points);

    juce::String text;
    // The text carries the preset name as an attribute on an "mpe2" root, after an XML declaration
    // that ends in CR LF.
    editor->getPointsAsText (text, "Bar");
    const auto document = juce::parseXML (text);
    ASSERT_NE (document, nullptr);
    EXPECT_EQ (document->getTagName(), "mpe2");
    EXPECT_EQ (document->getStringAttribute ("presetname"), "Bar");
    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));

    // The other editor is reset first, so a successful load has to replace its points.
    other.initialiseEnvelope();
    ASSERT_TRUE (other.loadPointsFromText (text));
    EXPECT_EQ (other.getPoints(), points);
}

TEST_F (EnvelopeEditor, DocumentsFromOutsideAreCheckedClampedAndCapped)
{
    const std::vector<Point> before { { 0.25f, 0.5f, true }, { 0.5f, 0.25f, false } };

    struct Case
    {
        const char* name;
        const char* text;
        bool accepted;
        std::vector<Point> points;   // when accepted
    };
    // Roots "mpe1", "mpe2" and "mpe3" are accepted, while "steplfo" and a bare "mpe" are not.
    // Children not named "poinst" with a number are skipped, and a document with no points loads
    // the initial point. Non-finite values read as 0, other values are clamped to [0, 1], and
    // breakflag counts as set for 1 and 7 but not for "true".
    const Case cases[] = {
        { "no points", "<mpe1 presetname=\"x\"/>", true, { EnvelopePointsFormat::initialPoint() } },
        { "only other children", "<mpe3><step xfactor=\"0.5\"/><poinst/></mpe3>", true, { EnvelopePointsFormat::initialPoint() } },
        { "foreign root", "<steplfo><poinst1 xfactor=\"0.5\" yfactor=\"0.5\" breakflag=\"1\"/></steplfo>", false, {} },
        { "root with a name only", "<mpe><poinst1 xfactor=\"0.5\" yfactor=\"0.5\" breakflag=\"1\"/></mpe>", false, {} },
        { "not finite, huge and out of range",
          "<mpe2><poinst1 xfactor=\"nan\" yfactor=\"inf\" breakflag=\"1\"/>"
          "<poinst2 xfactor=\"1e300\" yfactor=\"-1e39\" breakflag=\"true\"/>"
          "<poinst3 xfactor=\"2\" yfactor=\"-0.5\" breakflag=\"7\"/></mpe2>",
          true, { { 0.0f, 0.0f, true }, { 1.0f, 0.0f, false }, { 1.0f, 0.0f, true } } },
        { "names out of order load in document order",
          "<mpe2><poinst2 xfactor=\"0.7\" yfactor=\"0.1\" breakflag=\"0\"/><poinst1 xfactor=\"0.2\" yfactor=\"0.9\" breakflag=\"1\"/></mpe2>",
          true, { { 0.7f, 0.1f, false }, { 0.2f, 0.9f, true } } },
    };

    for (const auto& c : cases)
    {
        editor->setPoints (before);
        const auto document = xml (c.text);
        ASSERT_NE (document, nullptr) << c.name;
        EXPECT_EQ (editor->loadPointsFromXml (document.get()), c.accepted) << c.name;
        // A rejected document leaves the previous points untouched.
        EXPECT_EQ (editor->getPoints(), c.accepted ? c.points : before) << c.name;
        if (c.accepted)
        {
            // An accepted document is also written to the tree, one child per point.
            EXPECT_EQ (record.pointsTree.getNumChildren(), (int) c.points.size()) << c.name;
        }
    }

    editor->setPoints (before);
    EXPECT_FALSE (editor->loadPointsFromXml (nullptr));
    EXPECT_FALSE (editor->loadPointsFromText ("not xml at all"));
    // A text the framework's own parser never returns from, and one longer than any envelope.
    EXPECT_FALSE (editor->loadPointsFromText ("<mpe1><?x?>text<poinst1 xfactor=\"0.5\"/></mpe1>"));
    // A text made of maximumTextSize spaces plus its tags is over the limit and is refused.
    EXPECT_FALSE (editor->loadPointsFromText ("<mpe1>" + juce::String::repeatedString (" ", KwMPE_EnvPointsControlField::maximumTextSize)
                                              + "</mpe1>"));
    EXPECT_EQ (editor->getPoints(), before);

    // A document with more points than an envelope can hold loads the first ones.
    juce::XmlElement many ("mpe1");
    // 5000 points, far past maximumPoints, all on the same spot.
    for (int i = 0; i < 5000; ++i)
    {
        auto* p = many.createNewChildElement ("poinst" + juce::String (i + 1));
        p->setAttribute ("xfactor", 0.5);
        p->setAttribute ("yfactor", 0.5);
        p->setAttribute ("breakflag", 1);
    }
    ASSERT_TRUE (editor->loadPointsFromXml (&many));
    // Only the first maximumPoints points are kept, and a right click in empty space cannot add
    // one more.
    EXPECT_EQ (editor->points.size(), KwMPE_EnvPointsControlField::maximumPoints);
    editor->rightClickAt ({ 900, 20 });
    EXPECT_EQ (editor->points.size(), KwMPE_EnvPointsControlField::maximumPoints);

    // The root's attributes stay text on the tree until the next store; a "base64:" value
    // is not decoded (its announced size could be anything).
    const auto tagged = xml ("<mpe1 presetname=\"Pad\" blob=\"base64:99999999999.AAAA\"><poinst1 xfactor=\"0\" yfactor=\"1\" breakflag=\"1\"/></mpe1>");
    ASSERT_TRUE (editor->loadPointsFromXml (tagged.get()));
    EXPECT_EQ (record.pointsTree["presetname"].toString(), "Pad");
    EXPECT_TRUE (record.pointsTree["blob"].isString());
    // Storing writes the tree afresh, and the loaded preset name does not survive it.
    editor->storePointsToTree();
    EXPECT_FALSE (record.pointsTree.hasProperty ("presetname"));
}

TEST_F (EnvelopeEditor, AnEditorOnATreeWithoutPointsShowsTheInitialPoint)
{
    ModMpeData empty;
    empty.pointsTree = juce::ValueTree ("mpe3");
    empty.pointsTree.appendChild (juce::ValueTree ("comment"), nullptr);

    // The "comment" child is not a point: the editor drops it, stores the initial point in its
    // place and shows that point.
    KwMPE_EnvPointsControlField fresh (&empty);
    EXPECT_EQ (fresh.getPoints(), (std::vector<Point> { EnvelopePointsFormat::initialPoint() }));
    EXPECT_EQ (empty.pointsTree.getNumChildren(), 1);
    EXPECT_EQ (empty.pointsTree.getChild (0).getType().toString(), "poinst1");
}

// The table reaches the engine whole: an engine copying while the editor hands over new
// tables never sees half of one, and the last table handed over is the one it plays.
TEST (EnvelopeTableHandOver, AConcurrentReaderSeesWholeTablesAndTheLastEdit)
{
    ModMpeData record;
    constexpr int edits = 400;
    std::atomic<bool> writing { true };
    std::atomic<int> tornTables { 0 }, tablesTaken { 0 };
    // lastSeen is written only by the reader and read only after join, which orders the two.
    float lastSeen = -1.0f;

    std::thread reader ([&]
    {
        std::vector<float> table (ModMpeData::tableSize);
        auto take = [&]
        {
            if (! record.takeReadyTable (table.data()))
                return;
            ++tablesTaken;
            // Each table the writer hands over holds a single value, k / 400, so any entry that
            // differs from the first means parts of two tables were mixed.
            if (std::any_of (table.begin(), table.end(), [&] (float v) { return v != table[0]; }))
                ++tornTables;
            lastSeen = table[0];
        };
        // Takes as fast as it can while the writer runs, then once more after it stops, so the
        // last hand-over cannot be missed.
        while (writing.load())
            take();
        take();
    });

    std::vector<float> values (ModMpeData::tableSize);
    for (int k = 1; k <= edits; ++k)
    {
        std::fill (values.begin(), values.end(), (float) k / (float) edits);
        record.setTable (values.data(), (int) values.size());
    }
    writing = false;
    reader.join();

    EXPECT_EQ (tornTables.load(), 0);
    EXPECT_GT (tablesTaken.load(), 0);
    // The last table written is 400 / 400 = 1.
    EXPECT_EQ (lastSeen, 1.0f);
    // The final take leaves no table ready.
    EXPECT_FALSE (record.tableReady.load());
}

// What is drawn is what the unit plays: the MPE engine reading the unit's record plays the
// editor's ramp as its output, phase for phase.
TEST_F (EnvelopeEditor, TheEnginePlaysTheDrawnEnvelope)
{
    // A ramp from the bottom left to the top right, so the table reads x and the output should
    // equal the phase.
    editor->setPoints ({ { 0.0f, 1.0f, true }, { 1.0f, 0.0f, true } });
    drawAndHandOver();

    record.freeRate = 1.0f;   // 10 Hz: one cycle in 4800 samples
    KwMod_MpeEngine<float> engine (record, 1);
    engine.prepare ({ 48000.0, 512, 1 });
    juce::AudioBuffer<float> buffer (1, 512);
    int checked = 0;

    for (int block = 0; block < 9; ++block)
    {
        const float phaseAtStart = engine.getPhasor().phase;
        engine.renderBlock (juce::dsp::AudioBlock<float> (buffer), 0.0f, false, -1, false, 512);
        // Every 37th sample gives 14 checks per block; over 9 blocks that covers 4608 samples,
        // just under one 4800-sample cycle.
        for (int i = 0; i < 512; i += 37)
        {
            // The expected phase advances 10 / 48000 per sample from where the block began.
            // Samples within 0.01 of the wrap are skipped, because there the ramp jumps from 1
            // back to 0.
            const float phase = std::fmod (phaseAtStart + (float) i * 10.0f / 48000.0f, 1.0f);
            if (phase > 0.01f && phase < 0.99f)
            {
                ASSERT_NEAR (buffer.getSample (0, i), phase, 0.01f) << block << " " << i;
                ++checked;
            }
        }
    }
    // At least 100 of the at most 126 checks must have run, so most of the cycle was compared.
    EXPECT_GT (checked, 100);
}

TEST (EnvelopePositionBar, FillsFromTheLeftUpToThePlayPosition)
{
    KwMPE_PosBar bar;
    bar.barColour = juce::Colours::white;
    bar.setSize (100, 9);

    struct Case
    {
        float position;
        int filledColumns;
    };
    // The fill is the position times the width: 0.5 fills 50 of 100 columns, 1 fills all of them,
    // and 0 or a negative position fills none.
    for (const auto& c : { Case { 0.5f, 50 }, Case { 0.0f, 0 }, Case { -0.3f, 0 }, Case { 1.0f, 100 } })
    {
        bar.position = c.position;
        const auto image = GuiKitTest::render (bar);
        int filled = 0;
        for (int x = 0; x < 100; ++x)
            filled += image.getPixelAt (x, 4).getBrightness() > 0.9f ? 1 : 0;
        EXPECT_EQ (filled, c.filledColumns) << c.position;
    }
}

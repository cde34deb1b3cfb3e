/*
 * Checks the wave-shape icon paths, the level-drawn shapes, the button icons and the alpha
 * conversion by measuring the paths and values they produce rather than drawing them. Helpers in
 * the anonymous namespace read a path's final point, find the highest flattened point of its
 * curve, and build a level shape by calling the function the paths object returns for an index.
 * Shared instances come through juce::SharedResourcePointer, so their reference counts depend on
 * other holders in the process, and the tests compare counts against what they find on entry
 * rather than against fixed numbers.
 */
#include <gtest/gtest.h>
#include "gui/kit/KwWaveShapePaths.h"
#include "gui/kit/KwMod2_CLAF_WaveSlider.h"
#include "gui/kit/KwButtonIcons.h"
#include "gui/kit/KwColourMath.h"

namespace
{
    // Returns the end point of the last drawing element, or the default (0, 0) for a path with no
    // elements; for curves the end sits in the last coordinate pair the iterator fills (x2/y2 for
    // quadratics, x3/y3 for cubics), so a control point is not taken as the end.
    juce::Point<float> lastPoint (const juce::Path& p)
    {
        juce::Point<float> last;

        for (juce::Path::Iterator it (p); it.next();)
        {
            // closePath elements carry no point and fall through every branch, so a closed path
            // reports its last explicit point, not the start it closes back to.
            if (it.elementType == juce::Path::Iterator::startNewSubPath || it.elementType == juce::Path::Iterator::lineTo)
                last = { it.x1, it.y1 };
            else if (it.elementType == juce::Path::Iterator::quadraticTo)
                last = { it.x2, it.y2 };
            else if (it.elementType == juce::Path::Iterator::cubicTo)
                last = { it.x3, it.y3 };
        }

        return last;
    }

    // The highest point the drawn curve reaches (control points excluded).
    float topOfCurve (const juce::Path& p)
    {
        // Starts at the float maximum so the first segment sets it; an empty path returns that
        // maximum, and a smaller y is higher on screen.
        float top = std::numeric_limits<float>::max();

        // Flattening with a 0.01 tolerance turns curves into line segments lying on the curve, so
        // the smallest y of their ends follows the drawn line within that tolerance instead of the
        // control points.
        for (juce::PathFlatteningIterator it (p, {}, 0.01f); it.next();)
            top = juce::jmin (top, it.y1, it.y2);

        return top;
    }

    // The returned shape function is called without a null check, so the index must be one that
    // has a shape, below numStepIcons.
    juce::Path levelShape (int index, float level, juce::Rectangle<float> area)
    {
        KwWaveShapePaths paths;
        juce::Path p;
        paths.getLevelShape (index) (p, level, area);
        return p;
    }
}

TEST (GuiKitWaveShapes, IconBoundsAndEnds)
{
    KwWaveShapePaths paths;

    const auto sine = paths.getLfoIcon (0).getBounds();
    EXPECT_NEAR (sine.getX(), -11.0f, 1.0e-3f);
    EXPECT_NEAR (sine.getRight(), 109.78f, 0.01f);
    EXPECT_NEAR (sine.getY(), 0.0f, 1.0e-3f);
    EXPECT_NEAR (sine.getBottom(), 93.0f, 1.0e-3f);

    EXPECT_NEAR (lastPoint (paths.getStepIcon (1)).x, 111.0f, 1.0e-3f);
    EXPECT_NEAR (lastPoint (paths.getStepIcon (1)).y, 0.0f, 1.0e-3f);

    // The bias dash is the only closed icon: a thin bar from 35 to 65 at y 50.
    const auto dash = paths.getStepIcon (12).getBounds();
    EXPECT_NEAR (dash.getX(), 35.0f, 1.0e-3f);
    EXPECT_NEAR (dash.getRight(), 65.0f, 1.0e-3f);
    EXPECT_NEAR (dash.getCentreY(), 50.0f, 1.0e-3f);
    // A height of 1 centred on 50 means the bar runs from y 49.5 to 50.5.
    EXPECT_NEAR (dash.getHeight(), 1.0f, 1.0e-3f);
    // True when any element is a closePath; the open icons are plain strokes with none.
    auto closes = [] (const juce::Path& p)
    {
        for (juce::Path::Iterator it (p); it.next();)
            if (it.elementType == juce::Path::Iterator::closePath)
                return true;

        return false;
    };

    EXPECT_TRUE (closes (paths.getStepIcon (12)));

    // Indices 0 to 11 are the open icons; 12 is the dash checked above.
    for (int i = 0; i < 12; ++i)
        EXPECT_FALSE (closes (paths.getStepIcon (i))) << i;

    // Step icon 3 runs from 16.5 to 89.5, a height of 73, the same as LFO icon 7 below (y 20 to
    // 93).
    const auto inverted = paths.getStepIcon (3).getBounds();
    EXPECT_NEAR (inverted.getY(), 16.5f, 1.0e-3f);
    EXPECT_NEAR (inverted.getBottom(), 89.5f, 1.0e-3f);

    // The rectangle is x, y, width, height: x 0 to 100 and y 20 to 93, sharing its bottom of 93
    // with the sine icon.
    EXPECT_EQ (paths.getLfoIcon (7).getBounds(), juce::Rectangle<float> (0.0f, 20.0f, 100.0f, 73.0f));
}

TEST (GuiKitWaveShapes, IndicesOutsideTheSetsGiveEmptyPaths)
{
    KwWaveShapePaths paths;
    // The step LFO's list ends with "Lock" at index 13, which has no icon.
    EXPECT_TRUE (paths.getStepIcon (13).isEmpty());
    EXPECT_TRUE (paths.getStepIcon (-1).isEmpty());
    EXPECT_TRUE (paths.getLfoIcon (8).isEmpty());
    EXPECT_FALSE (paths.getLfoIcon (7).isEmpty());
    // Level shapes share the step icons' index range: every index below numStepIcons has one, and
    // 13 has none.
    EXPECT_EQ (paths.getLevelShape (13), nullptr);

    for (int i = 0; i < KwWaveShapePaths::numStepIcons; ++i)
        EXPECT_NE (paths.getLevelShape (i), nullptr) << i;
}

TEST (GuiKitWaveShapes, CopiesNeverReshapeTheSharedIcons)
{
    juce::SharedResourcePointer<KwWaveShapePaths> paths;
    // auto drops any reference, so copy is a separate Path; the stored entry must keep its bounds
    // after the copy is scaled into a 3 by 2 box.
    const auto before = paths->stepIcons[4].getBounds();
    auto copy = paths->getStepIcon (4);
    copy.scaleToFit (0.0f, 0.0f, 3.0f, 2.0f, true);
    EXPECT_EQ (paths->stepIcons[4].getBounds(), before);
}

TEST (GuiKitWaveShapes, LevelShapes)
{
    // With a 60-high area at the origin, level L puts its line at y = 60 * (1 - L): 0.25 gives 45,
    // 0.5 gives 30 and 1 gives 0, as the checks below expect.
    const juce::Rectangle<float> area (0.0f, 0.0f, 40.0f, 60.0f);

    // "Sin" at level 0 lies on the bottom; at level 1 its peak reaches the top.
    EXPECT_NEAR (topOfCurve (levelShape (0, 0.0f, area)), 60.0f, 1.0e-3f);
    // The looser 0.05 tolerance allows for the flattening error at the curved peak.
    EXPECT_NEAR (topOfCurve (levelShape (0, 1.0f, area)), 0.0f, 0.05f);

    // "Bias" at 0.5: a flat top at half height from x - 1 to x + w + 1.
    const auto bias = levelShape (12, 0.5f, area).getBounds();
    // Width 42 is the 40-wide area plus 1 on each side; height 30 runs from the level line at 30
    // down to the bottom at 60.
    EXPECT_EQ (bias, juce::Rectangle<float> (-1.0f, 30.0f, 42.0f, 30.0f));

    // "Tri" peaks at the level line in the middle.
    EXPECT_NEAR (levelShape (2, 0.25f, area).getBounds().getY(), 45.0f, 1.0e-3f);

    // The curved ramps have rounded bends, the straight ones sharp corners.
    auto countCurves = [] (const juce::Path& p)
    {
        int n = 0;

        for (juce::Path::Iterator it (p); it.next();)
            if (it.elementType == juce::Path::Iterator::quadraticTo || it.elementType == juce::Path::Iterator::cubicTo)
                ++n;

        return n;
    };

    // Indices 8 and 9 are the curved ramps and 4 a straight one, all drawn at the same level of
    // 0.7.
    EXPECT_GT (countCurves (levelShape (8, 0.7f, area)), 0);
    EXPECT_GT (countCurves (levelShape (9, 0.7f, area)), 0);
    EXPECT_EQ (countCurves (levelShape (4, 0.7f, area)), 0);
}

TEST (GuiKitWaveShapes, SharedInstancesLiveWithTheirHolders)
{
    int holdersBefore = 0;

    {
        juce::SharedResourcePointer<KwWaveShapePaths> a;
        // Subtracts this pointer's own reference to learn how many other holders already keep the
        // shared paths alive.
        holdersBefore = a.getReferenceCount() - 1;
        juce::SharedResourcePointer<KwWaveShapePaths> b;
        EXPECT_EQ (&a.get(), &b.get());
        // The second pointer adds a reference to the same object rather than creating another.
        EXPECT_EQ (a.getReferenceCount(), holdersBefore + 2);
    }

    juce::SharedResourcePointer<KwWaveShapePaths> again;
    // Back to the earlier holders plus this one, so a and b released their references when the
    // scope closed.
    EXPECT_EQ (again.getReferenceCount(), holdersBefore + 1);

    auto slider1 = KwMod2_CLAF_WaveSlider::acquireShared();
    auto slider2 = KwMod2_CLAF_WaveSlider::acquireShared();
    // Two acquisitions are compared through get() to show they share one look-and-feel object.
    EXPECT_EQ (slider1.get(), slider2.get());
    EXPECT_EQ (slider1->shapeNames.size(), 13);
    EXPECT_EQ (slider1->shapeNames[12], "12");
}

TEST (GuiKitIcons, EveryIconHasItsDesignBoxProportions)
{
    struct Box { KwButtonIcons::Icon icon; float w, h; };
    using I = KwButtonIcons::Icon;
    const Box boxes[] = {
        { I::chevronLeft, 327.84f, 512.0f }, { I::chevronRight, 327.84f, 512.0f }, { I::tick, 512.0f, 441.02f },
        { I::power, 486.81f, 512.0f }, { I::triangleRight, 576.0f, 1024.0f }, { I::triangleDown, 1024.0f, 576.0f },
        { I::hamburger, 700.0f, 500.0f }, { I::lockClosed, 700.0f, 850.0f }, { I::lockOpen, 700.0f, 900.0f },
        { I::moveArrows, 1792.0f, 1792.0f }, { I::diceFive, 440.0f, 440.0f }, { I::circleCross, 1200.0f, 1200.0f },
    };

    for (const auto& b : boxes)
    {
        const auto bounds = KwButtonIcons::get (b.icon).getBounds();
        // Only the width-to-height ratio is compared, within 0.03, so the icons may be stored at
        // any scale; for the chevrons that ratio is 327.84 / 512, about 0.640.
        EXPECT_NEAR (bounds.getWidth() / bounds.getHeight(), b.w / b.h, 0.03f) << (int) b.icon;
    }

    // Beyond the listed boxes, every index below numIcons must give a non-empty path filled with
    // the non-zero winding rule.
    for (int i = 0; i < KwButtonIcons::numIcons; ++i)
    {
        const auto p = KwButtonIcons::get ((KwButtonIcons::Icon) i);
        EXPECT_FALSE (p.isEmpty()) << i;
        EXPECT_TRUE (p.isUsingNonZeroWinding()) << i;
    }
}

TEST (GuiKitColourMath, AlphaFractionsMapToTheTruncatedBytes)
{
    // fraction x 255.996, truncated; the framework's own withAlpha (float) rounds and gives
    // 0x4D for 0.3.
    const std::pair<float, int> cases[] = { { 0.0f, 0 }, { 0.04f, 10 }, { 0.08f, 20 }, { 0.2f, 51 }, { 0.3f, 0x4c },
                                            { 0.35f, 89 }, { 0.4f, 0x66 }, { 0.6f, 0x99 }, { 0.7f, 0xb3 }, { 1.0f, 255 } };

    // Each byte is the fraction times 255.996, truncated: 0.3 gives 76.8, stored as 76 (0x4c);
    // 0.04 gives 10.24, stored as 10; 1.0 gives 255.996, stored as 255.
    for (auto [fraction, byte] : cases)
    {
        EXPECT_EQ ((int) KwColourMath::alphaByte (fraction), byte) << fraction;
        // The raw byte helper and the colour helper are both checked, so they have to apply the
        // same truncation.
        EXPECT_EQ ((int) KwColourMath::withAlpha (juce::Colour (0xff123456), fraction).getAlpha(), byte) << fraction;
    }
}

// The shared depth-response tables and the shuffle response curve.
#include "engine/ModCurveTables.h"
#include "engine/ModCurveTablesDouble.h"

#include <gtest/gtest.h>

// The float and double tables must agree at the same points within 2e-4; curve2 is checked only in
// the float table. At each x the values fall from curve1 to curve3, for example 0.1031, 0.0369 and
// 0.0140 at 0.25.
TEST (ModCurveTables, CurvesMatchTheirFormulaAtKnownPoints)
{
    juce::SharedResourcePointer<ModCurveTables> tables;
    juce::SharedResourcePointer<ModCurveTablesDouble> doubles;

    struct Case { float x, curve1, curve2, curve3; };
    const Case cases[] = { { 0.25f, 0.1031f, 0.0369f, 0.0140f }, { 0.5f, 0.4061f, 0.2615f, 0.1610f },
                           { 0.75f, 0.7740f, 0.6817f, 0.5574f }, { 0.9f, 0.9418f, 0.9192f, 0.8539f } };

    for (const auto& c : cases)
    {
        EXPECT_NEAR (tables->curve1 (c.x), c.curve1, 2e-4) << c.x;
        EXPECT_NEAR (tables->curve2 (c.x), c.curve2, 2e-4) << c.x;
        EXPECT_NEAR (tables->curve3 (c.x), c.curve3, 2e-4) << c.x;
        EXPECT_NEAR (doubles->curve1 ((double) c.x), c.curve1, 2e-4) << c.x;
        EXPECT_NEAR (doubles->curve3 ((double) c.x), c.curve3, 2e-4) << c.x;
    }
}

// Negative inputs mirror the positive curve, so -0.5 gives -0.4061. Zero and ±1 are exact, and
// inputs beyond ±1 saturate.
TEST (ModCurveTables, SignedLookupIsOddExactAtZeroAndSaturates)
{
    juce::SharedResourcePointer<ModCurveTables> tables;
    const auto& curve = tables->curve1;

    EXPECT_EQ (curveLookupSigned (curve, 0.0f), 0.0f);
    EXPECT_EQ (curveLookupSigned (curve, 1.0f), 1.0f);
    EXPECT_EQ (curveLookupSigned (curve, -1.0f), -1.0f);
    EXPECT_NEAR (curveLookupSigned (curve, 0.5f), 0.4061f, 2e-4);
    EXPECT_NEAR (curveLookupSigned (curve, -0.5f), -0.4061f, 2e-4);
    EXPECT_EQ (curveLookupSigned (curve, 3.0f), 1.0f);
    EXPECT_EQ (curveLookupSigned (curve, -7.0f), -1.0f);

    juce::SharedResourcePointer<ModCurveTablesDouble> doubles;
    EXPECT_EQ (curveLookupSignedDouble (doubles->curve1, 0.0), 0.0);
    EXPECT_EQ (curveLookupSignedDouble (doubles->curve1, -2.0), -1.0);
    EXPECT_NEAR (curveLookupSignedDouble (doubles->curve1, -0.5), -0.4061, 2e-4);
}

TEST (ModCurveTables, TableInterpolatesLinearlyBetweenItsEntries)
{
    juce::SharedResourcePointer<ModCurveTables> tables;
    // Halfway between entries 100 and 101 of 512 over [0, 1].
    const float x = 100.5f / 511.0f;
    const float expected = 0.5f * (ModCurveTables::evaluateCurve1 (100.0f / 511.0f) + ModCurveTables::evaluateCurve1 (101.0f / 511.0f));
    EXPECT_NEAR (tables->curve1 (x), expected, 1e-6);
}

TEST (ModCurveTables, SharedObjectLivesAsLongAsItsLastHolder)
{
    const ModCurveTables* first = nullptr;
    {
        auto holderA = std::make_unique<juce::SharedResourcePointer<ModCurveTables>>();
        auto holderB = std::make_unique<juce::SharedResourcePointer<ModCurveTables>>();
        first = &holderA->get();
        EXPECT_EQ (first, &holderB->get());

        // Dropping one holder keeps the object alive while another still holds it.
        holderA.reset();
        EXPECT_NEAR ((*holderB)->curve1 (0.5f), 0.4061f, 2e-4);
    }

    // Once every holder is gone, a new pointer still gets working tables.
    juce::SharedResourcePointer<ModCurveTables> fresh;
    EXPECT_EQ (fresh->curve1 (1.0f), 1.0f);
}

TEST (ShuffleResponseCurve, IsFlatAroundItsCentre)
{
    EXPECT_EQ (shuffleResponseCurve (0.0), 0.0);
    // The slope is 0.5 around the centre, so 0.25 maps to 0.375 and 0.75 to 0.625, while the ends
    // stay fixed.
    EXPECT_EQ (shuffleResponseCurve (0.25), 0.375);
    EXPECT_EQ (shuffleResponseCurve (0.5), 0.5);
    EXPECT_EQ (shuffleResponseCurve (0.75), 0.625);
    EXPECT_EQ (shuffleResponseCurve (1.0), 1.0);
}

// The wave-shape catalogue shared by the modulators and the wave displays.
#include "engine/mod/LfoWaveFunctions.h"

#include <juce_dsp/juce_dsp.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// One expected value for a shape at one phase. A tolerance of 0 demands an exact match.
struct ShapeCase
{
    int shape;
    float phase;
    float expected;
    float tolerance;
};
} // namespace

TEST (LfoWaveFunctions, ShapesGiveTheirValuesAtChosenPhases)
{
    // Shape 10 at 0.25 gives 1 minus shape 7's value there, and shape 9 at 0.3 gives 1 minus the
    // phase. The looser tolerances of shape 15 near 0.01 and 0.51 sit beside its jumps.
    const ShapeCase cases[] = {
        { 0, 0.0f, 0.0f, 1e-6f },                     // bell starts at 0
        { 0, 0.5f, 1.0f, 1e-6f },                     // and peaks at 1
        { 1, 0.0f, 1.0f, 1e-6f },                     // shifted bell starts at 1
        { 2, 0.25f, 0.5f, 1e-7f },  { 2, 0.5f, 1.0f, 1e-7f },  { 2, 0.75f, 0.5f, 1e-7f },
        { 3, 0.0f, 1.0f, 1e-7f },   { 3, 0.5f, 0.0f, 1e-7f },
        { 4, 0.5f, 1.0f, 1e-7f },   { 4, 0.0f, 0.0f, 1e-7f },
        { 5, 0.25f, (float) std::pow (0.5, 2.8), 1e-6f },
        { 5, 0.75f, (float) std::pow (0.5, 0.3), 1e-6f },
        { 6, 0.3f, 0.3f, 0.0f },
        { 7, 0.5f, 0.5f, 1e-6f },                     // both branches meet
        { 7, 0.25f, (float) (std::pow (0.25, 2.8) * std::pow (2.0, 1.8)), 1e-6f },
        { 9, 0.3f, 0.7f, 1e-7f },
        { 10, 0.25f, 1.0f - (float) (std::pow (0.25, 2.8) * std::pow (2.0, 1.8)), 1e-6f },
        { 11, 0.5f, 0.9375f, 1e-7f },
        { 12, 0.35f, 0.65f, 1e-5f },  { 12, 0.5f, 0.5f, 1e-7f },  { 12, 0.65f, 0.35f, 1e-5f },  { 12, 1.0f, 1.0f, 1e-5f },
        { 13, 0.0f, 1.0f, 1e-7f },  { 13, 0.5f, 0.5f, 1e-7f },
        { 14, 0.5f, 1.0f, 0.0f },   { 14, 0.51f, 0.0f, 0.0f },
        { 15, 0.0f, 0.5f, 1e-5f },  { 15, 0.01f, 0.0f, 0.06f }, { 15, 0.51f, 1.0f, 0.06f },
        { 15, 0.1f, 0.0f, 0.01f },  { 16, 0.6f, 1.0f, 0.01f },
        { 17, 0.42f, 1.0f, 0.0f },
        { 19, 0.333333f, 0.0f, 0.0f }, { 19, 0.5f, 0.5f, 0.0f },  { 19, 0.9f, 1.0f, 0.0f },
        { 20, 0.25f, 0.0f, 0.0f },  { 20, 0.4f, 0.333333f, 0.0f }, { 20, 0.7f, 0.666666f, 0.0f }, { 20, 0.8f, 1.0f, 0.0f },
    };

    // SharedResourcePointer hands every holder one shared catalogue for as long as any pointer
    // lives.
    juce::SharedResourcePointer<LfoWaveFunctions> catalogue;
    for (const auto& c : cases)
    {
        const auto wave = catalogue->makeWaveFunction (c.shape);
        EXPECT_NEAR (wave (c.phase), c.expected, c.tolerance) << "shape " << c.shape << " at " << c.phase;
    }
}

TEST (LfoWaveFunctions, UnknownIndicesGiveTheBell)
{
    juce::SharedResourcePointer<LfoWaveFunctions> catalogue;
    const auto bell = catalogue->makeWaveFunction (0);
    // Index 18, indices past the last shape and negative indices all fall back to the bell,
    // compared for exact equality.
    for (int index : { 18, 21, 100, -3 })
    {
        const auto wave = catalogue->makeWaveFunction (index);
        for (float phase : { 0.0f, 0.2f, 0.5f, 0.8f })
            EXPECT_EQ (wave (phase), bell (phase)) << index;
    }
}

TEST (LfoWaveFunctions, AStepShapeTabulatedAt128PointsRampsAcrossOneInterval)
{
    juce::SharedResourcePointer<LfoWaveFunctions> catalogue;
    // 128 points over 0..1 put point k at k / 127, with linear interpolation between points. This
    // is how a wave display tabulates a shape.
    juce::dsp::LookupTableTransform<float> table (catalogue->makeWaveFunction (19), 0.0f, 1.0f, 128);

    EXPECT_FLOAT_EQ (table.processSampleUnchecked (0.5f), 0.5f);
    // The step at 1/3 lies between points 42 (0.3307) and 43 (0.3386): a slope across that interval.
    const float midInterval = 42.5f / 127.0f;
    EXPECT_NEAR (table.processSampleUnchecked (midInterval), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ (table.processSampleUnchecked (42.0f / 127.0f), 0.0f);
    EXPECT_FLOAT_EQ (table.processSampleUnchecked (43.0f / 127.0f), 0.5f);
}

TEST (CubicBezierEase, AStraightLineReturnsItsInputAndTheHumpShapeRisesThenFalls)
{
    // Control points on the diagonal at 1/3 and 2/3 make the curve the identity.
    for (float x : { 0.0f, 0.1f, 0.37f, 0.5f, 0.9f, 1.0f })
        EXPECT_NEAR (cubicBezierEase (x, 1.0f / 3.0f, 1.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f), x, 1e-5f);

    // Control heights of 1.5 and -0.5 overshoot, so the curve lies above the diagonal at 0.25
    // (0.595) and below it at 0.75 (0.405), symmetrically about 0.5.
    EXPECT_NEAR (cubicBezierEase (0.25f, 0.1f, 1.5f, 0.9f, -0.5f), 0.595f, 0.01f);
    EXPECT_NEAR (cubicBezierEase (0.75f, 0.1f, 1.5f, 0.9f, -0.5f), 0.405f, 0.01f);
    EXPECT_NEAR (cubicBezierEase (1.0f, 0.1f, 1.5f, 0.9f, -0.5f), 1.0f, 1e-5f);
}

/*
 * Builds the shared modulator pictures once. The constructor fills the eight LFO icons and the
 * thirteen step icons from shape functions drawn in a 100 by 100 box, then maps indices 0 to 12 to
 * the level-shape builders. In that box y grows downward, so 0.93 of the height lies near the
 * bottom and 0.2 near the top. The level-shape builders append to a path the caller owns, around a
 * level line at (1 - a) of the area's height.
 */
#include "gui/kit/KwWaveShapePaths.h"
#include "gui/kit/KwPathBuilding.h"

namespace
{
    using juce::Path;
    using Area = juce::Rectangle<float>;

    using KwPathBuilding::polyline;

    Path halfSineHump (Area r)
    {
        // In the 100 box the hump spans x from -11 to 111, past both edges, with baseline b at 93;
        // at i = 50, x = -11 + 122 * 0.5 = 50 and y = 93 - 93 = 0, the top.
        const float x0 = r.getX() - 11.0f, x1 = r.getX() + r.getWidth() + 11.0f, b = 0.93f * r.getHeight();
        Path p;
        p.startNewSubPath (x0, b);

        for (int i = 0; i < 100; ++i)
            p.lineTo (x0 + (x1 - x0) * 0.01f * (float) i, b - std::sin ((float) i * juce::MathConstants<float>::pi / 100.0f) * b);

        return p;
    }

    Path invertedSineHump (Area r)
    {
        const float x0 = r.getX() - 11.0f, x1 = r.getX() + r.getWidth() + 11.0f, b = 0.93f * r.getHeight();
        Path p;
        // The mirror of the hump: it starts at the top (y 0), reaches b = 93 at x 50 when i = 50,
        // then rises back.
        p.startNewSubPath (x0, 0.0f);

        for (int i = 1; i <= 100; ++i)
            p.lineTo (x0 + (x1 - x0) * 0.01f * (float) i, b * std::sin ((float) i * juce::MathConstants<float>::pi / 100.0f));

        return p;
    }

    Path triangle (Area r)
    {
        const float x = r.getX(), w = r.getWidth(), h = r.getHeight();
        // Feet at 0.93 of the height and apex at 0.2, the vertical span of 73 that most icons
        // share.
        return polyline ({ { x, 0.93f * h }, { x + 0.5f * w, 0.2f * h }, { x + w, 0.93f * h } });
    }

    Path invertedTriangle (Area r)
    {
        const float x = r.getX(), w = r.getWidth(), h = r.getHeight();
        // For h = 100, top = 1.5 * 73 = 109.5, so the ends sit at 16.5 and the middle at 89.5: the
        // triangle flipped, keeping its 73-unit span.
        const float top = 1.5f * (0.93f * h - 0.2f * h);
        return polyline ({ { x, top - 0.93f * h }, { x + 0.5f * w, top - 0.2f * h }, { x + w, top - 0.93f * h } });
    }

    Path rampUp (Area r)    { return polyline ({ { r.getX(), 0.93f * r.getHeight() }, { r.getRight(), 0.2f * r.getHeight() } }); }
    Path rampDown (Area r)  { return polyline ({ { r.getX(), 0.2f * r.getHeight() }, { r.getRight(), 0.93f * r.getHeight() } }); }

    float easeCurve (int i)
    {
        // k = 0.5^-1.5, about 2.83, makes both halves meet at 0.5 when i = 50, since 0.5^2.5 *
        // 2^1.5 = 0.5; the second half mirrors the first.
        const float k = std::pow (0.5f, -1.5f);
        const float f = 0.01f * (float) i;
        return i < 50 ? std::pow (f, 2.5f) * k : 1.0f - std::pow (1.0f - f, 2.5f) * k;
    }

    Path easeUp (Area r)
    {
        const float h = r.getHeight();
        Path p;
        p.startNewSubPath (r.getX(), 0.93f * h);

        // x is the step index itself, matching the 100-unit icon box; y falls from 93 by up to 73
        // as the curve rises.
        for (int i = 1; i <= 99; ++i)
            p.lineTo ((float) i, 0.93f * h - (0.93f * h - 0.2f * h) * easeCurve (i));

        return p;
    }

    Path easeDown (Area r)
    {
        const float h = r.getHeight();
        Path p;
        p.startNewSubPath (r.getX(), 0.2f * h);

        // The same curve read the other way: y starts near 20 and settles near 93.
        for (int i = 1; i <= 99; ++i)
            p.lineTo ((float) i, 0.93f * h - (1.0f - easeCurve (i)) * (0.93f * h - 0.2f * h));

        return p;
    }

    Path bentUp (Area r)
    {
        const float x = r.getX(), w = r.getWidth(), h = r.getHeight();
        // The inner corners are pulled 17 units toward the middle, so in the 100 box the path runs
        // 0,93 to 25,37 to 75,76 to 100,20; their x comes from the width alone.
        return polyline ({ { x, 0.93f * h }, { 0.25f * w, 0.2f * h + 0.17f * h }, { 0.75f * w, 0.93f * h - 0.17f * h }, { x + w, 0.2f * h } });
    }

    Path bentDown (Area r)
    {
        const float x = r.getX(), w = r.getWidth(), h = r.getHeight();
        return polyline ({ { x, 0.2f * h }, { 0.25f * w, 0.93f * h - 0.17f * h }, { 0.75f * w, 0.2f * h + 0.17f * h }, { x + w, 0.93f * h } });
    }

    Path stepUp (Area r)
    {
        const float x = r.getX(), w = r.getWidth(), h = r.getHeight();
        return polyline ({ { x + 10.0f, 0.85f * h }, { x + 0.5f * w, 0.85f * h }, { x + 0.5f * w, 0.25f * h }, { x + w - 10.0f, 0.25f * h } });
    }

    Path square (Area r)
    {
        const float x = r.getX(), w = r.getWidth(), h = r.getHeight();
        return polyline ({ { x, 0.2f * h }, { x + 0.5f * w, 0.2f * h }, { x + 0.5f * w, 0.93f * h }, { x + w, 0.93f * h } });
    }

    Path biasDash (Area r)
    {
        Path p;
        // A 1-unit-thick horizontal bar from x 35 to 65 across the middle.
        p.addLineSegment ({ 0.35f * r.getWidth(), r.getY() + 0.5f * r.getHeight(),
                            0.65f * r.getWidth(), r.getY() + 0.5f * r.getHeight() }, 1.0f);
        return p;
    }

    Path threeSteps()
    {
        // Fixed coordinates for the 100 box, with the levels from 93 to 20 split evenly, 36.5
        // apart.
        return polyline ({ { 0.0f, 93.0f }, { 33.3333f, 93.0f }, { 33.3333f, 56.5f }, { 66.6666f, 56.5f },
                           { 66.6666f, 20.0f }, { 100.0f, 20.0f } });
    }

    Path fourSteps()
    {
        return polyline ({ { 0.0f, 93.0f }, { 25.0f, 93.0f }, { 25.0f, 68.6666f }, { 50.0f, 68.6666f },
                           { 50.0f, 44.3333f }, { 75.0f, 44.3333f }, { 75.0f, 20.0f }, { 100.0f, 20.0f } });
    }

    //==============================================================================
    // Level shapes: L is the level line measured from the area's top, B the bottom.
    void appendPolyline (Path& p, std::initializer_list<juce::Point<float>> points)
    {
        // addPath keeps what is already in p, so each level shape is appended to the caller's path
        // rather than replacing it.
        p.addPath (polyline (points));
    }

    void sinShape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), h = r.getHeight(), B = r.getBottom();
        p.startNewSubPath (x, B);
        // A quadratic's midpoint lies halfway between its ends and its control point, so for an
        // area at y 0 a control at (1 - 2a) h puts the peak on the level line: h = 100 and a = 0.5
        // give a control at 0 and a peak at 50.
        p.quadraticTo (x + w / 2.0f, (1.0f - 2.0f * a) * h, x + w, B);
    }

    void sinRevShape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), h = r.getHeight(), L = (1.0f - a) * h;
        // Starts below the area at (1 + a) h and runs 1 unit beyond each side; by the same
        // midpoint rule, the dip between the two level points reaches exactly h.
        p.startNewSubPath (x - 1.0f, (1.0f + a) * h);
        p.lineTo (x - 1.0f, L);
        p.quadraticTo (x + w / 2.0f, (1.0f + a) * h, x + w + 1.0f, L);
        p.lineTo (x + w + 1.0f, (1.0f + a) * h);
    }

    void triShape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), L = (1.0f - a) * r.getHeight(), B = r.getBottom();
        appendPolyline (p, { { x, B }, { x + w / 2.0f, L }, { x + w, B } });
    }

    void triRevShape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), h = r.getHeight(), L = (1.0f - a) * h;
        // Uses the height, not the bottom, as the floor: the notch touches h at the centre while
        // both edges stand at the level.
        appendPolyline (p, { { x - 1.0f, h }, { x - 1.0f, L }, { x + w / 2.0f, h }, { x + w + 1.0f, L }, { x + w + 1.0f, h } });
    }

    void upShape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), L = (1.0f - a) * r.getHeight(), B = r.getBottom();
        appendPolyline (p, { { x, B }, { x + w + 1.0f, L }, { x + w + 1.0f, B } });
    }

    void downShape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), L = (1.0f - a) * r.getHeight(), B = r.getBottom();
        appendPolyline (p, { { x - 1.0f, B }, { x - 1.0f, L }, { x + w, B } });
    }

    void upC1Shape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), L = (1.0f - a) * r.getHeight(), B = r.getBottom();
        p.startNewSubPath (x, B);
        // The control points' x come from the width alone, at 60 and 40 percent of it, giving an
        // S-shaped rise.
        p.cubicTo (0.6f * w, B, 0.4f * w, L, x + w + 1.0f, L);
        p.lineTo (x + w + 1.0f, B);
    }

    void downC1Shape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), L = (1.0f - a) * r.getHeight(), B = r.getBottom();
        p.startNewSubPath (x + w, B);
        p.cubicTo (0.4f * w, B, 0.6f * w, L, x - 1.0f, L);
        p.lineTo (x - 1.0f, B);
    }

    void upC2Shape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), h = r.getHeight(), L = (1.0f - a) * h, B = r.getBottom();
        // With a = 1 and h = 100 the corners fall at (35, 35), (65, 65) and (101, 0).
        p.addPath (polyline ({ { x, B }, { 0.35f * w, (1.0f - 0.65f * a) * h }, { 0.65f * w, (1.0f - 0.35f * a) * h },
                               { x + w + 1.0f, L }, { x + w + 1.0f, B } }));
        // The rounding applies to all of p, including anything already in it when this was called.
        p = p.createPathWithRoundedCorners (2.0f);
    }

    void downC2Shape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), h = r.getHeight(), L = (1.0f - a) * h, B = r.getBottom();
        p.addPath (polyline ({ { x + w, B }, { 0.65f * w, (1.0f - 0.65f * a) * h }, { 0.35f * w, (1.0f - 0.35f * a) * h },
                               { x - 1.0f, L }, { x - 1.0f, B } }));
        p = p.createPathWithRoundedCorners (2.0f);
    }

    void rectUpShape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), L = (1.0f - a) * r.getHeight(), B = r.getBottom();
        appendPolyline (p, { { x - 1.0f, B - 1.0f }, { x + w / 2.0f, B - 1.0f }, { x + w / 2.0f, L },
                             { x + w + 1.0f, L }, { x + w + 1.0f, B - 1.0f } });
    }

    void rectDownShape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), L = (1.0f - a) * r.getHeight(), B = r.getBottom();
        appendPolyline (p, { { x - 1.0f, B - 1.0f }, { x - 1.0f, L }, { x + w / 2.0f, L },
                             { x + w / 2.0f, B - 1.0f }, { x + w + 1.0f, B - 1.0f } });
    }

    void biasShape (Path& p, float a, Area r)
    {
        const float x = r.getX(), w = r.getWidth(), L = (1.0f - a) * r.getHeight(), B = r.getBottom();
        // A flat plateau at the level, with walls down to the bottom just outside each side.
        appendPolyline (p, { { x - 1.0f, B }, { x - 1.0f, L }, { x + w + 1.0f, L }, { x + w + 1.0f, B } });
    }
}

KwWaveShapePaths::KwWaveShapePaths()
{
    buildPaths();

    // Array position is the index getLevelShape answers to, and it matches the step icon order
    // position for position: sinShape pairs with the half-sine hump and biasShape with the bias
    // dash.
    const LevelShapeBuilder builders[numStepIcons] = {
        sinShape, sinRevShape, triShape, triRevShape, upShape, downShape, upC1Shape, downC1Shape,
        upC2Shape, downC2Shape, rectUpShape, rectDownShape, biasShape
    };

    for (int i = 0; i < numStepIcons; ++i)
        levelShapes[i] = builders[i];
}

void KwWaveShapePaths::buildPaths()
{
    // Local, not a file-level constant: look-and-feels that live in static objects build
    // these icons before the file's own constants are initialised.
    const Area iconBox (0.0f, 0.0f, 100.0f, 100.0f);

    const Path lfo[numLfoIcons] = {
        halfSineHump (iconBox), triangle (iconBox), rampUp (iconBox), easeUp (iconBox),
        bentUp (iconBox), stepUp (iconBox), threeSteps(), fourSteps()
    };

    const Path step[numStepIcons] = {
        halfSineHump (iconBox), invertedSineHump (iconBox), triangle (iconBox), invertedTriangle (iconBox),
        rampUp (iconBox), rampDown (iconBox), easeUp (iconBox), easeDown (iconBox), bentUp (iconBox),
        bentDown (iconBox), stepUp (iconBox), square (iconBox), biasDash (iconBox)
    };

    for (int i = 0; i < numLfoIcons; ++i)
        lfoIcons[i] = lfo[i];

    for (int i = 0; i < numStepIcons; ++i)
        stepIcons[i] = step[i];
}

juce::Path KwWaveShapePaths::getLfoIcon (int index) const
{
    // Negative indices and indices of 8 or more give an empty path.
    return juce::isPositiveAndBelow (index, numLfoIcons) ? lfoIcons[index] : juce::Path();
}

juce::Path KwWaveShapePaths::getStepIcon (int index) const
{
    // The step LFO's name list ends with "Lock", which has no icon: index 13 is asked for.
    return juce::isPositiveAndBelow (index, numStepIcons) ? stepIcons[index] : juce::Path();
}

KwWaveShapePaths::LevelShapeBuilder KwWaveShapePaths::getLevelShape (int index) const
{
    // find is used because operator[] is unavailable on the const map and would insert; any key
    // outside 0..12 returns nullptr.
    const auto it = levelShapes.find (index);
    return it != levelShapes.end() ? it->second : nullptr;
}

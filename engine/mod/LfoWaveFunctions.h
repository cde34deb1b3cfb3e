#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// The catalogue of the 21 wave shapes the modulators and the wave displays share.
// Each shape maps a phase in 0..1 to a value, normally in 0..1. Engines tabulate
// the shapes they offer once and read the tables while rendering; hold the
// catalogue through a juce::SharedResourcePointer<LfoWaveFunctions>.
class LfoWaveFunctions
{
public:
    static constexpr int numShapes = 21;

    using WaveFunction = std::function<float (float)>;

    // Indices 0 and 18 and every index outside 0..20 give shape 0 (the bell);
    // 15 and 16 are the same soft square.
    WaveFunction makeWaveFunction (int shapeIndex) const;

    // The shape itself, for callers that evaluate a single point.
    static float evaluate (int shapeIndex, float phase) noexcept;
};

// y of the cubic Bezier curve from (0, 0) over (x1, y1) and (x2, y2) to (1, 1) at the
// horizontal position x (five Newton steps on the curve's parameter, not clamped).
float cubicBezierEase (float x, float x1, float y1, float x2, float y2) noexcept;

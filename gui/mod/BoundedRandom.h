#pragma once

#include <juce_core/juce_core.h>

// A random value for the step-LFO page's randomising: with spread 1 uniform over low ..
// high (the centre is not used); with a smaller spread within spread x (high - low) of
// the centre, either side with equal chance, limited to low .. high. Draws one value
// from the generator for spread 1, two otherwise.
float boundedRandom (juce::Random& random, float centre, float spread, float low, float high);

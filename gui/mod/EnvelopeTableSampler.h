#pragma once

#include <juce_graphics/juce_graphics.h>

// Turns a drawn envelope outline into its table: sample i stands at
// x = (i + 2) x width / (count + 5) and takes the height where a vertical line there first
// meets the outline (in path order, the outline flattened to straight lines); the top of
// the field reads 1, the bottom 0. A line that meets nothing reads 1; samples are limited
// to 0..1 and a sample that is not finite becomes 0.
namespace EnvelopeTableSampler
{
    void sample (const juce::Path& outline, float width, float height, float* table, int count);
}

/*
 * Turns a closed outline into an envelope table by flattening the path once into straight
 * segments, then reading one height per sample from the first segment that a vertical line at that
 * sample's x crosses.
 */
#include "gui/mod/EnvelopeTableSampler.h"

#include <cmath>
#include <vector>

void EnvelopeTableSampler::sample (const juce::Path& outline, float width, float height, float* table, int count)
{
    // A missing table or a count of zero or less writes nothing.
    if (table == nullptr || count <= 0)
        return;

    // The outline flattened once; every sample walks it from its start.
    std::vector<juce::Line<float>> segments;
    for (juce::PathFlatteningIterator it (outline, juce::AffineTransform(), 1.0f); it.next();)
        segments.emplace_back (it.x1, it.y1, it.x2, it.y2);

    // Example: width 1029 and count 1024 give step 1, so the samples stand at x = 2 up to x =
    // 1025, four units short of the right edge.
    const float step = width / (float) (count + 5);
    // The height is taken as at least 1, so a zero-height field does not divide by zero.
    const float inverseHeight = 1.0f / juce::jmax (height, 1.0f);
    float x = 2.0f * step;

    for (int i = 0; i < count; ++i)
    {
        const juce::Line<float> vertical (x, 0.0f, x, height);
        // A line that crosses no segment keeps y = 0, which reads as the top value 1.
        float y = 0.0f;

        for (const auto& segment : segments)
        {
            juce::Point<float> crossing;
            if (segment.intersects (vertical, crossing))
            {
                y = crossing.y;
                break;
            }
        }

        x += step;
        // Screen y grows downward, so with height 200 a crossing at y 50 gives 1 - 50/200 = 0.75.
        const float value = juce::jlimit (0.0f, 1.0f, 1.0f - inverseHeight * y);
        table[i] = std::isfinite (value) ? value : 0.0f;
    }
}

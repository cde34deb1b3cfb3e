#pragma once

#include <juce_graphics/juce_graphics.h>

// The points of a trace written from left to right across an area, one step per value,
// that starts again at the left edge after its last point: the output displays of the
// modulator pages draw the recent values a unit has published this way.
class ModRunningTrace
{
public:
    // stepsPerWidth: the steps from the area's left to its right edge; lastIndex: the index
    // of a pass's last point (a pass may run beyond the right edge).
    ModRunningTrace (int stepsPerWidth, int lastIndex) noexcept : steps (stepsPerWidth), last (lastIndex) {}

    // Appends a value (0 at the bottom of the area, 1 at its top) as the next point.
    // Values outside 0..1 lie outside the area; when 1 - value is not a number the point
    // is drawn at the top.
    void addValue (float value, juce::Rectangle<float> area);

    // The next point starts a new pass at the left edge.
    void restart() noexcept { restartPending = true; }

    const juce::Path& getPath() const noexcept { return path; }
    int getPointIndex() const noexcept { return pointIndex; }
    juce::Point<float> getLastPoint() const noexcept { return lastPoint; }

private:
    const int steps, last;
    int pointIndex = 0;
    bool restartPending = false;
    bool startNewSegment = true;
    juce::Path path;
    juce::Point<float> lastPoint;
};

#pragma once

#include <juce_graphics/juce_graphics.h>
#include <map>

// The waveform pictures of the modulator widgets, built once per process and shared
// through juce::SharedResourcePointer: two fixed icon sets in a 100 x 100 box and the
// builders of the step LFO's level shapes. Users only ever get copies.
class KwWaveShapePaths
{
public:
    using LevelShapeBuilder = void (*) (juce::Path& path, float level, juce::Rectangle<float> area);

    static constexpr int numLfoIcons = 8;
    static constexpr int numStepIcons = 13;

    KwWaveShapePaths();

    // Copies of the icons; an index outside the set gives an empty path.
    juce::Path getLfoIcon (int index) const;
    juce::Path getStepIcon (int index) const;
    // The builder for shape 0..12, or nullptr for any other index.
    LevelShapeBuilder getLevelShape (int index) const;

    juce::Path lfoIcons[numLfoIcons];
    juce::Path stepIcons[numStepIcons];
    std::map<int, LevelShapeBuilder> levelShapes;

private:
    void buildPaths();
};

#pragma once

// What the LFO page's wave display draws from, read from the page's controls.
struct LfoDisplaySettings
{
    bool saturate = false;
    bool square = false;
    bool invert = false;
    float width = 1.0f;
    float phase = 0.0f;
    float offset = 0.5f;
    int waveIndex = 0;
};

#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_graphics/juce_graphics.h>

// The editor's size arithmetic: a base size of 1140 x 650 scaled by 0.4 to 8, and a height
// cut to 0.695 of the full aspect while the bottom panel is hidden. Products are taken in
// single precision and truncated, so that sizes come out the same on every build.
struct KwEditorSizeRules
{
    static constexpr int baseWidth = 1140;
    static constexpr int baseHeight = 650;
    static constexpr float hiddenBottomHeightFactor = 0.695f;
    static constexpr float minimumScale = 0.4f;
    static constexpr float maximumScale = 8.0f;

    struct Limits
    {
        int minimumWidth, minimumHeight, maximumWidth, maximumHeight;
    };

    // The "bottompanel" property of the interface state: shown unless it reads as anything
    // but 1 (absent means shown).
    static bool isBottomPanelShown (const juce::ValueTree& uiState);

    // The full base size times the scale, each side truncated.
    static juce::Point<int> sizeForScale (float scale);

    // The height that goes with a width: the base aspect, cut while the bottom panel is hidden.
    static int heightForWidth (int width, bool bottomPanelShown);

    // 650, or 451.75 with the bottom panel hidden.
    static float visibleBaseHeight (bool bottomPanelShown);
    static double aspectRatio (bool bottomPanelShown);
    static Limits resizeLimits (bool bottomPanelShown);

    // The scale a width stands for, as the settings file keeps it.
    static float scaleForWidth (int width);
};

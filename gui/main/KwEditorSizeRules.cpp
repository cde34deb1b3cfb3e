/*
 * Turns the base editor size into concrete sizes, aspect ratios and resize limits, from a scale, a
 * width or the bottom panel's visibility.
 */
#include "gui/main/KwEditorSizeRules.h"

bool KwEditorSizeRules::isBottomPanelShown (const juce::ValueTree& uiState)
{
    // A boolean true reads as "1" and counts as shown; "0", an empty text or any non-number reads
    // 0 and hides the panel.
    return uiState.getProperty ("bottompanel", true).toString().getIntValue() == 1;
}

juce::Point<int> KwEditorSizeRules::sizeForScale (float scale)
{
    return { (int) ((float) baseWidth * scale), (int) ((float) baseHeight * scale) };
}

int KwEditorSizeRules::heightForWidth (int width, bool bottomPanelShown)
{
    // For width 1140 with the panel hidden: 650 × 0.695 = 451.749... in double, truncated to 451.
    double height = (double) width / baseWidth * baseHeight;

    if (! bottomPanelShown)
        height *= (double) hiddenBottomHeightFactor;

    return (int) height;
}

float KwEditorSizeRules::visibleBaseHeight (bool bottomPanelShown)
{
    return (float) baseHeight * (bottomPanelShown ? 1.0f : hiddenBottomHeightFactor);
}

double KwEditorSizeRules::aspectRatio (bool bottomPanelShown)
{
    return baseWidth / (double) visibleBaseHeight (bottomPanelShown);
}

// With the panel hidden this gives {456, 260, 9120, 3614}; with it shown, the maximum height is
// 5200.
KwEditorSizeRules::Limits KwEditorSizeRules::resizeLimits (bool bottomPanelShown)
{
    // The minimum height stays that of the full aspect either way.
    return { (int) ((float) baseWidth * minimumScale), (int) ((float) baseHeight * minimumScale),
             (int) ((float) baseWidth * maximumScale), (int) (visibleBaseHeight (bottomPanelShown) * maximumScale) };
}

float KwEditorSizeRules::scaleForWidth (int width)
{
    return (float) width / (float) baseWidth;
}

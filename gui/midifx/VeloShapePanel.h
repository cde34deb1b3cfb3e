#pragma once

#include "gui/midifx/KwEnvPointsControlField.h"

// The velocity unit's curve area: a square grid (quarters and sixteenths) with the curve
// editor over its plotting area. The grid is drawn once per layout into an image that
// painting only copies. While the panel is disabled (the unit switched off) the curve
// editor is hidden and only the grid shows.
class VeloShapePanel : public KwVarnolt2_GuiBase
{
public:
    VeloShapePanel (juce::ValueTree curveTree, juce::UndoManager& undoManager);

    void updateLayout() override;
    void resized() override;
    void paint (juce::Graphics& g) override;
    void enablementChanged() override;

    KwEnvPointsControlField curveEditor;
    juce::Path majorGrid, minorGrid;
    float gridThickness = 0.5f;
    juce::Rectangle<int> plotArea;
    float gridX[5] {}, gridY[5] {};
    juce::Image gridImage;
    juce::CriticalSection imageLock;

private:
    void renderGrid();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VeloShapePanel)
};

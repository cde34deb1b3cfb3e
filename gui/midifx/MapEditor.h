#pragma once

#include "engine/midifx/ScaleMapText.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/OneShotDelay.h"

class MidiFxScaleData;

// The scale map's grid: a column for each of the twelve notes above the root, a
// row for each output note (0..12, counted from the bottom); the lit cell of a
// column is its output note, a column without one drops the note. Cells where
// both the column's and the row's note are black keys are shaded. It keeps the
// map in the scale state tree ("scale_map") and tells the main panel which scale
// the pitch knobs name their notes after.
class MapEditor : public KwVarnolt2_GuiBase
{
public:
    static constexpr int columns = 12, rows = 13;
    static constexpr const char* scaleMapPropertyId = "scale_map";

    MapEditor (juce::ValueTree scaleStateTree, MidiFxScaleData* scaleDataModel);
    ~MapEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& event) override;

    // Reads a scale map text into the map, hands the map on to the effect and the
    // state as the text it parsed to, and republishes. An empty text changes nothing.
    void parseScaleMap (const juce::String& text);
    // Writes the map into "scale_map" and republishes.
    void writeScaleMap();
    void setRoot (int newRoot);
    void resetMap();
    void publishScaleForNoteNames();

    // The cell a point lies in, as column * 13 + row, or -1.
    int cellAt (juce::Point<double> position) const;
    // Selects a cell's row in its column, or clears the column when it is selected.
    void toggleCell (int column, int row);

    std::vector<juce::Rectangle<double>> cells;
    juce::Path gridShape, keyShadeShape, mapShape;
    int root = 0;
    ScaleMapText::Map scaleMap = ScaleMapText::identity();
    const ScaleMapText::Map identityMap = ScaleMapText::identity();
    std::array<double, columns> columnRightEdges {};
    static constexpr std::array<bool, 12> blackKeys { false, true, false, true, false, false,
                                                      true, false, true, false, true, false };
    juce::ValueTree scaleTree;
    MidiFxScaleData* scaleData = nullptr;

private:
    void buildGridShape (const juce::Rectangle<double>& bounds);
    void buildKeyShadeShape();
    void buildMapShape();
    // "scale_map" := the map's text; the processor's listener hands it to the effect.
    void storeMapText();

    OneShotDelay publishDelay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MapEditor)
};

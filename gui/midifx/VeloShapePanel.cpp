/*
 * Builds the velocity curve panel's grid and keeps the curve editor over it. resized runs
 * updateLayout, which sets the plot area and rebuilds both grid paths, and then renderGrid draws
 * those paths into gridImage. paint only copies that image, and imageLock guards it between the
 * two. The editor's bounds always follow the plot area set in the same pass.
 */
#include "gui/midifx/VeloShapePanel.h"

#include <cmath>

VeloShapePanel::VeloShapePanel (juce::ValueTree curveTree, juce::UndoManager& undoManager)
    : curveEditor (curveTree, undoManager)
{
    addAndMakeVisible (curveEditor);
    setOpaque (true);
}

void VeloShapePanel::updateLayout()
{
    const double w = getWidth(), h = getHeight();
    // Margins are 3.5 % of the width and 3 % of the height on each side: a 400-wide panel gives mx
    // 14, pw 372, qx 93 and gridX 14, 107, 200, 293, 386, the last on the right edge.
    const int mx = (int) std::rint (0.035 * w), my = (int) std::rint (0.03 * h);
    const int pw = (int) std::rint (juce::jmax (0.0, w - 2.0 * 0.035 * w));
    const int ph = (int) std::rint (juce::jmax (0.0, h - 2.0 * 0.03 * h));
    plotArea = { mx, my, pw, ph };
    gridThickness = 0.5f;

    const int qx = juce::jmax (0, (int) (0.25 * pw)), qy = juce::jmax (0, (int) (0.25 * ph));
    for (int k = 0; k < 5; ++k)
    {
        gridX[k] = (float) (mx + k * qx);
        gridY[k] = (float) (my + k * qy);
    }

    const float left = (float) mx, top = (float) my, right = (float) (mx + pw), bottom = (float) (my + ph);
    auto addCross = [&] (juce::Path& path, float x, float y)
    {
        path.addLineSegment ({ x, top, x, bottom }, gridThickness);
        path.addLineSegment ({ left, y, right, y }, gridThickness);
    };

    majorGrid.clear();
    majorGrid.addRectangle (plotArea.toFloat());
    // Only k 1..3 get crosses, because the outer lines come from the rectangle above.
    for (int k = 1; k <= 3; ++k)
        addCross (majorGrid, gridX[k], gridY[k]);

    minorGrid.clear();
    minorGrid.addRectangle ((float) (0.035 * w), (float) (0.03 * h), (float) juce::jmax (0.0, w - 0.07 * w),
                            (float) juce::jmax (0.0, h - 0.06 * h));
    // Each quarter is split in fourths, so the minor grid adds three crosses inside each of the
    // four quarters; with qx 93, sx is 23.25.
    const float sx = juce::jmax (0.0f, 0.25f * (float) qx), sy = juce::jmax (0.0f, 0.25f * (float) qy);
    for (int k = 0; k < 4; ++k)
        for (int j = 1; j <= 3; ++j)
            addCross (minorGrid, gridX[k] + (float) j * sx, gridY[k] + (float) j * sy);

    renderGrid();
}

void VeloShapePanel::resized()
{
    // The layout runs first so the editor gets this pass's plot area, not the previous one.
    updateLayout();
    curveEditor.setBounds (plotArea);
}

void VeloShapePanel::renderGrid()
{
    const auto& colours = *palette;
    juce::Image image (juce::Image::RGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
    {
        juce::Graphics g (image);
        g.fillAll (colours[111]);
        g.setColour (colours[111].darker (0.8f));
        g.fillRect (plotArea);

        const auto lines = colours[111].brighter (3.5f);
        const juce::PathStrokeType stroke (gridThickness, juce::PathStrokeType::beveled, juce::PathStrokeType::butt);
        // Minor lines are stroked first and fainter (alpha 25 against 51), so the major lines lie
        // on top.
        g.setColour (lines.withAlpha ((juce::uint8) 25));
        g.strokePath (minorGrid, stroke);
        g.setColour (lines.withAlpha ((juce::uint8) 51));
        g.strokePath (majorGrid, stroke);
    }

    const juce::ScopedLock sl (imageLock);
    gridImage = image;
}

void VeloShapePanel::paint (juce::Graphics& g)
{
    const juce::ScopedLock sl (imageLock);
    g.fillAll ((*palette)[111]);
    if (gridImage.isValid())
        g.drawImage (gridImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

void VeloShapePanel::enablementChanged()
{
    curveEditor.setVisible (isEnabled());
}

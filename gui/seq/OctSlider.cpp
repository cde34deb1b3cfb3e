/*
 * Draws and handles the octave slider as five cells. resized splits the width into five equal
 * cells with vertical insets that shrink toward the ends. paint fills the cell of the current
 * value, outlines the others, and frames the cell under the mouse. A mouse press on a cell sets
 * the value directly, without the slider's normal dragging.
 */
#include "gui/seq/OctSlider.h"

OctSlider::OctSlider() = default;

void OctSlider::resized()
{
    juce::Slider::resized();

    const float w = (float) getWidth(), h = (float) getHeight();
    const float c = w * 0.2f;
    cellRects.clear();
    // With c at 20% of the width, five cells fill the width exactly from x = 0: a width of 100
    // gives cells at 0, 20, 40, 60 and 80.
    cellRects.add ({ (w - 5.0f * c) * 0.5f, 0.0f, juce::jmax (c, 0.0f), h });

    for (int i = 1; i < numCells; ++i)
        cellRects.add (cellRects.getReference (i - 1).withX (cellRects.getReference (i - 1).getRight()));

    // The centre cell keeps the full height, its neighbours lose a tenth at top and bottom, and
    // the end cells a fifth, giving a stepped outline.
    const float insets[numCells] = { h * 0.2f, h * 0.1f, 0.0f, h * 0.1f, h * 0.2f };
    std::copy (std::begin (insets), std::end (insets), std::begin (cellInsets));
}

int OctSlider::findCellAt (juce::Point<float> p) const
{
    for (int i = 0; i < cellRects.size(); ++i)
        if (cellRects.getReference (i).contains (p))
            return i;

    return -1;
}

int OctSlider::selectedCell() const
{
    // The value is shifted by 2 and truncated: -2 gives cell 0, 0.7 gives (int) 2.7 = 2, and -1.5
    // gives (int) 0.5 = 0.
    return juce::jlimit (0, numCells - 1, (int) (getValue() + 2.0));
}

void OctSlider::paint (juce::Graphics& g)
{
    g.fillAll (findColour (backgroundColourId));
    const int selected = selectedCell();

    for (int i = 0; i < cellRects.size(); ++i)
    {
        const auto& cell = cellRects.getReference (i);
        const float d = cellInsets[i];
        // Each cell is drawn half a pixel in and one pixel narrower, leaving a thin gap between
        // neighbours; the insets shrink it vertically.
        const juce::Rectangle<float> drawn (cell.getX() + 0.5f, cell.getY() + d,
                                            juce::jmax (cell.getWidth() - 1.0f, 0.0f),
                                            juce::jmax (cell.getHeight() - 2.0f * d, 0.0f));

        if (i == selected)
        {
            g.setColour (findColour (thumbColourId));
            g.fillRect (drawn);
        }
        else
        {
            g.setColour (findColour (rotarySliderFillColourId));
            g.fillRect (drawn);
            g.setColour (findColour (rotarySliderOutlineColourId));
            g.drawRect (drawn, 1.0f);
        }
    }

    // hoverCell is -1 when the mouse is off every cell; the range check then skips the hover
    // frame.
    if (hovering && juce::isPositiveAndBelow (hoverCell, cellRects.size()))
    {
        g.setColour (findColour (thumbColourId).darker (0.5f).withAlpha ((juce::uint8) 179));
        g.drawRect (cellRects.getReference (hoverCell), 2.0f);
    }
}

void OctSlider::updateHover (const juce::MouseEvent& e)
{
    hovering = true;
    hoverCell = findCellAt (e.position);
    repaint();
}

void OctSlider::mouseEnter (const juce::MouseEvent& e)
{
    updateHover (e);
}

void OctSlider::mouseMove (const juce::MouseEvent& e)
{
    if (isMouseOver())
        updateHover (e);
}

void OctSlider::mouseExit (const juce::MouseEvent&)
{
    hovering = false;
    hoverCell = -1;
    repaint();
}

void OctSlider::mouseDown (const juce::MouseEvent& e)
{
    const int cell = findCellAt (e.position);

    // The cell index minus 2 is the offset, so cell 0 sets -2 and cell 4 sets +2; a press outside
    // every cell changes nothing.
    if (cell >= 0)
        setValue (juce::jlimit (-2, 2, cell - 2), juce::sendNotificationSync);
}

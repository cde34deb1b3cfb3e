/*
 * Lays out sixteen pitch bars with labels below them, and sends mouse events from the row on to
 * the bars. The bars let clicks through to the row, findBarAt maps a point to a bar, and activeBar
 * remembers which bar holds the current press. During a drag the pointer is clamped into the span
 * of the bars and tested at a fixed mid-height. Moving to another column ends the press on the old
 * bar and starts one on the new bar. layoutSteps fills barCells and the drag limits, so it must
 * run before any mouse handling.
 */
#include "gui/seq/Step16Seq_Pitchx16Panel.h"
#include "gui/seq/StepColumnLayout.h"

namespace
{
    // A bar reads the pointer in its own coordinates: the row's would be offset by the
    // bar's position in the row.
    juce::MouseEvent forBar (const juce::MouseEvent& e, juce::Slider& bar)
    {
        return e.getEventRelativeTo (&bar);
    }
}

Step16Seq_Pitchx16Panel::Step16Seq_Pitchx16Panel()
{
    for (int i = 0; i < numSteps; ++i)
    {
        setupStep (i, barFace.get());

        auto& bar = pitchKnobs[i];
        // The bar's own area passes clicks up to the row, while its children, such as modulation
        // slots, still take them.
        bar.setInterceptsMouseClicks (false, true);
        // The main slider takes no clicks, so it only sees the events the row forwards to it.
        bar.mainKnob.setInterceptsMouseClicks (false, false);
        bar.mainKnob.setSliderStyle (juce::Slider::LinearBarVertical);
    }

    setTooltip ("Set the step pitch value");
    setOpaque (true);
}

Step16Seq_Pitchx16Panel::~Step16Seq_Pitchx16Panel()
{
    // Detaches the sliders' look-and-feel before the members, barFace among them, are destroyed.
    for (auto& bar : pitchKnobs)
        bar.mainKnob.setLookAndFeel (nullptr);
}

void Step16Seq_Pitchx16Panel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPitchKnobs (state, "step16_pitch");
}

void Step16Seq_Pitchx16Panel::shiftSteps (bool towardsHigher)
{
    shiftPitchKnobs (towardsHigher);
}

void Step16Seq_Pitchx16Panel::layoutSteps()
{
    using StepColumnLayout::share;
    // The bars take the top bh (at most H), starting below a margin t, which is g capped at bh.
    // The labels take the lh pixels below, after a 1 px gap; when lh is 0 the gap u is 0 too.
    const int H = juce::jmax (0, getHeight());
    const int c1 = columnRects.isEmpty() ? 0 : columnRects.getReference (0).getHeight();
    const int g = juce::jmax (2, share (c1, 0.019f));
    const int bh = juce::jmin (H, share (H, 0.83f));
    const int t = juce::jmin (bh, g);
    const int lh = H - bh;
    const int u = juce::jmin (1, lh);

    barCells = StepColumnLayout::cells (columnRects, t, bh - t);
    labelCells = StepColumnLayout::cells (columnRects, bh + u, lh - u);

    // Dragging tests only this middle row, so the vertical position never decides the bar. The 1
    // px insets keep the clamped x inside the first and last cells, because getRight is just past
    // a cell.
    dragRowY = H / 2;
    dragMinX = barCells.getReference (0).getX() + 1;
    dragMaxX = barCells.getLast().getRight() - 1;
}

void Step16Seq_Pitchx16Panel::resized()
{
    layoutSteps();

    for (int i = 0; i < numSteps; ++i)
    {
        pitchKnobs[i].setBounds (barCells.getReference (i));
        placeLabel (i, labelCells.getReference (i));
    }
}

juce::Slider* Step16Seq_Pitchx16Panel::findBarAt (int x, int y)
{
    for (int i = 0; i < barCells.size(); ++i)
        if (barCells.getReference (i).contains (x, y))
            return &pitchKnobs[i].mainKnob;

    return nullptr;
}

void Step16Seq_Pitchx16Panel::mouseEnter (const juce::MouseEvent& e)
{
    // Hovering picks the bar too, so it gets its enter event and highlight.
    activeBar = findBarAt (e.x, e.y);

    if (activeBar != nullptr)
    {
        activeBar->mouseEnter (forBar (e, *activeBar));
        activeBar->repaint();
    }
}

void Step16Seq_Pitchx16Panel::mouseDown (const juce::MouseEvent& e)
{
    activeBar = findBarAt (e.x, e.y);

    if (activeBar != nullptr)
        activeBar->mouseDown (forBar (e, *activeBar));
}

void Step16Seq_Pitchx16Panel::mouseDrag (const juce::MouseEvent& e)
{
    // Only the column decides which bar a drag is over.
    const int x = juce::jlimit (dragMinX, juce::jmax (dragMinX, dragMaxX), e.x);
    // With dragMinX 11 and the pointer at x -40, x is clamped to 11, which is the first bar.
    auto* bar = findBarAt (x, dragRowY);

    // Even a clamped x can fall in a gap between cells; then nothing happens.
    if (bar == nullptr)
        return;

    if (bar == activeBar)
    {
        bar->mouseDrag (forBar (e, *bar));
        return;
    }

    // The old bar gets its mouseUp before the new bar is pressed, so each bar crossed gets its own
    // press at the pointer's position.
    if (activeBar != nullptr)
        activeBar->mouseUp (forBar (e, *activeBar));

    bar->mouseDown (forBar (e, *bar));
    activeBar = bar;
}

void Step16Seq_Pitchx16Panel::mouseUp (const juce::MouseEvent& e)
{
    if (activeBar != nullptr)
        activeBar->mouseUp (forBar (e, *activeBar));

    // Cleared so the next press finds its bar afresh.
    activeBar = nullptr;
}

void Step16Seq_Pitchx16Panel::mouseExit (const juce::MouseEvent& e)
{
    if (activeBar != nullptr)
        activeBar->mouseExit (forBar (e, *activeBar));

    // Leaving the row ends any hover or press, and forgets the bar.
    activeBar = nullptr;
}

void Step16Seq_Pitchx16Panel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    colourKnobsAndLabels (palette->forMode (13, colourMode).brighter (1.2f));
    repaint();
}

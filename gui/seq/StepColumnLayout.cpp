/*
 * Computes the step-column geometry that the step panels share. panelFrame carves a panel into the
 * randomise strip, the LED row and sixteen columns. cells turns those columns into per-row cells
 * at a row's own y and height.
 */
#include "gui/seq/StepColumnLayout.h"

juce::Array<juce::Rectangle<int>> StepColumnLayout::cells (const juce::Array<juce::Rectangle<int>>& columns, int y, int height,
                                                           int count)
{
    juce::Array<juce::Rectangle<int>> result;
    // Every cell takes the first column's width, so the cells of a row are all the same width.
    const int w1 = columns.isEmpty() ? 0 : columns.getReference (0).getWidth();

    for (int i = 0; i < count; ++i)
    {
        const int x = i < columns.size() ? columns.getReference (i).getX() : 0;
        result.add ({ x, y, w1, juce::jmax (0, height) });
    }

    return result;
}

StepColumnLayout::PanelFrame StepColumnLayout::panelFrame (int W, int H, float ledShare)
{
    PanelFrame frame;
    auto r = juce::Rectangle<int> (0, 0, W, H).reduced (1);
    r = { r.getX(), r.getY(), juce::jmax (0, r.getWidth()), juce::jmax (0, r.getHeight()) };

    // The right margin and the bottom are shaved off before the strip is cut. For W = 1000, the
    // inset width 998 loses share (998, 0.006) = 5.
    r.removeFromRight (share (r.getWidth(), 0.006f));
    r.removeFromBottom (juce::jmax (1, share (H, 0.01f)));
    frame.strip = r.removeFromLeft (share (r.getWidth(), 0.038f));
    frame.leds = trimTop (r.removeFromTop (share (r.getHeight(), ledShare)), 1);

    const int cw = juce::jmax (0, share (r.getWidth(), 0.0615f));
    // Sixteen columns plus fifteen one-pixel gaps are centred in what is left. For W = 1000: strip
    // = share (993, 0.038) = 37, rest = 956, cw = 58, the block is 943 wide, and x0 = 38 + (956 -
    // 943) / 2 = 44.
    const int x0 = frame.strip.getRight() + (r.getWidth() - numSteps * cw - (numSteps - 1)) / 2;

    for (int i = 0; i < numSteps; ++i)
        frame.columns.add ({ x0 + i * (cw + 1), r.getY(), cw, r.getHeight() });

    const auto& first = frame.columns.getReference (0);
    frame.leds.setLeft (first.getX());
    frame.leds.setRight (frame.columns.getLast().getRight());
    frame.leds.removeFromBottom (1);

    // When the rest is narrower than the columns, the centring offset goes negative. The strip is
    // then cut back to end one pixel before the first column.
    if (first.getX() <= frame.strip.getRight())
        frame.strip.setRight (first.getX() - 1);

    // Rows lay out right of the strip from their own top. In the example, the first column's x
    // becomes 44 - 38 = 6.
    const juce::Point<int> offset (-frame.strip.getRight(), -first.getY());

    for (auto& c : frame.columns)
        c.translate (offset.x, offset.y);

    frame.rest = r;
    return frame;
}

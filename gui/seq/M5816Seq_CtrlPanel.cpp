/*
 * Builds and places the M5816 control strip. The constructor registers the direction selector,
 * seven knobs and the two Global/Step selectors with the base strip. resized then lays them out in
 * a left and a right column under a full-width direction selector. globalStepIndex reads back
 * which choice either selector holds.
 */
#include "gui/seq/M5816Seq_CtrlPanel.h"
#include "gui/seq/StepColumnLayout.h"

M5816Seq_CtrlPanel::M5816Seq_CtrlPanel() : SeqCtrlStripBase (1)
{
    addSelector (directionSelector, "seq_dir");
    addCtrlKnob (shuffleKnob, Control::shuffle);
    addCtrlKnob (startKnob, Control::start);
    addCtrlKnob (sizeKnob, Control::size);
    addCtrlKnob (veloKnob, Control::velo);
    addCtrlKnob (gateKnob, Control::gate);
    addCtrlKnob (resetKnob, Control::reset);
    addCtrlKnob (pShiftKnob, Control::pShift);
    addSelector (veloSelector, "seqctrl_velo_globalstep");
    addSelector (gateSelector, "seqctrl_gate_globalstep");
}

int M5816Seq_CtrlPanel::globalStepIndex (int selector) const
{
    // Any selector number other than 0 reads the gate selector.
    return (selector == 0 ? veloSelector : gateSelector).getCurrentIndex();
}

void M5816Seq_CtrlPanel::resized()
{
    using StepColumnLayout::share;
    const int W = getWidth();
    const int H = usableHeight (getHeight());
    const auto c = columnsFor (W, 0.1f);

    const int mx = share (W, 0.06f), y0 = share (H, 0.013f);
    const int D = juce::jmax (0, share (H, 0.15f));
    directionSelector.setBounds (mx, y0, juce::jmax (0, W - 2 * mx), D);

    const int g = gapOf (H, 0.021f);
    const int R = juce::jmax (0, share (H, 0.16f));
    // The first knob row starts one gap, plus a tenth of the selector height, below the direction
    // selector.
    const int y1 = y0 + g + D + share (D, 0.1f);
    const int r = juce::jmax (0, share (R, 0.79f));
    // s is the selectors' top inset, about 13.5% of r and never more than r, so hS = r - s cannot
    // go negative.
    const int s = juce::jmin (r, share (r, 0.135f));
    const int wS = juce::jmax (0, c.width - 2 * share (c.width, 0.1f));
    const int hS = juce::jmax (0, r - s);
    // y3 skips two knob rows and their gaps: shuffle with pitch shift, then start with size.
    const int y3 = y1 + 2 * (R + g);
    const int yS = y3 + R + s + 1;

    shuffleKnob.setBounds (c.leftX, y1, c.width, R);
    // Only the pitch shift knob takes c.rightWidth; the other right-column knobs use c.width.
    pShiftKnob.setBounds (c.rightX, y1, c.rightWidth, R);
    startKnob.setBounds (c.leftX, y1 + R + g, c.width, R);
    sizeKnob.setBounds (c.rightX, y1 + R + g, c.width, R);
    veloKnob.setBounds (c.leftX, y3, c.width, R);
    gateKnob.setBounds (c.rightX, y3, c.width, R);
    veloSelector.setBounds (c.leftX, yS, wS, hS);
    gateSelector.setBounds (c.rightX, yS, wS, hS);
    // Reset sits one gap below the velocity selector, in the left column.
    resetKnob.setBounds (c.leftX, yS + hS + g, c.width, R);
}

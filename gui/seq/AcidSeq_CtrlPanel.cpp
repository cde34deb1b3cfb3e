/*
 * Builds the Acid control strip, with the direction selector as a band across the top and eight
 * knobs below it in two columns of four rows.
 */
#include "gui/seq/AcidSeq_CtrlPanel.h"
#include "gui/seq/StepColumnLayout.h"

AcidSeq_CtrlPanel::AcidSeq_CtrlPanel() : SeqCtrlStripBase (1)
{
    addSelector (directionSelector, "seq_dir");
    addCtrlKnob (shuffleKnob, Control::shuffle);
    addCtrlKnob (startKnob, Control::start, "Sets the sequencer start step");
    addCtrlKnob (sizeKnob, Control::size);
    addCtrlKnob (veloKnob, Control::velo);
    addCtrlKnob (gateKnob, Control::gate);
    addCtrlKnob (accKnob, Control::acc);
    addCtrlKnob (resetKnob, Control::reset);
    addCtrlKnob (pShiftKnob, Control::pShift);
}

void AcidSeq_CtrlPanel::resized()
{
    using StepColumnLayout::share;
    const int W = getWidth();
    const int H = usableHeight (getHeight());
    const auto c = columnsFor (W, 0.1f);

    const int mx = share (W, 0.05f), y0 = share (H, 0.023f);
    const int D = juce::jmax (0, share (H, 0.155f));
    directionSelector.setBounds (mx, y0, juce::jmax (0, W - 2 * mx), D);

    // g is the gap between knob rows, and the selector's gap below it is never smaller than g.
    const int g = gapOf (H, 0.038f);
    // y1 is the top of the first knob row: the selector's bottom plus the larger of g and 3% of H.
    const int y1 = y0 + juce::jmax (g, share (H, 0.03f)) + D;
    const int R = juce::jmax (0, share (H, 0.168f));

    shuffleKnob.setBounds (c.leftX, y1, c.width, R);
    // Only the pitch-shift knob uses the right column's own width, while every other knob takes
    // the shared column width.
    pShiftKnob.setBounds (c.rightX, y1, c.rightWidth, R);
    // Row k starts at y1 + k * (R + g), so with R 30 and g 4 the rows begin at y1, y1 + 34, y1 +
    // 68 and y1 + 102.
    startKnob.setBounds (c.leftX, y1 + (R + g), c.width, R);
    sizeKnob.setBounds (c.rightX, y1 + (R + g), c.width, R);
    veloKnob.setBounds (c.leftX, y1 + 2 * (R + g), c.width, R);
    gateKnob.setBounds (c.rightX, y1 + 2 * (R + g), c.width, R);
    accKnob.setBounds (c.leftX, y1 + 3 * (R + g), c.width, R);
    resetKnob.setBounds (c.rightX, y1 + 3 * (R + g), c.width, R);
}

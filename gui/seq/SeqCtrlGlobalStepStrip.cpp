/*
 * Lays out the global/step strip. The constructor registers five knobs and two selectors with the
 * base, and resized places them on the base's two columns as three knob rows. The selectors stand
 * between the velocity and gate row and the reset knob.
 */
#include "gui/seq/SeqCtrlGlobalStepStrip.h"
#include "gui/seq/StepColumnLayout.h"

SeqCtrlGlobalStepStrip::SeqCtrlGlobalStepStrip (const Layout& stripLayout)
    : SeqCtrlStripBase (0), layout (stripLayout)
{
    addCtrlKnob (shuffleKnob, Control::shuffle);
    addCtrlKnob (veloKnob, Control::velo);
    addCtrlKnob (gateKnob, Control::gate);
    addCtrlKnob (resetKnob, Control::reset);
    addCtrlKnob (pShiftKnob, Control::pShift);
    addSelector (veloSelector, "seqctrl_velo_globalstep");
    addSelector (gateSelector, "seqctrl_gate_globalstep");
}

void SeqCtrlGlobalStepStrip::resized()
{
    using StepColumnLayout::share;
    const int H = usableHeight (getHeight());
    const auto c = columnsFor (getWidth(), layout.columnMargin);
    const int R = juce::jmax (0, share (H, layout.rowShare));
    const int y1 = share (H, layout.topShare);
    // A gapShare of 0 reuses the top margin y1 as the gap, raised to 1 when y1 is below 2.
    const int g = layout.gapShare > 0.0f ? gapOf (H, layout.gapShare) : (y1 < 2 ? 1 : y1);
    const int t = juce::jmax (0, share (R, layout.selectorShare));
    // s is the space above the selectors, a part of their row t that never exceeds it; the
    // selectors fill the rest of the row.
    const int s = juce::jmin (t, share (t, 0.135f));
    const int y2 = y1 + R + g;

    shuffleKnob.setBounds (c.leftX, y1, c.width, R);
    pShiftKnob.setBounds (c.rightX, y1, layout.narrowPitchShift ? c.rightWidth : c.width, R);
    veloKnob.setBounds (c.leftX, y2, c.width, R);
    gateKnob.setBounds (c.rightX, y2, c.width, R);
    veloSelector.setBounds (c.leftX, y2 + R + s, c.width, t - s);
    gateSelector.setBounds (c.rightX, y2 + R + s, c.width, t - s);
    resetKnob.setBounds (c.leftX, y2 + R + t + g, c.width, R);
}

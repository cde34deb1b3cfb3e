/*
 * Builds the Hexa control strip from six knobs, each registered with its control through the
 * base's addCtrlKnob, and lays them out in two columns of three rows.
 */
#include "gui/seq/HexaSeq_CtrlPanel.h"
#include "gui/seq/StepColumnLayout.h"

HexaSeq_CtrlPanel::HexaSeq_CtrlPanel() : SeqCtrlStripBase (0)
{
    addCtrlKnob (shuffleKnob, Control::shuffle);
    addCtrlKnob (veloKnob, Control::velo);
    addCtrlKnob (gateKnob, Control::gate);
    addCtrlKnob (accKnob, Control::acc);
    addCtrlKnob (resetKnob, Control::reset);
    addCtrlKnob (pShiftKnob, Control::pShift);
}

void HexaSeq_CtrlPanel::resized()
{
    using StepColumnLayout::share;
    const int H = usableHeight (getHeight());
    const auto c = columnsFor (getWidth(), 0.19f);
    // R is each knob's height; row k starts at y1 + k * (R + g), so the three rows are separated
    // by gaps of g.
    const int R = juce::jmax (0, share (H, 0.271f));
    const int y1 = share (H, 0.07f);
    const int g = gapOf (H, 0.039f);

    shuffleKnob.setBounds (c.leftX, y1, c.width, R);
    pShiftKnob.setBounds (c.rightX, y1, c.rightWidth, R);
    veloKnob.setBounds (c.leftX, y1 + R + g, c.width, R);
    gateKnob.setBounds (c.rightX, y1 + R + g, c.width, R);
    accKnob.setBounds (c.leftX, y1 + 2 * (R + g), c.width, R);
    resetKnob.setBounds (c.rightX, y1 + 2 * (R + g), c.width, R);
}

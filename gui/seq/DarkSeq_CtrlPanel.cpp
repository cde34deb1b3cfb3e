/*
 * Lays out the Dark control strip: two boxed groups, each with a row label, a direction selector
 * and an octave selector, then six knobs in two columns. The constructor creates the selectors,
 * labels and knobs. resized derives every bound from the strip's width and height and rebuilds the
 * box path, which paint fills brighter over the panel colour.
 */
#include "gui/seq/DarkSeq_CtrlPanel.h"
#include "gui/seq/StepColumnLayout.h"

#include <cmath>

DarkSeq_CtrlPanel::DarkSeq_CtrlPanel() : SeqCtrlStripBase (1)
{
    const char* directionIds[] = { "darkseq_dir1", "darkseq_dir2" };
    const char* octaveIds[] = { "darkseq_oct1", "darkseq_oct2" };
    const char* labelTexts[] = { "Step  1-8", "Step  9-16" };

    for (int row = 0; row < 2; ++row)
    {
        addSelector (directionSelectors[row], directionIds[row]);
        directionSelectors[row].setDirectionMode (true);
    }

    for (int row = 0; row < 2; ++row)
    {
        auto& label = rowLabels[row];
        addAndMakeVisible (label);
        label.setText (labelTexts[row], juce::dontSendNotification);
        label.setLookAndFeel (&labelFace.get());
        label.setJustificationType (juce::Justification::centred);
        label.setColour (juce::Label::backgroundColourId, palette->forMode (KwColourPalette::panelFill, colourMode));
        label.setColour (juce::Label::textColourId, (*palette)[111]);
        label.setOpaque (true);
    }

    for (int row = 0; row < 2; ++row)
    {
        addSelector (octaveSelectors[row], octaveIds[row]);
        // The constructor of the selector starts in direction mode, so this call is what turns
        // these two into octave choices.
        octaveSelectors[row].setDirectionMode (false);
    }

    addCtrlKnob (shuffleKnob, Control::shuffle);
    addCtrlKnob (veloKnob, Control::velo);
    addCtrlKnob (gateKnob, Control::gate);
    addCtrlKnob (knobRangeKnob, Control::knobRange);
    addCtrlKnob (resetKnob, Control::reset);
    addCtrlKnob (pShiftKnob, Control::pShift);
}

// The labels are detached from the shared label face before they go, so none still points at it
// when it may be released.
DarkSeq_CtrlPanel::~DarkSeq_CtrlPanel()
{
    for (auto& label : rowLabels)
        label.setLookAndFeel (nullptr);
}

void DarkSeq_CtrlPanel::paint (juce::Graphics& g)
{
    const auto fill = palette->forMode (KwColourPalette::panelFill, colourMode);
    g.fillAll (fill);

    // Before the first resized the path is empty, and only the panel colour is painted.
    if (! groupBoxes.isEmpty())
    {
        g.setColour (fill.brighter (0.5f));
        g.fillPath (groupBoxes);
    }
}

void DarkSeq_CtrlPanel::resized()
{
    using StepColumnLayout::share;
    auto roundToEven = [] (float v) { return (int) std::nearbyint (v); };
    // Any gap below 2 becomes 1, so every gap is at least one pixel: a share of 0 or 1 gives 1, a
    // share of 3 stays 3.
    auto gap = [] (int g) { return g < 2 ? 1 : g; };

    const int W = getWidth(), H = getHeight();
    const int mx = share (W, 0.085f);
    const int g1 = gap (share (H, 0.013f)), g2 = gap (share (H, 0.022f)), g3 = gap (share (H, 0.018f));
    const int w = juce::jmax (0, W - 2 * mx);
    const int L = juce::jmax (0, share (H, 0.038f));
    const int S = juce::jmax (0, share (H, 0.061f));
    const float bx = 0.03f * (float) W;
    const float bw = juce::jmax (0.0f, (float) W - 2.0f * bx);

    groupBoxes.clear();

    // Rows 1-8: label, direction, octave, and the box behind them.
    const float f1 = 0.01f * (float) W;
    // With W = 200, f1 = 2.0, so the first label starts 2 pixels below the first gap.
    const int yA = g1 + roundToEven (f1);
    rowLabels[0].setBounds (mx, yA, w, L);
    directionSelectors[0].setBounds (mx, yA + L + g1, w, S);
    const int yO = yA + L + g1 + S + g1;
    octaveSelectors[0].setBounds (mx, yO, w, S);

    // The box top is f1 unless the controls end above it; h1 then reaches down to g2 below the
    // octave selector.
    const float b1 = juce::jmin ((float) (yO + S + g2), f1);
    const float h1 = (float) (yO + S + g2) - b1;
    groupBoxes.addRoundedRectangle (bx, b1, bw, h1, 2.0f);

    // Rows 9-16 below, their box laid twice: once as tall as the first, once to its controls.
    const float b2 = b1 + h1 + 0.09f * h1;
    // With b1 = 2 and h1 = 100, b2 = 2 + 100 + 9 = 111, leaving 9 pixels between the boxes; this
    // copy takes the first box's height whatever the second row's controls need.
    groupBoxes.addRoundedRectangle (bx, b2, bw, h1, 2.0f);

    // The second row's controls start from the second box's top, not from the first row's
    // controls.
    const int yB = g1 + roundToEven (b2);
    rowLabels[1].setBounds (mx, yB, w, L);
    directionSelectors[1].setBounds (mx, yB + L + g1, w, S);
    const int yP = yB + L + 2 * g1 + S;
    octaveSelectors[1].setBounds (mx, yP, w, S);

    const float bottom2 = (float) (yP + g2 + S);
    // Taking the smaller of the two keeps the height bottom2 - top2 from going negative.
    const float top2 = juce::jmin (bottom2, b2);
    groupBoxes.addRoundedRectangle (bx, top2, bw, bottom2 - top2, 2.0f);

    // The knobs in two columns below the boxes.
    const int half = juce::jmin (W, share (W, 0.5f));
    const int m = share (W - half, 0.11f);
    const int rightX = W - half + m;
    // The left column is W - half wide and the right column half wide, each with margin m on both
    // sides.
    const int wL = juce::jmax (0, W - half - 2 * m), wR = juce::jmax (0, half - 2 * m);
    const int K = juce::jmax (0, share (H, 0.158f));
    const auto boxes = groupBoxes.getBounds();
    // The path's bounds cover all three boxes, so the knobs start below whichever second-row box
    // reaches lower, g3 plus a small share of S further down.
    const int yK = roundToEven (boxes.getBottom() - boxes.getY()) + roundToEven (boxes.getY()) + g3 + share (S, 0.113f);

    shuffleKnob.setBounds (m, yK, wL, K);
    pShiftKnob.setBounds (rightX, yK, wR, K);
    veloKnob.setBounds (m, yK + K + g3, wL, K);
    gateKnob.setBounds (rightX, yK + K + g3, wL, K);
    knobRangeKnob.setBounds (m, yK + 2 * (K + g3), wL, K);
    // The three knob rows are K + g3 apart.
    resetKnob.setBounds (rightX, yK + 2 * (K + g3), wL, K);
}

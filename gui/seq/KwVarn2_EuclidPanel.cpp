/*
 * Lays out the Euclid page, with four track strips stacked down the left and the rhythm display at
 * the right. It passes parameters and colour mode on to the children. The display takes no mouse
 * clicks, so all input goes to the strips.
 */
#include "gui/seq/KwVarn2_EuclidPanel.h"

KwVarn2_EuclidPanel::KwVarn2_EuclidPanel (EuclidSeqData* patternSource, const juce::Value& stepDisplayValue)
    : rhythmDisplay (patternSource, stepDisplayValue)
{
    addAndMakeVisible (rhythmDisplay);
    rhythmDisplay.setInterceptsMouseClicks (false, false);

    for (auto& strip : trackStrips)
        addAndMakeVisible (strip);

    setOpaque (true);
}

KwVarn2_EuclidPanel::~KwVarn2_EuclidPanel() = default;

void KwVarn2_EuclidPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    for (auto& strip : trackStrips)
        strip.attachParameters (state);
}

void KwVarn2_EuclidPanel::setStepKnobsEnabled (int selector, bool enabled)
{
    if (selector != 0 && selector != 1)
        return;

    for (auto& strip : trackStrips)
        strip.trackKnobs[selector == 0 ? EuclidSeq_TrkCtrlPanel::veloKnob : EuclidSeq_TrkCtrlPanel::gateKnob].setEnabled (enabled);
}

void KwVarn2_EuclidPanel::resized()
{
    const int W = getWidth(), H = getHeight();
    // The display is a near-square of the full height, capped by the width. With W 600 and H 200,
    // d is 202 and the display sits at (399, 1, 200, 198).
    const int d = juce::jmin (W, (int) ((float) H * 1.01f));
    rhythmDisplay.setBounds (W - d + 1, 1, juce::jmax (d - 2, 0), juce::jmax (H - 2, 0));

    // There is a gap of at least 1 pixel before the display. In the example, e is 3, so each strip
    // is 395 wide and 50 high, at y 0, 50, 100 and 150.
    const int e = juce::jmax ((int) ((float) (W - d) * 0.01f), 1);
    const int stripWidth = juce::jmax (W - d - e, 0);
    const int g = (int) ((float) H * 0.25f);

    for (int k = 0; k < numTracks; ++k)
        trackStrips[k].setBounds (0, k * g, stripWidth, g);
}

void KwVarn2_EuclidPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void KwVarn2_EuclidPanel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    rhythmDisplay.colourMode = colourMode;
    rhythmDisplay.updateColourMode();

    for (auto& strip : trackStrips)
    {
        strip.colourMode = colourMode;
        strip.updateColourMode();
    }

    repaint();
}

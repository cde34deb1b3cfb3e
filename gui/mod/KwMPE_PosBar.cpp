/*
 * Draws the bar from positionValue, which the panel points at another value with referTo. A timer
 * reads the value into position and repaints. Each paint fills the bar from the left up to that
 * fraction of its width.
 */
#include "gui/mod/KwMPE_PosBar.h"

KwMPE_PosBar::KwMPE_PosBar() : barColour (accentColour.brighter (0.5f).withAlpha ((juce::uint8) 127))
{
    // A position past the end is drawn past the bar's edge rather than cut off.
    setPaintingIsUnclipped (true);
    startTimer (pollTimer, pollIntervalMs);
}

KwMPE_PosBar::~KwMPE_PosBar()
{
    stopTimer (pollTimer);
}

void KwMPE_PosBar::resized()
{
    // The area is inset half a pixel from the top and is one pixel shorter than the bar.
    area = { 0.0f, 0.5f, (float) juce::jmax (getWidth(), 0), (float) juce::jmax (getHeight() - 1, 0) };
}

void KwMPE_PosBar::timerCallback (int timerId)
{
    // While the bar is hidden it neither reads the value nor repaints.
    if (timerId != pollTimer || ! isShowing())
        return;

    // The value is read through its text, so anything that does not parse as a number gives 0 and
    // an empty bar.
    position = (float) positionValue.getValue().toString().getDoubleValue();
    repaint();
}

void KwMPE_PosBar::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
    g.setColour (barColour);

    // Example: a width of 200 and a position of 0.25 fill 50 pixels. A position of 0 or less fills
    // nothing.
    const float end = area.getX() + area.getWidth() * position;
    const float width = juce::jmax (end - area.getX(), 0.0f);
    if (width > 0.0f)
        g.fillRect (area.withWidth (width));
}

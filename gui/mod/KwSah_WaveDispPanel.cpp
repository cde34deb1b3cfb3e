#include "gui/mod/KwSah_WaveDispPanel.h"
#include "gui/mod/ModPollingGate.h"

KwSah_WaveDispPanel::KwSah_WaveDispPanel (ModSahData& data) : sahData (data)
{
    setOpaque (true);
    startTimer (pollTimer, pollIntervalMs);
}

KwSah_WaveDispPanel::~KwSah_WaveDispPanel()
{
    stopTimer (pollTimer);
}

void KwSah_WaveDispPanel::timerCallback (int timerId)
{
    if (timerId == pollTimer)
        renderTrace ({ sahData.displayValues[0].load(), sahData.displayValues[1].load() });
}

void KwSah_WaveDispPanel::renderTrace (std::initializer_list<float> samples)
{
    for (auto sample : samples)
        trace.addValue (sample, traceArea);

    // A hidden page draws nothing; showing it again repaints it with the trace as it stands.
    if (ModPollingGate::isOnScreen (*this))
        repaint (repaintArea);
}

void KwSah_WaveDispPanel::resized()
{
    const float w = (float) getWidth(), h = (float) getHeight();
    const float mx = w * 0.03f, my = h * 0.041f;
    traceArea = { mx, my, juce::jmax (0.0f, w - 2.0f * mx), juce::jmax (0.0f, h - 2.0f * my) };
    stroke.setStrokeThickness (juce::jmax (1.0f, h * 0.019f));

    // The next samples start a new pass at the left edge, at the new size.
    trace.restart();
    repaintArea = { 2, 2, juce::jmax (0, getWidth() - 4), juce::jmax (0, getHeight() - 4) };
}

void KwSah_WaveDispPanel::paint (juce::Graphics& g)
{
    g.fillAll (accentColour);

    g.setColour ((*palette)[KwColourPalette::modulatorPanelFill]);
    g.strokePath (trace.getPath().createPathWithRoundedCorners (16.0f), stroke);

    g.setColour (accentColour.darker (0.3f));
    g.drawRect (getLocalBounds().toFloat(), 1.0f);
}

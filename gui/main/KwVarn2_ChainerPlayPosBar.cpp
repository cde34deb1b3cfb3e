#include "gui/main/KwVarn2_ChainerPlayPosBar.h"

KwVarn2_ChainerPlayPosBar::KwVarn2_ChainerPlayPosBar (juce::Colour background, juce::Colour highlight,
                                                      const juce::Value& source)
    : backgroundColour (background), highlightColour (highlight)
{
    chainPosition.referTo (source);
    chainPosition.addListener (this);
    setOpaque (true);
    setBufferedToImage (true);
}

KwVarn2_ChainerPlayPosBar::~KwVarn2_ChainerPlayPosBar()
{
    chainPosition.removeListener (this);
}

void KwVarn2_ChainerPlayPosBar::valueChanged (juce::Value&)
{
    position = juce::jlimit (-1, 15, chainPosition.toString().getIntValue());
    repaint();
}

void KwVarn2_ChainerPlayPosBar::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    // The step rectangles start one pixel below the panel's top, so the light leaves the
    // bar's first row of pixels dark.
    if (position >= 0 && position < stepAreas.size())
    {
        g.setColour (highlightColour);
        g.fillRect (stepAreas[position]);
    }
}

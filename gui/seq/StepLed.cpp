/*
 * Paints a step lamp as a flat fill, lit or unlit. setOn skips the repaint when the state does not
 * change.
 */
#include "gui/seq/StepLed.h"

StepLed::StepLed()
{
    setOpaque (true);
    setBufferedToImage (true);
}

void StepLed::paint (juce::Graphics& g)
{
    g.fillAll (isOn ? onColour : offColour);
}

void StepLed::setOn (bool shouldBeOn)
{
    if (isOn == shouldBeOn)
        return;

    isOn = shouldBeOn;
    repaint();
}

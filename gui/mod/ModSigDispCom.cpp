/*
 * Draws the bar into a cached RGB image whenever the value changes; paint scales that image over
 * the bounds.
 */
#include "gui/mod/ModSigDispCom.h"

ModSigDispCom::ModSigDispCom()
{
    // Opaque because paint always fills the whole area first; buffered so repaints reuse the
    // cached rendering.
    setOpaque (true);
    setBufferedToImage (true);
}

void ModSigDispCom::setDisplayValue (float value)
{
    // A NaN never equals the stored value, so every NaN report renders again.
    if (value == displayValue)
        return;

    // A value that is not a number reads as 0: jlimit alone would keep it.
    displayValue = std::isnan (value) ? 0.0f : juce::jlimit (0.0f, 1.0f, value);
    renderImage();
    repaint();
}

void ModSigDispCom::renderImage()
{
    // At least one pixel each way, so the image is valid even before layout gives a size.
    const int w = juce::jmax (1, getWidth());
    const int h = juce::jmax (1, getHeight());

    juce::Image image (juce::Image::RGB, w, h, true);
    juce::Graphics g (image);
    g.fillAll (backgroundColour);
    g.fillAll (barColour.darker (0.6f).withAlpha ((juce::uint8) 0x19));
    g.setColour (barColour.brighter (0.2f).withAlpha ((juce::uint8) 0xb3));
    // The bar spans that fraction of the width, e.g. 0.25 on a 200-pixel tile fills 50 pixels.
    g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, (float) getWidth() * displayValue, (float) getHeight()));

    displayImage = image;
}

void ModSigDispCom::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    // Before the first render only the background shows.
    if (displayImage.isValid())
        g.drawImage (displayImage, getLocalBounds().toFloat());
}

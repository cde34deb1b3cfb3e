/*
 * Draws the modulator panels' labels. Each look first fills the label's background colour, then
 * adds one of three things: bold text sized as a fraction of the label height, a frame in the text
 * colour, or a wave icon chosen by the label text. The helpers read only the label's own colours,
 * so a look's appearance follows whatever colours the owning component sets on that label.
 */
#include "gui/kit/KwMod2_CLAF_Labels.h"
#include "gui/kit/KwButtonDrawing.h"

namespace
{
    juce::Colour modLabelBackground (const juce::Label& l) { return l.findColour (juce::Label::backgroundColourId); }
    juce::Colour modLabelTextColour (const juce::Label& l)  { return l.findColour (juce::Label::textColourId); }

    void drawTextLabel (juce::Graphics& g, juce::Label& l, float factor)
    {
        g.fillAll (modLabelBackground (l));
        g.setColour (modLabelTextColour (l));
        g.setFont (KwButtonDrawing::boldFont ("SemiBold", factor * (float) l.getHeight()));
        // Allows one line, which may be squeezed to half its width before it no longer fits.
        g.drawFittedText (l.getText(), l.getLocalBounds(), l.getJustificationType(), 1, 0.5f);
    }

    void frame (juce::Graphics& g, juce::Label& l, juce::uint8 alpha)
    {
        // Alpha is a byte: the section frame passes 127 (about half) and the waveform frame 204
        // (80%), while the step LED passes the text colour's own alpha so its frame keeps that
        // opacity.
        g.setColour (modLabelTextColour (l).withAlpha (alpha));
        g.drawRect (l.getLocalBounds().toFloat(), 1.0f);
    }
}

void KwMod2_CLAF_SectionLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    drawTextLabel (g, l, 0.7f);
    frame (g, l, 127);
}

void KwMod2_CLAF_DescriptLabel::drawLabel (juce::Graphics& g, juce::Label& l) { drawTextLabel (g, l, 0.55f); }
void KwMod2_CLAF_ParamLabel::drawLabel (juce::Graphics& g, juce::Label& l)    { drawTextLabel (g, l, 1.05f); }

void KwMod2_CLAF_StepLedLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    g.fillAll (modLabelBackground (l));
    frame (g, l, modLabelTextColour (l).getAlpha());
}

void KwMod2_CLAF_WaveformLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    const int w = l.getWidth(), h = l.getHeight();
    // d is the vertical margin and b is the icon height. For h = 50, d = 10, b = 30 and the stroke
    // width is 3.6.
    const int d = (int) ((float) h * 0.2f);
    const int b = juce::jmax (0, h - 2 * d);
    strokeWidth = juce::jmax (1.0f, (float) b * 0.12f);

    g.fillAll (modLabelBackground (l));

    // An unknown text gives an index of -1, which is clamped to 0, so the first wave is shown.
    auto icon = wavePaths->getLfoIcon (juce::jmax (0, waveNames.indexOf (l.getText())));
    const juce::Rectangle<float> area ((float) d, (float) d, (float) juce::jmax (0, w - 2 * d), (float) b);

    // Skips the icon on labels too small to leave any area, and skips an empty path, so nothing is
    // scaled to a zero size.
    if (! icon.isEmpty() && ! area.isEmpty())
    {
        // Keeps the icon's proportions and centres it in the area.
        icon.scaleToFit (area.getX(), area.getY(), area.getWidth(), area.getHeight(), true);
        g.setColour (modLabelTextColour (l));
        g.strokePath (icon, juce::PathStrokeType (strokeWidth));
    }

    frame (g, l, 204);
}

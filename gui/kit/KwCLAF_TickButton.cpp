/*
 * Draws a tick-box toggle: a background fill, a square box 4 pixels from the left edge and
 * vertically centred, and the label left-justified after the box. changeToggleButtonWidthToFitText
 * resizes the button so it fits its label beside the box.
 */
#include "gui/kit/KwCLAF_TickButton.h"
#include "gui/kit/KwButtonDrawing.h"

void KwCLAF_TickButton::drawToggleButton (juce::Graphics& g, juce::ToggleButton& b, bool highlighted, bool down)
{
    const int w = b.getWidth(), h = b.getHeight();

    g.fillAll (b.findColour (juce::TextButton::buttonColourId));

    const float s = 0.8f * (float) h;
    // The box side is 0.88 times the height, so h = 20 gives 17.6 with the top at 1.2.
    const float t = 1.1f * s;
    drawTickBox (g, b, 4.0f, ((float) h - t) * 0.5f, t, t, b.getToggleState(), b.isEnabled(), highlighted, down);

    g.setColour (b.findColour (juce::ToggleButton::textColourId));
    g.setFont (KwButtonDrawing::boldFontWithPointHeight ("Regular", 0.55f * (float) h));

    juce::Rectangle<int> textArea (0, 0, (int) (0.98 * w), h);
    // The label starts 10 pixels after the box, and jmin stops the removal from exceeding the
    // area's width.
    textArea.removeFromLeft (juce::jmin (textArea.getWidth(), juce::roundToInt (t) + 10));

    KwButtonDrawing::fittedText (g, b.getButtonText(), textArea, 1, 0.3f, juce::Justification::centredLeft);
}

void KwCLAF_TickButton::drawTickBox (juce::Graphics& g, juce::Component& c, float x, float y, float w, float h,
                                     bool ticked, bool, bool highlighted, bool)
{
    const juce::Rectangle<float> box (x, y, w, h);

    g.setColour (c.findColour (juce::ToggleButton::tickDisabledColourId));
    // The outline always uses tickDisabledColourId, whether or not the button is enabled; hover
    // thickens it from 1 to 2.3 pixels.
    g.drawRoundedRectangle (box, 2.0f, highlighted ? 2.3f : 1.0f);

    if (ticked)
    {
        g.setColour (c.findColour (juce::ToggleButton::tickColourId));
        KwButtonDrawing::fillIcon (g, KwButtonIcons::Icon::tick, box);
    }
}

void KwCLAF_TickButton::changeToggleButtonWidthToFitText (juce::ToggleButton& b)
{
    // The measuring font is capped at 15. The new width is the text width plus 1.1 times that size
    // plus 14.
    const float s = juce::jmin (15.0f, 0.9f * (float) b.getHeight());
    const float t = 1.1f * s;
    const juce::Font font (s);

    const int textWidth = (int) std::ceil (font.getStringWidthFloat (b.getButtonText()));
    b.setSize (textWidth + juce::roundToInt (t) + 14, b.getHeight());
}

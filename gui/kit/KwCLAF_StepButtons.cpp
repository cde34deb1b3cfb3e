/*
 * Draws the step-row buttons, with the button text choosing which icon or label a face draws. The
 * framework calls drawButtonBackground and drawButtonText separately for each text button. The
 * colours come from the KwButtonDrawing helpers base, on, textOn, textOff and textColourRuleA.
 * KwCLAF_StepButton2 and KwCLAF_Step16StepActButton share drawOutlinedPad for their backgrounds.
 * KwCLAF_NoteEchoOnOffButton draws everything in its background and leaves its text step empty.
 */
#include "gui/kit/KwCLAF_StepButtons.h"
#include "gui/kit/KwButtonDrawing.h"
#include "gui/kit/KwColourMath.h"

using namespace KwButtonDrawing;
using Icon = KwButtonIcons::Icon;

namespace
{
    // The text area of the step buttons: the width less 15 % on each side.
    juce::Rectangle<int> stepTextArea (const juce::Button& b)
    {
        // A 40-px-wide button gives x = 6 and a 28-px-wide area.
        const int x = (int) (0.15 * b.getWidth());
        return { x, 0, juce::jmax (0, b.getWidth() - 2 * x), juce::jmax (0, b.getHeight()) };
    }

    juce::Rectangle<float> reducedByFractions (juce::Rectangle<int> r, float fx, float fy)
    {
        // Each side is reduced by a fraction of the rectangle's own size. A 28×20 area with 0.2
        // and 0.15 loses 5.6 and 3 per side, leaving 16.8×14.
        const auto f = r.toFloat();
        return f.reduced (fx * f.getWidth(), fy * f.getHeight());
    }

    // Fill, edge and (when hovered and enabled) an inner ring on the connected-edge outline.
    void drawOutlinedPad (juce::Graphics& g, juce::Button& b, bool highlighted)
    {
        fillAll (g, base (b));
        auto outline = connectedEdgeOutline (b);

        // Without an outline, only the base fill is drawn.
        if (outline.isEmpty())
            return;

        g.setColour (b.getToggleState() ? on (b).brighter (0.1f) : base (b).darker (0.1f));
        g.fillPath (outline);
        g.setColour (base (b).darker (0.8f));
        g.strokePath (outline, juce::PathStrokeType (0.7f));

        if (highlighted && b.isEnabled())
        {
            const auto centre = outline.getBounds().getCentre();
            // The hover ring is the outline shrunk to 95 % about its centre.
            outline.applyTransform (juce::AffineTransform::scale (0.95f, 0.95f, centre.x, centre.y));
            g.setColour (on (b).brighter (0.5f));
            g.strokePath (outline, juce::PathStrokeType (1.0f));
        }
    }
}

//==============================================================================
void KwCLAF_StepButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                              bool highlighted, bool)
{
    fillAll (g, base (b));

    const auto onColour = on (b);
    const auto edge = base (b).darker (0.8f);
    const float w = (float) b.getWidth(), h = (float) b.getHeight();
    // The pad is inset by fractions of the height on both axes: 12 % on each side and 3 % top and
    // bottom. A 40×20 button gives a pad at (2.4, 0.6) of size 35.2×18.8.
    const juce::Rectangle<float> pad (0.12f * h, 0.03f * h, juce::jmax (0.0f, w - 0.24f * h), juce::jmax (0.0f, h - 0.06f * h));
    const bool toggled = b.getToggleState();

    // Every text except "Lock" gets the outlined pad.
    if (b.getButtonText() != "Lock")
    {
        // An off pad is darkened by 0.15, or by 0.25 when hovered. An on pad is darkened by 0.29
        // only when hovered.
        g.setColour (toggled ? onColour.darker (highlighted ? 0.29f : 0.0f)
                             : base (b).darker (highlighted ? 0.25f : 0.15f));
        g.fillRoundedRectangle (pad, 4.0f);
        g.setColour (edge);
        g.drawRoundedRectangle (pad, 4.0f, 1.0f);

        if (highlighted)
        {
            g.setColour (onColour.brighter (0.15f));
            g.drawRoundedRectangle (pad.reduced (1.0f), 4.0f, 1.0f);
        }

        return;
    }

    // The lock row has no outline.
    if (highlighted)
    {
        g.setColour (KwColourMath::withAlpha (edge, 0.4f));
        g.fillRoundedRectangle (pad.reduced (1.0f), 4.0f);
    }

    // The toggled fill is drawn over the hover fill.
    if (toggled)
    {
        g.setColour (onColour.darker (highlighted ? 0.29f : 0.0f));
        g.fillRoundedRectangle (pad, 4.0f);
    }
}

void KwCLAF_StepButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (textColourRuleA (b));

    const auto text = b.getButtonText();
    const auto t = stepTextArea (b);
    // The lock icon gets a 10 % inset; the other icons get 20 % across and 15 % down.
    const auto area = text == "Lock" ? reducedByFractions (t, 0.1f, 0.1f) : reducedByFractions (t, 0.2f, 0.15f);

    if (text == "OnOff")
    {
        fillIcon (g, Icon::power, area);
    }
    else if (text == "Acc")
    {
        fillIcon (g, Icon::exclamation, area);
    }
    else if (text == "Slide")
    {
        // An empty area is left out before scaleToFit is called.
        if (area.isEmpty())
            return;

        auto arrow = KwButtonIcons::get (Icon::curvedArrow);
        arrow.scaleToFit (area.getX(), area.getY(), area.getWidth(), area.getHeight(), true);
        // Rotates the arrow by 3π/4 rad (135°) about the area's centre.
        arrow.applyTransform (juce::AffineTransform::rotation (2.356194f, area.getCentreX(), area.getCentreY()));
        g.fillPath (arrow);
    }
    else if (text == "Skip")
    {
        // Only "Skip" is drawn as text, using the full text area. Texts not listed here draw
        // nothing.
        g.setFont (boldFont ("SemiBold", 0.9f * (float) t.getHeight()));
        fittedText (g, "Skip", t, 1, 0.3f);
    }
    else if (text == "Lock")
    {
        fillIcon (g, b.getToggleState() ? Icon::lockClosed : Icon::lockOpen, area);
    }
}

//==============================================================================
void KwCLAF_StepButton2::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                               bool highlighted, bool)
{
    drawOutlinedPad (g, b, highlighted);
}

void KwCLAF_StepButton2::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (textColourRuleA (b));
    g.setFont (boldFont ("SemiBold", 0.8f * (float) b.getHeight()));
    fittedText (g, b.getButtonText(), stepTextArea (b), 1, 0.5f);
}

//==============================================================================
void KwCLAF_Step16StepActButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                       bool highlighted, bool)
{
    drawOutlinedPad (g, b, highlighted);
}

void KwCLAF_Step16StepActButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (textColourRuleA (b));

    const auto text = b.getButtonText();
    const auto t = stepTextArea (b);
    const auto i = reducedByFractions (t, 0.21f, 0.21f);

    // The chevron is moved right by 10 % of the icon area and narrowed to 90 %.
    if (text == "x1")
        fillIcon (g, Icon::chevronRight, { i.getX() + 0.1f * i.getWidth(), i.getY(), i.getWidth() * 0.9f, i.getHeight() }, true);
    else if (text == "<")
        fillIcon (g, Icon::chevronLeft, i.withWidth (i.getWidth() * 0.9f), true);
    else if (text == "S<")
        fillIcon (g, Icon::skipForward, i, true);
    else if (text == "M<")
        fillIcon (g, Icon::speakerMuted, reducedByFractions (t, 0.05f, 0.15f), true);
    else if (text == "R<")
        fillIcon (g, Icon::circularArrow, reducedByFractions (t, 0.1f, 0.1f));
    else
    {
        // Any other text is drawn as a label.
        g.setFont (boldFont ("SemiBold", 0.8f * (float) b.getHeight()));
        fittedText (g, text, t, 1, 0.5f);
    }
}

//==============================================================================
void KwCLAF_StepActButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                 bool highlighted, bool)
{
    fillBaseWithHoverFrame (g, b, highlighted, on (b));
}

void KwCLAF_StepActButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const bool toggled = b.getToggleState();
    // Only the exact lowercase text "onoff" gives the power icon; any other text shows a joined or
    // apart plug by toggle state.
    const auto icon = b.getButtonText() == "onoff" ? Icon::power : (toggled ? Icon::plugJoined : Icon::plugApart);

    g.setColour (toggled ? textOn (b) : textOff (b));
    fillIcon (g, icon, b.getLocalBounds().toFloat().reduced (1.0f));
}

//==============================================================================
void KwCLAF_NoteEchoOnOffButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                       bool highlighted, bool)
{
    fillAll (g, base (b));

    // The inner rectangle is inset 1 px on each side.
    const auto inner = reducedNonNegative (b.getLocalBounds(), 1, 1);
    const bool enabled = b.isEnabled();
    // The alpha is replaced, not multiplied: an enabled step is opaque whatever its colours.
    const float alpha = enabled ? 1.0f : 0.35f;
    const bool hot = highlighted && enabled;

    // An on step is a filled rectangle; an off step is a 1-px outline.
    if (b.getToggleState())
    {
        g.setColour (KwColourMath::withAlpha (textOn (b).darker (hot ? 0.5f : 0.0f), alpha));
        g.fillRect (inner);
    }
    else
    {
        g.setColour (KwColourMath::withAlpha (textOff (b).brighter (hot ? 0.7f : 0.0f), alpha));
        g.drawRect (inner.toFloat(), 1.0f);
    }
}

// The button's text is never drawn; the background carries the whole face.
void KwCLAF_NoteEchoOnOffButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool)
{
}

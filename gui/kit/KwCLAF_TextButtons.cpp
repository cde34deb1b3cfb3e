/*
 * Paints the text-faced buttons declared in KwCLAF_TextButtons.h. Each class pairs a background
 * painter with a text painter, which juce's TextButton calls in that order. Every background
 * ignores the colour argument the framework passes and takes its colours from the KwButtonDrawing
 * helpers on the button itself. Faces change with the toggle state, the hover flag and, for some
 * buttons, the properties "fontface", "fontsize" and "fontsizefactor". Certain exact button texts
 * are drawn as icons instead of words.
 */
#include "gui/kit/KwCLAF_TextButtons.h"
#include "gui/kit/KwButtonDrawing.h"
#include "gui/kit/KwColourMath.h"

using namespace KwButtonDrawing;
using Icon = KwButtonIcons::Icon;

//==============================================================================
void KwCLAF_PageButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                              bool highlighted, bool)
{
    // The base fill goes down first, so it stays visible when connectedEdgeOutline returns an
    // empty path and the method returns early.
    fillAll (g, base (b));

    const auto outline = connectedEdgeOutline (b);

    if (outline.isEmpty())
        return;

    const bool enabled = b.isEnabled();
    // A toggled button fills with on(b), darkened by 0.38 when disabled. An untoggled button fills
    // with base(b) darkened by 1.2.
    g.setColour (b.getToggleState() ? on (b).darker (enabled ? 0.0f : 0.38f) : base (b).darker (1.2f));
    g.fillPath (outline);

    // On hover the outline is repainted in a darker shade and stroked 1 pixel wide; disabled
    // buttons get no hover effect.
    if (highlighted && enabled)
    {
        g.setColour (b.getToggleState() ? on (b).darker (0.2f) : base (b).darker (0.55f));
        g.fillPath (outline);
        g.setColour (on (b));
        g.strokePath (outline, juce::PathStrokeType (1.0f));
    }
}

void KwCLAF_PageButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    // The text uses textOn only when the button is both toggled and enabled, so a disabled toggled
    // button shows the off colour. The off colour brightens by 0.3 under the mouse.
    const auto colour = (b.getToggleState() && b.isEnabled()) ? textOn (b)
                                                              : textOff (b).brighter (isMouseOverButton (b) ? 0.3f : 0.0f);
    g.setColour (colour);
    g.setFont (boldFont ("SemiBold", 0.85f * (float) b.getHeight()));
    fittedText (g, b.getButtonText(), b.getLocalBounds(), 1, 0.3f);
}

//==============================================================================
void KwCLAF_FlatButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                              bool highlighted, bool down)
{
    // Pressing switches the fill to on(b), and hovering darkens whichever colour is chosen by 0.3.
    fillAll (g, (down ? on (b) : base (b)).darker (highlighted ? 0.3f : 0.0f));
}

void KwCLAF_FlatButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const int h = b.getHeight();
    // The inset is 10% of the height, truncated. For h = 25 it is 2, giving a point height of 0.7
    // × 21 = 14.7.
    const int i = (int) (0.1 * h);
    const auto area = reducedNonNegative (b.getLocalBounds(), i, i);

    g.setColour (isPressed (b) ? textOn (b) : textOff (b));
    g.setFont (boldFontWithPointHeight ("SemiBold", 0.7f * (float) (h - 2 * i)));
    fittedText (g, b.getButtonText(), area, 1, 0.3f);
}

//==============================================================================
void KwCLAF_RootShiftButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                   bool highlighted, bool)
{
    // The toggle state chooses the fill, and hoverFrame is drawn over it while the button is
    // highlighted.
    fillAll (g, b.getToggleState() ? on (b) : base (b));

    if (highlighted)
        hoverFrame (g, b, on (b));
}

void KwCLAF_RootShiftButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (textColourRuleA (b));
    g.setFont (boldFont ("SemiBold", 0.41f * (float) b.getHeight()));
    fittedText (g, b.getButtonText(), b.getLocalBounds(), 2, 0.3f);
}

//==============================================================================
void KwCLAF_SeqModeButton2::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool, bool)
{
    fillAll (g, base (b));

    // Builds a bevel from three layers: a rounded rectangle inset 2 pixels and darkened by 1.5,
    // then a base-coloured pad 1.2 pixels smaller, then the face gradient over that pad.
    const auto r1 = b.getLocalBounds().toFloat().reduced (2.0f);
    g.setColour (base (b).darker (1.5f));
    g.fillRoundedRectangle (r1, 2.0f);

    const auto r2 = r1.reduced (1.2f);
    g.setColour (base (b));
    g.fillRoundedRectangle (r2, 2.0f);

    const auto face = b.getToggleState() ? on (b) : base (b).darker (0.7f);
    // The gradient starts at y = 3.2, the top of r2 (2 + 1.2). It ends at 1.3 times the pad
    // height, below the pad's bottom edge, so the bottom never reaches the full darker colour.
    g.setGradientFill (juce::ColourGradient (face.brighter (0.15f), 0.0f, 3.2f,
                                             face.darker (0.2f), 0.0f, 1.3f * r2.getHeight(), false));
    g.fillRoundedRectangle (r2, 2.0f);
}

void KwCLAF_SeqModeButton2::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (textColourRuleA (b));
    g.setFont (boldFont ("SemiBold", 0.5f * (float) b.getHeight()));
    fittedText (g, b.getButtonText(), b.getLocalBounds(), 1, 0.3f);
}

//==============================================================================
void KwCLAF_PitchRelativeButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                       bool highlighted, bool)
{
    fillAll (g, base (b));

    // The inset is 3% of the height, 0.9 pixels for a 30-pixel button.
    const auto r = b.getLocalBounds().toFloat().reduced (0.03f * (float) b.getHeight());
    // An untoggled button shows on(b) at alpha byte 0x4c, the value alphaByte gives for 0.3.
    g.setColour (b.getToggleState() ? on (b) : on (b).withAlpha ((juce::uint8) 0x4c));
    g.fillRoundedRectangle (r, 2.0f);

    if (highlighted)
    {
        // On hover a fully opaque 1-pixel outline is drawn around the pad.
        g.setColour (on (b).withAlpha ((juce::uint8) 0xff));
        g.drawRoundedRectangle (r, 2.0f, 1.0f);
    }
}

void KwCLAF_PitchRelativeButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const int w = b.getWidth(), h = b.getHeight();
    // Leaves a 5% margin on each side, and jmax keeps the width from going negative. The label is
    // always "Relative", whatever the button text is.
    const int x = (int) (0.05 * w);

    g.setColour (b.getToggleState() ? textOn (b) : textOff (b));
    g.setFont (boldFont ("SemiBold", 0.72f * (float) h));
    fittedText (g, "Relative", { x, 0, juce::jmax (0, w - 2 * x), h }, 1, 0.3f);
}

//==============================================================================
void KwCLAF_MulDivButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                bool highlighted, bool)
{
    fillBaseWithHoverFrame (g, b, highlighted, on (b));
}

void KwCLAF_MulDivButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const int h = b.getHeight();
    // Both halves get the truncated half width. At w = 51 each half is 25 pixels and column 50
    // stays empty.
    const int half = juce::jmax (0, (int) (0.5 * b.getWidth()));
    const bool toggled = b.getToggleState();

    g.setFont (boldFont ("Bold", 0.85f * (float) h));

    // The toggle lights one word: untoggled lights "DIV" and dims "MUL", toggled does the reverse.
    g.setColour (toggled ? textOff (b) : textOn (b));
    fittedText (g, "DIV", { 0, 0, half, h }, 1, 0.5f);

    g.setColour (toggled ? textOn (b) : textOff (b));
    fittedText (g, "MUL", { half, 0, half, h }, 1, 0.5f);
}

//==============================================================================
void KwCLAF_MidiMapButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                 bool highlighted, bool)
{
    fillAll (g, base (b));

    const auto r = b.getLocalBounds().toFloat();
    // The outline uses on(b) at alpha byte 0xb3 and thickens from 1 to 3 pixels on hover.
    g.setColour (on (b).withAlpha ((juce::uint8) 0xb3));
    g.drawRoundedRectangle (r, 5.0f, highlighted ? 3.0f : 1.0f);

    // While isPressed holds, a solid fill covers the whole rounded area, outline included.
    if (isPressed (b))
    {
        g.setColour (on (b));
        g.fillRoundedRectangle (r, 5.0f);
    }
}

void KwCLAF_MidiMapButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const auto& props = b.getProperties();
    // The properties can override the font face and the height factor, which default to "Medium"
    // and 0.75.
    const auto face = props.contains ("fontface") ? props["fontface"].toString() : juce::String ("Medium");
    const auto factor = numberProperty (b, "fontsize", 0.75);

    g.setFont (boldFontWithPointHeight (face, (float) (b.getHeight() * factor)));
    g.setColour (isPressed (b) ? textOn (b) : textOff (b));
    fittedText (g, b.getButtonText(), b.getLocalBounds(), 1, 0.3f);
}

//==============================================================================
void KwCLAF_PresetButton2::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                 bool highlighted, bool)
{
    fillAll (g, base (b));

    juce::Path pad;
    pad.addRoundedRectangle (b.getLocalBounds().toFloat(), 3.0f);

    // A toggled pad uses a fixed colour. An untoggled pad uses a fixed grey darkened by 0.3, or by
    // 0.9 on hover.
    g.setColour (b.getToggleState() ? juce::Colour (0xffe4dd43)
                                    : juce::Colour (0xff616263).darker (highlighted ? 0.9f : 0.3f));
    g.fillPath (pad);
    g.setColour (juce::Colour (0xff2c2c2d));
    g.strokePath (pad, juce::PathStrokeType (1.2f));
}

void KwCLAF_PresetButton2::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const int h = b.getHeight();
    const auto text = b.getButtonText();
    const auto colour = isPressed (b) ? textOn (b) : textOff (b);

    g.setFont (boldFontWithPointHeight ("Medium", 0.75f * (float) h));
    g.setColour (colour);

    struct IconText { const char* text; Icon icon; float inset; };
    // Maps exact, case-sensitive button texts to icons, each with a vertical inset given as a
    // fraction of the height. "Undo" on a 40-pixel button is inset 6 pixels top and bottom. Any
    // other text falls through to normal text drawing.
    static const IconText iconTexts[] = {
        { "<", Icon::roundChevronLeft, 0.25f }, { ">", Icon::roundChevronRight, 0.25f },
        { "Menu", Icon::hamburger, 0.25f },     { "Bottom", Icon::layoutGrid, 0.2f },
        { "Undo", Icon::undo, 0.15f },          { "Redo", Icon::redo, 0.15f },
    };

    for (const auto& entry : iconTexts)
    {
        if (text == entry.text)
        {
            const auto area = reducedNonNegative (b.getLocalBounds(), 0, (int) (entry.inset * (float) h));
            // A toggled button draws its icon in a fixed dark colour instead of the text colour.
            g.setColour (b.getToggleState() ? juce::Colour (0xff202021) : colour);
            fillIcon (g, entry.icon, area.toFloat());
            return;
        }
    }

    fittedText (g, text, b.getLocalBounds(), 1, 0.3f);
}

//==============================================================================
void KwCLAF_SeqDirButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                bool highlighted, bool)
{
    fillAll (g, base (b));

    auto outline = connectedEdgeOutline (b);

    if (outline.isEmpty())
        return;

    // A disabled button only strokes the outline in a darkened on colour, ignoring the toggle
    // state and hover.
    if (! b.isEnabled())
    {
        g.setColour (on (b).darker (0.7f));
        g.strokePath (outline, juce::PathStrokeType (1.0f));
        return;
    }

    if (b.getToggleState())
    {
        g.setColour (on (b));
        g.fillPath (outline);
    }
    else
    {
        // An enabled, untoggled button strokes a faint outline at alpha 0.2.
        g.setColour (KwColourMath::withAlpha (on (b), 0.2f));
        g.strokePath (outline, juce::PathStrokeType (1.0f));
    }

    if (highlighted)
    {
        // For hover, a second stroke is drawn on the local outline copy scaled to 93% about its
        // centre, so it sits inside the first outline.
        const auto centre = outline.getBounds().getCentre();
        outline.applyTransform (juce::AffineTransform::scale (0.93f, 0.93f, centre.x, centre.y));
        g.setColour (on (b).brighter (0.1f));
        g.strokePath (outline, juce::PathStrokeType (1.5f));
    }
}

void KwCLAF_SeqDirButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (textColourRuleA (b));
    const auto text = b.getButtonText();

    if (text == ">" || text == "<")
    {
        // Chevrons are inset 31% of the height on every side; a 26-pixel button gets an inset of
        // 8.
        const int d = (int) (0.31 * b.getHeight());
        fillIcon (g, text == ">" ? Icon::roundChevronRight : Icon::roundChevronLeft,
                  reducedNonNegative (b.getLocalBounds(), d, d).toFloat());
        return;
    }

    // The "fontsizefactor" property sets the text height as a fraction of the button height, 0.6
    // by default.
    const auto factor = numberProperty (b, "fontsizefactor", 0.6);
    g.setFont (boldFont ("SemiBold", (float) (b.getHeight() * factor)));
    fittedText (g, text, b.getLocalBounds(), 1, 0.3f);
}

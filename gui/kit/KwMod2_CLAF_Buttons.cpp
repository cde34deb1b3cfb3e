/*
 * Paints the kit's modulation-panel buttons. Each class overrides the look-and-feel's background
 * and text hooks, using the shared drawing helpers and the colour roles base, on, textOn and
 * textOff. Fixed designs such as the tab are stretched over the whole button without keeping
 * proportions. For each button the background is painted before the text, and the step-rate-mode
 * button relies on that order: its background pass stores the two text areas that its text pass
 * reads.
 */
#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/kit/KwButtonDrawing.h"
#include "gui/kit/KwColourMath.h"

using namespace KwButtonDrawing;
using Icon = KwButtonIcons::Icon;

namespace
{
    void strokeFrame (juce::Graphics& g, const juce::Path& frame, juce::Colour c, float width = 1.0f)
    {
        g.setColour (c);
        g.strokePath (frame, juce::PathStrokeType (width));
    }

    void fillFrame (juce::Graphics& g, const juce::Path& frame, juce::Colour c)
    {
        g.setColour (c);
        g.fillPath (frame);
    }

    juce::Path stretchedTo (juce::Path p, const juce::Button& b)
    {
        if (b.getWidth() > 0 && b.getHeight() > 0)
            p.scaleToFit (0.0f, 0.0f, (float) b.getWidth(), (float) b.getHeight(), false);

        return p;
    }

    juce::Rectangle<float> shrunkVertically (juce::Rectangle<int> area, int by)
    {
        return reducedNonNegative (area, 0, by).toFloat();
    }

    // Text area (2, 1, w - 4, h - 2) of the preset and push buttons.
    juce::Rectangle<int> innerTextArea (const juce::Button& b)
    {
        return { 2, 1, juce::jmax (0, b.getWidth() - 4), juce::jmax (0, b.getHeight() - 2) };
    }

    bool drawArrow (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, float shrink)
    {
        // Only a button text of exactly "<" or ">" becomes a chevron; on true the caller returns
        // early, so no text is drawn as well.
        if (text != "<" && text != ">")
            return false;

        // The area is shrunk vertically by shrink times its height: a 20-pixel-high area with
        // shrink 0.25 passes 5.
        fillIcon (g, text == "<" ? Icon::chevronLeft : Icon::chevronRight,
                  shrunkVertically (area, (int) ((float) area.getHeight() * shrink)));
        return true;
    }

    // The tab filled when on, outlined when off, in the on colour at the given alphas.
    void drawTab (juce::Graphics& g, juce::Button& b, const juce::Path& tab, float offAlpha)
    {
        fillAll (g, base (b));
        const auto shape = stretchedTo (tab, b);
        const bool isOn = b.getToggleState();
        // Off tabs are only outlined, at offAlpha; the step on/off tab uses 0.9 and the lock tab
        // 0.5.
        g.setColour (KwColourMath::withAlpha (on (b), isOn ? 1.0f : offAlpha));

        if (isOn) g.fillPath (shape);
        else      g.strokePath (shape, juce::PathStrokeType (1.0f));
    }

    void drawSelectorBackground (juce::Graphics& g, juce::Button& b, bool highlighted, juce::Colour onFill, juce::Colour offFill)
    {
        fillAll (g, base (b));
        const auto frame = connectedEdgeOutline (b);
        // The layers go in order: base fill, a half-alpha outline, the fill, then the hover
        // outline, so the 1.8-pixel hover stroke stays on top of the fill.
        strokeFrame (g, frame, KwColourMath::withAlpha (on (b), 0.5f));

        const bool lit = b.getToggleState() || isPressed (b);

        // An off fill with zero alpha skips the fill and leaves only the outline, as the type
        // selector's transparent off colour does.
        if (lit || offFill.getAlpha() > 0)
            fillFrame (g, frame, lit ? onFill : offFill);

        if (highlighted)
            strokeFrame (g, frame, on (b), 1.8f);
    }

    void drawSelectorText (juce::Graphics& g, juce::TextButton& b)
    {
        g.setColour (textColourRuleA (b));
        g.setFont (boldFont ("SemiBold", 0.8f * (float) b.getHeight()));
        fittedText (g, b.getButtonText(), b.getLocalBounds(), 1, 0.3f);
    }
}

juce::Path KwModButtonShapes::tabShape()
{
    juce::Path p;
    // A 200 × 100 rectangle whose bottom-right corner is cut from (160, 100) to (200, 80).
    p.startNewSubPath (0.0f, 0.0f);
    p.lineTo (0.0f, 100.0f);
    p.lineTo (160.0f, 100.0f);
    p.lineTo (200.0f, 80.0f);
    p.lineTo (200.0f, 0.0f);
    p.closeSubPath();
    return p;
}

void KwMod2_CLAF_PresetButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                     bool highlighted, bool down)
{
    fillAll (g, base (b));
    const auto frame = connectedEdgeOutline (b);

    // Pressed and on both fill the frame; otherwise the frame is outlined at 70% alpha.
    if (down || b.getToggleState()) fillFrame (g, frame, on (b));
    else                            strokeFrame (g, frame, KwColourMath::withAlpha (on (b), 0.7f));

    // Hover lays the on colour at alpha 76 of 255 (about 30%) over whatever was drawn below it.
    if (highlighted)
        fillFrame (g, frame, on (b).withAlpha ((juce::uint8) 76));
}

void KwMod2_CLAF_PresetButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    // The colour is chosen before the arrow check and serves both the chevron and the text path.
    g.setColour (isPressed (b) || b.getToggleState() ? textOn (b) : textOff (b));
    const auto area = innerTextArea (b);

    if (drawArrow (g, b.getButtonText(), area, 0.25f))
        return;

    g.setFont (boldFont ("SemiBold", 0.7f * (float) area.getHeight()));
    fittedText (g, b.getButtonText(), area, 1, 0.3f);
}

void KwMod2_CLAF_StepOnOffButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                        bool highlighted, bool)
{
    drawTab (g, b, tabShape, 0.9f);

    if (highlighted)
        strokeFrame (g, stretchedTo (tabShape, b), on (b).withAlpha ((juce::uint8) 204));
}

void KwMod2_CLAF_StepLockButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                       bool highlighted, bool)
{
    drawTab (g, b, tabShape, 0.5f);
    const bool isOn = b.getToggleState();
    g.setColour (isOn ? textOn (b) : textOff (b));
    fillIcon (g, isOn ? Icon::lockClosed : Icon::lockOpen, b.getLocalBounds().toFloat());

    if (highlighted)
    {
        g.setColour (on (b).withAlpha ((juce::uint8) 204));
        g.drawRoundedRectangle (b.getLocalBounds().toFloat(), 3.0f, 1.0f);
    }
}

void KwMod2_CLAF_SLfoButton2::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                    bool highlighted, bool)
{
    fillAll (g, base (b));
    // Kept in the member strokeWidth: 6% of the height less one, floored at 1. h = 30 gives 1.74,
    // and any h up to 17 gives 1.
    strokeWidth = juce::jmax (1.0f, (float) (b.getHeight() - 1) * 0.06f);
    const auto frame = connectedEdgeOutline (b);
    fillFrame (g, frame, on (b).brighter (highlighted ? 0.5f : 0.0f));

    // The 2-pixel hover outline is skipped for a disabled button, though the brightened fill still
    // shows.
    if (highlighted && b.isEnabled())
        strokeFrame (g, frame, on (b), 2.0f);
}

void KwMod2_CLAF_SLfoButton2::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const int w = b.getWidth(), h = b.getHeight();
    // The right third (gw) holds the drop-down triangle and the wave icon sits in the rest (e):
    // for w = 90, h = 30, gw = 29 and e = 61.
    const int gw = juce::jmin (w, (int) ((float) w * 0.33f));
    const int e = w - gw;
    const auto colour = textOn (b).brighter (isMouseOverButton (b) ? 0.7f : 0.0f);
    const auto text = b.getButtonText();
    // A text that names no wave gets no icon (the icon list answers an unknown index with an empty path).
    auto icon = wavePaths->getStepIcon (waveNames.indexOf (text));

    juce::Rectangle<int> area;

    if (text == "Bias")
    {
        // Bias uses a wider, flatter area: for a 90 × 30 button ix = 3 and iy = 7, giving (3, 7,
        // 55, 16).
        const int ix = (int) (0.1f * (float) h), iy = (int) (0.25f * (float) h);
        area = { ix, iy, juce::jmax (0, e - 2 * ix), juce::jmax (0, h - 2 * iy) };
    }
    else
    {
        // The inset is 41% of the height when the icon part is wider than tall, else 37% of e. For
        // the 90 × 30 example i = 12 and the area is (12, 12, 37, 6).
        const int i = h < e ? (int) ((float) h * 0.41f) : (int) ((float) e * 0.37f);
        area = { i, i, juce::jmax (0, e - 2 * i), juce::jmax (0, h - 2 * i) };
    }

    g.setColour (colour);

    if (! icon.isEmpty() && ! area.isEmpty())
    {
        icon.scaleToFit ((float) area.getX(), (float) area.getY(), (float) area.getWidth(), (float) area.getHeight(), true);
        g.strokePath (icon, juce::PathStrokeType (juce::jmax (1.0f, 0.1f * (float) h)));
    }

    // The triangle spans the full height and 80% of the right third, starting at e.
    fillIcon (g, Icon::triangleDown, { (float) e, 0.0f, 0.8f * (float) gw, (float) h });
}

void KwMod2_CLAF_FlatButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                   bool highlighted, bool down)
{
    fillAll (g, base (b));
    // Off takes the base colour, the same as the background fill, so an off button shows a fill of
    // its own only through the changes below.
    auto colour = b.getToggleState() ? on (b) : base (b);

    // The changes stack in this order, so a pressed button's contrasting colour is taken from the
    // already saturated or half-alpha colour.
    if (b.hasKeyboardFocus (true)) colour = colour.withMultipliedSaturation (1.3f);
    if (! b.isEnabled())           colour = colour.withMultipliedAlpha (0.5f);
    if (down)                      colour = colour.contrasting (0.2f);

    const auto frame = connectedEdgeOutline (b);
    fillFrame (g, frame, colour);

    if (highlighted)
        strokeFrame (g, frame, KwColourMath::withAlpha (on (b), 0.7f));
}

void KwMod2_CLAF_FlatButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (b.getToggleState() ? textOn (b) : textOff (b).brighter (isMouseOverButton (b) ? 0.7f : 0.0f));
    const auto text = b.getButtonText();
    const auto iconArea = shrunkVertically (b.getLocalBounds(), (int) ((float) b.getHeight() * 0.1f));

    // Four texts are replaced by icons; any other text is drawn in bold at 60% of the height.
    if (text == "Sync")      fillIcon (g, Icon::metronome, iconArea);
    else if (text == "Phi")  fillIcon (g, Icon::phaseSign, iconArea);
    else if (text == "Exp")  fillIcon (g, Icon::squareSign, iconArea);
    else if (text == "Sat")  fillIcon (g, Icon::fuelPump, iconArea);
    else
    {
        g.setFont (boldFont ("Bold", 0.6f * (float) b.getHeight()));
        fittedText (g, text, b.getLocalBounds(), 1, 0.5f);
    }
}

void KwMod2_CLAF_PowerButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                    bool highlighted, bool)
{
    fillBaseWithHoverFrame (g, b, highlighted, on (b));
}

void KwMod2_CLAF_PowerButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (b.getToggleState() ? textOn (b) : textOff (b));
    fillIcon (g, Icon::power, b.getLocalBounds().toFloat());
}

void KwMod2_CLAF_MenuButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                   bool highlighted, bool)
{
    fillBaseWithHoverFrame (g, b, highlighted, on (b));
}

void KwMod2_CLAF_MenuButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const float w = (float) b.getWidth(), h = (float) b.getHeight();
    g.setColour (isPressed (b) ? textOn (b) : textOff (b));
    // The icon box leaves 10% of the width and of the height on each side.
    fillIcon (g, Icon::hamburger, { 0.1f * w, 0.1f * h, 0.8f * w, 0.8f * h }, true);
}

void KwMod2_CLAF_StepRateModeButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                           bool, bool)
{
    fillAll (g, base (b));
    const float w = (float) b.getWidth(), h = (float) b.getHeight();
    const float half = w / 2.0f;
    // The corner radius is at most 4 and at most half of either half's inner width or height; for
    // 40 × 16 it is 4. At zero or below neither half gets a path, so nothing is filled or stroked.
    const float corner = juce::jmin (4.0f, (half - 1.0f) / 2.0f, (h - 1.0f) / 2.0f);
    const juce::Rectangle<float> left (0.5f, 0.5f, juce::jmax (0.0f, half - 0.5f), juce::jmax (0.0f, h - 1.0f));
    const juce::Rectangle<float> right (half, 0.5f, juce::jmax (0.0f, half - 0.5f), juce::jmax (0.0f, h - 1.0f));

    juce::Path leftHalf, rightHalf;

    if (corner > 0.0f)
    {
        // The left half rounds only its left corners and the right half only its right, so the two
        // meet in a straight seam.
        leftHalf.addRoundedRectangle (left.getX(), left.getY(), left.getWidth(), left.getHeight(), corner, corner, true, false, true, false);
        rightHalf.addRoundedRectangle (right.getX(), right.getY(), right.getWidth(), right.getHeight(), corner, corner, false, true, false, true);
    }

    auto textArea = [] (juce::Rectangle<float> r)
    {
        const auto i = r.getSmallestIntegerContainer();
        // Each text area is the half's pixel container, moved down 1 and made 1 shorter: left
        // (0.5, 0.5, 19.5, 15) becomes (0, 1, 20, 15).
        return juce::Rectangle<int> (i.getX(), i.getY() + 1, i.getWidth(), juce::jmax (0, i.getHeight() - 1));
    };

    leftTextArea = textArea (left);
    rightTextArea = textArea (right);

    const auto outline = isMouseOverButton (b) ? on (b) : base (b);
    const bool isOn = b.getToggleState();
    // Off selects "1" (left half filled) and on selects "2"; the other half gets only an outline,
    // in the on colour while hovered.
    fillFrame (g, isOn ? rightHalf : leftHalf, on (b));
    strokeFrame (g, isOn ? leftHalf : rightHalf, outline);
}

void KwMod2_CLAF_StepRateModeButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const bool isOn = b.getToggleState();
    // The font height is truncated to whole pixels: 0.85 × 15 = 12.75 gives 12.
    g.setFont (boldFont ("Bold", (float) (int) (0.85f * (float) leftTextArea.getHeight())));
    // The digit on the filled half uses textOn and the other digit textOff.
    g.setColour (isOn ? textOff (b) : textOn (b));
    fittedText (g, "1", leftTextArea, 1, 0.3f);
    g.setColour (isOn ? textOn (b) : textOff (b));
    fittedText (g, "2", rightTextArea, 1, 0.3f);
}

void KwMod2_CLAF_FlatPushButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&,
                                                       bool highlighted, bool down)
{
    fillAll (g, down ? on (b) : base (b));
    // The 1-pixel frame is at full alpha while hovered and at 35% otherwise; pressing fills the
    // whole button with the on colour.
    g.setColour (KwColourMath::withAlpha (on (b), highlighted ? 1.0f : 0.35f));
    g.drawRect (b.getLocalBounds().toFloat(), 1.0f);
}

void KwMod2_CLAF_FlatPushButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (isPressed (b) ? textOn (b) : textOff (b));
    const auto area = innerTextArea (b);

    if (drawArrow (g, b.getButtonText(), area, 0.15f))
        return;

    // The word "Preset" gets a smaller 70% font and any other text 85% of the inner area's height;
    // a 60 × 20 button's inner area is (2, 1, 56, 18).
    g.setFont (boldFont ("Bold", (b.getButtonText() == "Preset" ? 0.7f : 0.85f) * (float) area.getHeight()));
    fittedText (g, b.getButtonText(), area, 1, 0.3f);
}

void KwCLAF_ModTypeButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    // A transparent off fill, so an unselected type button shows only its outline.
    drawSelectorBackground (g, b, highlighted, KwColourMath::withAlpha (on (b).brighter (0.1f), 0.8f), juce::Colour());
}

void KwCLAF_ModTypeButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    drawSelectorText (g, b);
}

void KwCLAF_ModUnitButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    // Unlike the type button, an unselected unit button keeps a faint fill: the darkened on colour
    // at 10% alpha.
    drawSelectorBackground (g, b, highlighted, KwColourMath::withAlpha (on (b).brighter (0.1f), 0.9f),
                            KwColourMath::withAlpha (on (b).darker (0.1f), 0.1f));
}

void KwCLAF_ModUnitButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    drawSelectorText (g, b);
}

/*
 * Paints the kit's label looks. Most classes pass a typeface name and a height factor to one of
 * two helpers, which build a bold font sized from the label's height, fill the background and draw
 * one fitted line of text. The other classes add a frame, a rounded field, a number turned into
 * signed text, a font taken from label properties, or an icon path drawn in place of the text.
 * Each drawLabel reads only the label it is given (size, text, justification, enablement, colours
 * and properties), so the looks keep no per-label state between paints.
 */
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwButtonDrawing.h"
#include "gui/kit/KwButtonIcons.h"
#include "gui/kit/KwColourMath.h"
#include "gui/kit/KwLabelIcons.h"

namespace
{
    using KwButtonDrawing::boldFont;
    using KwButtonDrawing::boldFontWithPointHeight;

    // Both read the label's own colour ids, so a colour set on the label itself overrides the
    // look-and-feel default.
    juce::Colour background (const juce::Label& l) { return l.findColour (juce::Label::backgroundColourId); }
    juce::Colour textColour (const juce::Label& l)  { return l.findColour (juce::Label::textColourId); }

    // The common scheme: fill, font, colour, one fitted line over the local bounds.
    void drawScheme (juce::Graphics& g, juce::Label& label, const juce::Font& font, juce::Colour colour,
                     const juce::String& text, juce::Justification justification, float minScale = 0.5f,
                     juce::Rectangle<int> area = {})
    {
        // The fill comes first so the text lands on the label's background. An empty area falls
        // back to the whole label. drawFittedText keeps the text to one line and may squeeze it to
        // minScale of its width before it truncates.
        g.fillAll (background (label));
        g.setFont (font);
        g.setColour (colour);
        g.drawFittedText (text, area.isEmpty() ? label.getLocalBounds() : area, justification, 1, minScale);
    }

    // The font size is k times the label height: a 20 px label with k = 0.95 gets a 19-unit font.
    // drawPointHeight below differs only in the font builder it calls.
    void drawFullHeight (juce::Graphics& g, juce::Label& label, const char* face, float k)
    {
        drawScheme (g, label, boldFont (face, k * (float) label.getHeight()), textColour (label),
                    label.getText(), label.getJustificationType());
    }

    void drawPointHeight (juce::Graphics& g, juce::Label& label, const char* face, float k)
    {
        drawScheme (g, label, boldFontWithPointHeight (face, k * (float) label.getHeight()), textColour (label),
                    label.getText(), label.getJustificationType());
    }

    // The typeface comes from the "fontface" property, or "Medium" when that property is absent.
    // The size factor comes from "fontsize", or defaultFactor when that property is absent. With
    // neither property, a 30 px label and a default of 0.8 get Medium at 24.
    juce::Font propertyFont (const juce::Label& label, double defaultFactor)
    {
        const auto& props = label.getProperties();
        const juce::String face = props.contains ("fontface") ? props["fontface"].toString() : juce::String ("Medium");
        const double factor = KwButtonDrawing::numberProperty (label, "fontsize", defaultFactor);
        return boldFont (face, (float) (factor * label.getHeight()));
    }

    // Unlike Rectangle::reduced, this takes separate x and y insets and clamps each size at zero.
    // For example, a 10 px wide rectangle with dx = 6 keeps its x shifted by 6 and gets a width of
    // 0 rather than -2, so very small labels yield an empty area.
    juce::Rectangle<float> labelReducedNonNegative (juce::Rectangle<float> r, float dx, float dy)
    {
        return { r.getX() + dx, r.getY() + dy,
                 juce::jmax (0.0f, r.getWidth() - 2.0f * dx), juce::jmax (0.0f, r.getHeight() - 2.0f * dy) };
    }
}

// Text that has no leading number parses as 0. The "+" is added only when v > 0, and a negative
// value carries its own sign through the integer conversion. Worked values: "2.7" becomes "+2",
// "-1.2" floors to "-2", "0" stays "0", and "0.5" becomes "+0" because the sign test uses v before
// flooring.
juce::String KwLabelText::signedFloorWithSuffix (const juce::String& labelText, const juce::String& suffix)
{
    const double v = labelText.getDoubleValue();
    return juce::String (v > 0.0 ? "+" : "") + juce::String ((juce::int64) std::floor (v)) + suffix;
}

// These looks differ only in typeface, height factor and font builder; the label's own text and
// justification are used.
void KwCLAF_StepLabel::drawLabel (juce::Graphics& g, juce::Label& l)        { drawFullHeight (g, l, "SemiBold", 0.95f); }
void KwCLAF_ParamLabel::drawLabel (juce::Graphics& g, juce::Label& l)       { drawFullHeight (g, l, "SemiBold", 0.95f); }
void KwCLAF_ButtonModLabel::drawLabel (juce::Graphics& g, juce::Label& l)   { drawFullHeight (g, l, "SemiBold", 0.83f); }
void KwCLAF_SecLabel3::drawLabel (juce::Graphics& g, juce::Label& l)        { drawFullHeight (g, l, "SemiBold", 0.8f); }
void KwCLAF_NumbLabel::drawLabel (juce::Graphics& g, juce::Label& l)        { drawFullHeight (g, l, "SemiBold", 0.62f); }
void KwCLAF_TwoLinesLabel::drawLabel (juce::Graphics& g, juce::Label& l)    { drawFullHeight (g, l, "SemiBold", 0.49f); }
void KwCLAF_MidiTrigLabel::drawLabel (juce::Graphics& g, juce::Label& l)    { drawPointHeight (g, l, "Regular", 0.85f); }
void KwCLAF_SnapButtonLabel::drawLabel (juce::Graphics& g, juce::Label& l)  { drawPointHeight (g, l, "Medium", 0.7f); }
void KwCLAF_MacroButtonLabel::drawLabel (juce::Graphics& g, juce::Label& l) { drawPointHeight (g, l, "SemiBold", 0.7f); }

// This look uses JUCE's default typeface rather than a bold kit face.
void KwCLAF_FxUnitLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    drawScheme (g, l, juce::Font (0.8f * (float) l.getHeight()), textColour (l), l.getText(), l.getJustificationType());
}

// A frame is drawn in a translucent text colour. The colour is then reset to the full text colour
// so the text is not faded as well.
void KwCLAF_SeqPitchLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    g.fillAll (background (l));
    g.setColour (textColour (l).withAlpha ((juce::uint8) 0x4c));
    g.drawRect (l.getLocalBounds());
    g.setFont (boldFont ("SemiBold", 0.95f * (float) l.getHeight()));
    g.setColour (textColour (l));
    g.drawFittedText (l.getText(), l.getLocalBounds(), l.getJustificationType(), 1, 0.5f);
}

// The label's own text and justification are ignored.
void KwCLAF_EuclidModRangeLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    drawScheme (g, l, boldFontWithPointHeight ("SemiBold", 0.78f * (float) l.getHeight()), textColour (l),
                "Mod Range", juce::Justification::centredLeft);
}

// An enabled label draws at full opacity and a disabled one at 0.35. Label::isEnabled also reports
// false when a parent is disabled. The justification is fixed to centred, whatever the label sets.
void KwCLAF_SliderLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    const auto colour = textColour (l).withAlpha (l.isEnabled() ? (juce::uint8) 255 : KwColourMath::alphaByte (0.35f));
    drawScheme (g, l, boldFont ("SemiBold", 1.05f * (float) l.getHeight()), colour, l.getText(),
                juce::Justification::centred);
}

void KwCLAF_TpLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    drawScheme (g, l, boldFont ("SemiBold", 0.62f * (float) l.getHeight()), textColour (l),
                KwLabelText::signedFloorWithSuffix (l.getText(), " st"), l.getJustificationType());
}

void KwCLAF_OctLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    drawScheme (g, l, boldFont ("SemiBold", 0.62f * (float) l.getHeight()), textColour (l),
                KwLabelText::signedFloorWithSuffix (l.getText(), " oct"), l.getJustificationType());
}

// The paint runs in this order: background, grey rounded field, text, and last the dark outline,
// so the outline sits on top of both the field and any text that reaches the edge.
void KwCLAF_MenuLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    const auto bounds = l.getLocalBounds().toFloat();
    g.fillAll (background (l));
    g.setColour (juce::Colour (0xff4a4b4c));
    g.fillRoundedRectangle (bounds, 3.0f);
    g.setFont (boldFont ("Medium", 0.9f * (float) l.getHeight()));
    g.setColour (textColour (l));
    g.drawFittedText (l.getText(), bounds.toNearestInt(), l.getJustificationType(), 1, 0.5f);
    g.setColour (juce::Colour (0xff2c2c2d));
    g.drawRoundedRectangle (bounds, 3.0f, 1.2f);
}

// The point height is rounded to a whole number: a 20 px label gives 16.2, which becomes 16. The
// text area is inset 1 px and clamped at zero, and drawing is skipped when that area is empty. The
// minimum scale of 0.1 lets long tooltips squeeze hard before they truncate.
void KwCLAF_TooltipLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    const auto font = boldFontWithPointHeight ("Medium", (float) juce::roundToInt (0.81f * (float) l.getHeight()));
    const auto area = juce::Rectangle<int> (1, 1, juce::jmax (0, l.getWidth() - 2), juce::jmax (0, l.getHeight() - 2));
    g.fillAll (background (l));
    g.setFont (font);
    g.setColour (textColour (l).withAlpha ((juce::uint8) 0xb3));

    if (! area.isEmpty())
        g.drawFittedText (l.getText(), area, l.getJustificationType(), 1, 0.1f);
}

// Label uses this font for its own measuring and editing, so those follow the font set on the
// label while drawLabel builds its own.
juce::Font KwCLAF_TooltipLabel::getLabelFont (juce::Label& l)
{
    return l.getFont();
}

// With no "fontsize" property, the size factor defaults to 0.8.
void KwCLAF_SecLabel4::drawLabel (juce::Graphics& g, juce::Label& l)
{
    drawScheme (g, l, propertyFont (l, 0.8), textColour (l), l.getText(), l.getJustificationType());
}

// drawMultiLineText takes y as the baseline of the first line, so 0.31 × height places that
// baseline. Lines wrap at the label's width. The paint is skipped for empty text.
void KwCLAF_MultilineLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    g.fillAll (background (l));
    g.setFont (propertyFont (l, 0.9));
    g.setColour (textColour (l));

    if (l.getText().isNotEmpty())
        g.drawMultiLineText (l.getText(), 0, (int) (0.31f * (float) l.getHeight()), l.getWidth(),
                             juce::Justification::centredLeft);
}

// Without the "SVG" property the label falls back to plain text at 0.8 of its height.
void KwCLAF_HexaMsliderLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    if (! l.getProperties().contains ("SVG"))
    {
        drawFullHeight (g, l, "SemiBold", 0.8f);
        return;
    }

    g.fillAll (background (l));
    g.setColour (textColour (l));

    // r is the vertical inset as a fraction of the height. Text other than the five symbols leaves
    // icon as an empty path.
    juce::Path icon;
    float r = 0.25f;
    const auto text = l.getText();

    if (text == ">")      { icon = KwButtonIcons::get (KwButtonIcons::Icon::chevronRight); r = 0.21f; }
    else if (text == "<") { icon = KwButtonIcons::get (KwButtonIcons::Icon::chevronLeft);  r = 0.21f; }
    else if (text == "=") { icon = KwLabelIcons::equalsBars();   r = 0.25f; }
    else if (text == "?") { icon = KwLabelIcons::questionMark(); r = 0.21f; }
    else if (text == "C") { icon = KwLabelIcons::cornersIn();    r = 0.15f; }

    // The horizontal inset is 15% of the height. For a 20 px label showing ">", the icon area is
    // inset 3 px on the left and right and 4.2 px at the top and bottom.
    const float h = (float) l.getHeight();
    KwButtonDrawing::fillFittedPath (g, icon, labelReducedNonNegative (l.getLocalBounds().toFloat(), 0.15f * h, r * h));
}

// There is no fillAll here. The dot is inset 15% of the height on every side, so a 20 × 20 label
// gets a 14 × 14 dot at (3, 3).
void KwCLAF_HexaStepLedLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    const float inset = 0.15f * (float) l.getHeight();
    g.setColour (textColour (l));
    g.fillEllipse (labelReducedNonNegative (l.getLocalBounds().toFloat(), inset, inset));
}

// The icon is fitted 1 px inside the label, with the size clamped at zero.
void KwCLAF_InfoSvgLabel::drawLabel (juce::Graphics& g, juce::Label& l)
{
    g.fillAll (background (l));
    g.setColour (textColour (l).withAlpha ((juce::uint8) 0xe6));
    KwButtonDrawing::fillFittedPath (g, KwLabelIcons::information(),
                                     { 1.0f, 1.0f, (float) juce::jmax (0, l.getWidth() - 2),
                                       (float) juce::jmax (0, l.getHeight() - 2) });
}

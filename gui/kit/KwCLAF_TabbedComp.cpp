/*
 * Paints flat tab bars for a juce tabbed component by overriding the framework's tab callbacks.
 * Each tab is sized from its trimmed text, and any extra component is carved out of the text area.
 * The tab face is filled, outlined on every side except the one facing the content, and labelled
 * with text that is rotated only for right-hand tabs. The strip behind the front tab gets a short
 * shadow gradient on the content side. The bar's orientation decides which edges, rotation and
 * shadow side each method uses.
 */
#include "gui/kit/KwCLAF_TabbedComp.h"
#include "gui/kit/KwColourMath.h"

int KwCLAF_TabbedComp::getTabButtonBestWidth (juce::TabBarButton& button, int tabDepth)
{
    // The font height is 60% of the tab depth, so a 30-pixel-deep bar measures its text at 18.
    const juce::Font font ((float) tabDepth * 0.6f);
    int width = (int) std::ceil (font.getStringWidthFloat (button.getButtonText().trim()));
    // getTabButtonOverlap returns -1 in this class, so this subtracts 2 pixels from the text
    // width.
    width += getTabButtonOverlap (tabDepth) * 2;

    // The extra component adds its length along the bar: its height on vertical bars, its width
    // otherwise.
    if (auto* extra = button.getExtraComponent())
        width += button.getTabbedButtonBar().isVertical() ? extra->getHeight() : extra->getWidth();

    // Clamps the result to between 3 and 10 times the depth. With a depth of 20 and a 40-pixel
    // text, the width becomes 60.
    return juce::jlimit (juce::roundToInt (3.0f * (float) tabDepth), tabDepth * 10, width);
}

juce::Rectangle<int> KwCLAF_TabbedComp::getTabButtonExtraComponentBounds (const juce::TabBarButton& button,
                                                                          juce::Rectangle<int>& textArea,
                                                                          juce::Component& comp)
{
    // textArea is a reference and shrinks by the returned rectangle, which keeps the text from
    // overlapping the extra component.
    const auto orientation = button.getTabbedButtonBar().getOrientation();
    const bool before = button.getExtraComponentPlacement() == juce::TabBarButton::beforeText;

    switch (orientation)
    {
        case juce::TabbedButtonBar::TabsAtBottom:
        case juce::TabbedButtonBar::TabsAtTop:
            return before ? textArea.removeFromLeft (comp.getWidth()) : textArea.removeFromRight (comp.getWidth());
        // On left tabs "before text" takes space from the bottom; on right tabs (below) it takes
        // space from the top.
        case juce::TabbedButtonBar::TabsAtLeft:
            return before ? textArea.removeFromBottom (comp.getHeight()) : textArea.removeFromTop (comp.getHeight());
        case juce::TabbedButtonBar::TabsAtRight:
            return before ? textArea.removeFromTop (comp.getHeight()) : textArea.removeFromBottom (comp.getHeight());
        // Any other orientation returns an empty rectangle and leaves textArea unchanged.
        default:
            return {};
    }
}

void KwCLAF_TabbedComp::drawTabButton (juce::TabBarButton& button, juce::Graphics& g, bool isMouseOver, bool isMouseDown)
{
    auto area = button.getActiveArea();
    const auto o = button.getTabbedButtonBar().getOrientation();

    const bool isFront = button.getToggleState();
    // The front tab darkens its tab colour by 0.15 on hover. The other tabs brighten the
    // buttonColourId found up the parent chain by 0.15 on hover.
    const auto fill = isFront ? button.getTabBackgroundColour().darker (isMouseOver ? 0.15f : 0.0f)
                              : button.findColour (juce::TextButton::buttonColourId, true).brighter (isMouseOver ? 0.15f : 0.0f);
    g.setColour (fill);
    g.fillRect (area);

    g.setColour (button.getTabbedButtonBar().findColour (juce::TabbedButtonBar::tabOutlineColourId));

    // Draws one-pixel edges on every side but the one facing the content; a TabsAtTop bar skips
    // the bottom edge. Each removeFrom call shrinks area, so a later edge never repaints an
    // earlier edge's corner pixel.
    if (o != juce::TabbedButtonBar::TabsAtBottom)  g.fillRect (area.removeFromTop (1));
    if (o != juce::TabbedButtonBar::TabsAtTop)     g.fillRect (area.removeFromBottom (1));
    if (o != juce::TabbedButtonBar::TabsAtRight)   g.fillRect (area.removeFromLeft (1));
    if (o != juce::TabbedButtonBar::TabsAtLeft)    g.fillRect (area.removeFromRight (1));

    juce::Colour textColour;

    // Inside a TabbedButtonBar the bar's front and tab text colours are used. Otherwise the colour
    // contrasts with the fill, at alpha 0.3 when disabled, 1.0 when hovered or pressed, and 0.8
    // otherwise.
    if (auto* bar = button.findParentComponentOfClass<juce::TabbedButtonBar>())
    {
        textColour = bar->findColour (isFront ? juce::TabbedButtonBar::frontTextColourId
                                              : juce::TabbedButtonBar::tabTextColourId);
    }
    else
    {
        const float alpha = ! button.isEnabled() ? 0.3f : ((isMouseOver || isMouseDown) ? 1.0f : 0.8f);
        textColour = fill.contrasting (1.0f).withMultipliedAlpha (alpha);
    }

    const auto textArea = button.getTextArea().toFloat();
    // length runs along the reading direction and depth across it. On vertical bars they swap so
    // the layout can be built in the rotated frame.
    float length = textArea.getWidth(), depth = textArea.getHeight();

    if (button.getTabbedButtonBar().isVertical())
        std::swap (length, depth);

    juce::AttributedString text;
    // The text height is 75% of the depth, for example 18 for a depth of 24.
    text.append (button.getButtonText().trim(), juce::Font ("Medium", depth * 0.75f, juce::Font::bold), textColour);
    text.setJustification (juce::Justification::centred);

    juce::TextLayout layout;
    // The very large height limit means only length constrains the layout.
    layout.createLayout (text, length, 10000000.0f);

    juce::AffineTransform transform;

    // Right tabs rotate clockwise by a quarter turn, which maps the box (0..length, 0..depth) to x
    // in [-depth, 0] and y in [0, length]. Moving that to the text area's top-right corner fills
    // the area with text reading downward. Every other orientation, left tabs included, draws
    // unrotated.
    if (o == juce::TabbedButtonBar::TabsAtRight)
        transform = juce::AffineTransform::rotation (juce::MathConstants<float>::halfPi)
                        .translated (textArea.getRight(), textArea.getY());
    else
        transform = juce::AffineTransform::translation (textArea.getX(), textArea.getY());

    // Restores the graphics state on return so the transform does not reach later painting.
    juce::Graphics::ScopedSaveState state (g);
    g.addTransform (transform);
    layout.draw (g, { 0.0f, 0.0f, length, depth });
}

void KwCLAF_TabbedComp::drawTabAreaBehindFrontButton (juce::TabbedButtonBar& bar, juce::Graphics& g, int w, int h)
{
    const float shadowSize = 0.15f;
    juce::Rectangle<int> shadowRect, line;
    // The shadow starts black at alpha 0.08, or 0.04 when the bar is disabled, truncated through
    // alphaByte. The switch sets both gradient points.
    juce::ColourGradient gradient (juce::Colours::black.withAlpha (KwColourMath::alphaByte (bar.isEnabled() ? 0.08f : 0.04f)),
                                   0.0f, 0.0f, juce::Colours::transparentBlack, 0.0f, 0.0f, false);

    switch (bar.getOrientation())
    {
        case juce::TabbedButtonBar::TabsAtRight:
            // Right tabs shade a strip 15% of the width from the left edge, for example 6 pixels
            // when w is 40, and the outline line runs down x = 0.
            gradient.point2.x = (float) w * shadowSize;
            shadowRect.setBounds (0, 0, (int) gradient.point2.x, h);
            line.setBounds (0, 0, 1, h);
            break;

        case juce::TabbedButtonBar::TabsAtBottom:
            // Bottom tabs shade the top 15% of the height and draw the line along the top row.
            gradient.point2.y = (float) h * shadowSize;
            shadowRect.setBounds (0, 0, w, (int) gradient.point2.y);
            line.setBounds (0, 0, w, 1);
            break;

        default: // tabs at the top (and, unused here, at the left)
            // Top tabs fade from the bottom edge up to 85% of the height. With h = 30 the gradient
            // ends at 25.5, the strip starts at row 25 and is 5 rows high, and the line takes row
            // 29.
            gradient.point1.y = (float) h;
            gradient.point2.y = (float) h * (1.0f - shadowSize);
            shadowRect.setBounds (0, (int) gradient.point2.y, w, h - (int) gradient.point2.y);
            line.setBounds (0, h - 1, w, 1);
            break;
    }

    g.setGradientFill (gradient);
    // Grows the shaded strip by 2 pixels on every side before filling.
    g.fillRect (shadowRect.expanded (2, 2));

    g.setColour (bar.findColour (juce::TabbedButtonBar::tabOutlineColourId));
    g.fillRect (line);
}

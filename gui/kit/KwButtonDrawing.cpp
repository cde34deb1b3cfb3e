/*
 * Stateless drawing helpers for button faces. They cover colour lookups by the text-button colour
 * IDs, pressed and hover queries, rectangle and corner geometry, icon and text drawing, and
 * numbers read from component properties.
 */
#include "gui/kit/KwButtonDrawing.h"

namespace KwButtonDrawing
{
    juce::Colour base (const juce::Button& b)     { return b.findColour (juce::TextButton::buttonColourId); }
    juce::Colour on (const juce::Button& b)       { return b.findColour (juce::TextButton::buttonOnColourId); }
    juce::Colour textOff (const juce::Button& b)  { return b.findColour (juce::TextButton::textColourOffId); }
    juce::Colour textOn (const juce::Button& b)   { return b.findColour (juce::TextButton::textColourOnId); }

    // Only the down state counts as pressed, since hover is a separate button state.
    bool isPressed (const juce::Button& b)          { return b.getState() == juce::Button::buttonDown; }
    // Passing false ignores the mouse when it is over a child component.
    bool isMouseOverButton (const juce::Button& b)  { return b.isMouseOver (false); }

    // A toggled-on button uses its on text colour with no hover change, while an off button
    // brightens by 0.3 under the mouse.
    juce::Colour textColourRuleA (const juce::Button& b)
    {
        if (b.getToggleState())
            return textOn (b);

        return textOff (b).brighter (isMouseOverButton (b) ? 0.3f : 0.0f);
    }

    juce::Rectangle<int> reducedNonNegative (juce::Rectangle<int> r, int dx, int dy)
    {
        // The origin shifts by dx and dy, and width and height stop at 0. Example: width 10 with
        // dx 6 gives x + 6 and width 0.
        return { r.getX() + dx, r.getY() + dy,
                 juce::jmax (0, r.getWidth() - 2 * dx), juce::jmax (0, r.getHeight() - 2 * dy) };
    }

    void fillAll (juce::Graphics& g, juce::Colour c)
    {
        g.fillAll (c);
    }

    void hoverFrame (juce::Graphics& g, const juce::Button& b, juce::Colour c)
    {
        g.setColour (c);
        g.drawRect (b.getLocalBounds().toFloat(), 1.0f);
    }

    void fillBaseWithHoverFrame (juce::Graphics& g, const juce::Button& b, bool highlighted, juce::Colour frame)
    {
        fillAll (g, base (b));

        if (highlighted)
            hoverFrame (g, b, frame);
    }

    juce::Path connectedEdgeOutline (const juce::Button& b)
    {
        juce::Path p;
        const int w = b.getWidth(), h = b.getHeight();

        // A button under two pixels wide or tall gets an empty path.
        if (w - 1 <= 0 || h - 1 <= 0)
            return p;

        const bool left = b.isConnectedOnLeft(), right = b.isConnectedOnRight();
        const bool top = b.isConnectedOnTop(), bottom = b.isConnectedOnBottom();

        // A corner stays rounded only when neither edge meeting at it is connected. A button
        // connected on the right has square top-right and bottom-right corners.
        p.addRoundedRectangle (0.5f, 0.5f, (float) (w - 1), (float) (h - 1), 4.0f, 4.0f,
                               ! (left || top), ! (right || top), ! (left || bottom), ! (right || bottom));
        return p;
    }

    void fillFittedPath (juce::Graphics& g, juce::Path path, juce::Rectangle<float> area, bool stretched)
    {
        if (area.isEmpty() || path.isEmpty())
            return;

        // The path arrives by value, so scaling leaves the caller's path unchanged. When stretched
        // is false, its proportions are kept.
        path.scaleToFit (area.getX(), area.getY(), area.getWidth(), area.getHeight(), ! stretched);
        g.fillPath (path);
    }

    void fillIcon (juce::Graphics& g, KwButtonIcons::Icon icon, juce::Rectangle<float> area, bool stretched)
    {
        fillFittedPath (g, KwButtonIcons::get (icon), area, stretched);
    }

    juce::Font boldFont (const juce::String& typefaceName, float height)
    {
        return juce::Font (typefaceName, height, juce::Font::bold);
    }

    juce::Font boldFontWithPointHeight (const juce::String& typefaceName, float pointHeight)
    {
        // The height-1 font is only a base, and withPointHeight then sets the size in points.
        return juce::Font (typefaceName, 1.0f, juce::Font::bold).withPointHeight (pointHeight);
    }

    void fittedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                     int maxLines, float minScale, juce::Justification j)
    {
        // The argument order differs from drawFittedText's, with justification last here.
        g.drawFittedText (text, area, j, maxLines, minScale);
    }

    double numberProperty (const juce::Component& c, const juce::Identifier& name, double fallback)
    {
        const auto& props = c.getProperties();

        if (! props.contains (name))
            return fallback;

        // A property that is present but not numeric reads as 0, not as the fallback.
        return props[name].toString().getDoubleValue();
    }
}

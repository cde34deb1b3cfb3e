#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "gui/kit/KwButtonIcons.h"

// The drawing steps that the button look-and-feels share. Colours are read from the
// button itself; the background colour the framework passes in is never used.
namespace KwButtonDrawing
{
    juce::Colour base (const juce::Button& b);
    juce::Colour on (const juce::Button& b);
    juce::Colour textOff (const juce::Button& b);
    juce::Colour textOn (const juce::Button& b);

    // The button's own state is buttonDown, whatever flags the framework passed.
    bool isPressed (const juce::Button& b);
    bool isMouseOverButton (const juce::Button& b);

    // Text on when toggled; otherwise text off, brightened by 0.3 while the mouse is over.
    juce::Colour textColourRuleA (const juce::Button& b);

    // reduced() on integer rectangles with sizes kept at 0 or more.
    juce::Rectangle<int> reducedNonNegative (juce::Rectangle<int> r, int dx, int dy);

    void fillAll (juce::Graphics& g, juce::Colour c);
    void hoverFrame (juce::Graphics& g, const juce::Button& b, juce::Colour c);
    // Fill all with the base colour, then the hover frame in the given colour when highlighted.
    void fillBaseWithHoverFrame (juce::Graphics& g, const juce::Button& b, bool highlighted, juce::Colour frame);

    // Rounded rectangle at (0.5, 0.5, w - 1, h - 1), corner 4, a corner square where one of
    // its edges is connected; empty when the button is narrower or lower than 2 pixels.
    juce::Path connectedEdgeOutline (const juce::Button& b);

    // Fits an icon into the area (keeping proportions unless stretched) and fills it in
    // the current colour; an empty area draws nothing.
    void fillIcon (juce::Graphics& g, KwButtonIcons::Icon icon, juce::Rectangle<float> area, bool stretched = false);
    void fillFittedPath (juce::Graphics& g, juce::Path path, juce::Rectangle<float> area, bool stretched = false);

    // A font by typeface name with the bold flag, at a height or at a point height.
    juce::Font boldFont (const juce::String& typefaceName, float height);
    juce::Font boldFontWithPointHeight (const juce::String& typefaceName, float pointHeight);

    void fittedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area,
                     int maxLines, float minScale, juce::Justification j = juce::Justification::centred);

    // A property read as text and then as a decimal number, or the fallback when missing.
    double numberProperty (const juce::Component& c, const juce::Identifier& name, double fallback);
}

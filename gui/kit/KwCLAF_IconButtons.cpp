/*
 * Draws icon-only button faces. In the inset group the background pass draws the fill, the icon
 * and a hover frame, and the text pass is empty, so the button text never shows. In the plain
 * group the background pass paints the fill and sometimes a frame, and the text pass draws the
 * icon over it. Helpers here choose inset areas and pick the on or off text colour from the
 * toggle, press or hover state. Fill, frame and icon drawing come from KwButtonDrawing. The menu
 * button alone carries state from one pass to the next.
 */
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwButtonDrawing.h"

using namespace KwButtonDrawing;
using Icon = KwButtonIcons::Icon;

namespace
{
    // Hover frame colours: the first is the default for inset icons, the second is used by the
    // bottom selector.
    const juce::Colour greyHoverFrame (0xffaaaaaa);
    const juce::Colour selectorHoverFrame (0xffdddddd);

    // The area of an inset icon button: the bounds less max(1, fraction x height).
    juce::Rectangle<float> insetArea (const juce::Button& b, float fraction)
    {
        // A 25 px tall button with fraction 0.08 gets a 2 px inset, and a 10 px one gets 0.8,
        // raised to 1.
        const float inset = juce::jmax (1.0f, fraction * (float) b.getHeight());
        return b.getLocalBounds().toFloat().reduced (inset);
    }

    // The three helpers differ only in which state selects the on colour: toggle state, mouse down
    // or mouse over.
    juce::Colour toggledTextColour (const juce::Button& b)  { return b.getToggleState() ? textOn (b) : textOff (b); }
    juce::Colour pressedTextColour (const juce::Button& b)  { return isPressed (b) ? textOn (b) : textOff (b); }
    juce::Colour hoverTextColour (const juce::Button& b)    { return isMouseOverButton (b) ? textOn (b) : textOff (b); }

    void drawInsetIcon (juce::Graphics& g, const juce::Button& b, bool highlighted, juce::Colour colour,
                        Icon icon, juce::Rectangle<float> area, juce::Colour frame = greyHoverFrame)
    {
        // Fill first, then icon, then frame, so the hover frame sits on top of the icon.
        fillAll (g, base (b));
        g.setColour (colour);
        fillIcon (g, icon, area);

        if (highlighted)
            hoverFrame (g, b, frame);
    }

    // The icon area of the plain icon buttons, with the optional "reduce" inset.
    juce::Rectangle<float> plainIconArea (const juce::Button& b)
    {
        auto r = b.getLocalBounds().toFloat().reduced (1.0f);

        // "reduce" is a fraction of the height left after the 1 px inset. At 20 px tall that
        // height is 18, so 0.1 trims another 1.8 px from each side. Buttons without the property
        // skip this step.
        if (b.getProperties().contains ("reduce"))
            r = r.reduced ((float) numberProperty (b, "reduce", 0.0) * r.getHeight());

        return r;
    }

}

//==============================================================================
void KwCLAF_PowerButton2::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    // Power icon: 3% inset (at least 1 px) plus one more pixel.
    drawInsetIcon (g, b, highlighted, toggledTextColour (b), Icon::power, insetArea (b, 0.03f).reduced (1.0f));
}

void KwCLAF_PowerButton2::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

void KwCLAF_SyncButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    const auto r = insetArea (b, 0.08f);
    // Shrinks by a further 1% of the inset area's height.
    drawInsetIcon (g, b, highlighted, toggledTextColour (b), Icon::metronome, r.reduced (0.01f * r.getHeight()));
}

void KwCLAF_SyncButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

void KwCLAF_FxArrowButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    const auto r = insetArea (b, 0.08f);
    const auto r2 = r.reduced (0.05f * r.getHeight());
    // Keeps the middle 70% of the height: for a 20 px tall area the icon starts 3 px down and is
    // 14 px tall.
    const juce::Rectangle<float> area (r2.getX(), r2.getY() + 0.15f * r2.getHeight(), r2.getWidth(), 0.7f * r2.getHeight());
    drawInsetIcon (g, b, highlighted, pressedTextColour (b),
                   b.getButtonText() == "<" ? Icon::roundChevronLeft : Icon::roundChevronRight, area);
}

void KwCLAF_FxArrowButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

void KwCLAF_RcButton2::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    const auto r = insetArea (b, 0.08f);
    // Snapped to whole pixels. Text "R" draws the dice; any other text draws the eraser.
    const auto area = r.reduced (0.05f * r.getHeight()).toNearestInt().toFloat();
    drawInsetIcon (g, b, highlighted, pressedTextColour (b),
                   b.getButtonText() == "R" ? Icon::diceFive : Icon::eraser, area);
}

void KwCLAF_RcButton2::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

void KwCLAF_SvgIconButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    fillAll (g, base (b));

    if (b.getProperties().contains ("iconindex"))
    {
        // The property is read as text and converted to an integer; text that is not a number
        // yields 0.
        const int n = b.getProperties()["iconindex"].toString().getIntValue();
        // Only 1, 2 and 3 pick their own icons; any other value, including 0, falls to the pulse
        // line.
        const auto icon = n == 1 ? Icon::camera : (n == 2 ? Icon::stopwatch : (n == 3 ? Icon::pianoKeys : Icon::pulseLine));
        g.setColour (toggledTextColour (b));
        fillIcon (g, icon, insetArea (b, 0.07f));
    }

    // Without "iconindex" the button still gets its fill and hover frame, just no icon.
    if (highlighted)
        hoverFrame (g, b, selectorHoverFrame);
}

void KwCLAF_SvgIconButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

void KwCLAF_MenuButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    // Stored for drawButtonText, which JUCE's TextButton calls right after the background for the
    // same button. The area is only valid for the button just painted.
    iconArea = insetArea (b, 0.08f);
    fillBaseWithHoverFrame (g, b, highlighted, greyHoverFrame);
}

void KwCLAF_MenuButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (pressedTextColour (b));
    // The icon is inset a further 6% of the stored area's height.
    fillIcon (g, Icon::hamburger, iconArea.reduced (0.06f * iconArea.getHeight()));
}

//==============================================================================
void KwCLAF_LockButton2::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    // This frame uses the button's on colour instead of the grey used by the inset icons.
    fillBaseWithHoverFrame (g, b, highlighted, on (b));
}

void KwCLAF_LockButton2::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (toggledTextColour (b));
    // The toggle state picks both the colour and the closed or open lock.
    fillIcon (g, b.getToggleState() ? Icon::lockClosed : Icon::lockOpen, plainIconArea (b));
}

void KwCLAF_MidiCtrlButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    fillBaseWithHoverFrame (g, b, highlighted, on (b));
}

void KwCLAF_MidiCtrlButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (toggledTextColour (b));
    fillIcon (g, Icon::pianoKeys, plainIconArea (b));
}

void KwCLAF_EuclidPowerButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    // The hover frame uses the text-on colour instead.
    fillBaseWithHoverFrame (g, b, highlighted, textOn (b));
}

void KwCLAF_EuclidPowerButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (toggledTextColour (b));
    fillIcon (g, Icon::power, b.getLocalBounds().toFloat().reduced (1.0f));
}

void KwCLAF_ModPanelPopupButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    // Unhighlighted, the panel behind shows through.
    if (highlighted)
    {
        // Hover shows a partly transparent rounded plate in the on colour.
        g.setColour (on (b).withAlpha ((juce::uint8) 0x66));
        g.fillRoundedRectangle (b.getLocalBounds().toFloat(), 4.0f);
    }
}

void KwCLAF_ModPanelPopupButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (pressedTextColour (b));
    fillIcon (g, Icon::popOut, b.getLocalBounds().toFloat().reduced (1.0f));
}

void KwCLAF_UpDownButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool, bool)
{
    fillAll (g, base (b));
}

void KwCLAF_UpDownButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    // Colour follows hover only; pressing does not change it.
    g.setColour (hoverTextColour (b));
    fillIcon (g, Icon::moveArrows, b.getLocalBounds().toFloat().reduced (1.0f));
}

void KwCLAF_ShowHideArrowButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool, bool)
{
    fillAll (g, base (b));
}

void KwCLAF_ShowHideArrowButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (hoverTextColour (b));
    // Toggled on points down, off points right.
    fillIcon (g, b.getToggleState() ? Icon::triangleDown : Icon::triangleRight, b.getLocalBounds().toFloat().reduced (1.0f));
}

void KwCLAF_CloseButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool, bool)
{
    fillAll (g, base (b));
}

void KwCLAF_CloseButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    // The pressed or unpressed colour is darkened by 0.2 while hovered, so hover still shows when
    // pressed.
    g.setColour (pressedTextColour (b).darker (isMouseOverButton (b) ? 0.2f : 0.0f));
    fillIcon (g, Icon::circleCross, b.getLocalBounds().toFloat().reduced (1.0f));
}

void KwCLAF_ArrowButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    fillBaseWithHoverFrame (g, b, highlighted, on (b));
}

void KwCLAF_ArrowButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    g.setColour (pressedTextColour (b));
    // Inset by 12% of the height on every side; "<" picks the left chevron, anything else the
    // right.
    fillIcon (g, b.getButtonText() == "<" ? Icon::chevronLeft : Icon::chevronRight,
              b.getLocalBounds().toFloat().reduced (0.12f * (float) b.getHeight()));
}

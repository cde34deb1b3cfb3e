/*
 * Draws the modulator panels' popup-menu rows and combo boxes. MenuBase paints each row in turn: a
 * separator, or a highlight, an icon or tick column, a submenu arrow, the text and a shortcut. It
 * also sizes and places the combo box's text label through textArea, which each concrete look
 * supplies along with its box body. positionComboBoxText uses getComboBoxFont, so the label font
 * follows the box height.
 */
#include "gui/kit/KwMod2_CLAF_Menus.h"
#include "gui/kit/KwButtonDrawing.h"
#include "gui/kit/KwCLAF_ComboMenus.h"
#include "gui/kit/KwMod2_CLAF_Buttons.h"

juce::Font KwMod2_CLAF_MenuBase::itemFont (int rowHeight, float reducedRowHeight)
{
    // Takes 0.75 of the row height, cut to whole pixels, then caps it so the text fits the inset
    // row. For a 22 px row the row is 20 px after the 1 px inset. The font is 16, under the 16.67
    // cap.
    auto font = KwButtonDrawing::boldFont ("Medium", (float) (int) ((float) rowHeight * 0.75f));

    if (font.getHeight() > reducedRowHeight / 1.2f)
        font.setHeight (reducedRowHeight / 1.2f);

    return font;
}

void KwMod2_CLAF_MenuBase::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                              bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                              const juce::String& text, const juce::String& shortcutKeyText,
                                              const juce::Drawable* icon, const juce::Colour* itemColour)
{
    const auto menuText = findColour (juce::PopupMenu::textColourId);

    if (isSeparator)
    {
        g.setColour (menuText.withAlpha ((juce::uint8) 76));
        // Draws a 1 px line at mid-height, 5 px in from each side. The width is clamped at 0 for
        // menus narrower than 10 px.
        g.fillRect (area.getX() + 5, area.getY() + juce::roundToInt ((float) area.getHeight() * 0.5f - 0.5f),
                    juce::jmax (0, area.getWidth() - 10), 1);
        return;
    }

    // A colour given by the caller replaces the menu text colour, except on a highlighted row.
    auto colour = itemColour != nullptr ? *itemColour : menuText;
    auto r = area.reduced (1);

    // Only active rows get the highlight. Inactive rows are drawn at half alpha instead.
    if (isHighlighted && isActive)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (r);
        colour = findColour (juce::PopupMenu::highlightedTextColourId);
    }
    else
    {
        colour = colour.withMultipliedAlpha (isActive ? 1.0f : 0.5f);
    }

    // The side inset is at most 5 px, or a twentieth of the width on narrow menus: 3 px for a 60
    // px menu.
    r.reduce (juce::jmin (5, area.getWidth() / 20), 0);
    const auto font = itemFont (area.getHeight(), (float) r.getHeight());
    g.setFont (font);
    g.setColour (colour);

    // The icon column is taken even when there is no icon or tick, so item texts line up.
    const auto iconArea = r.removeFromLeft (juce::roundToInt ((float) r.getHeight() / 1.2f)).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, iconArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize, 1.0f);
    }
    else if (isTicked)
    {
        // The tick is inset by a fifth of the column width on left and right.
        KwButtonDrawing::fillFittedPath (g, getTickShape (1.0f), iconArea.reduced (iconArea.getWidth() / 5.0f, 0.0f));
    }

    if (hasSubMenu)
    {
        // The chevron is a tall and 0.6 a wide, with a scaled to the font ascent. Its zone is
        // removed from r so the text does not run under it.
        const float a = 0.6f * font.getAscent();
        const auto arrowZone = r.removeFromRight ((int) a).toFloat();
        const float x = arrowZone.getX(), cy = arrowZone.getCentreY();
        juce::Path arrow;
        arrow.startNewSubPath (x, cy - a / 2.0f);
        arrow.lineTo (x + 0.6f * a, cy);
        arrow.lineTo (x, cy + a / 2.0f);
        g.strokePath (arrow, juce::PathStrokeType (2.0f));
    }

    // Leaves 3 px between the text and the right edge or arrow.
    r.removeFromRight (3);
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1);

    // The shortcut is right-aligned in the same area as the item text, at three quarters of its
    // height and slightly narrowed.
    if (shortcutKeyText.isNotEmpty())
    {
        auto shortcutFont = font;
        shortcutFont.setHeight (font.getHeight() * 0.75f);
        shortcutFont.setHorizontalScale (0.95f);
        g.setFont (shortcutFont);
        g.drawText (shortcutKeyText, r, juce::Justification::centredRight, true);
    }
}

juce::Font KwMod2_CLAF_MenuBase::getComboBoxFont (juce::ComboBox& box)
{
    // Takes 63% of the box height, rounded: a 24 px box gives 15.
    return KwButtonDrawing::boldFont ("SemiBold", (float) juce::roundToInt ((float) box.getHeight() * 0.63f));
}

void KwMod2_CLAF_MenuBase::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    const auto font = getComboBoxFont (box);

    // Only sets the font and repaints when it changed, so repeated layouts do not trigger
    // repaints.
    if (label.getFont() != font)
    {
        label.setFont (font);
        label.repaint();
    }

    label.setJustificationType (juce::Justification::centredLeft);
    // A long item name may squash to a tenth of its width before the label cuts it.
    label.setMinimumHorizontalScale (0.1f);
    label.setBounds (textArea (box));
}

void KwMod2_CLAF_FlatMenu::drawComboBox (juce::Graphics& g, int width, int height, bool, int bx, int by, int bw, int bh,
                                         juce::ComboBox& box)
{
    const juce::Rectangle<float> bounds (0.0f, 0.0f, (float) width, (float) height);
    g.setColour (box.findColour (juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle (bounds, 1.0f);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.drawRect (bounds, 1.0f);
    // The arrows are dimmed to 0.6 alpha, or 0.3 when the box is disabled, and are drawn within
    // the button area the framework passes.
    g.setColour (box.findColour (juce::ComboBox::textColourId).withMultipliedAlpha (box.isEnabled() ? 0.6f : 0.3f));
    g.fillPath (KwCLAF_ComboMenuBase::arrowPair ((float) bx, (float) by, (float) bw, (float) bh, 0.3f, 0.7f, 0.25f, 0.75f));
}

juce::Rectangle<int> KwMod2_CLAF_FlatMenu::textArea (const juce::ComboBox& box) const
{
    const int w = box.getWidth(), h = box.getHeight();
    // Leaves the right fifth free for the arrows and trims 3% of the height. For 100 x 30 this
    // gives (1, 1, 80, 29).
    return { 1, 1, w - juce::roundToInt (0.2f * (float) w), h - juce::roundToInt (0.03f * (float) h) };
}

// The shape is built once here and rescaled on each draw.
KwMod2_CLAF_StepLfoFlatMenu::KwMod2_CLAF_StepLfoFlatMenu() : tabShape (KwModButtonShapes::tabShape()) {}

void KwMod2_CLAF_StepLfoFlatMenu::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                                juce::ComboBox& box)
{
    g.fillAll (box.findColour (juce::ComboBox::backgroundColourId));

    // A box with no size only gets its background, since the shape cannot be fitted to it.
    if (width <= 0 || height <= 0)
        return;

    // Stretches without keeping proportions. scaleToFit maps the path's current bounds each time,
    // so earlier sizes do not build up.
    tabShape.scaleToFit (0.0f, 0.0f, (float) width, (float) height, false);
    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    g.fillPath (tabShape);
}

juce::Rectangle<int> KwMod2_CLAF_StepLfoFlatMenu::textArea (const juce::ComboBox& box) const
{
    // Insets 1 px on every side, because this box has no arrow zone.
    return { 1, 1, box.getWidth() - 2, box.getHeight() - 2 };
}

/*
 * Draws drop-down boxes from a Style fixed at construction: drawComboBox, getComboBoxFont and
 * positionComboBoxText all read its numbers, so the two menus differ only in their constructor
 * arguments.
 */
#include "gui/kit/KwCLAF_ComboMenus.h"

// Style fields in order: font at 0.73 of box height, darkened when disabled, no outline, arrows
// spanning 0.2 to 0.8 of the zone, apexes at 0.27 and 0.73, arrow alpha 0.8.
KwCLAF_CcMenu::KwCLAF_CcMenu()
    : KwCLAF_ComboMenuBase ({ 0.73f, true, false, 0.2f, 0.8f, 0.27f, 0.73f, 0.8f })
{
}

KwCLAF_SeqStepMenu::KwCLAF_SeqStepMenu()
    : KwCLAF_ComboMenuBase ({ 0.58f, false, true, 0.33f, 0.67f, 0.25f, 0.75f, 0.6f })
{
}

juce::Font KwCLAF_ComboMenuBase::getComboBoxFont (juce::ComboBox& box)
{
    // Rounded to whole pixels: a 22 px box with factor 0.73 gives 16.06, so 16.
    return juce::Font ("SemiBold", (float) juce::roundToInt (style.fontHeightFactor * (float) box.getHeight()),
                       juce::Font::plain);
}

void KwCLAF_ComboMenuBase::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // Leaves the right fifth for the arrows: a 100 px box gets a label from x 2, 80 px wide.
    label.setBounds (2, 0, box.getWidth() - juce::roundToInt (0.2f * (float) box.getWidth()), box.getHeight());
    // Using getComboBoxFont here keeps the label's text the same size as the box font.
    label.setFont (getComboBoxFont (box));
    label.setJustificationType (juce::Justification::centred);
    label.setMinimumHorizontalScale (0.1f);
}

void KwCLAF_ComboMenuBase::drawComboBox (juce::Graphics& g, int width, int height, bool,
                                         int x, int y, int w, int h, juce::ComboBox& box)
{
    const bool enabled = box.isEnabled();

    auto background = box.findColour (juce::ComboBox::backgroundColourId);

    if (style.darkenWhenDisabled && ! enabled)
        background = background.darker (0.3f);

    g.fillAll (background);

    if (style.drawOutline)
    {
        g.setColour (box.findColour (juce::ComboBox::outlineColourId));
        g.drawRect (0, 0, width, height, 1);
    }

    // Disabled arrows always use alpha 0.3, whatever the style says.
    g.setColour (box.findColour (juce::ComboBox::textColourId)
                     .withMultipliedAlpha (enabled ? style.arrowAlphaEnabled : 0.3f));
    g.fillPath (arrowPair ((float) x, (float) y, (float) w, (float) h, style.arrowLeft, style.arrowRight,
                           style.upperApex, style.lowerApex));
}

juce::Path KwCLAF_ComboMenuBase::arrowPair (float fx, float fy, float fw, float fh, float left, float right,
                                            float upperApex, float lowerApex)
{
    juce::Path arrows;
    // Upper triangle points up from a base at 0.45 of the height, the lower one down from 0.55,
    // leaving a gap between them.
    arrows.addTriangle (fx + 0.5f * fw, fy + upperApex * fh, fx + right * fw, fy + 0.45f * fh, fx + left * fw, fy + 0.45f * fh);
    arrows.addTriangle (fx + 0.5f * fw, fy + lowerApex * fh, fx + right * fw, fy + 0.55f * fh, fx + left * fw, fy + 0.55f * fh);
    return arrows;
}

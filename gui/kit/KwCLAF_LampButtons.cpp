/*
 * Paints lamp-style buttons. The background pass fills the base colour, draws a rounded outline
 * that fills with the "on" colour when toggled, and strokes a thicker outline while hovered. The
 * text pass draws nothing, an icon chosen by the button text, or a wave shape. The waveform look
 * computes its line thickness in the background pass and uses it in the text pass, so it relies on
 * JUCE painting a TextButton's background before its text.
 */
#include "gui/kit/KwCLAF_LampButtons.h"
#include "gui/kit/KwButtonDrawing.h"
#include "gui/kit/KwColourMath.h"

using namespace KwButtonDrawing;
using Icon = KwButtonIcons::Icon;

//==============================================================================
void KwCLAF_MacroButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    // The lamp sits 1 px inside the button. When toggled it is filled; when off only a faint
    // outline is drawn.
    fillAll (g, base (b));
    const auto r = b.getLocalBounds().toFloat().reduced (1.0f);

    if (b.getToggleState())
    {
        g.setColour (on (b));
        g.fillRoundedRectangle (r, 1.0f);
    }
    else
    {
        g.setColour (on (b).withAlpha ((juce::uint8) 0x4c));
        g.drawRoundedRectangle (r, 1.0f, 1.0f);
    }

    if (highlighted)
        hoverFrame (g, b, textOn (b));
}

// The text is never drawn here; the lamp alone shows the button's state.
void KwCLAF_MacroButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

//==============================================================================
void KwCLAF_RecButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    fillAll (g, base (b));

    // r is the button inset by 1 px and clamped at zero. The circle's diameter is 64% of r's
    // height: a 30 px button gives r 28 px tall and a 17.92 px circle centred in it.
    const juce::Rectangle<float> r (1.0f, 1.0f, (float) juce::jmax (0, b.getWidth() - 2), (float) juce::jmax (0, b.getHeight() - 2));
    const float d = juce::jmax (0.0f, 0.64f * r.getHeight());
    const auto circle = juce::Rectangle<float> (d, d).withCentre (r.getCentre());
    const bool toggled = b.getToggleState();

    g.setColour (toggled ? textOn (b) : textOff (b));

    // A filled circle marks the on state and an outlined one the off state, both in the same
    // colour as the frame.
    if (toggled)
        g.fillEllipse (circle);
    else
        g.drawEllipse (circle, 1.0f);

    g.drawRoundedRectangle (r, 3.0f, 1.0f);

    if (highlighted)
        g.drawRoundedRectangle (r, 3.0f, 2.0f);
}

void KwCLAF_RecButton::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

//==============================================================================
void KwCLAF_LfoButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    // The text "----" marks an unassigned slot. Such a button gets no hover emphasis and keeps the
    // off text colour.
    const bool active = b.isEnabled() && b.getButtonText() != "----";

    fillAll (g, base (b));

    juce::Path lamp;
    lamp.addRoundedRectangle (1.0f, 1.0f, (float) juce::jmax (0, b.getWidth() - 2), (float) juce::jmax (0, b.getHeight() - 2), 3.0f);

    if (b.getToggleState())
    {
        g.setColour (on (b));
        g.fillPath (lamp);
    }

    // The translucent outline is drawn in both states, so an off lamp still shows its shape.
    g.setColour (on (b).withAlpha ((juce::uint8) 0x99));
    g.strokePath (lamp, juce::PathStrokeType (1.0f));

    if (highlighted && active)
    {
        g.setColour (on (b));
        g.strokePath (lamp, juce::PathStrokeType (2.0f));
    }
}

// A disabled button shows no icon at all.
void KwCLAF_LfoButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    if (! b.isEnabled())
        return;

    const auto text = b.getButtonText();
    const bool toggled = b.getToggleState();
    g.setColour (toggled && text != "----" ? textOn (b) : textOff (b));

    // The icon area is the button inset vertically by 20% of its height: a 25 px button loses 5 px
    // at the top and at the bottom. Text that matches none of the icon names below draws nothing.
    auto area = reducedNonNegative (b.getLocalBounds(), 0, (int) (0.2 * b.getHeight())).toFloat();

    if (text == "Sync")       fillIcon (g, Icon::metronome, area);
    else if (text == "Phi")   fillIcon (g, Icon::phaseSign, area);
    else if (text == "Exp")   fillIcon (g, Icon::squareSign, area);
    else if (text == "Sat")   fillIcon (g, Icon::fuelPump, area);
    else if (text == "SC")    fillIcon (g, toggled ? Icon::plugJoined : Icon::plugApart, area.reduced (0.06f * area.getWidth()));
}

//==============================================================================
KwCLAF_WaveformButton::KwCLAF_WaveformButton() = default;

void KwCLAF_WaveformButton::drawButtonBackground (juce::Graphics& g, juce::Button& b, const juce::Colour&, bool highlighted, bool)
{
    fillAll (g, base (b));
    const auto onColour = on (b);
    // The thickness is stored for drawButtonText and is never below 1 px. A 41 px button gives
    // 0.06 × 40 = 2.4.
    waveThickness = juce::jmax (1.0f, 0.06f * (float) (b.getHeight() - 1));

    const auto outline = connectedEdgeOutline (b);

    // With no outline, neither the fill nor the strokes are drawn.
    if (outline.isEmpty())
        return;

    if (b.getToggleState())
    {
        g.setColour (onColour);
        g.fillPath (outline);
    }

    g.setColour (KwColourMath::withAlpha (onColour, 0.6f));
    g.strokePath (outline, juce::PathStrokeType (1.0f));

    if (highlighted && b.isEnabled())
    {
        g.setColour (onColour);
        g.strokePath (outline, juce::PathStrokeType (2.0f));
    }
}

// The wave area is inset 20% of the height on all four sides. waveThickness here is whatever the
// background paint last stored.
void KwCLAF_WaveformButton::drawButtonText (juce::Graphics& g, juce::TextButton& b, bool, bool)
{
    const int d = (int) (0.2 * b.getHeight());
    const auto area = reducedNonNegative (b.getLocalBounds(), d, d).toFloat();

    // An untoggled button brightens its off colour while the mouse is over it; a toggled one keeps
    // its on colour.
    g.setColour (b.getToggleState() ? textOn (b) : textOff (b).brighter (isMouseOverButton (b) ? 0.7f : 0.0f));

    // Text not found in waveNames gives -1, which is clamped to 0, so an unknown name draws the
    // "Sin" shape.
    const int index = juce::jmax (0, waveNames.indexOf (b.getButtonText()));
    // A copy: the shared path must keep its own size for every other button.
    auto wave = wavePaths->getLfoIcon (index);

    if (area.isEmpty() || wave.isEmpty())
        return;

    // Passing true keeps the wave's proportions, so it is centred in the area rather than
    // stretched.
    wave.scaleToFit (area.getX(), area.getY(), area.getWidth(), area.getHeight(), true);
    g.strokePath (wave, juce::PathStrokeType (waveThickness));
}

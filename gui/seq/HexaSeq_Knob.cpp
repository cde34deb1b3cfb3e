/*
 * Sets up a hexagon pitch knob. The rotary knob is transparent, and each value change rewrites its
 * note name. resized splits the cell into the knob above and two modulation slots below.
 */
#include "gui/seq/HexaSeq_Knob.h"
#include "gui/seq/PitchNoteName.h"

HexaSeq_Knob::HexaSeq_Knob()
{
    // The hexagon panel paints behind the knob and its slots.
    setOpaque (false);
    mainKnob.setOpaque (false);
    mainKnob.setTooltip ("Set the pitch value");
    // Turns through about 3.46 radians and stops at both ends.
    mainKnob.setRotaryParameters (4.5553093f, 8.0110617f, true);
    mainKnob.onValueChange = [this] { updatePitchName(); };
}

void HexaSeq_Knob::updatePitchName()
{
    mainKnob.getProperties().set ("Pitch", noteNameForPitch (mainKnob.getValue(), *this));
}

// Example with W = H = 90: A = B = 88 and K = 32, so the knob takes 88 x 56. Then insetX = 15,
// insetY = 3, top = 60, S = 25 and R = 58. Both slots are 25 x 25, one at x = 16 and one flush
// right at x = 49.
void HexaSeq_Knob::resized()
{
    const int W = getWidth(), H = getHeight();
    const int A = juce::jmax (W - 2, 0), B = juce::jmax (H - 2, 0);
    const int K = juce::jmin ((int) (0.37f * (float) B), B);

    mainKnob.setBounds (1, 1, A, B - K);

    const int insetX = (int) (0.18f * (float) A), insetY = (int) (0.12f * (float) K);
    const int top = 1 + (B - K) + insetY;
    const int S = juce::jmax (juce::jmax (K - 2 * insetY, 0) - 1, 0);
    const int R = juce::jmax (A - 2 * insetX, 0);
    // s2 takes whatever width remains after s1, so the two slots never overlap; in a very narrow
    // cell the second slot shrinks to 0.
    const int s1 = juce::jmin (R, S), s2 = juce::jmin (R - s1, S);

    slots[0].setBounds (1 + insetX, top, s1, S);
    slots[1].setBounds (1 + insetX + R - s2, top, s2, S);
}

void HexaSeq_Knob::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    // A transparent slider background lets the hexagon image show through the knob.
    mainKnob.setColour (juce::Slider::backgroundColourId, juce::Colour (0x00000000));
    repaint();
}

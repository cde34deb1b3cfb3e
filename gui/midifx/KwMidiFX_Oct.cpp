/*
 * Builds the octave panel: a modulatable knob with a read-only label under it that shows the
 * knob's value through a shared `Value`. `attachParameters` binds the power switch and the knob,
 * then applies the power state, which disables the knob and hides the label when the unit is off.
 * `layoutOctave` sizes both controls and rebuilds the background path that `paint` draws as the
 * unit's plate.
 */
#include "gui/midifx/KwMidiFX_Oct.h"

#include "engine/midifx/MidiFxOctData.h"

namespace
{
// Truncates toward zero, and a negative fraction gives a negative length, which the label layout
// uses below.
int share (float fraction, int length) { return (int) (fraction * (float) length); }
} // namespace

KwMidiFX_Oct::KwMidiFX_Oct (MidiFxOctData& octaveData)
    : KwMidiFxPanelBase (typeIndex, octaveData)
{
    const auto& colours = *palette;

    contentLayer.addAndMakeVisible (octaveKnob);
    octaveKnob.setKnobName ("Oct");
    octaveKnob.setKnobColour (colours[112]);
    octaveKnob.setSlotOutlineColour (colours[119]);
    octaveKnob.mainKnob.setColour (juce::Slider::thumbColourId, colours[118]);
    octaveKnob.setKnobTooltip ("Shift the octave of incoming midi notes +/- 2.");

    contentLayer.addAndMakeVisible (octaveValueLabel);
    octaveValueLabel.setLookAndFeel (&valueLook.get());
    octaveValueLabel.setJustificationType (juce::Justification::centred);
    octaveValueLabel.setColour (juce::Label::backgroundColourId, colours[112]);
    octaveValueLabel.setColour (juce::Label::textColourId, colours[111].brighter (1.3f));
    octaveValueLabel.setEditable (false, false, false);
    // The label's text refers to the slider's value object, so it follows every knob change
    // without a callback; editing is switched off, so it only displays.
    octaveValueLabel.getTextValue().referTo (octaveKnob.mainKnob.getValueObject());

    setOpaque (true);
}

KwMidiFX_Oct::~KwMidiFX_Oct()
{
    octaveValueLabel.setLookAndFeel (nullptr);
}

void KwMidiFX_Oct::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerButton (state, "fx_oct_onoff");
    octaveKnob.attach (state, "fx_oct");
    // The power button is attached before its toggle state is read here.
    setPowerState (powerButton.getToggleState());
}

void KwMidiFX_Oct::paint (juce::Graphics& g)
{
    paintUnitWithPlates (g, valueBackgroundPath);
}

void KwMidiFX_Oct::resized()
{
    layoutHeader();
    layoutOctave();
}

void KwMidiFX_Oct::layoutOctave()
{
    // The path is cleared first, so a minimised unit paints no plate.
    valueBackgroundPath.clear();
    if (isMinimised())
        return;

    const int W = getWidth(), H = getHeight();
    const int cx = contentArea.getX(), cy = contentArea.getY();
    const int cw = contentArea.getWidth(), ch = contentArea.getHeight();

    // Padding is 9% of the width, at least 1; the knob is the content width less twice that, 115%
    // of the content width tall, and centred horizontally.
    const int p = juce::jmax (share (0.09f, W), 1);
    const int k = juce::jmax (cw - 2 * p, 0);
    const int kh = share (1.15f, cw);
    const int kx = cx + cw / 2 - k / 2;
    const int ky = share (0.12f, H);
    octaveKnob.setBounds (kx, ky, k, kh);

    const juce::Rectangle<float> background ((float) cx + 0.06f * (float) cw, (float) cy + 0.035f * (float) ch,
                                             juce::jmax (0.88f * (float) cw, 0.0f), juce::jmax (0.93f * (float) ch, 0.0f));
    valueBackgroundPath.addRoundedRectangle (background, 2.0f);

    // The label fills the gap between the knob's bottom and the plate's bottom, inset by about 15%
    // at each end: a gap of 40 gives e = -6, so the top is 6 below the knob and the height 28.
    const int by = juce::roundToInt (background.getY()) + juce::roundToInt (background.getHeight());
    const int kb = ky + kh;
    const int gap = juce::jmax (by - kb, 0);
    const int e = share (-0.15f, gap);
    octaveValueLabel.setBounds (kx + 1, juce::jmin (by, kb) - e, juce::jmax (k - 2, 0), juce::jmax (gap + 2 * e, 0));
}

void KwMidiFX_Oct::initialiseUnit()
{
    initialiseHeader();
    octaveKnob.resetValueAndModulation (0.0);
}

void KwMidiFX_Oct::loadUnitState (const juce::ValueTree& tree)
{
    loadHeaderState (tree);
    loadModulatedControl (tree, "fx_oct", octaveKnob);
}

void KwMidiFX_Oct::setPowerState (bool on)
{
    octaveKnob.setEnabled (on);
    octaveValueLabel.setVisible (on);
}

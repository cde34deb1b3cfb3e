/*
 * Builds the transpose unit's panel and keeps its three views of one value in step. The value
 * label's text shares the knob's value object. A knob change queues an async update that moves the
 * keyboard's selected key, and a key press writes the knob back. The panel listens to the MIDI-map
 * settings tree, and any property change there rewrites the range label. attachParameters binds
 * power and knob first, then syncs the keyboard and power state, and only then attaches the
 * MidiCtrl switch and sets the range label's visibility from it.
 */
#include "gui/midifx/KwMidiFX_Transp.h"

#include "engine/midifx/MidiFxTranspData.h"
#include "gui/kit/MidiNoteName.h"
#include "gui/kit/LayoutShare.h"

namespace
{
using LayoutShare::share;
} // namespace

KwMidiFX_Transp::KwMidiFX_Transp (MidiFxTranspData& transposeData, juce::ValueTree midiMapSettings)
    : KwMidiFxPanelBase (typeIndex, transposeData), midiMapState (midiMapSettings)
{
    const auto& colours = *palette;
    const auto valueText = colours[111].brighter (1.3f);

    contentLayer.addAndMakeVisible (keySelector);
    keySelector.setBackgroundColour (colours[111]);

    contentLayer.addAndMakeVisible (transposeKnob);
    transposeKnob.setKnobName ("TP");
    transposeKnob.setKnobColour (colours[112]);
    transposeKnob.setSlotOutlineColour (colours[119]);
    transposeKnob.mainKnob.setColour (juce::Slider::thumbColourId, colours[118]);
    transposeKnob.mainKnob.addListener (this);
    transposeKnob.setKnobTooltip ("Transposes the incoming midi notes");

    contentLayer.addAndMakeVisible (transposeValueLabel);
    transposeValueLabel.setLookAndFeel (&valueLook.get());
    transposeValueLabel.setJustificationType (juce::Justification::centred);
    transposeValueLabel.setColour (juce::Label::backgroundColourId, colours[112]);
    transposeValueLabel.setColour (juce::Label::textColourId, valueText);
    transposeValueLabel.setEditable (false, false, false);
    // Sharing the value object lets the label follow the knob without a listener of its own.
    transposeValueLabel.getTextValue().referTo (transposeKnob.mainKnob.getValueObject());

    contentLayer.addAndMakeVisible (midiCtrlButton);
    midiCtrlButton.setLookAndFeel (&buttonLook.get());
    midiCtrlButton.setClickingTogglesState (true);
    midiCtrlButton.setTooltip ("If active, you can control transpose value by midi note input");
    midiCtrlButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffdddddd));
    midiCtrlButton.setColour (juce::TextButton::buttonColourId, colours[112]);
    midiCtrlButton.setColour (juce::TextButton::textColourOffId, colours[112].brighter (0.25f));
    midiCtrlButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffdddddd));
    midiCtrlButton.setOpaque (true);
    midiCtrlButton.onClick = [this] { onMidiCtrlClicked(); };

    contentLayer.addAndMakeVisible (midiMapRangeLabel);
    midiMapRangeLabel.setText ("--------", juce::dontSendNotification);
    midiMapRangeLabel.setLookAndFeel (&rangeLook.get());
    midiMapRangeLabel.setJustificationType (juce::Justification::centredLeft);
    midiMapRangeLabel.setColour (juce::Label::backgroundColourId, colours[112]);
    midiMapRangeLabel.setColour (juce::Label::textColourId, valueText);
    midiMapRangeLabel.setOpaque (true);

    midiMapState.addListener (this);
    setOpaque (true);
    // Gives the label its first text from the current settings, since the tree listener only fires
    // on later changes.
    updateMidiMapRangeText();
}

KwMidiFX_Transp::~KwMidiFX_Transp()
{
    // Both listeners are removed here, before the members they point into are destroyed.
    midiMapState.removeListener (this);
    transposeKnob.mainKnob.removeListener (this);
    transposeValueLabel.setLookAndFeel (nullptr);
    midiCtrlButton.setLookAndFeel (nullptr);
    midiMapRangeLabel.setLookAndFeel (nullptr);
}

void KwMidiFX_Transp::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerButton (state, "fx_tp_onoff");
    transposeKnob.attach (state, "fx_tp");
    // Queues a keyboard update so the key matches the value the attachment has just loaded into
    // the knob.
    triggerAsyncUpdate();
    setPowerState (powerButton.getToggleState());
    midiCtrlAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, "fx_tp_midictrl", midiCtrlButton);
    // Called once here so the range label's visibility matches the toggle state the attachment has
    // just given the button.
    onMidiCtrlClicked();
}

void KwMidiFX_Transp::paint (juce::Graphics& g)
{
    paintUnitWithPlates (g, valueBackgroundPath);
}

void KwMidiFX_Transp::resized()
{
    layoutHeader();
    layoutTranspose();
}

void KwMidiFX_Transp::layoutTranspose()
{
    valueBackgroundPath.clear();
    // With the unit minimised, the path stays empty and the controls keep their previous bounds.
    if (isMinimised())
        return;

    const int cx = contentArea.getX(), cy = contentArea.getY();
    const int cw = contentArea.getWidth(), ch = contentArea.getHeight();

    // The lower zone holds the keyboard, the upper one the knob.
    const int kh0 = juce::jmin (ch, share (0.4f, ch));
    const int kt = cy + ch - kh0;
    const int u = ch - kh0;

    // Worked example with ch = 100: kh0 = 40, u = 60, u2 = 60 - 5 = 55, k = 44, g = 4, so the knob
    // is Rw = 36 wide.
    const int u2 = u - juce::jmin (u, share (0.09f, u));
    const int k = share (0.735f, u);
    const int g = share (0.105f, k);
    const int Rx = cx + cw / 2 - k / 2 + g;
    const int Ry = cy + u / 2 - u2 / 2 + g;
    const int Rw = juce::jmax (k - 2 * g, 0);
    const int ry = juce::jmin (Ry, kt - 2);
    const int rh = kt - 2 - ry;

    const int o = share (0.1f, kh0);
    const int w1 = juce::jmax (cw - 2 * share (0.08f, kh0), 0);
    // Width is 15 times a per-key size of 0.0641 * w1, floored at 2, plus one. For example, w1 =
    // 294 gives 1 + 282 = 283, and a narrow unit never drops below 31.
    const int kw = 1 + (int) (15.0f * juce::jmax (0.0641f * (float) w1, 2.0f));
    const int h1 = juce::jmax (kh0 - 2 * o, 0);
    const int kk = h1 - juce::jmin (h1, share (0.12f, h1));
    const int ky = kt + share (0.07f, kk) + o;
    keySelector.setBounds (cx + cw / 2 - kw / 2, ky, kw, kk);

    const int hh = juce::jmax (ky - cy, 0);
    // The plate spans 94% of the content width and the height between the content top and the
    // keyboard. The knob is centred in it.
    const juce::Rectangle<float> background ((float) cx + 0.03f * (float) cw, (float) juce::jmin (cy, ky) + 0.07f * (float) hh,
                                             juce::jmax (0.94f * (float) cw, 0.0f), juce::jmax (0.86f * (float) hh, 0.0f));
    valueBackgroundPath.addRoundedRectangle (background, 2.0f);
    const int px = juce::roundToInt (background.getX()), py = juce::roundToInt (background.getY());
    const int pw = juce::roundToInt (background.getWidth()), ph = juce::roundToInt (background.getHeight());

    transposeKnob.setBounds (px + pw / 2 - Rw / 2, py + ph / 2 - rh / 2, Rw, rh);

    const int e = Rx + Rw, f = px + pw;
    const int gap = juce::jmax (f - e, 0);
    const int s = share (0.23f, gap), t = share (0.3f, rh);
    // The value label fills the gap between the knob's nominal right edge and the plate's right
    // edge, inset by 23% of the gap on each side.
    transposeValueLabel.setBounds (juce::jmin (e, f) + s, ry + t, juce::jmax (gap - 2 * s, 0), juce::jmax (rh - 2 * t, 0));

    const int b = juce::jmin (u, share (0.23f, u));
    const int bx = cx + share (0.07f, cw);
    midiCtrlButton.setBounds (bx, share (0.075f, cw), b, b);

    const int r = Rx - share (0.3f, b);
    midiMapRangeLabel.setBounds (juce::jmin (bx, r), share (0.075f, cw) + b + share (0.5f, b), juce::jmax (r - bx, 0),
                                 juce::jmax (share (0.8f, b), 0));
}

void KwMidiFX_Transp::sliderValueChanged (juce::Slider* slider)
{
    // Only the main knob drives the keyboard, and the keyboard is updated asynchronously.
    if (slider == &transposeKnob.mainKnob)
        triggerAsyncUpdate();
}

void KwMidiFX_Transp::handleAsyncUpdate()
{
    // Maps -12..12 to keys 0..24; for example, -3 selects key 9. The int cast truncates toward
    // zero.
    keySelector.selectKey ((int) transposeKnob.mainKnob.getValue() + 12);
}

void KwMidiFX_Transp::setTransposeFromKey (int keyNumber)
{
    // Key 15 gives +3, and key 30 would give 18, which is held to 12. The synchronous notification
    // reaches sliderValueChanged at once, which then queues the keyboard update.
    transposeKnob.mainKnob.setValue (juce::jlimit (-12, 12, keyNumber - 12), juce::sendNotificationSync);
}

void KwMidiFX_Transp::onMidiCtrlClicked()
{
    midiMapRangeLabel.setVisible (midiCtrlButton.getToggleState());
}

void KwMidiFX_Transp::updateMidiMapRangeText()
{
    // The base note comes from the settings file: a missing or stray value names
    // no note ("--") rather than a note that does not exist.
    const int base = (int) midiMapState.getProperty ("midimap_tp", 129);
    // Base 48 gives the names of notes 48 and 72. Base 110 ends at 127, not 134. The default 129
    // is outside 0..127, so it shows "--".
    const auto text = juce::isPositiveAndBelow (base, 128)
                          ? midiNoteName (base) + " to " + midiNoteName (juce::jmin (base + 24, 127))
                          : juce::String ("--");
    midiMapRangeLabel.setText (text, juce::dontSendNotification);
}

void KwMidiFX_Transp::initialiseUnit()
{
    initialiseHeader();
    // Zero is no transposition.
    transposeKnob.resetValueAndModulation (0.0);
}

void KwMidiFX_Transp::loadUnitState (const juce::ValueTree& tree)
{
    loadHeaderState (tree);
    loadModulatedControl (tree, "fx_tp", transposeKnob);
}

void KwMidiFX_Transp::setPowerState (bool on)
{
    transposeKnob.setEnabled (on);
    transposeValueLabel.setVisible (on);
    keySelector.setEnabled (on);
    // When off, the keyboard is dimmed to 35% and disabled, and the value label is hidden.
    keySelector.setAlpha (on ? 1.0f : 0.35f);
}

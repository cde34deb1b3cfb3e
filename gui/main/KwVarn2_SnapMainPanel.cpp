/*
 * Builds the "Snap" page: the snapshot selector and title on the left, the MIDI control toggle
 * with a label naming its keys, and the chainer on the right. The constructor listens to the MIDI
 * map tree so the key range text follows every change there; attachParameters binds the selector,
 * the chainer and the toggle. The range label is shown only while MIDI control is on, set both
 * after attaching and on each click.
 */
#include "gui/main/KwVarn2_SnapMainPanel.h"
#include "gui/kit/KwPanelControls.h"
#include "gui/main/MidiMapZoneText.h"
#include "gui/kit/MidiNoteName.h"

KwVarn2_SnapMainPanel::KwVarn2_SnapMainPanel (const juce::Value& chainPosition, const juce::ValueTree& midiMapTree)
    : chainer (chainPosition), midiMapState (midiMapTree)
{
    addAndMakeVisible (selector);

    KwPanelControls::setupCaption (*this, titleLabel, labelLook.get(), "Pattern Snapshot",
                                   juce::Justification::centredLeft, *palette, colourMode);
    KwPanelControls::setupCaption (*this, rangeLabel, labelLook.get(), "--------", juce::Justification::centred,
                                   *palette, colourMode);
    KwPanelControls::setupToggle (*this, midiCtrlButton, toggleLook.get(), "MidiCtrl",
                                  "Set the midi control on/off,  you can select the snapshot via mapped midi note input",
                                  *palette, colourMode);
    // The attachment clicks the toggle for every change of the parameter as well.
    midiCtrlButton.onClick = [this] { rangeLabel.setVisible (midiCtrlButton.getToggleState()); };

    addAndMakeVisible (chainer);
    midiMapState.addListener (this);
    setOpaque (true);
    // The range text is filled in once here, before any tree change arrives.
    updateSnapMidiRangeText();
}

KwVarn2_SnapMainPanel::~KwVarn2_SnapMainPanel()
{
    // The listener is removed first, so no property change reaches a panel being torn down.
    midiMapState.removeListener (this);
    midiCtrlAttachment.reset();
    titleLabel.setLookAndFeel (nullptr);
    rangeLabel.setLookAndFeel (nullptr);
    midiCtrlButton.setLookAndFeel (nullptr);
}

void KwVarn2_SnapMainPanel::attachParameters (juce::AudioProcessorValueTreeState& parameters)
{
    selector.attachParameters (parameters, "snapshot_snap");
    chainer.attachParameters (parameters);

    midiCtrlAttachment.reset();
    midiCtrlAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
        parameters, "snapshot_snapmidi", midiCtrlButton);
    // This covers the state the attachment has just loaded into the toggle.
    rangeLabel.setVisible (midiCtrlButton.getToggleState());
}

void KwVarn2_SnapMainPanel::updateSnapMidiRangeText()
{
    // A zone that is off or out of range names no keys.
    const int base = MidiMapZoneText::readZone (midiMapState, "midimap_snap");
    // A base of 60 reads from the name of note 60 to that of note 71, twelve keys; near the top of
    // the range the upper end is clamped to 127.
    const auto text = MidiMapZoneText::isNote (base)
                          ? midiNoteName (base) + " to " + midiNoteName (juce::jlimit (0, 127, base + 11))
                          : MidiMapZoneText::noteText (base);
    rangeLabel.setText (text, juce::dontSendNotification);
}

void KwVarn2_SnapMainPanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&)
{
    // Any property change in the tree rebuilds the text, whichever property it was.
    updateSnapMidiRangeText();
}

void KwVarn2_SnapMainPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

void KwVarn2_SnapMainPanel::resized()
{
    const auto trunc = [] (float x) { return (int) x; };
    const int W = getWidth(), H = getHeight();

    // e is the vertical margin, 3% of the height but at least one pixel.
    const int e = juce::jmax (1, trunc (0.03f * (float) H));
    const int H1 = juce::jmax (0, H - 2 * e), W1 = juce::jmax (0, W - 2);
    // With W = 1002: W1 = 1000, CW = 650 for the chainer, LW = 350 for the left column, d = 14, D
    // = 336 and F = 168.
    const int CW = trunc (0.65f * (float) W1), LW = W1 - CW;
    const int d = trunc (0.04f * (float) LW), D = LW - d, F = trunc (0.5f * (float) D);
    // T is the top row's height and R, 90% of it, the height of the title, toggle and range label.
    const int T = trunc (0.4f * (float) H1), R = T - trunc (0.1f * (float) T);

    titleLabel.setBounds (d + 1, e, D - F, R);

    // The toggle is square, S on each side, and no taller than the row.
    const int g = trunc (0.1f * (float) F), S = juce::jmin (F - g, R);
    const int toggleX = LW - F + g + 1;
    midiCtrlButton.setBounds (toggleX, e, S, R);

    const int rest = F - g - S, restInner = rest - trunc (0.13f * (float) rest);
    const int rw = trunc (0.93f * (float) restInner);
    // The range label sits right-aligned in what the toggle leaves of F.
    rangeLabel.setBounds (toggleX + S + restInner - rw, e, rw, R);

    const int O = trunc (0.92f * (float) (H1 - T));
    // The selector takes 92% of the height below the top row and is aligned to the panel's bottom
    // margin, with its last 5% left empty.
    selector.setBounds (1, H1 + e - O, LW, O - trunc (0.05f * (float) O));

    const int CW2 = juce::jmax (0, CW - 2), a = juce::jmax (1, trunc (0.015f * (float) CW2));
    // The chainer starts right of the left column, after a gap a of at least one pixel.
    chainer.setBounds (LW + a + 2, e + 1, juce::jmax (0, CW2 - a), juce::jmax (0, H1 - 2));
}

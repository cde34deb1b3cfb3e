/*
 * Builds the MIDI trigger page: a power toggle and a mode selector bound to the "miditrig_onoff"
 * and "miditrig_mode" parameters, a label naming the trigger note read from the MIDI map tree, and
 * three captions explaining the modes. The constructor sets up the widgets and subscribes to the
 * map tree. attachParameters must be called afterwards to bind the controls. Any change to the
 * tree re-reads the trigger zone, and resized places everything by fractions of the panel size.
 */
#include "gui/main/KwVarn2_MidiTrigMainPanel.h"
#include "gui/kit/KwPanelControls.h"
#include "gui/main/MidiMapZoneText.h"

KwVarn2_MidiTrigMainPanel::KwVarn2_MidiTrigMainPanel (const juce::ValueTree& midiMapTree)
    : midiMapState (midiMapTree)
{
    addAndMakeVisible (modeSelector);

    // Every caption goes through the shared helper with the same look, palette and colour mode, so
    // only the label, text and justification vary.
    const auto caption = [this] (juce::Label& label, const juce::String& text, juce::Justification justification)
    {
        KwPanelControls::setupCaption (*this, label, labelLook.get(), text, justification, *palette, colourMode);
    };

    caption (titleLabel, "Midi Trigger", juce::Justification::centredLeft);
    caption (captionLabel, "Trig Note", juce::Justification::centred);
    caption (noteLabel, "--", juce::Justification::centred);

    const juce::String explanations[] = { "Mode1: The Trig note will start/stop the sequence",
                                          "Mode2: When the trig note is held down, the sequence will play",
                                          "Mode3: Each trig note increases the clock by one increment" };

    for (int i = 0; i < 3; ++i)
    {
        caption (modeTexts[i], explanations[i], juce::Justification::centredLeft);
        // This is set after the caption call, so this look replaces the one given to the helper
        // for the three explanation labels.
        modeTexts[i].setLookAndFeel (&modeTextLook.get());
    }

    KwPanelControls::setupToggle (*this, powerButton, powerLook.get(), "Power", {}, *palette, colourMode);

    // Listening starts before the first read, so the note label shows the map's current trigger
    // zone at once and follows each later edit.
    midiMapState.addListener (this);
    updateTrigNoteText();
    setOpaque (true);
}

KwVarn2_MidiTrigMainPanel::~KwVarn2_MidiTrigMainPanel()
{
    midiMapState.removeListener (this);
    powerAttachment.reset();

    // Detaches every listed component from its shared look-and-feel object before the panel's
    // members are destroyed.
    for (auto* c : std::initializer_list<juce::Component*> { &titleLabel, &captionLabel, &noteLabel, &powerButton,
                                                            &modeTexts[0], &modeTexts[1], &modeTexts[2] })
        c->setLookAndFeel (nullptr);
}

void KwVarn2_MidiTrigMainPanel::attachParameters (juce::AudioProcessorValueTreeState& parameters)
{
    // Dropping the old attachment first lets this be called again to rebind the button to another
    // parameter state.
    powerAttachment.reset();
    powerAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (parameters, "miditrig_onoff",
                                                                                             powerButton);
    modeSelector.attachParameters (parameters, "miditrig_mode");
}

void KwVarn2_MidiTrigMainPanel::updateTrigNoteText()
{
    noteLabel.setText (MidiMapZoneText::noteText (MidiMapZoneText::readZone (midiMapState, "midimap_trig")),
                       juce::dontSendNotification);
}

void KwVarn2_MidiTrigMainPanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&)
{
    // The changed property is not checked: any property change in the map tree or its child trees
    // re-reads the trigger zone.
    updateTrigNoteText();
}

void KwVarn2_MidiTrigMainPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

void KwVarn2_MidiTrigMainPanel::resized()
{
    // Worked example for a 400 x 100 panel: e = 3, H1 = 94, f = 35, g = 32. The power button lands
    // at x = -20, the left column LW is 88 and the right RW is 310. The mode selector gets y 48
    // and height 42. The three mode texts start at x 159 and y 6, 36 and 66, each 240 wide and 28
    // high.
    const auto trunc = [] (float x) { return (int) x; };
    const int W = getWidth(), H = getHeight();

    const int c = trunc (0.07f * (float) W);
    const int e = juce::jmax (1, trunc (0.03f * (float) H)), H1 = juce::jmax (0, H - 2 * e);
    const int f = trunc (0.38f * (float) H1), g = f - trunc (0.1f * (float) f);

    // Left of the title; clipped at the panel's edge when the title sits close to it.
    powerButton.setBounds (c - trunc (1.5f * (float) g), e, g, g);

    const int W1 = juce::jmax (0, W - 2), RW = trunc (0.78f * (float) W1), LW = W1 - RW;
    titleLabel.setBounds (c, e, LW - trunc (0.25f * (float) LW), g);

    const int dh = H1 - f;
    const int m = trunc (0.92f * (float) dh), o = m - trunc (0.038f * (float) m), r = trunc (0.1f * (float) o);
    modeSelector.setBounds (2, H1 + e - m + r, juce::jmax (0, LW - 2), juce::jmax (0, o - 2 * r));

    const int t = trunc (0.2f * (float) RW);
    captionLabel.setBounds (LW + 1, e, t, g);

    const int u = trunc (0.1f * (float) dh);
    noteLabel.setBounds (LW + 1, e + f + u, t, juce::jmax (0, dh - 2 * u));

    const int th = trunc (0.3f * (float) H1), gap = trunc (0.03f * (float) H1);
    // Centres the block of three texts and two gaps vertically within H1, below the top margin e.
    const int y0 = e + (H1 - 3 * th - 2 * gap) / 2;
    const int inset = trunc (0.035f * (float) (RW - t));

    for (int i = 0; i < 3; ++i)
        modeTexts[i].setBounds (LW + t + inset + 1, y0 + i * (th + gap), juce::jmax (0, RW - t - inset), th);
}

/*
 * Lays out a caption, a number-box slider for the base clock, the clock-type selector and the MIDI
 * channel menu across a top row, with the host-sync toggle across the full width below. The
 * constructor only styles the controls. attachParameters() binds the slider, toggle and menu to
 * their parameters and has the type selector bind its own, so the controls follow the processor
 * only after that call. The destructor drops the attachments before it detaches the shared looks.
 */
#include "gui/main/ClockSetPanel.h"
#include "gui/kit/KwPanelControls.h"

namespace
{
    // Palette entry read for the caption text and, brightened, for the text of the other controls.
    constexpr int clockCaptionTextEntry = 111;
}

ClockSetPanel::ClockSetPanel()
{
    const auto fill = (*palette)[KwColourPalette::panelFill];
    const auto text = (*palette)[clockCaptionTextEntry];

    addAndMakeVisible (caption);
    caption.setText ("Clock", juce::dontSendNotification);
    caption.setLookAndFeel (&captionLook.get());
    caption.setJustificationType (juce::Justification::centred);
    caption.setColour (juce::Label::backgroundColourId, fill);
    caption.setColour (juce::Label::textColourId, text);
    caption.setOpaque (true);

    KwPanelControls::setupNumberBox (*this, clockKnob, knobLook.get(), "Clock", "Sets the base clock speed", *palette);
    clockKnob.setOpaque (false);

    addAndMakeVisible (clockType);

    addAndMakeVisible (hostSyncBox);
    hostSyncBox.setLookAndFeel (&tickLook.get());
    hostSyncBox.setButtonText ("Seq start pos sync to host song");
    hostSyncBox.setColour (juce::TextButton::buttonColourId, fill);
    hostSyncBox.setColour (juce::ToggleButton::textColourId, text.brighter (1.3f));
    hostSyncBox.setColour (juce::ToggleButton::tickColourId, text.brighter (1.3f));
    hostSyncBox.setColour (juce::ToggleButton::tickDisabledColourId, text.brighter (0.5f));
    hostSyncBox.setTooltip ("If active, the start pos of the sequencer will sync to host song start pos.");

    addAndMakeVisible (channelBox);
    channelBox.setTooltip ("Sets the output midi channel");
    channelBox.setColour (juce::ComboBox::backgroundColourId, fill);
    channelBox.setColour (juce::ComboBox::textColourId, text.brighter (1.3f));
    channelBox.setColour (juce::ComboBox::outlineColourId, text.brighter (0.1f));
    channelBox.setOpaque (true);
    channelBox.setLookAndFeel (&menuLook.get());

    // Item IDs start at 1 because a ComboBox reserves ID 0 for "nothing selected".
    for (int n = 1; n <= 16; ++n)
        channelBox.addItem ("CH " + juce::String (n), n);

    setOpaque (true);
}

ClockSetPanel::~ClockSetPanel()
{
    // The attachments are released first, so no parameter change reaches a control while the panel
    // is being taken apart.
    clockAttachment.reset();
    hostSyncAttachment.reset();
    channelAttachment.reset();
    caption.setLookAndFeel (nullptr);
    clockKnob.setLookAndFeel (nullptr);
    hostSyncBox.setLookAndFeel (nullptr);
    channelBox.setLookAndFeel (nullptr);
}

juce::String ClockSetPanel::rateText (double value)
{
    static const juce::StringArray texts { "8/1", "4/1", "2/1", "1/1", "1/2", "1/4", "1/8", "1/16", "1/32", "1/64" };
    // The value is truncated towards zero and then clamped. For example, 3.7 gives index 3, "1/1";
    // -2 reads as "8/1" and 42 as "1/64".
    return texts[juce::jlimit (0, texts.size() - 1, (int) value)];
}

void ClockSetPanel::attachParameters (juce::AudioProcessorValueTreeState& parameters)
{
    // The type selector keeps its own binding; the three attachments below belong to this panel.
    clockType.attachParameters (parameters, "seq_clktype");

    // Each old attachment is reset before the new one is made, so a second call never leaves two
    // attachments on one control at once.
    clockAttachment.reset();
    clockAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (parameters, "seq_clock", clockKnob);
    hostSyncAttachment.reset();
    hostSyncAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
        parameters, "seq_clkstrthostsync", hostSyncBox);
    channelAttachment.reset();
    // Only the slider gets its text function replaced after this.
    channelAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (parameters, "seq_midich",
                                                                                               channelBox);

    // After the attachment, whose own value text this replaces.
    clockKnob.textFromValueFunction = rateText;
}

void ClockSetPanel::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[KwColourPalette::panelFill]);
}

void ClockSetPanel::resized()
{
    const auto trunc = [] (float x) { return (int) x; };
    const int w = getWidth(), h = getHeight();

    // The height is split, after a gap g of 1% (at least 1 px) at the top and bottom, into a top
    // row of 53% and a bottom row holding the rest.
    const int g = juce::jmax (trunc (0.01f * (float) h), 1);
    const int aw = juce::jmax (w - 2, 0), ah = juce::jmax (h - 2 * g, 0);
    const int th = juce::jmin (trunc (0.53f * (float) ah), ah), bh = ah - th;

    // Each row is inset by 12% of its own height. For example, h = 100 gives g = 1, ah = 98, th =
    // 51, ty = 7, tih = 39, then bh = 47, by = 57, bih = 37.
    const int topInset = trunc (0.12f * (float) th);
    const int ty = g + topInset, tih = juce::jmax (th - 2 * topInset, 0);
    const int bottomInset = trunc (0.12f * (float) bh);
    const int by = g + th + bottomInset, bih = juce::jmax (bh - 2 * bottomInset, 0);

    // Columns from the left: the caption takes 15% of the full width, the knob 37% of what
    // remains, the clock type 58% of the rest after that, and the channel menu 90% of the final
    // remainder. Each jmin keeps a column inside its remainder.
    const int cw = juce::jmin (trunc (0.15f * (float) juce::jmax (w, 0)), aw);
    // The caption sits 1 px inside the row at the top and bottom.
    caption.setBounds (1, ty + 1, cw, juce::jmax (tih - 2, 0));

    const int kw = juce::jmin (trunc (0.37f * (float) (aw - cw)), aw - cw);
    // The knob's first 10% is left empty as a gap after the caption.
    const int kg = juce::jmin (trunc (0.1f * (float) kw), kw);
    clockKnob.setBounds (1 + cw + kg, ty, kw - kg, tih);

    const int rest = aw - cw - kw;
    const int sw = juce::jmin (trunc (0.58f * (float) rest), rest);
    // The clock type likewise gives up its first 10% as a gap.
    const int sg = trunc (0.1f * (float) sw);
    clockType.setBounds (1 + cw + kw + sg, ty, juce::jmax (sw - sg, 0), tih);

    const int rest2 = rest - sw;
    const int chw = juce::jmin (trunc (0.9f * (float) rest2), rest2);
    const int chInset = trunc (0.01f * (float) tih);
    // The menu is right-aligned to the inner width, so the 10% of rest2 it does not take becomes
    // the gap before it.
    channelBox.setBounds (1 + aw - chw, ty + chInset, chw, juce::jmax (tih - 2 * chInset, 0));

    // The toggle spans the full inner width of the bottom row.
    hostSyncBox.setBounds (1, by, aw, bih);
}

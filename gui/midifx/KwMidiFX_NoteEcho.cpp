/*
 * Builds the note-echo panel: the constructor adds the step area, four labels, five number knobs
 * and the Sync button to the content layer, and `attachParameters` binds whichever knob and Sync
 * parameters the state holds. Two callbacks tie the controls together: the repeat knob sets how
 * many step columns are active, and the Sync toggle picks which of the two delay knobs is visible.
 * `attachParameters`, `initialiseUnit` and `loadUnitState` all push values with synchronous
 * notifications, so those callbacks and the attachments follow at once. `layoutUnit` puts the step
 * columns in the upper part of the content and the knob row on a plate below it.
 */
#include "gui/midifx/KwMidiFX_NoteEcho.h"

#include "engine/midifx/MidiFxNoteEchoData.h"
#include "gui/midifx/MidiFxNumberControls.h"
#include "gui/midifx/MidiFxValueTexts.h"
#include "gui/seq/SeqCtrlValueText.h"
#include "gui/kit/LayoutShare.h"

#include <cmath>

namespace
{
using LayoutShare::share;

// To the nearest whole pixel, ties to even.
int nearest (double x) { return (int) std::nearbyint (x); }

// Each of x, y, width and height is rounded on its own, so the right edge can land one pixel away
// from the rounded true right edge.
juce::Rectangle<int> nearest (const juce::Rectangle<double>& r)
{
    return { nearest (r.getX()), nearest (r.getY()), nearest (r.getWidth()), nearest (r.getHeight()) };
}

// Insets by dx on both sides and dy top and bottom, and clamps the size at zero while still moving
// the origin: a 100-wide rect with dx 60 moves right by 60 and gets width 0.
juce::Rectangle<double> reducedBy (const juce::Rectangle<double>& r, double dx, double dy)
{
    return { r.getX() + dx, r.getY() + dy, juce::jmax (0.0, r.getWidth() - 2.0 * dx), juce::jmax (0.0, r.getHeight() - 2.0 * dy) };
}

// Pairs a pointer-to-member for one of the panel's sliders with its parameter ID, so the attach,
// load, text and destructor loops handle every knob the same way.
struct KnobId
{
    juce::Slider KwMidiFX_NoteEcho::*knob;
    const char* parameterId;
};

// Both delay knobs are listed, so both get an attachment, loaded state and value text, even though
// only one is visible at a time.
const KnobId knobIds[] = { { &KwMidiFX_NoteEcho::delaySyncKnob, "fx_necho_delay_stime" },
                           { &KwMidiFX_NoteEcho::delayFreeKnob, "fx_necho_delay_ftime" },
                           { &KwMidiFX_NoteEcho::offsetKnob, "fx_necho_offset" },
                           { &KwMidiFX_NoteEcho::repeatKnob, "fx_necho_repeat" },
                           { &KwMidiFX_NoteEcho::pitchKnob, "fx_necho_pitch" } };

constexpr const char* syncId = "fx_necho_delay_sync";
} // namespace

KwMidiFX_NoteEcho::KwMidiFX_NoteEcho (MidiFxNoteEchoData& echoData)
    : KwMidiFxPanelBase (typeIndex, echoData),
      noteEchoData (echoData)
{
    contentLayer.addAndMakeVisible (stepControl);

    setupLabel (repeatLabel, "Repeat");
    setupEchoKnob (repeatKnob, "Repeat");
    setupEchoKnob (delaySyncKnob, "Delay");
    setupEchoKnob (delayFreeKnob, "Delay_ftime");
    // This fires for every value change, including those from the attachment and from `setValue`
    // with notification, so the step count follows host automation and loaded state too.
    repeatKnob.onValueChange = [this] { onRepeatChanged(); };
    setupLabel (delayLabel, "Delay");
    setupLabel (offsetLabel, "Offset");
    setupEchoKnob (offsetKnob, "Offset");
    setupLabel (pitchLabel, "Pitch");
    setupEchoKnob (pitchKnob, "Pitch");
    setupSyncButton();
    // `onSyncChanged` only reads the toggle state, so being called again for hover or press
    // changes does no harm.
    syncButton.onStateChange = [this] { onSyncChanged(); };

    setOpaque (true);
}

// Callbacks are cleared first and attachments dropped next, so no callback or attachment acts on
// the controls while their look-and-feels are being reset.
KwMidiFX_NoteEcho::~KwMidiFX_NoteEcho()
{
    repeatKnob.onValueChange = nullptr;
    syncButton.onStateChange = nullptr;
    knobAttachments.clear();
    syncAttachment.reset();

    for (auto* label : { &delayLabel, &offsetLabel, &repeatLabel, &pitchLabel })
        label->setLookAndFeel (nullptr);
    for (const auto& k : knobIds)
        (this->*k.knob).setLookAndFeel (nullptr);
    syncButton.setLookAndFeel (nullptr);
}

void KwMidiFX_NoteEcho::setupLabel (juce::Label& label, const juce::String& text)
{
    // The label is opaque with a palette background, so it paints its whole area itself.
    const auto& colours = *palette;
    contentLayer.addAndMakeVisible (label);
    label.setText (text, juce::dontSendNotification);
    label.setLookAndFeel (&labelLook.get());
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::backgroundColourId, colours[112]);
    label.setColour (juce::Label::textColourId, colours[111].brighter (1.3f));
    label.setOpaque (true);
}

void KwMidiFX_NoteEcho::setupEchoKnob (juce::Slider& knob, const juce::String& name)
{
    // The shared number-slider setup runs first; the popup menu and the background colour are then
    // set on top of it.
    MidiFxNumberControls::setupNumberSlider (contentLayer, knob, name, knobFace.get(), *palette);
    knob.setPopupMenuEnabled (true);
    knob.setColour (juce::Slider::backgroundColourId, (*palette)[116]);
}

void KwMidiFX_NoteEcho::setupSyncButton()
{
    const auto panel = (*palette)[5];
    contentLayer.addAndMakeVisible (syncButton);
    syncButton.setButtonText ("Sync");
    syncButton.setLookAndFeel (&syncFace.get());
    syncButton.setClickingTogglesState (true);
    syncButton.setTooltip ("Delay Time Sync: Sync to host bpm");
    syncButton.setColour (juce::TextButton::buttonOnColourId, panel);
    syncButton.setColour (juce::TextButton::buttonColourId, (*palette)[112]);
    syncButton.setColour (juce::TextButton::textColourOffId, panel.darker (1.5f));
    syncButton.setColour (juce::TextButton::textColourOnId, panel.brighter (3.5f));
    syncButton.setOpaque (true);
}

std::array<juce::Component*, 5> KwMidiFX_NoteEcho::poweredControls()
{
    return { &delaySyncKnob, &offsetKnob, &repeatKnob, &pitchKnob, &stepControl };
}

//==============================================================================
void KwMidiFX_NoteEcho::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    // The power button is attached first, so its toggle state already holds the parameter's value
    // when `setPowerState` reads it below.
    attachPowerButton (state, "fx_necho_onoff");
    stepControl.velocityRow.attachParameters (state);
    stepControl.onOffRow.attachParameters (state);
    stepControl.shiftRow.attachParameters (state);

    // Clearing first lets a repeated call replace the attachments instead of adding a second set;
    // an ID the state lacks is skipped, and that knob stays unattached.
    knobAttachments.clear();
    for (const auto& k : knobIds)
        if (state.getParameter (k.parameterId) != nullptr)
            knobAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, k.parameterId, this->*k.knob));

    syncAttachment.reset();
    if (state.getParameter (syncId) != nullptr)
        syncAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, syncId, syncButton);

    // The text functions are set after attaching, so each knob's `updateText` call is needed to
    // redraw its current value with the new formatter at once.
    delaySyncKnob.textFromValueFunction = MidiFxValueTexts::echoSyncedDelay;
    delayFreeKnob.textFromValueFunction = MidiFxValueTexts::echoFreeDelay;
    offsetKnob.textFromValueFunction = MidiFxValueTexts::echoPercent;
    repeatKnob.textFromValueFunction = SeqCtrlValueText::stepCount;
    pitchKnob.textFromValueFunction = SeqCtrlValueText::semitones;
    for (const auto& k : knobIds)
        (this->*k.knob).updateText();

    // These three calls bring the derived display in line with the attached values without waiting
    // for a change: a repeat value of 3 gives 4 active step columns.
    onRepeatChanged();
    setPowerState (powerButton.getToggleState());
    onSyncChanged();
}

void KwMidiFX_NoteEcho::onRepeatChanged()
{
    // The value is truncated before adding one, so a repeat of 3.7 gives 4 active steps.
    stepControl.setActiveSteps ((int) repeatKnob.getValue() + 1);
}

void KwMidiFX_NoteEcho::onSyncChanged()
{
    // Exactly one delay knob shows at a time; the two share the same bounds, set in `layoutUnit`.
    const bool synced = syncButton.getToggleState();
    delaySyncKnob.setVisible (synced);
    delayFreeKnob.setVisible (! synced);
}

void KwMidiFX_NoteEcho::setPowerState (bool on)
{
    for (auto* control : poweredControls())
        control->setEnabled (on);
}

// Synchronous notifications push each default through the attachments and the repeat callback
// right away; the velocity and on/off steps all go to 1.0 and the shift steps to 0.0.
void KwMidiFX_NoteEcho::initialiseUnit()
{
    initialiseHeader();
    stepControl.velocityRow.setAllSteps (1.0);
    stepControl.onOffRow.setAllSteps (1.0);
    stepControl.shiftRow.setAllSteps (0.0);
    // Both delay knobs are reset whichever one is showing, and Sync is switched on afterwards, so
    // the synced knob ends up visible.
    delaySyncKnob.setValue (0.0, juce::sendNotificationSync);
    delayFreeKnob.setValue (0.0, juce::sendNotificationSync);
    syncButton.setToggleState (true, juce::sendNotificationSync);
    offsetKnob.setValue (0.0, juce::sendNotificationSync);
    repeatKnob.setValue (3.0, juce::sendNotificationSync);
    pitchKnob.setValue (0.0, juce::sendNotificationSync);
}

void KwMidiFX_NoteEcho::unitStateChanged()
{
    stepControl.velocityRow.clearActiveSlider();
}

// Only properties present in the tree are applied, and any knob or switch missing from it keeps
// its current value.
void KwMidiFX_NoteEcho::loadUnitState (const juce::ValueTree& tree)
{
    loadHeaderState (tree);

    double value = 0.0;
    for (const auto& k : knobIds)
        if (readNumber (tree, k.parameterId, value))
            (this->*k.knob).setValue (value, juce::sendNotificationSync);

    // Sync is stored as a number; any value above 0.5 counts as on.
    if (readNumber (tree, syncId, value))
        syncButton.setToggleState (value > 0.5, juce::sendNotificationSync);

    stepControl.loadStepState (tree);
}

//==============================================================================
void KwMidiFX_NoteEcho::paint (juce::Graphics& g)
{
    // The knob plate is drawn only when the unit is expanded, and the drop highlight comes last so
    // it sits over everything else.
    g.fillAll ((*palette)[111]);
    paintUnitBackground (g);

    // A minimised unit shows its header only.
    if (! isMinimised())
    {
        g.setColour ((*palette)[112]);
        g.fillRoundedRectangle (knobPanelArea.toFloat(), 2.0f);
    }

    paintDropHighlight (g);
}

void KwMidiFX_NoteEcho::resized()
{
    layoutHeader();
    layoutUnit();
}

void KwMidiFX_NoteEcho::layoutUnit()
{
    const int H = getHeight();
    // `unitArea` is updated even when the unit is minimised; everything after the early return is
    // skipped.
    unitArea = getLocalBounds().toDouble();
    if (isMinimised())
        return;

    // The content is inset by 4.5% of the height on each side and 4% top and bottom, and the upper
    // 62% of what is left becomes the step area.
    auto r = reducedBy (contentArea.toDouble(), 0.045 * H, 0.04 * H);

    // The step area on top, its eight columns centred with 1-pixel gaps.
    const auto S = nearest (r.removeFromTop (0.62 * r.getHeight()));
    const int cw = share (0.1215f, S.getWidth());
    juce::Array<juce::Rectangle<int>> columns;
    // The first column starts at half the space left over by the columns and their seven one-pixel
    // gaps, measured from the width alone: width 400 with cw 48 leaves 9, so x is 4.
    columns.add ({ (int) ((S.getWidth() - 8 * cw - 7) * 0.5), S.getY(), juce::jmax (cw, 0), S.getHeight() });
    // Each further column starts one pixel right of the one before, for `numEchoes` columns in
    // all.
    for (int i = 1; i < NoteEcho_StepCtrlPanel::numEchoes; ++i)
        columns.add (columns.getLast().withX (columns.getLast().getRight() + 1));
    stepControl.setColumns (columns);
    stepControl.setBounds (S);

    // The knob row on its plate below.
    const auto K = nearest (reducedBy (r, 0.035 * r.getWidth(), 0.11 * r.getHeight()));
    knobPanelArea = r.withTrimmedTop (0.08 * r.getHeight());

    const int kx = K.getX(), ky = K.getY(), kw = K.getWidth(), kh = K.getHeight();
    // Vertical split: `a` is a top margin and `R` the height left. Horizontally, `b` is reserved
    // on the left for the Sync button, `k` is the knob width, `g` the gap (37% of `k`) and `L` the
    // leftover.
    const int a = juce::jmin (kh, share (0.1f, kh));
    const int R = kh - a;
    const int b = juce::jmin (kw, share (0.2f, R));
    const int k = share (0.18f, kw - b);
    const int g = (int) (k * 0.37);
    const int L = kw - b - 4 * k - 3 * g;
    // Negating the truncated negative half adds half of `L` rounded toward zero: with L = 9 the
    // columns start 4 pixels past `kx + b`.
    const int x0 = kx + b - (int) (-0.5 * L);
    const int columnX[] = { x0, x0 + (k + g), x0 + 2 * (k + g), x0 + 3 * (k + g) };
    const int knobWidth = juce::jmax (k, 0);

    // Labels take the top `R - cR` of the knob row, then a gap `d`, with the knob filling the rest
    // down to the bottom.
    const int cR = juce::jmin (R, share (0.63f, R));
    const int labelY = ky + a, labelH = R - cR;
    const int d = juce::jmin (cR, share (0.23f, cR));
    const int knobY = ky + a + (R - cR) + d, knobH = cR - d;

    juce::Label* labels[] = { &delayLabel, &offsetLabel, &repeatLabel, &pitchLabel };
    juce::Slider* knobs[] = { &delaySyncKnob, &offsetKnob, &repeatKnob, &pitchKnob };
    for (int i = 0; i < 4; ++i)
    {
        labels[i]->setBounds (columnX[i], labelY, knobWidth, labelH);
        knobs[i]->setBounds (columnX[i], knobY, knobWidth, knobH);
    }
    // The free-time delay knob lies exactly over the synced one.
    delayFreeKnob.setBounds (delaySyncKnob.getBounds());

    const int s = juce::jmax (knobH, 0);
    // The button is `s` wide and `knobH` tall, with its left edge placed `share (1.2f, s)` left of
    // the first column.
    syncButton.setBounds (x0 - share (1.2f, s), knobY, s, knobH);
}

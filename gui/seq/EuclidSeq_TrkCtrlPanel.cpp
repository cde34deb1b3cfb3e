/*
 * Builds one Euclid track's strip, binds its controls to that track's parameters and feeds the
 * Euclid page's rhythm display. Parameter ids are euclid_trk<n><suffix>, with n one above the
 * track index. attachParameters has to follow construction: it binds the controls, sets the knobs'
 * value texts and hooks Power, Steps, Pulse and Rotate to the display. That display is found by
 * walking up the parents, so a strip not yet placed in a page shows nothing there. The frame and
 * colour bar are drawn into stripImage at each resize; paint only stretches that image.
 */
#include "gui/seq/EuclidSeq_TrkCtrlPanel.h"
#include "gui/seq/KwVarn2_EuclidPanel.h"
#include "gui/seq/SeqCtrlValueText.h"
#include "gui/seq/StepRowRandomiser.h"
#include "gui/main/KwVarnolt2_MainPanel.h"
#include "gui/kit/MidiNoteName.h"
#include "gui/kit/KwEditorBase.h"
#include "engine/seq/EuclidRhythm.h"

namespace
{
    // These are indexed by KnobIndex, so the order of all three tables must follow stepsKnob to
    // gateKnob.
    const char* const knobNames[] = { "Steps", "Pulse", "Rotate", "Pitch", "Velo", "Gate" };
    const char* const knobSuffixes[] = { "_steps", "_pulse", "_rot", "_pitch", "_velo", "_gate" };
    const char* const knobTooltips[] = { "Set the step size", "Set the the number of trigger pulses",
                                         "Rotate the sequence pattern", "Set the output note of this track",
                                         "Set the velocity level of this track", "Set the gate time factor of this track" };
}

void EuclidSeq_TrkCtrlPanel::KwRndRstButton::mouseDown (const juce::MouseEvent& e)
{
    // Randomising needs the page's shared trackRandom and runs only when the strip sits in a
    // Euclid page inside an editor; a right press initialises instead.
    auto* strip = findParentComponentOfClass<EuclidSeq_TrkCtrlPanel>();
    auto* page = strip != nullptr ? strip->findParentComponentOfClass<KwVarn2_EuclidPanel>() : nullptr;

    if (page != nullptr && page->findParentComponentOfClass<KwEditorBase>() != nullptr)
        strip->randomiseRhythm (e.mods.isRightButtonDown(), page->trackRandom);
}

EuclidSeq_TrkCtrlPanel::EuclidSeq_TrkCtrlPanel (int track) : trackIndex (track)
{
    // All 128 MIDI note names are built once, so the Pitch knob's text is a lookup.
    for (int n = 0; n < 128; ++n)
        pitchNoteNames.add (midiNoteName (n));

    initToggleButton (trackPowerButton, "Power", "Toggles the this track on/off");

    // Track index 0 never adds the relative button or the shift knob, and the layout and
    // attachments skip them too.
    if (isRelativeTrack())
    {
        initToggleButton (relativeModeButton, "Relative Mode",
                          "If active, output pitch of this track will be relative to the track1 pitch");
        relativeModeButton.setLookAndFeel (&relativeFace.get());
    }

    for (int k = 0; k < numKnobs; ++k)
    {
        auto& knob = trackKnobs[k];
        addAndMakeVisible (knob);
        knob.setKnobName (knobNames[k]);
        knob.mainKnob.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
        knob.setKnobLookAndFeel (&knobFace.get());
        knob.setKnobTooltip (knobTooltips[k]);
        // The strips are low: the slots stand in a column beside each knob.
        knob.slotPlacement = 1;
    }

    if (isRelativeTrack())
    {
        addAndMakeVisible (pitchShiftKnob);
        pitchShiftKnob.setKnobName ("P-Shift");
        pitchShiftKnob.mainKnob.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
        pitchShiftKnob.setKnobLookAndFeel (&knobFace.get());
        pitchShiftKnob.setKnobTooltip ("Set the shift value, actual pitch value will be track1 pitch + this value");
        pitchShiftKnob.slotPlacement = 1;
    }

    addAndMakeVisible (modRangeLabel);
    modRangeLabel.setLookAndFeel (&rangeLabelFace.get());
    modRangeLabel.setJustificationType (juce::Justification::centredLeft);
    modRangeLabel.setText ("Mod Range", juce::dontSendNotification);
    modRangeLabel.setOpaque (true);

    addAndMakeVisible (modRangeBox);
    modRangeBox.setOpaque (true);
    modRangeBox.setLookAndFeel (&menuFace.get());
    // Ids start at 1 as ComboBoxAttachment expects: id 1 is the parameter's first choice.
    modRangeBox.addItemList ({ "1oct", "2oct", "3oct", "4oct", "5oct" }, 1);

    addAndMakeVisible (randomiseButton);
    randomiseButton.setButtonText ("R");
    randomiseButton.setLookAndFeel (&buttonFace.get());
    randomiseButton.setTooltip ("Left click = Randomize the step values, Right click = initialize the step values");
    randomiseButton.setOpaque (true);

    setOpaque (true);
}

EuclidSeq_TrkCtrlPanel::~EuclidSeq_TrkCtrlPanel()
{
    // Attachments are released first, so no parameter change reaches the controls while they are
    // torn down.
    trackPowerAttachment.reset();
    relativeModeAttachment.reset();
    modRangeAttachment.reset();

    // Every control drops its shared face before the members go, so none is left pointing at a
    // look and feel during teardown.
    for (auto* button : { &trackPowerButton, &relativeModeButton })
        button->setLookAndFeel (nullptr);

    for (auto& knob : trackKnobs)
        knob.setKnobLookAndFeel (nullptr);

    pitchShiftKnob.setKnobLookAndFeel (nullptr);
    modRangeLabel.setLookAndFeel (nullptr);
    modRangeBox.setLookAndFeel (nullptr);
    randomiseButton.setLookAndFeel (nullptr);
}

void EuclidSeq_TrkCtrlPanel::initToggleButton (juce::TextButton& button, const juce::String& text, const juce::String& tooltip)
{
    addAndMakeVisible (button);
    button.setButtonText (text);
    button.setLookAndFeel (&powerFace.get());
    button.setClickingTogglesState (true);
    button.setTooltip (tooltip);
    button.setOpaque (true);
}

juce::String EuclidSeq_TrkCtrlPanel::parameterId (const char* suffix) const
{
    // Track index 2 with _steps gives euclid_trk3_steps.
    return "euclid_trk" + juce::String (trackIndex + 1) + suffix;
}

void EuclidSeq_TrkCtrlPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    using Attachments = juce::AudioProcessorValueTreeState;
    // Kept for randomiseRhythm, which does nothing until it is set.
    parameterState = &state;

    // A button or menu is attached only when its parameter exists; otherwise it stays unbound.
    if (state.getParameter (parameterId ("_onoff")) != nullptr)
        trackPowerAttachment = std::make_unique<Attachments::ButtonAttachment> (state, parameterId ("_onoff"), trackPowerButton);

    if (state.getParameter (parameterId ("_pmodrng")) != nullptr)
        modRangeAttachment = std::make_unique<Attachments::ComboBoxAttachment> (state, parameterId ("_pmodrng"), modRangeBox);

    for (int k = 0; k < numKnobs; ++k)
        trackKnobs[k].attach (state, parameterId (knobSuffixes[k]));

    if (isRelativeTrack())
    {
        if (state.getParameter (parameterId ("_prelmode")) != nullptr)
            relativeModeAttachment = std::make_unique<Attachments::ButtonAttachment> (state, parameterId ("_prelmode"),
                                                                                      relativeModeButton);
        pitchShiftKnob.attach (state, parameterId ("_pshift"));

        // The click handler swaps Pitch and P-Shift; the direct call shows the right one for the
        // state the attachment just loaded.
        relativeModeButton.onClick = [this] { showPitchOrShift(); };
        showPitchOrShift();
        pitchShiftKnob.mainKnob.textFromValueFunction = SeqCtrlValueText::semitones;
    }

    trackKnobs[stepsKnob].mainKnob.textFromValueFunction = SeqCtrlValueText::stepCount;
    trackKnobs[pulseKnob].mainKnob.textFromValueFunction = SeqCtrlValueText::stepCount;
    trackKnobs[rotateKnob].mainKnob.textFromValueFunction = SeqCtrlValueText::integer;
    // The Pitch text goes through the main panel's scale, so it names the note that sounds.
    trackKnobs[pitchKnob].mainKnob.textFromValueFunction = [this] (double v) { return scaledPitchNameText (v); };
    trackKnobs[veloKnob].mainKnob.textFromValueFunction = SeqCtrlValueText::trackVelocity;
    trackKnobs[gateKnob].mainKnob.textFromValueFunction = SeqCtrlValueText::percent;

    auto showPower = [this]
    {
        if (auto* page = findParentComponentOfClass<KwVarn2_EuclidPanel>())
            page->rhythmDisplay.setTrackOn (trackIndex, trackPowerButton.getToggleState());
    };

    trackPowerButton.onClick = showPower;
    // Run once now so the display takes the attached power state without a click.
    showPower();

    // Only these three shape the rhythm; Pitch, Velo and Gate leave the preview alone.
    for (int k : { stepsKnob, pulseKnob, rotateKnob })
        trackKnobs[k].mainKnob.onValueChange = [this] { updateRhythmPreview(); };

    // The first preview, sent once the knobs hold their attached values.
    updateRhythmPreview();
}

void EuclidSeq_TrkCtrlPanel::showPitchOrShift()
{
    const bool relative = relativeModeButton.getToggleState();
    trackKnobs[pitchKnob].setVisible (! relative);
    pitchShiftKnob.setVisible (relative);
}

std::vector<int> EuclidSeq_TrkCtrlPanel::previewPattern (double stepsValue, double pulseValue, double rotateValue)
{
    // The EuclidRhythm conversions turn raw knob values into counts the way the engine does, so
    // the preview matches what plays.
    const int steps = EuclidRhythm::stepsForValue (stepsValue);
    const auto rhythm = EuclidRhythm::make (steps, EuclidRhythm::pulsesForValue (pulseValue, steps));
    const int rotation = EuclidRhythm::rotationForValue (rotateValue);

    std::vector<int> pattern;

    for (int i = 0; i < rhythm.length; ++i)
        pattern.push_back (rhythm.isPulse (i, rotation) ? 1 : 0);

    return pattern;
}

void EuclidSeq_TrkCtrlPanel::updateRhythmPreview()
{
    const juce::ScopedLock sl (stripLock);
    const auto pattern = previewPattern (trackKnobs[stepsKnob].mainKnob.getValue(), trackKnobs[pulseKnob].mainKnob.getValue(),
                                         trackKnobs[rotateKnob].mainKnob.getValue());

    // With no Euclid page among the parents the pattern is dropped.
    if (auto* page = findParentComponentOfClass<KwVarn2_EuclidPanel>())
        page->rhythmDisplay.setTrackPattern (trackIndex, pattern);
}

void EuclidSeq_TrkCtrlPanel::randomiseRhythm (bool initialise, juce::Random& random)
{
    // Nothing happens before attachParameters, or when any of the three parameters is missing.
    if (parameterState == nullptr)
        return;

    auto* steps = parameterState->getParameter (parameterId ("_steps"));
    auto* pulses = parameterState->getParameter (parameterId ("_pulse"));
    auto* rotation = parameterState->getParameter (parameterId ("_rot"));

    if (steps == nullptr || pulses == nullptr || rotation == nullptr)
        return;

    if (initialise)
    {
        // Each default is stored normalised, so it is converted to a plain value before writing.
        for (auto* parameter : { steps, pulses, rotation })
            StepRowRandomiser::writePlainValue (*parameter, parameter->convertFrom0to1 (parameter->getDefaultValue()));

        return;
    }

    // Pulses and rotation are drawn within the drawn step count: more pulses than steps
    // would only ever give a row of pulses.
    const auto& stepRange = steps->getNormalisableRange();
    // Drawn evenly over the whole range, both ends included: a range of 1 to 32 gives nextInt
    // (32), 0 to 31, plus 1.
    const int stepValue = juce::roundToInt (stepRange.start) + random.nextInt (juce::roundToInt (stepRange.end - stepRange.start) + 1);
    // count is the step count that value plays as; pulses and rotation are drawn from 0 to count -
    // 1, then snapped to their own ranges.
    const int count = EuclidRhythm::stepsForValue (stepValue);

    StepRowRandomiser::writePlainValue (*steps, (float) stepValue);
    StepRowRandomiser::writePlainValue (*pulses, pulses->getNormalisableRange().snapToLegalValue ((float) random.nextInt (count)));
    StepRowRandomiser::writePlainValue (*rotation, rotation->getNormalisableRange().snapToLegalValue ((float) random.nextInt (count)));
}

int EuclidSeq_TrkCtrlPanel::scaledNote (int pitch, const ScaleDisplayMap* scale)
{
    if (scale == nullptr)
        return pitch;

    const int root = scale->root;

    if (scale->rootShift)
    {
        // The pitch is a degree above the root; the octave stays the pitch's own.
        const int entry = scale->map[(size_t) (((pitch % 12) + 12) % 12)];
        // Root 2, pitch 62: map[2] is looked up, and if it holds 3 the note is 60 + 3 + 2 = 65.
        // The double modulo keeps a negative pitch's index in 0 to 11.
        return entry < 0 ? -1 : (pitch / 12) * 12 + entry + root;
    }

    // Here the pitch counts up from the root, and one below it is held at the root: root 2 and
    // pitch 15 give d 13, map[1] and an octave of 12.
    const int d = juce::jmax (pitch - root, 0);
    const int entry = scale->map[(size_t) (d % 12)];
    // A dropped note stays dropped, whatever the root.
    return entry < 0 ? -1 : (d / 12) * 12 + entry + root;
}

juce::String EuclidSeq_TrkCtrlPanel::scaledPitchNameText (double value) const
{
    const auto* mainPanel = findParentComponentOfClass<KwVarnolt2_MainPanel>();
    const int note = scaledNote ((int) value, mainPanel != nullptr ? &mainPanel->getScaleDisplayMap() : nullptr);
    // A note the scale pushes past 127 is named as 127.
    return pitchNoteNames[juce::jlimit (0, 127, note)];
}

void EuclidSeq_TrkCtrlPanel::resized()
{
    layoutStrip();
    renderStripImage();
}

void EuclidSeq_TrkCtrlPanel::layoutStrip()
{
    const int W = getWidth(), H = getHeight();
    // Truncates toward zero, so a negative factor gives a small negative number.
    auto trunc = [] (int n, float f) { return (int) ((float) n * f); };

    // Sizes are fractions of the height: H 100 gives margin 11 and a 27 px power button at (11,
    // 11).
    const int s = trunc (H, 0.115f), d = trunc (H, 0.27f);
    trackPowerButton.setBounds (s, s, d, d);
    // With d 27 the R button stands at x 11, in line with the power button, and at y 100 - 10 - 27
    // = 63.
    randomiseButton.setBounds (d / 2 + s - trunc (d, 0.5f), H - trunc (d, 0.4f) - d, d, d);

    // Knob row for H 100: bottom 98, gap 5, height 93, lip 4, so knobs are 85 high from y 9.
    const int b = H - juce::jmax (trunc (H, 0.025f), 1);
    const int g = trunc (H, 0.05f);
    const int h = juce::jmax (b - g, 0);
    const int l = juce::jmax (trunc (h, 0.05f), 1);
    const int kh = juce::jmax (h - 2 * l, 0);
    const int y = l + juce::jmin (b, g);

    // The row is budgeted as seven knob widths and six gaps, centred: W 600 gives left 40, area
    // 560, kw 69, r 7 and x0 = 40 + (560 - 42 - 483) / 2 = 57.
    const int left = d + s + trunc (d, 0.1f);
    const int area = juce::jmax (W - left, 0);
    const int kw = juce::jmax (trunc (area, 0.124f), 0);
    const int r = trunc (area, 0.013f);
    const int x0 = juce::jmin (W, left) + (area - 6 * r - 7 * trunc (area, 0.124f)) / 2;

    // Steps, Pulse, Rotate and Pitch take the first four slots.
    for (int i = 0; i <= pitchKnob; ++i)
        trackKnobs[i].setBounds (x0 + i * (r + kw), y, kw, kh);

    // Track 1 has neither a relative mode nor a pitch shift.
    if (isRelativeTrack())
        pitchShiftKnob.setBounds (trackKnobs[pitchKnob].getBounds());

    // Velo and Gate follow a middle column u wide with r on each side: kw 69 and r 7 give u 62 and
    // Velo at x 57 + 228 + 69 + 62 + 14 = 430.
    const int u = juce::jmax (trunc (kw, 0.9f), 0);
    const int x1 = x0 + 3 * (r + kw) + kw + u + 2 * r;
    trackKnobs[veloKnob].setBounds (x1, y, kw, kh);
    trackKnobs[gateKnob].setBounds (x1 + r + kw, y, kw, kh);

    // The middle column between Pitch and Velo: relative mode, then the modulation range.
    const int B = trunc (u, -0.03f);
    const int columnX = x0 + 3 * (r + kw) + r + kw - B;
    int hh = juce::jmax (kh - 2, 0);
    // Column height kh - 2 is split: 38% for the relative button, then 35% of the rest for the
    // label, and the remainder for the box. kh 85 gives A 31, a label 18 high at y 41 and a box 24
    // high at y 64.
    const int A = trunc (hh, 0.38f);
    hh -= A;

    int uw = juce::jmax (u + 2 * B, 0);
    uw -= trunc (uw, 0.13f);

    // abs undoes the negative factor: A 31 gives e 4 and a relative button 23 high.
    const int e = std::abs (trunc (A, -0.135f));

    if (isRelativeTrack())
        relativeModeButton.setBounds (columnX, y + e + 1, uw, juce::jmax (A - 2 * e, 0));

    const int E = trunc (hh, 0.35f);
    modRangeLabel.setBounds (columnX, A + y + 1, uw, E);

    hh = juce::jmax (hh - E, 0);
    const int F = juce::jmax (trunc (hh, 0.15f), 1);
    modRangeBox.setBounds (columnX + 1, F + A + y + 1 + E, juce::jmax (uw - 2, 0), juce::jmax (hh - 2 * F, 0));
}

void EuclidSeq_TrkCtrlPanel::renderStripImage()
{
    const juce::ScopedLock sl (stripLock);
    const float W = (float) getWidth(), H = (float) getHeight();

    juce::Image image (juce::Image::RGB, juce::jmax (getWidth(), 1), juce::jmax (getHeight(), 1), true);
    juce::Graphics g (image);
    g.fillAll (backgroundColour);

    // The frame is inset by 2.5% of H but never by less than 2 px.
    const float i = juce::jmax (0.025f * H, 2.0f);
    const juce::Rectangle<float> frame (i, i, juce::jmax (W - 2.0f * i, 0.0f), juce::jmax (H - 2.0f * i, 0.0f));
    g.setColour (backgroundColour.darker (0.2f));
    g.fillRoundedRectangle (frame, 1.0f);
    g.setColour (backgroundColour.darker (1.5f));
    g.drawRoundedRectangle (frame, 1.0f, 0.7f);

    // The track's colour bar stands at 98% of the width over the middle 60% of the height.
    g.setColour (palette->laneColour (colourMode, trackIndex));
    g.drawLine (0.98f * W, 0.2f * H, 0.98f * W, 0.8f * H, juce::jmax (0.035f * H, 1.0f));

    stripImage = image;
}

void EuclidSeq_TrkCtrlPanel::paint (juce::Graphics& g)
{
    const juce::ScopedLock sl (stripLock);
    g.fillAll (backgroundColour);

    if (stripImage.isValid())
        g.drawImage (stripImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

void EuclidSeq_TrkCtrlPanel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    const auto track = palette->laneColour (colourMode, trackIndex);
    const auto raised = backgroundColour.darker (0.2f);
    const auto outline = palette->forMode (25, colourMode);

    auto colourButton = [&] (juce::TextButton& button, juce::Colour textOff, juce::Colour textOn)
    {
        button.setColour (juce::TextButton::buttonOnColourId, track);
        button.setColour (juce::TextButton::buttonColourId, raised);
        button.setColour (juce::TextButton::textColourOffId, textOff);
        button.setColour (juce::TextButton::textColourOnId, textOn);
    };

    colourButton (trackPowerButton, backgroundColour.darker (0.9f), track);
    colourButton (randomiseButton, palette->forMode (57, colourMode), track);
    colourButton (relativeModeButton, backgroundColour.darker (0.3f).withAlpha ((juce::uint8) 230), backgroundColour.darker (0.1f));

    modRangeLabel.setColour (juce::Label::backgroundColourId, raised);
    modRangeLabel.setColour (juce::Label::textColourId, outline);

    modRangeBox.setColour (juce::ComboBox::backgroundColourId, raised);
    modRangeBox.setColour (juce::ComboBox::textColourId, (*palette)[111].brighter (1.3f));
    modRangeBox.setColour (juce::ComboBox::outlineColourId, outline);

    // pitchShiftKnob is coloured on every track, including track index 0, where it is never added.
    for (auto* knob : { &trackKnobs[0], &trackKnobs[1], &trackKnobs[2], &trackKnobs[3], &trackKnobs[4], &trackKnobs[5],
                        &pitchShiftKnob })
    {
        knob->setKnobColour (raised);
        knob->mainKnob.setColour (juce::Slider::thumbColourId, palette->forMode (KwColourPalette::panelFill, colourMode).brighter (0.3f));
        knob->mainKnob.setColour (juce::Slider::rotarySliderOutlineColourId,
                                  palette->forMode (KwColourPalette::seqModePanelFill, colourMode).darker (0.1f));
        knob->setSlotOutlineColour (outline);
    }

    repaint();
}

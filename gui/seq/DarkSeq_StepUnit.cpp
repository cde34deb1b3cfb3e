/*
 * Builds one Dark step: lamp, number label, pitch knob, note label, Lock toggle and the step's
 * choice buttons. attachParameters binds the knob and choices to the step's parameters and hooks
 * the knob so each value change renames the note through pitchForKnob and the knob range of the
 * Dark panel. layoutUnit derives every area from the unit's size, resized applies them, and
 * updateColourMode passes the colour mode on to the choice buttons and recolours the rest.
 */
#include "gui/seq/DarkSeq_StepUnit.h"
#include "gui/seq/KwVarn2_DarkPanel.h"
#include "gui/seq/PitchNoteName.h"
#include "gui/seq/StepColumnLayout.h"

DarkSeq_StepUnit::DarkSeq_StepUnit()
{
    pitchKnob.setKnobName ("Pitch");
    pitchKnob.setKnobTooltip ("Sets the step pitch value");
    pitchKnob.setKnobLookAndFeel (&knobFace.get());
    pitchKnob.setCompactLayout();

    for (auto* label : { &noteLabel, &numberLabel })
    {
        label->setJustificationType (juce::Justification::centred);
        label->setLookAndFeel (&labelFace.get());
        label->setOpaque (true);
    }

    // The note and number are placeholders until attachParameters and the row's numbering replace
    // them.
    noteLabel.setText ("C", juce::dontSendNotification);
    numberLabel.setText ("1", juce::dontSendNotification);

    lockButton.setButtonText ("Lock");
    lockButton.setTooltip ("If lock, this step will ignore randomize action");
    lockButton.setLookAndFeel (&lockFace.get());
    lockButton.setClickingTogglesState (true);
    lockButton.setOpaque (true);

    for (auto* child : std::initializer_list<juce::Component*> { &led, &pitchKnob, &noteLabel, &numberLabel, &lockButton, &stepButtons })
        addAndMakeVisible (child);

    setOpaque (true);
    // Colouring here gives the children colours before any owner sets the colour mode.
    updateColourMode();
}

DarkSeq_StepUnit::~DarkSeq_StepUnit()
{
    // The knob's callback captures this unit, so it is cleared before the unit goes.
    pitchKnob.mainKnob.onValueChange = nullptr;
    pitchKnob.mainKnob.setLookAndFeel (nullptr);
    noteLabel.setLookAndFeel (nullptr);
    numberLabel.setLookAndFeel (nullptr);
    lockButton.setLookAndFeel (nullptr);
}

void DarkSeq_StepUnit::attachParameters (juce::AudioProcessorValueTreeState& state, int index)
{
    stepIndex = index;
    pitchKnob.attach (state, "darkseq_pitch" + juce::String (index + 1));
    stepButtons.attachParameters (state, index);
    // The callback is set after binding, and the label is updated once directly so it is right
    // without waiting for a change.
    pitchKnob.mainKnob.onValueChange = [this] { updateNoteLabel(); };
    updateNoteLabel();
}

int DarkSeq_StepUnit::pitchForKnob (double knobValue, int knobRange)
{
    // With knobRange 0, a value of 0.5 gives 6 + 0.9999, floored to 6, while 0.51 gives 7.1199,
    // floored to 7; anything above a whole semitone rounds up. With knobRange 4 a value of 1 gives
    // 60.9999, floored to 60.
    const int p = (int) std::floor ((float) (knobRange + 1) * (float) knobValue * 12.0f + 0.9999f);
    // Negative results become 0 and results above 60 become 60, so a larger range cannot name a
    // pitch above 60.
    return p < 0 ? 0 : juce::jmin (p, 60);
}

void DarkSeq_StepUnit::updateNoteLabel()
{
    const auto* darkPanel = findParentComponentOfClass<KwVarn2_DarkPanel>();
    // Without a Dark panel above the unit the range is 0, one octave.
    const int range = darkPanel != nullptr ? darkPanel->knobRange() : 0;
    const int pitch = pitchForKnob (pitchKnob.mainKnob.getValue(), range);
    // pitch % 12 keeps only the note within its octave, so 0, 12 and 24 all give the same name.
    noteLabel.setText (noteNameForPitch (pitch % 12, *this), juce::dontSendNotification);
}

void DarkSeq_StepUnit::layoutUnit()
{
    using StepColumnLayout::share;
    auto inner = juce::Rectangle<int> (1, 1, juce::jmax (getWidth() - 2, 0), juce::jmax (getHeight() - 2, 0));
    const int w1 = inner.getWidth();

    // The top 57.3% holds the knob and the left column; below it comes a gap of at least one
    // pixel, and the rest, inset by 1, is for the choice buttons.
    const int t = juce::jmin (inner.getHeight(), share (inner.getHeight(), 0.573f));
    auto top = inner.removeFromTop (t);
    inner.removeFromTop (juce::jmin (inner.getHeight(), juce::jmax (1, share (inner.getHeight(), 0.02f))));
    buttonArea = inner.reduced (1);

    // The left column is 41% of the width; the knob takes the rest of the top, trimmed by the same
    // inset above and below.
    const int k = juce::jmin (w1, share (w1, 0.41f));
    auto column = top.removeFromLeft (k);
    const int knobInset = share (t, 0.045f);
    knobArea = top.withTrimmedTop (knobInset).withTrimmedBottom (knobInset);

    auto upper = column.removeFromTop (juce::jmin (t, share (t, 0.6f)));
    const int a = upper.getHeight();
    const int d = juce::jmin (a, share (a, 0.5f));
    // The column's upper 60% is split in two: the number on top, the lamp below.
    const auto numberHalf = upper.removeFromTop (d);
    const auto ledHalf = upper;
    column.removeFromTop (juce::jmin (column.getHeight(), share (column.getHeight(), 0.2f)));
    const int kk = k - juce::jmin (k, 1);

    // The number takes about the column's other half in width and loses 20% of its height.
    numberArea = { numberHalf.getX(), numberHalf.getY(), k - juce::jmin (k, share (k, 0.5f)), d - juce::jmin (d, share (d, 0.2f)) };

    const int e = ledHalf.getHeight();
    const auto reduced = ledHalf.reduced (share (e, 0.2f), share (e, 0.1f));
    const int w2 = reduced.getWidth(), h2 = reduced.getHeight();
    // The lamp is the lower half inset, then shortened to a quarter-trimmed width and a thin strip
    // of its height.
    ledArea = { reduced.getX(), reduced.getY(), w2 - juce::jmin (w2, share (w2, 0.25f)), h2 - juce::jmin (h2, share (h2, 0.81f)) };

    const auto noteColumn = column.withWidth (kk);
    noteArea = noteColumn.reduced (share (kk, 0.1f), 1);

    // The Lock toggle fills the space between the lamp's bottom and the note's top, never with
    // negative height, then is inset on all sides.
    lockArea = juce::Rectangle<int> (column.getX(), ledArea.getBottom(), kk, juce::jmax (noteArea.getY() - ledArea.getBottom(), 0))
                   .reduced (share (kk, 0.2f), share (kk, 0.175f));
}

void DarkSeq_StepUnit::resized()
{
    layoutUnit();
    led.setBounds (ledArea);
    pitchKnob.setBounds (knobArea);
    noteLabel.setBounds (noteArea);
    numberLabel.setBounds (numberArea);
    lockButton.setBounds (lockArea);
    stepButtons.setBounds (buttonArea);
}

void DarkSeq_StepUnit::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::seqPanelBackground, colourMode));
}

void DarkSeq_StepUnit::updateColourMode()
{
    const auto background = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    stepButtons.colourMode = colourMode;
    stepButtons.updateColourMode();

    pitchKnob.setKnobColour (background);
    pitchKnob.mainKnob.setColour (juce::Slider::thumbColourId, palette->forMode (13, colourMode));
    pitchKnob.mainKnob.setColour (juce::Slider::rotarySliderOutlineColourId, palette->forMode (17, colourMode));
    pitchKnob.setSlotOutlineColour (palette->forMode (25, colourMode));

    noteLabel.setColour (juce::Label::backgroundColourId, palette->forMode (45, colourMode));
    noteLabel.setColour (juce::Label::textColourId, palette->forMode (49, colourMode));
    numberLabel.setColour (juce::Label::backgroundColourId, background);
    numberLabel.setColour (juce::Label::textColourId, palette->forMode (49, colourMode));

    lockButton.setColour (juce::TextButton::buttonOnColourId, secondColour);
    lockButton.setColour (juce::TextButton::buttonColourId, palette->forMode (33, colourMode));
    lockButton.setColour (juce::TextButton::textColourOffId, palette->forMode (41, colourMode).withAlpha ((juce::uint8) 0xcc));
    lockButton.setColour (juce::TextButton::textColourOnId, secondColour.brighter (0.1f));
    repaint();
}

/*
 * Builds and drives the pitch knobs and note-name labels that both pitch rows share. A derived row
 * calls setupStep for each step. attachPitchKnobs then binds every knob and hooks its value
 * changes to showPitchName, so each label follows its knob. shiftPitchKnobs rotates values and
 * slot assignments through StepShift.
 */
#include "gui/seq/StepPitchRowBase.h"
#include "gui/seq/StepShift.h"
#include "gui/seq/PitchNoteName.h"

StepPitchRowBase::StepPitchRowBase() = default;

StepPitchRowBase::~StepPitchRowBase()
{
    // The callbacks capture this. Clearing them keeps a value change during destruction from
    // reaching showPitchName.
    for (auto& knob : pitchKnobs)
        knob.mainKnob.onValueChange = nullptr;

    // The labels point at the shared labelFace. Resetting them first leaves no label drawing
    // through it while the row is torn down.
    for (auto& label : pitchLabels)
        label.setLookAndFeel (nullptr);
}

void StepPitchRowBase::setupStep (int i, juce::LookAndFeel& knobFace)
{
    auto& knob = pitchKnobs[i];
    addAndMakeVisible (knob);
    knob.setKnobName ("Pitch");
    knob.setCompactLayout();
    knob.setKnobLookAndFeel (&knobFace);
    knob.setKnobTooltip ("Set the step pitch value");

    auto& label = pitchLabels[i];
    addAndMakeVisible (label);
    // A placeholder until attachPitchKnobs calls showPitchName with the knob's real value.
    label.setText ("C", juce::dontSendNotification);
    label.setLookAndFeel (&labelFace.get());
    label.setJustificationType (juce::Justification::centred);
    label.setOpaque (true);
}

void StepPitchRowBase::attachPitchKnobs (juce::AudioProcessorValueTreeState& state, const juce::String& stem)
{
    for (int i = 0; i < numSteps; ++i)
    {
        // Step i binds to stem + (i + 1). With stem "pitch", step 0 binds to "pitch1".
        pitchKnobs[i].attach (state, stem + juce::String (i + 1));
        pitchKnobs[i].mainKnob.onValueChange = [this, i] { showPitchName (i); };
        // Called once at attach time, so the label shows the current value without waiting for a
        // change.
        showPitchName (i);
    }
}

void StepPitchRowBase::showPitchName (int i)
{
    // The name of the note after the scale of the main panel around this row.
    pitchLabels[i].setText (noteNameForPitch ((float) pitchKnobs[i].mainKnob.getValue(), *this), juce::dontSendNotification);
}

void StepPitchRowBase::shiftPitchKnobs (bool towardsHigher)
{
    // Each record holds a knob's value and its slot settings, so the modulation assignments move
    // together with the step.
    StepShift::shift<ModKnobValues> (towardsHigher,
                                     [this] (int i) { ModKnobValues v; pitchKnobs[i].getPartValues (v); return v; },
                                     [this] (int i, const ModKnobValues& v) { pitchKnobs[i].setPartValues (v); });
}

void StepPitchRowBase::placeLabel (int i, juce::Rectangle<int> cell)
{
    // A cell at x 44 and 58 wide gives a label at x 45 and 56 wide.
    pitchLabels[i].setBounds (cell.getX() + 1, cell.getY(), juce::jmax (0, cell.getWidth() - 2), juce::jmax (0, cell.getHeight()));
}

void StepPitchRowBase::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void StepPitchRowBase::colourKnobsAndLabels (juce::Colour thumbColour)
{
    for (int i = 0; i < numSteps; ++i)
    {
        auto& knob = pitchKnobs[i];
        knob.setKnobColour (backgroundColour);
        knob.mainKnob.setColour (juce::Slider::thumbColourId, thumbColour);
        knob.mainKnob.setColour (juce::Slider::rotarySliderOutlineColourId, palette->forMode (17, colourMode));
        knob.setSlotOutlineColour (palette->forMode (25, colourMode));

        auto& label = pitchLabels[i];
        label.setColour (juce::Label::backgroundColourId, palette->forMode (45, colourMode));
        label.setColour (juce::Label::textColourId, palette->forMode (49, colourMode));
    }
}

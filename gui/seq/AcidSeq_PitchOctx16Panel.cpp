/*
 * Adds an octave selector per step to the base's pitch knobs and note labels, and attaches knobs
 * and selectors to per-step parameters. A shift moves pitches and octaves across the steps
 * together. layoutSteps stacks knob, note label and octave selector within each step column by
 * computing the three cell arrays from columnRects, and resized applies them.
 */
#include "gui/seq/AcidSeq_PitchOctx16Panel.h"
#include "gui/seq/StepColumnLayout.h"
#include "gui/seq/StepShift.h"

AcidSeq_PitchOctx16Panel::AcidSeq_PitchOctx16Panel()
{
    for (int i = 0; i < numSteps; ++i)
        setupStep (i, knobFace.get());

    for (auto& octave : octaveSliders)
    {
        octave.setTooltip ("Sets the step octave +/- 2octaves");
        octave.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
        addAndMakeVisible (octave);
        octave.setLookAndFeel (&octaveFace.get());
        octave.setOpaque (true);
    }

    setOpaque (true);
}

AcidSeq_PitchOctx16Panel::~AcidSeq_PitchOctx16Panel()
{
    octaveAttachments.clear();

    for (auto& knob : pitchKnobs)
        knob.mainKnob.setLookAndFeel (nullptr);

    for (auto& octave : octaveSliders)
        octave.setLookAndFeel (nullptr);
}

void AcidSeq_PitchOctx16Panel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPitchKnobs (state, "seq_pitch");
    // Clearing first means a repeated call never leaves two attachments on one slider.
    octaveAttachments.clear();

    for (int n = 1; n <= numSteps; ++n)
    {
        const auto id = "seq_oct" + juce::String (n);

        // A step with no octave parameter keeps an unattached selector, so the array can hold
        // fewer than sixteen attachments and its indices need not match steps.
        if (state.getParameter (id) != nullptr)
            octaveAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, id, octaveSliders[n - 1]));
    }
}

void AcidSeq_PitchOctx16Panel::shiftSteps (bool towardsHigher)
{
    shiftPitchKnobs (towardsHigher);
    // The shifted octaves are set with synchronous notification, so their attachments pass the new
    // values to the parameters at once.
    StepShift::shift<double> (towardsHigher,
                              [this] (int i) { return octaveSliders[i].getValue(); },
                              [this] (int i, double v) { octaveSliders[i].setValue (v, juce::sendNotificationSync); });
}

void AcidSeq_PitchOctx16Panel::layoutSteps()
{
    using StepColumnLayout::share;
    const int H = juce::jmax (0, getHeight());
    // An empty columnRects yields a width and height of zero instead of reading a missing column.
    const int w1 = columnRects.isEmpty() ? 0 : columnRects.getReference (0).getWidth();
    const int c1 = columnRects.isEmpty() ? 0 : columnRects.getReference (0).getHeight();

    const int g = juce::jmax (2, share (c1, 0.019f));
    // kh is the knob band, about 1.43 times the column width but never taller than the panel; t
    // insets its top by the gap.
    const int kh = juce::jmin (H, share (w1, 1.43f));
    const int t = juce::jmin (kh, g);
    // The label takes 28% of the knob's own height, capped by what remains below the knob band.
    const int lh = juce::jmin (H - kh, share (kh - t, 0.28f));
    const int u = juce::jmin (1, lh);
    const int b = H - kh - lh;
    const int e = juce::jmin (b, g);
    const int rest = b - e;
    // With H 200, kh 100, t 2 and lh 27, the knobs span 2..100 and the labels 101..127; b is 73, e
    // 2 and rest 71, so the octave cell starts at 130 with height 69.
    const int v = juce::jmin (1, rest);

    knobCells = StepColumnLayout::cells (columnRects, t, kh - t);
    labelCells = StepColumnLayout::cells (columnRects, kh + u, lh - u);
    octaveCells = StepColumnLayout::cells (columnRects, kh + lh + e + v, rest - v - juce::jmin (rest - v, 1));
}

void AcidSeq_PitchOctx16Panel::resized()
{
    layoutSteps();

    for (int i = 0; i < numSteps; ++i)
    {
        pitchKnobs[i].setBounds (knobCells.getReference (i));
        placeLabel (i, labelCells.getReference (i));
        octaveSliders[i].setBounds (octaveCells.getReference (i));
    }
}

void AcidSeq_PitchOctx16Panel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    colourKnobsAndLabels (palette->forMode (13, colourMode));

    for (auto& octave : octaveSliders)
    {
        octave.setColour (juce::Slider::backgroundColourId, backgroundColour);
        octave.setColour (juce::Slider::thumbColourId, secondColour);
        octave.setColour (juce::Slider::rotarySliderOutlineColourId, palette->forMode (29, colourMode));
        octave.setColour (juce::Slider::rotarySliderFillColourId, backgroundColour);
    }

    repaint();
}

/*
 * Builds the Dark sequencer page from two rows of step units and keeps it in step with outside
 * state. It follows the shared step value to light one lamp at a time, and remembers the lit step
 * in lastStep between calls. It follows the "darkseq_knobrng" parameter to rename every pitch
 * knob. It randomises steps through the parameter state, so attachParameters must run first, since
 * randomiseGroup does nothing until parameterState is set. It shifts step values by reading and
 * writing each unit's controls.
 */
#include "gui/seq/KwVarn2_DarkPanel.h"
#include "gui/seq/StepRowRandomiser.h"
#include "gui/seq/StepShift.h"

#include <cmath>

namespace
{
    // What moves with a step when the pattern shifts.
    struct DarkStep
    {
        // Holds the pitch knob's parts as a whole, so the knob's modulation values travel with the
        // pitch.
        ModKnobValues pitch;
        double trigger = 0, flow = 0;
        bool locked = false;
    };

    // The index into this table is the group number: 0 is pitch, 1 is "darkseq_buttona" and 2 is
    // "darkseq_buttonb". randomiseGroup relies on that order.
    const StepRowRandomiser::Row groupRows[] = { { "darkseq_pitch", 0.0f }, { "darkseq_buttona", 0.0f }, { "darkseq_buttonb", 0.0f } };

    int roundHalfEven (double v)
    {
        // Under the default rounding mode, nearbyint sends halves to the even neighbour: 4.5 gives
        // 4 and 5.5 gives 6.
        return (int) std::nearbyint (v);
    }
}

KwVarn2_DarkPanel::KwVarn2_DarkPanel (const juce::Value& stepDisplayValue)
{
    stepPosition.referTo (stepDisplayValue);
    stepPosition.addListener (this);

    addAndMakeVisible (upperRow);
    addAndMakeVisible (lowerRow);
    upperRow.numberSteps (true);
    lowerRow.numberSteps (false);

    // This slider is never added as a child. It only mirrors the knob range parameter, limited to
    // the five whole values 0 to 4.
    knobRangeSlider.setRange (0.0, 4.0, 1.0);
    // With no attached parameter, the range stays 0, so knobRange reports 0.
    knobRangeSlider.setValue (0.0, juce::dontSendNotification);
    setOpaque (true);

    // The step played before the panel was made is lit from the start, not from the next step.
    if (! stepPosition.getValue().isVoid())
        showStep (stepPosition.toString().getIntValue());
}

KwVarn2_DarkPanel::~KwVarn2_DarkPanel()
{
    // The value listener is removed first, so a step change during teardown cannot reach showStep.
    stepPosition.removeListener (this);
    // The callback captures this, so it is cleared before the attachment and the slider go.
    knobRangeSlider.onValueChange = nullptr;
    knobRangeAttachment.reset();
}

void KwVarn2_DarkPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    parameterState = &state;
    upperRow.attachParameters (state, true);
    lowerRow.attachParameters (state, false);

    // Any previous attachment is dropped, so calling this again leaves one link to the slider.
    knobRangeAttachment.reset();

    // When the parameter is absent, no attachment is made and the slider keeps its last value.
    if (state.getParameter ("darkseq_knobrng") != nullptr)
        knobRangeAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, "darkseq_knobrng", knobRangeSlider);

    // A new range renames every pitch at once, not only at the next turn of a knob.
    knobRangeSlider.onValueChange = [this] { refreshNoteLabels(); };
    // Brings the labels into line with the value the attachment has just loaded.
    refreshNoteLabels();
}

int KwVarn2_DarkPanel::knobRange() const
{
    // Clamps again, so a value beyond 0..4 in the slider never reaches the note labels.
    return juce::jlimit (0, 4, (int) knobRangeSlider.getValue());
}

void KwVarn2_DarkPanel::refreshNoteLabels()
{
    for (int s = 0; s < numSteps; ++s)
        unitForStep (s).updateNoteLabel();
}

DarkSeq_StepUnit& KwVarn2_DarkPanel::unitForStep (int stepIndex)
{
    // Out-of-range indexes are clamped rather than rejected, so -1 maps to step 0 and 20 maps to
    // step 15.
    const int s = juce::jlimit (0, numSteps - 1, stepIndex);
    // The first numUnits steps belong to the upper row and the rest to the lower row. With
    // numUnits units per row, index numUnits + 3 gives unit 3 of the lower row.
    auto& row = s < DarkSeq_UpperBottomPanel::numUnits ? upperRow : lowerRow;
    return row.units[s % DarkSeq_UpperBottomPanel::numUnits];
}

void KwVarn2_DarkPanel::randomiseGroup (int group, bool upper, bool initialise, double spread)
{
    // Groups outside 0..numGroups-1 are ignored, so allGroups must lie inside that range to reach
    // the everyGroup case.
    if (parameterState == nullptr || ! juce::isPositiveAndBelow (group, (int) DarkSeq_RndPanel::numGroups))
        return;

    const bool everyGroup = group == DarkSeq_RndPanel::allGroups;
    StepRowRandomiser::LockFlags untouched {};

    for (int s = 0; s < numSteps; ++s)
    {
        const bool inRow = (s < DarkSeq_UpperBottomPanel::numUnits) == upper;
        // A step is left alone when its Lock is on, or when it lies in the other row and only one
        // group is chosen. With every group, only Lock protects a step, in both rows.
        untouched[(size_t) s] = unitForStep (s).lockButton.getToggleState() || ! (everyGroup || inRow);
    }

    for (int g = 0; g < (int) std::size (groupRows); ++g)
        if (everyGroup || g == group)
            StepRowRandomiser::apply (*parameterState, groupRows[g], untouched, initialise, spread, stepRandom);
}

void KwVarn2_DarkPanel::shiftSteps (bool towardsHigher)
{
    StepShift::shift<DarkStep> (towardsHigher,
        [this] (int s)
        {
            auto& unit = unitForStep (s);
            DarkStep step;
            unit.pitchKnob.getPartValues (step.pitch);
            step.trigger = unit.stepButtons.triggerChoice.getValue();
            step.flow = unit.stepButtons.flowChoice.getValue();
            step.locked = unit.lockButton.getToggleState();
            return step;
        },
        [this] (int s, const DarkStep& step)
        {
            auto& unit = unitForStep (s);
            unit.pitchKnob.setPartValues (step.pitch);
            // The choices are set with synchronous notification, so their listeners have seen the
            // new value when the shift returns. Lock is set without any notification.
            unit.stepButtons.triggerChoice.setValue (step.trigger, juce::sendNotificationSync);
            unit.stepButtons.flowChoice.setValue (step.flow, juce::sendNotificationSync);
            unit.lockButton.setToggleState (step.locked, juce::dontSendNotification);
        });
}

void KwVarn2_DarkPanel::valueChanged (juce::Value&)
{
    // Followed while hidden too, so the panel shows the engine's step when it comes to front.
    showStep (stepPosition.toString().getIntValue());
}

void KwVarn2_DarkPanel::showStep (int stepValue)
{
    // Clamped to -1..15. Any negative value means no step is playing.
    const int s = juce::jlimit (-1, numSteps - 1, stepValue);
    const int half = DarkSeq_UpperBottomPanel::numUnits;
    auto rowOf = [&] (int step) -> DarkSeq_UpperBottomPanel& { return step < half ? upperRow : lowerRow; };

    if (s >= 0 && s != lastStep)
    {
        // The new lamp is lit before the old one is put out. For example, going from 7 to 8 lights
        // unit 0 of the lower row, then puts out unit 7 of the upper row. A repeat of the same
        // step changes nothing.
        rowOf (s).setStepLed (s % half, true);

        if (lastStep >= 0)
            rowOf (lastStep).setStepLed (lastStep % half, false);
    }
    else if (s < 0 && lastStep >= 0)
    {
        // Index -1 is passed with false to both rows, so both rows put out whatever lamp they
        // hold.
        upperRow.setStepLed (-1, false);
        lowerRow.setStepLed (-1, false);
    }

    // Updated on every call, including repeats and the stop case, so the next call compares
    // against what is lit now.
    lastStep = s;
}

void KwVarn2_DarkPanel::layoutRows()
{
    const double W = getWidth(), H = getHeight();
    // Margins are 0.5 % of the width and 2.5 % of half the height, each at least 1 pixel. With W
    // 800 and H 200, mx is 4, my is 2.5, and each frame is 792 × 95.
    const double mx = juce::jmax (W * 0.005, 1.0);
    const double half = H * 0.5;
    const double my = juce::jmax (half * 0.025, 1.0);
    const double w = juce::jmax (W - 2.0 * mx, 0.0), h = juce::jmax (half - 2.0 * my, 0.0);

    framePath.clear();
    juce::Rectangle<int>* areas[2] = { &upperArea, &lowerArea };

    for (int k = 0; k < 2; ++k)
    {
        const double y = my + k * half;
        framePath.addRoundedRectangle ((float) mx, (float) y, (float) w, (float) h, 2.0f, 2.0f, true, true, true, true);
        *areas[k] = { roundHalfEven (mx + 2.0), roundHalfEven (y + 2.0),
                      roundHalfEven (juce::jmax (w - 4.0, 0.0)), roundHalfEven (juce::jmax (h - 4.0, 0.0)) };
    }
}

void KwVarn2_DarkPanel::resized()
{
    // The areas must be computed before the rows are placed in them.
    layoutRows();
    upperRow.setBounds (upperArea);
    lowerRow.setBounds (lowerArea);
}

void KwVarn2_DarkPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (backgroundColour.brighter (0.35f));
    // The frames are drawn over the background fill, in a lighter shade of the same colour.
    g.strokePath (framePath, juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void KwVarn2_DarkPanel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (auto* row : { &upperRow, &lowerRow })
    {
        // Each row takes the panel's mode before being told to update, so it reads the new mode.
        row->colourMode = colourMode;
        row->updateColourMode();
    }

    repaint();
}

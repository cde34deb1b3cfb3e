/*
 * Builds the Step16 page on the step panel base. Pitch, octave, velocity, gate, step actions,
 * probability and lock rows line up on the columns from the frame helper. Unlike the M5816 panel,
 * layoutRows places the octave, velocity, gate and step-action rows itself. resized places the
 * rest. shiftSteps moves six rows under stepLock.
 */
#include "gui/seq/KwVarn2_Step16Panel.h"
#include "gui/seq/StepColumnLayout.h"

#include <cmath>

// Six strip rows, each with one parameter id and the value that goes with it.
const SeqStepPanelBase::RowTable KwVarn2_Step16Panel::randomiseRows
{
    { { "step16_pitch", 0.0f } },
    { { "step16_oct", 0.0f } },
    { { "step16_velo", 0.625f } },
    { { "step16_gate", 0.5f } },
    { { "step16_stepact", 0.0f } },
    { { "step16_prob", 1.0f } },
};

KwVarn2_Step16Panel::KwVarn2_Step16Panel (const juce::Value& stepDisplayValue)
    : SeqStepPanelBase (randomiseRows),
      ledRow (stepDisplayValue)
{
    for (auto* child : std::initializer_list<juce::Component*> { &pitchRow, &octaveRow, &velocityRow, &gateRow, &stepActionRow,
                                                                  &lockRow, &probabilityRow, &ledRow, &strip })
        addAndMakeVisible (child);

    setOpaque (true);
}

KwVarn2_Step16Panel::~KwVarn2_Step16Panel() = default;

void KwVarn2_Step16Panel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    parameterState = &state;
    pitchRow.attachParameters (state);
    lockRow.attachParameters (state, "step16_lock");
    octaveRow.attachParameters (state, "step16_oct", 0.0);
    velocityRow.attachParameters (state, "step16_velo", 0.625);
    gateRow.attachParameters (state, "step16_gate", 0.5);
    probabilityRow.attachParameters (state, "step16_prob", 1.0);
    stepActionRow.attachParameters (state);
}

void KwVarn2_Step16Panel::layoutRows()
{
    using namespace StepColumnLayout;
    const int H = getHeight();
    auto r = layoutFrame (0.053f);
    pitchRow.columnRects = columnRects;

    pitchArea = r.removeFromTop (share (r.getHeight(), 0.37f));
    const int rh = juce::jmax (0, share (r.getHeight(), 0.125f));
    const int g = juce::jmax (2, share (H, 0.014f));

    // These rows are placed here rather than in resized, so layoutRows must run before the
    // probability area is sized.
    for (auto* row : { &octaveRow, &velocityRow, &gateRow })
    {
        row->columnRects = columnRects;
        row->setBounds (trimTop (r.removeFromTop (rh), g));
    }

    stepActionRow.columnRects = columnRects;
    // The step actions take 79 % of the height left after the number rows, minus the gap.
    stepActionRow.setBounds (trimTop (r.removeFromTop (share (r.getHeight(), 0.79f)), g));

    probabilityRow.columnRects = columnRects;
    // Probability is 0.6 times the octave row's height after the gap, so it depends on the
    // setBounds call just above.
    probabilityArea = trimTop (r.removeFromTop ((int) std::nearbyint (octaveRow.getHeight() * 0.6)), g);

    lockRow.columnRects = columnRects;
    // Lock's bottom is moved to one pixel above the panel's bottom, but never above the top of
    // what remains.
    lockArea = trimTop (r.withBottom (juce::jmax (r.getY(), H - 1)), g);

    ledRow.columnRects = columnRects;
}

void KwVarn2_Step16Panel::resized()
{
    layoutRows();
    pitchRow.setBounds (pitchArea);
    lockRow.setBounds (lockArea);
    ledRow.setBounds (ledArea);
    strip.setBounds (stripArea);
    probabilityRow.setBounds (probabilityArea);
}

void KwVarn2_Step16Panel::updateColourMode()
{
    updateColourModeOf ({ &ledRow, &strip, &pitchRow, &lockRow, &octaveRow, &velocityRow,
                         &gateRow, &stepActionRow, &probabilityRow });
}

void KwVarn2_Step16Panel::visibilityChanged()
{
    probabilityRow.enablePopupDisplay();
}

void KwVarn2_Step16Panel::shiftSteps (bool towardsHigher)
{
    // These six rows move inside one hold of the lock, so code taking stepLock sees none or all of
    // them moved.
    const juce::ScopedLock sl (stepLock);
    pitchRow.shiftSteps (towardsHigher);
    octaveRow.shiftSteps (towardsHigher);
    velocityRow.shiftSteps (towardsHigher);
    gateRow.shiftSteps (towardsHigher);
    lockRow.shiftSteps (towardsHigher);
    probabilityRow.shiftSteps (towardsHigher);
}

/*
 * Assembles the Acid sequencer page from its step rows, an LED row and a strip, handing the
 * randomisation table to SeqStepPanelBase. layoutRows cuts the frame from layoutFrame into stacked
 * row areas and copies the shared columnRects into each row so step columns line up; resized then
 * applies those areas. Parameter attachment, colour updates and step shifting are passed on to the
 * rows.
 */
#include "gui/seq/KwVarn2_AcidPanel.h"
#include "gui/seq/StepColumnLayout.h"

const SeqStepPanelBase::RowTable KwVarn2_AcidPanel::randomiseRows
{
    { { "seq_pitch", 0.0f } },
    { { "seq_oct", 0.0f } },
    { { "seq_acc", 0.0f } },
    { { "seq_sld", 0.0f } },
    { { "seq_on", 1.0f } },
    { { "seq_prob", 1.0f } },
};

KwVarn2_AcidPanel::KwVarn2_AcidPanel (const juce::Value& stepDisplayValue)
    : SeqStepPanelBase (randomiseRows),
      ledRow (stepDisplayValue)
{
    for (auto* child : std::initializer_list<juce::Component*> { &pitchOctaveRow, &accentRow, &slideRow, &onOffRow, &lockRow,
                                                                  &probabilityRow, &modulationRow, &ledRow, &strip })
        addAndMakeVisible (child);

    // Puts the LED row at the back of the z-order, so every other row paints over it.
    ledRow.toBack();
    setOpaque (true);
}

KwVarn2_AcidPanel::~KwVarn2_AcidPanel() = default;

void KwVarn2_AcidPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    parameterState = &state;
    pitchOctaveRow.attachParameters (state);
    accentRow.attachParameters (state, "seq_acc");
    slideRow.attachParameters (state, "seq_sld");
    onOffRow.attachParameters (state, "seq_on");
    lockRow.attachParameters (state, "seq_lock");
    probabilityRow.attachParameters (state, "seq_prob", 1.0);
    modulationRow.attachParameters (state);
}

void KwVarn2_AcidPanel::layoutRows()
{
    using namespace StepColumnLayout;
    const int H = getHeight();
    auto r = layoutFrame (0.059f);
    pitchOctaveRow.columnRects = columnRects;

    // Each removeFromTop consumes r from the top, so the call order here is the rows' vertical
    // order. Pitch/octave takes 41% of the frame.
    pitchOctaveArea = r.removeFromTop (share (r.getHeight(), 0.41f));
    // Accent, slide and on/off each get the same band height, 13.3% of what remains after the
    // pitch/octave row.
    const int rh = share (r.getHeight(), 0.133f);
    const int g = juce::jmax (2, share (H, 0.016f));

    accentRow.columnRects = columnRects;
    accentArea = trimTop (r.removeFromTop (rh), g);
    slideRow.columnRects = columnRects;
    slideArea = trimTop (r.removeFromTop (rh), g);
    onOffRow.columnRects = columnRects;
    onOffArea = trimTop (r.removeFromTop (rh), g);

    probabilityRow.columnRects = columnRects;
    // Sized from onOffArea after trimming, so the on/off row must be laid out first.
    probabilityArea = trimTop (r.removeFromTop (share (onOffArea.getHeight(), 0.68f)), g);

    modulationRow.columnRects = columnRects;
    modulationArea = trimTop (r.removeFromTop (share (r.getHeight(), 0.835f)), 2);

    lockRow.columnRects = columnRects;
    // The lock row takes whatever height is left at the bottom.
    lockArea = trimTop (r, 1);

    ledRow.columnRects = columnRects;
}

void KwVarn2_AcidPanel::resized()
{
    layoutRows();
    pitchOctaveRow.setBounds (pitchOctaveArea);
    accentRow.setBounds (accentArea);
    slideRow.setBounds (slideArea);
    onOffRow.setBounds (onOffArea);
    probabilityRow.setBounds (probabilityArea);
    modulationRow.setBounds (modulationArea);
    lockRow.setBounds (lockArea);
    ledRow.setBounds (ledArea);
    strip.setBounds (stripArea);
}

void KwVarn2_AcidPanel::updateColourMode()
{
    updateColourModeOf ({ &ledRow, &strip, &pitchOctaveRow, &accentRow, &slideRow,
                         &onOffRow, &probabilityRow, &lockRow, &modulationRow });
}

void KwVarn2_AcidPanel::visibilityChanged()
{
    // Re-enables the probability row's popup display each time visibility changes.
    probabilityRow.enablePopupDisplay();
}

// Shifts the six step rows; the modulation and LED rows are not shifted.
void KwVarn2_AcidPanel::shiftSteps (bool towardsHigher)
{
    pitchOctaveRow.shiftSteps (towardsHigher);
    accentRow.shiftSteps (towardsHigher);
    slideRow.shiftSteps (towardsHigher);
    onOffRow.shiftSteps (towardsHigher);
    lockRow.shiftSteps (towardsHigher);
    probabilityRow.shiftSteps (towardsHigher);
}

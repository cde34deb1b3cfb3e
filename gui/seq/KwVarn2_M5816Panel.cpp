/*
 * Builds the M5816 page on the step panel base. The randomise table goes to the base at
 * construction. attachParameters binds each row to its parameter and records the state. layoutRows
 * splits the frame into row areas top to bottom, and resized places the children in those areas.
 * shiftSteps moves all ten rows under one hold of stepLock.
 */
#include "gui/seq/KwVarn2_M5816Panel.h"
#include "gui/seq/StepColumnLayout.h"

// Each entry pairs a parameter id with a value. Most rows name one parameter. The step-action row
// names several, which are handled together.
const SeqStepPanelBase::RowTable KwVarn2_M5816Panel::randomiseRows
{
    { { "m5816_pitch", 0.0f } },
    { { "m5816_oct", 0.0f } },
    { { "m5816_velo", 0.625f } },
    { { "m5816_gate", 0.5f } },
    {
        { "m5816_scount", 3.0f },   // "x1"
        { "m5816_step#_subonoff1", 1.0f }, { "m5816_step#_subonoff2", 1.0f },
        { "m5816_step#_subonoff3", 1.0f }, { "m5816_step#_subonoff4", 1.0f },
        { "m5816_step#_subconnect1", 0.0f }, { "m5816_step#_subconnect2", 0.0f }, { "m5816_step#_subconnect3", 0.0f },
    },
    { { "m5816_sld", 0.0f } },
    { { "m5816_skip", 0.0f } },
    { { "m5816_on", 1.0f } },
    { { "m5816_prob", 1.0f } },
};

// The table is given to the base before any row exists, and the LED row follows the shared step
// value.
KwVarn2_M5816Panel::KwVarn2_M5816Panel (const juce::Value& stepDisplayValue)
    : SeqStepPanelBase (randomiseRows),
      ledRow (stepDisplayValue)
{
    for (auto* child : std::initializer_list<juce::Component*> { &pitchRow, &octaveRow, &skipRow, &velocityRow, &gateRow,
                                                                  &stepActionRow, &slideRow, &onOffRow, &lockRow,
                                                                  &probabilityRow, &ledRow, &strip })
        addAndMakeVisible (child);

    setOpaque (true);
}

KwVarn2_M5816Panel::~KwVarn2_M5816Panel() = default;

void KwVarn2_M5816Panel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    parameterState = &state;
    pitchRow.attachParameters (state);
    slideRow.attachParameters (state, "m5816_sld");
    skipRow.attachParameters (state, "m5816_skip");
    onOffRow.attachParameters (state, "m5816_on");
    lockRow.attachParameters (state, "m5816_lock");
    octaveRow.attachParameters (state, "m5816_oct", 0.0);
    // These default values match the ones in randomiseRows for octave, velocity, gate and
    // probability.
    velocityRow.attachParameters (state, "m5816_velo", 0.625);
    gateRow.attachParameters (state, "m5816_gate", 0.5);
    probabilityRow.attachParameters (state, "m5816_prob", 1.0);
    stepActionRow.attachParameters (state);
}

void KwVarn2_M5816Panel::layoutRows()
{
    using namespace StepColumnLayout;
    const int H = getHeight();
    // The frame helper also fills columnRects, ledArea and stripArea. These are copied into every
    // row below, so all rows line up column by column.
    auto r = layoutFrame (0.053f);

    for (auto* row : std::initializer_list<juce::Array<juce::Rectangle<int>>*> {
             &pitchRow.columnRects, &octaveRow.columnRects, &velocityRow.columnRects, &gateRow.columnRects,
             &stepActionRow.columnRects, &slideRow.columnRects, &skipRow.columnRects, &onOffRow.columnRects,
             &probabilityRow.columnRects, &lockRow.columnRects, &ledRow.columnRects })
        *row = columnRects;

    // Pitch takes 32 % of the frame height. For a frame of about 500 pixels, that is about 160,
    // which leaves about 340.
    pitchArea = r.removeFromTop (share (r.getHeight(), 0.32f));

    // Each number row gets about 11 % of what remains: about 37 pixels in the example. The gap g
    // is 1.7 % of the panel height, and never less than 2.
    const int rh = juce::jmax (0, share (r.getHeight(), 0.11f));
    const int g = juce::jmax (2, share (H, 0.017f));

    // The number rows keep their gap above them even where they get no height.
    for (auto* area : { &octaveArea, &velocityArea, &gateArea })
    {
        const auto s = r.removeFromTop (juce::jmin (r.getHeight(), rh));
        *area = { s.getX(), s.getY() + g, r.getWidth(), juce::jmax (0, s.getHeight() - g) };
    }

    {
        // The step-action slice is 1.76 times a number row. It loses 9 % top and bottom, plus 1
        // more pixel where the height allows.
        const auto s = r.removeFromTop (juce::jmin (r.getHeight(), share (rh, 1.76f)));
        const int d = share (s.getHeight(), 0.09f);
        const int h1 = juce::jmax (0, s.getHeight() - 2 * d);
        const int t = juce::jmin (1, h1);
        stepActionArea = { s.getX(), s.getY() + d + t, juce::jmax (r.getWidth(), 0), h1 - t };
    }

    // Slide, skip and on/off each take 23 % of the height left after the step actions, minus the
    // gap.
    const int rh2 = share (r.getHeight(), 0.23f);

    for (auto* area : { &slideArea, &skipArea, &onOffArea })
        *area = trimTop (r.removeFromTop (juce::jmin (r.getHeight(), rh2)), g);

    // Probability is sized from the final on/off height, so this must run after that loop. Lock
    // takes whatever is left.
    probabilityArea = trimTop (r.removeFromTop (juce::jmin (r.getHeight(), share (onOffArea.getHeight(), 0.69f))), g);
    lockArea = trimTop (r, g);
}

void KwVarn2_M5816Panel::resized()
{
    layoutRows();
    pitchRow.setBounds (pitchArea);
    octaveRow.setBounds (octaveArea);
    velocityRow.setBounds (velocityArea);
    gateRow.setBounds (gateArea);
    stepActionRow.setBounds (stepActionArea);
    skipRow.setBounds (skipArea);
    slideRow.setBounds (slideArea);
    onOffRow.setBounds (onOffArea);
    lockRow.setBounds (lockArea);
    ledRow.setBounds (ledArea);
    strip.setBounds (stripArea);
    probabilityRow.setBounds (probabilityArea);
}

void KwVarn2_M5816Panel::updateColourMode()
{
    updateColourModeOf ({ &ledRow, &strip, &pitchRow, &skipRow, &slideRow, &onOffRow, &lockRow, &octaveRow,
                         &velocityRow, &gateRow, &stepActionRow, &probabilityRow });
}

void KwVarn2_M5816Panel::visibilityChanged()
{
    // This runs on every visibility change, both when the panel is shown and when it is hidden.
    probabilityRow.enablePopupDisplay();
}

void KwVarn2_M5816Panel::shiftSteps (bool towardsHigher)
{
    // All rows move inside one hold of the lock, so code taking stepLock never sees some rows
    // moved and others not.
    const juce::ScopedLock sl (stepLock);
    pitchRow.shiftSteps (towardsHigher);
    octaveRow.shiftSteps (towardsHigher);
    velocityRow.shiftSteps (towardsHigher);
    gateRow.shiftSteps (towardsHigher);
    stepActionRow.shiftSteps (towardsHigher);
    skipRow.shiftSteps (towardsHigher);
    slideRow.shiftSteps (towardsHigher);
    onOffRow.shiftSteps (towardsHigher);
    probabilityRow.shiftSteps (towardsHigher);
    lockRow.shiftSteps (towardsHigher);
}

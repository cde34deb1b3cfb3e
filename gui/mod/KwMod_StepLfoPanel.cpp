/*
 * Builds the step-LFO page from six sub-panels, gives them one accent colour and binds them to one
 * unit's parameters through a "mod" + N prefix. The control strip holds the active step range. Its
 * start and size knobs restart a short timer here, and the timer callback dims the rows outside
 * that range. Its arrows call shiftActiveSteps, which moves the same range in every row. Randomise
 * and clear requests reach the page through actionRequest and actionAmount, which share their
 * sources with the unit's record; each handled or refused request is set back to noRequest. Areas
 * are computed in updateLayout and applied to the sub-panels in resized.
 */
#include "gui/mod/KwMod_StepLfoPanel.h"
#include "gui/kit/DocumentNumber.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/mod/BoundedRandom.h"
#include "gui/seq/StepColumnLayout.h"
#include "gui/seq/StepShift.h"

namespace
{
using StepColumnLayout::share;

// Values of the unit's shared actionRequest, where -1 means nothing is pending. A juce::Value only
// notifies listeners on a change, so writing noRequest back after each request lets the same
// request, written again, count as a new one.
enum ActionRequest
{
    noRequest = -1,
    randomiseRequest = 0,
    clearRequest = 1
};
} // namespace

KwMod_StepLfoPanel::KwMod_StepLfoPanel (ModStepLfoData& data) : KwStepLfo_PresetMenuHandler (*this), unitData (data)
{
    // Two separate generators, both seeded randomly: stepRandom feeds the bounded draws for
    // amplitudes, waves and rates, and onOffRandom the on/off coin flips, so the coin flips do not
    // move the other sequence.
    onOffRandom.setSeedRandomly();
    stepRandom.setSeedRandomly();
    accentColour = (*palette)[KwColourPalette::modUnitColours];
    // Only now is the page a component the question box can belong to.
    presets.dialogOwner = this;

    // Because the source is shared, any writer of unitData.actionRequest reaches valueChanged;
    // JUCE delivers these notifications asynchronously on the message thread.
    actionRequest.referTo (unitData.actionRequest);
    actionRequest.addListener (this);
    // The amount has no listener of its own: it is read only when a request is handled, so
    // whatever it holds at that moment is the amount used.
    actionAmount.referTo (unitData.actionAmount);

    addAndMakeVisible (waveSelectPanel);
    waveSelectPanel.setAccentColour (accentColour);

    addAndMakeVisible (stepPanel);
    stepPanel.setAccentColour (accentColour);
    // The step row follows the record's current step through a shared source and its own listener.
    stepPanel.positionValue.referTo (unitData.currentStepValue);
    stepPanel.positionValue.addListener (&stepPanel);
    // The LED starts on the step published last, not only on the next one.
    stepPanel.triggerAsyncUpdate();

    addAndMakeVisible (lockPanel);
    lockPanel.setAccentColour (accentColour);

    // The three rows need only the base-class setup, so they are walked through base pointers.
    for (KwVarnolt2_GuiBase* row : { (KwVarnolt2_GuiBase*) &stepRatePanel, (KwVarnolt2_GuiBase*) &onOffPanel,
                                     (KwVarnolt2_GuiBase*) &controlPanel })
    {
        addAndMakeVisible (*row);
        row->setAccentColour (accentColour);
    }

    setOpaque (true);
    // Deferred, so handleAsyncUpdate recolours all six sub-panels once from the message loop after
    // construction has finished.
    triggerAsyncUpdate();
}

KwMod_StepLfoPanel::~KwMod_StepLfoPanel()
{
    // The pending async update and the range timer are stopped first, so neither callback can run
    // on a page being torn down. Then the listener is removed and both values drop their shared
    // sources; the record's own values are left as they are.
    cancelPendingUpdate();
    stopTimer (activeRangeTimer);
    actionRequest.removeListener (this);
    actionAmount.referTo (juce::Value());
    actionRequest.referTo (juce::Value());
}

void KwMod_StepLfoPanel::attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex)
{
    // For unitIndex 0 the prefix is "mod1", so the wave selector binds to "mod1_slfo_wave".
    const juce::String prefix = "mod" + juce::String (unitIndex + 1);

    waveSelectPanel.attachParameters (state, prefix + "_slfo_wave");
    stepPanel.attachSliders (state, prefix + "_slfo_w", prefix + "_slfo_vl");
    lockPanel.attachButtons (state, prefix + "_slfo_lk");
    stepRatePanel.attachControls (state, prefix + "_slfo_m1_r", prefix + "_slfo_m2_r");
    onOffPanel.attachButtons (state, prefix + "_slfo_on");
    controlPanel.attachControls (state, prefix + "_slfo_start", prefix + "_slfo_size", prefix + "_slfo_spd",
                                 prefix + "_slfo_stepratemode", prefix + "_slfo_swg");
}

//==============================================================================
void KwMod_StepLfoPanel::showActiveRange()
{
    // Read once, so all four rows dim against the same start and size; the control strip limits
    // both to valid step indexes.
    const auto range = controlPanel.getActiveRange();

    stepPanel.showActiveRange (range.first, range.further);
    lockPanel.showActiveRange (range.first, range.further);
    stepRatePanel.showActiveRange (range.first, range.further);
    onOffPanel.showActiveRange (range.first, range.further);
}

void KwMod_StepLfoPanel::timerCallback (int timerId)
{
    // Only the active-range timer is handled. It is stopped before use, so each restart by the
    // control strip gives a single refresh, activeRangeDelayMs after the last knob change.
    if (timerId != activeRangeTimer)
        return;

    stopTimer (activeRangeTimer);
    showActiveRange();
}

void KwMod_StepLfoPanel::shiftActiveSteps (int direction)
{
    const auto range = controlPanel.getActiveRange();
    // Only 1 shifts towards the end; 0 and every other value shift towards the start.
    const bool towardsEnd = direction == 1;

    // All four rows shift over the same range, so each step's wave, amplitude, on/off switch, rate
    // and lock stay together.
    stepPanel.shiftSteps (towardsEnd, range.first, range.further);
    onOffPanel.shiftSteps (towardsEnd, range.first, range.further);
    stepRatePanel.shiftSteps (towardsEnd, range.first, range.further);
    lockPanel.shiftSteps (towardsEnd, range.first, range.further);
}

void KwMod_StepLfoPanel::randomizeOrClear (int target, bool randomize, float spread)
{
    // The coin-flip generator is reseeded on every call, while stepRandom carries on from its last
    // draw.
    onOffRandom.setSeedRandomly();
    const auto range = controlPanel.getActiveRange();

    // Walks the step indexes that StepShift::wrappedRange gives for the active range's start and
    // size.
    for (int s : StepShift::wrappedRange (range.first, range.further))
    {
        const bool locked = lockPanel.getStep (s);
        // Every bounded draw is centred on the step's stored value from the record, whatever the
        // target.
        const float centre = unitData.stepValue[s].load();

        switch (target)
        {
            case KwMod_RndRstButton::amplitudes:
            {
                // Drawn for locked steps too, so a lock does not change what the others get.
                const float v = boundedRandom (stepRandom, centre, spread, 0.0f, 1.0f);
                if (! locked)
                    stepPanel.setStepAmplitude (randomize ? v : 0.0f, s);
                break;
            }
            case KwMod_RndRstButton::waves:
            {
                // A draw in 0..1 scaled by 12.99 floors to a wave index from 0 to 12. For example,
                // 0.5 gives 6.495, so wave 6. Clearing sets the last wave instead.
                const float x = boundedRandom (stepRandom, centre, spread, 0.0f, 1.0f) * 12.99f;
                if (! locked)
                    stepPanel.setStepWave (randomize ? (int) std::floor (x) : KwStepLfo_StepPanel::numWaves - 1, s);
                break;
            }
            // Clearing switches the step on. Randomising flips a coin from onOffRandom, which is
            // drawn only for unlocked steps.
            case KwMod_RndRstButton::onOffs:
                if (! locked)
                    onOffPanel.setStep (s, randomize ? onOffRandom.nextBool() : true);
                break;
            case KwMod_RndRstButton::rates:
            {
                const float v = boundedRandom (stepRandom, centre, spread, 0.0f, 1.0f);
                // The rate row gets both the draw and the flag, and decides itself what a clear
                // sets.
                if (! locked)
                    stepRatePanel.setStepRate (s, v, randomize);
                break;
            }
            // An unknown target ends the whole call at the first step, so nothing changes.
            default:
                return;
        }
    }
}

void KwMod_StepLfoPanel::valueChanged (juce::Value& changed)
{
    if (! changed.refersToSameSourceAs (actionRequest))
        return;

    // The request is read from the value's text, so the number 1 and the text "1" both mean clear.
    const int request = changed.toString().getIntValue();

    if (request != randomiseRequest && request != clearRequest)
        return;

    // The amount comes from outside the page: anything but a finite number is refused,
    // a number is limited to the spreads there are.
    double amount = 0.0;
    if (! DocumentNumber::parse (actionAmount.getValue(), amount))
    {
        juce::Logger::writeToLog ("Step LFO: a request with the amount \"" + actionAmount.toString() + "\" was refused.");
        // A refused request is also reset, so the same request sent again with a usable amount
        // still fires.
        actionRequest = noRequest;
        return;
    }

    // For example, an amount of 1.7 gives a spread of 1.0, and -0.2 gives 0.
    const float spread = (float) juce::jlimit (0.0, 1.0, amount);

    // Each target is processed in turn with the same spread; request 1 clears instead of
    // randomising.
    for (int target = 0; target < KwMod_RndRstButton::numTargets; ++target)
        randomizeOrClear (target, request == randomiseRequest, spread);

    // Resetting lets the same request be sent again. This write comes back through valueChanged
    // and stops at the request check.
    actionRequest = noRequest;
}

void KwMod_StepLfoPanel::setLockFlags (const std::array<bool, numSteps>& locks)
{
    // The page keeps its own copy; only the wave and amplitude row is told directly.
    lockFlags = locks;
    stepPanel.setLockFlags (locks);
}

//==============================================================================
void KwMod_StepLfoPanel::showPresetMenu()
{
    // The menu uses the enclosing editor as its parent, so outside an editor nothing opens.
    auto* editor = findParentComponentOfClass<KwEditorBase>();

    if (editor == nullptr)
        return;

    // Menu width and item height scale with the page, and up to 16 columns let a long preset list
    // spread sideways.
    const auto options = juce::PopupMenu::Options()
                             .withParentComponent (editor)
                             .withMousePosition()
                             .withMinimumWidth (share (getWidth(), 0.12f))
                             .withStandardItemHeight (share (getHeight(), 0.09f))
                             .withMaximumNumColumns (16);

    presets.showMenu (*this, options);
}

//==============================================================================
void KwMod_StepLfoPanel::handleAsyncUpdate()
{
    stepPanel.setAccentColour (accentColour);
    waveSelectPanel.setAccentColour (accentColour);
    lockPanel.setAccentColour (accentColour);
    onOffPanel.setAccentColour (accentColour);
    stepRatePanel.setAccentColour (accentColour);
    controlPanel.setAccentColour (accentColour);
}

void KwMod_StepLfoPanel::applyAccentColour()
{
    // Cancelling first folds several colour changes into one deferred recolour.
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void KwMod_StepLfoPanel::attachValueListeners()
{
    // Only the step row has value listeners to attach.
    stepPanel.attachValueListeners();
}

void KwMod_StepLfoPanel::updateLayout()
{
    // Lays the page out top to bottom as shares of its size. The wave selector sits 5% down and is
    // 9% high. The step row runs down to 58% of the height, and the lock row is 15% of the step
    // row's height. The on/off and rate rows take what is left above the bottom band, and the
    // control strip fills that band, which runs from about 86% to 99% of the height.
    const int W = getWidth(), H = getHeight();

    const int upperHeight = H - share (H, 0.141f);

    const int selectorInset = share (W, 0.0035f);
    waveSelectArea = { selectorInset, share (H, 0.05f), juce::jmax (0, W - 2 * selectorInset), juce::jmax (0, share (H, 0.09f)) };

    const int stepTop = waveSelectArea.getBottom() + juce::jmax (share (H, 0.04f), 1);
    const int stepLimit = share (H, 0.58f);
    const int stepInset = share (W, 0.002f);
    stepArea = { stepInset, juce::jmin (stepTop, stepLimit), juce::jmax (0, W - 2 * stepInset), juce::jmax (0, stepLimit - stepTop) };

    // The row gap is 5.2% of the step row's height, kept between 1 and 5 pixels.
    const int gap = juce::jlimit (1, 5, share (stepArea.getHeight(), 0.052f));
    lockArea = { stepArea.getX(), stepArea.getBottom() + gap, stepArea.getWidth(), juce::jmax (0, share (stepArea.getHeight(), 0.15f)) };

    const float bottomLimit = (float) (upperHeight - juce::jmax (share (H, 0.027f), 1));
    const float next = (float) (lockArea.getBottom() + gap);
    const float rest = juce::jmax (bottomLimit - next, 0.0f);
    // When the lock row already reaches the bottom limit, y2 stops there and rest is 0, so the
    // on/off and rate rows get zero height instead of overlapping the control strip.
    const float y2 = juce::jmin (next, bottomLimit);

    // On/off takes 35% of the remaining height; the rate row takes what is left below it after one
    // gap.
    onOffArea = { lockArea.getX(), (int) y2, lockArea.getWidth(), juce::jmax (0, (int) (rest * 0.35f)) };

    const int rateBottom = (int) (rest + y2);
    const int rateStart = onOffArea.getBottom() + gap;
    rateArea = { onOffArea.getX(), juce::jmin (rateStart, rateBottom), onOffArea.getWidth(), juce::jmax (0, rateBottom - rateStart) };

    const int lowerBottom = share (H, 0.99f);
    const int lowerY = juce::jmin (upperHeight, lowerBottom);
    const int lowerHeight = juce::jmax (0, lowerBottom - upperHeight);
    const int controlLeft = share (W, 0.004f);
    const int controlRight = share (W, 0.992f);
    int topGap = juce::jmax (share (H, 0.012f), 1);
    // On a very short page the top gap shrinks to the band height, so the control strip's height
    // is never negative.
    if (lowerHeight < topGap)
        topGap = lowerHeight;

    controlArea = { juce::jmin (controlLeft, (int) ((double) W * 0.992)), lowerY + topGap, juce::jmax (0, controlRight - controlLeft),
                    juce::jmax (0, lowerY + lowerHeight - (lowerY + topGap)) };

    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
}

void KwMod_StepLfoPanel::resized()
{
    // The bounds come from updateLayout, so it must run first.
    updateLayout();

    waveSelectPanel.setBounds (waveSelectArea);
    stepPanel.setBounds (stepArea);
    lockPanel.setBounds (lockArea);
    stepRatePanel.setBounds (rateArea);
    onOffPanel.setBounds (onOffArea);
    controlPanel.setBounds (controlArea);
}

void KwMod_StepLfoPanel::paint (juce::Graphics& g)
{
    // The page is opaque, so every paint must fill the whole area.
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

/*
 * Lays out and drives the MIDI controller unit: three sub-units for mod wheel, pitch bend and
 * aftertouch, each attached under its own parameter prefix. They sit side by side, centred
 * horizontally, each on a backdrop plate slightly larger than the unit. Initialising, loading and
 * power changes go to all three after the header.
 */
#include "gui/midifx/KwMidiFX_MidiCtrl.h"

#include "engine/midifx/MidiFxMidiCtrlData.h"

KwMidiFX_MidiCtrl::KwMidiFX_MidiCtrl (MidiFxMidiCtrlData& controllerData)
    : KwMidiFxPanelBase (typeIndex, controllerData)
{
    for (auto* unit : { &modWheelUnit, &pitchBendUnit, &aftertouchUnit })
        contentLayer.addAndMakeVisible (*unit);
    setOpaque (true);
}

void KwMidiFX_MidiCtrl::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerButton (state, "fx_midictrl_onoff");
    // Each sub-unit gets its own prefix and builds its parameter ids from it.
    modWheelUnit.attachParameters (state, "fx_midictrl_mw");
    pitchBendUnit.attachParameters (state, "fx_midictrl_pb");
    aftertouchUnit.attachParameters (state, "fx_midictrl_at");
    // Matches the sub-units' enabled state to the power value just attached.
    setPowerState (powerButton.getToggleState());
}

void KwMidiFX_MidiCtrl::paint (juce::Graphics& g)
{
    paintUnitWithPlates (g, unitBackdrop);
}

void KwMidiFX_MidiCtrl::resized()
{
    layoutHeader();
    layoutUnits();
}

void KwMidiFX_MidiCtrl::layoutUnits()
{
    // Cleared before the minimised check, so a minimised unit paints no plates.
    unitBackdrop.clear();
    if (isMinimised())
        return;

    const int X = contentArea.getX(), Y = contentArea.getY();
    const int CH = contentArea.getHeight();
    // The vertical inset is taken from the whole component height: getHeight() = 400 gives i = 34
    // above and below.
    const int i = (int) (0.085f * (float) getHeight());
    const int y = Y + i;
    const int uh = juce::jmax (CH - 2 * i, 0);
    const int cw = juce::jmax (contentArea.getWidth(), 0);
    const int g = (int) (0.06f * (float) cw);
    // With cw = 400: g = 24 and uw = 106, so the row is 3 * 106 + 2 * 24 = 366 px wide and starts
    // (400 - 366) / 2 = 17 px in.
    const int uw = (int) (0.265f * (float) cw);

    modWheelUnit.setBounds (X + (int) ((double) (cw - 3 * uw - 2 * g) * 0.5), y, juce::jmax (uw, 0), uh);
    // The other two copy the first unit's size and shift right by one gap each.
    pitchBendUnit.setBounds (modWheelUnit.getBounds().withX (modWheelUnit.getRight() + g));
    aftertouchUnit.setBounds (pitchBendUnit.getBounds().withX (pitchBendUnit.getRight() + g));

    const auto first = modWheelUnit.getBounds().toFloat();
    // Each plate is 112% of the first unit's width and 115% of its height, recentred on its own
    // unit.
    const auto backdrop = first.withSizeKeepingCentre (first.getWidth() * 1.12f, first.getHeight() * 1.15f);
    for (auto* unit : { &modWheelUnit, &pitchBendUnit, &aftertouchUnit })
        unitBackdrop.addRoundedRectangle (backdrop.withCentre (unit->getBounds().toFloat().getCentre()), 2.0f);
}

void KwMidiFX_MidiCtrl::initialiseUnit()
{
    initialiseHeader();
    for (auto* unit : { &modWheelUnit, &pitchBendUnit, &aftertouchUnit })
        unit->resetControls();
}

void KwMidiFX_MidiCtrl::loadUnitState (const juce::ValueTree& tree)
{
    loadHeaderState (tree);
    // Header state first, then each sub-unit reads its own values from the same tree.
    for (auto* unit : { &modWheelUnit, &pitchBendUnit, &aftertouchUnit })
        unit->loadState (tree);
}

void KwMidiFX_MidiCtrl::setPowerState (bool on)
{
    for (auto* unit : { &modWheelUnit, &pitchBendUnit, &aftertouchUnit })
        unit->setEnabled (on);
}

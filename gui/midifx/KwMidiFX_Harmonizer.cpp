/*
 * Lays out and drives the harmonizer unit's six voice rows, stacked vertically and centred in the
 * content area. A single rounded backdrop path is rebuilt on each layout and painted behind the
 * rows. Attaching, initialising, loading and power changes go through the header first where
 * needed and then through each row in turn.
 */
#include "gui/midifx/KwMidiFX_Harmonizer.h"

#include "engine/midifx/MidiFxHarmonizerData.h"

KwMidiFX_Harmonizer::KwMidiFX_Harmonizer (MidiFxHarmonizerData& harmonizerData)
    : KwMidiFxPanelBase (typeIndex, harmonizerData)
{
    for (int i = 0; i < 6; ++i)
    {
        contentLayer.addAndMakeVisible (voiceRows[i]);
        // Each row gets its voice number 0..5, which selects the parameters it attaches to.
        voiceRows[i].setVoiceIndex (i);
    }
    setOpaque (true);
}

void KwMidiFX_Harmonizer::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerButton (state, "fx_harm_onoff");
    for (auto& row : voiceRows)
        row.attachParameters (state);
    // Matches the rows' enabled state to the power value the attachment has just loaded.
    setPowerState (powerButton.getToggleState());
}

void KwMidiFX_Harmonizer::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[111]);
    paintUnitWithPlates (g, unitBackdrop);
}

void KwMidiFX_Harmonizer::resized()
{
    layoutHeader();
    layoutContent();
}

void KwMidiFX_Harmonizer::layoutContent()
{
    // Cleared before the minimised check, so a minimised unit paints no backdrop.
    unitBackdrop.clear();
    if (isMinimised())
        return;

    const int ax = contentArea.getX(), ay = contentArea.getY();
    const int aw = contentArea.getWidth(), ah = contentArea.getHeight();
    const int d = (int) (0.029f * (float) aw);
    const int gap = juce::jmax (1, (int) (0.026f * (float) ah));
    const int rowH = juce::jmax (0, (int) (0.131f * (float) ah));
    // With ah = 300: gap = 7 and rowH = 39, so the block is 6 * 39 + 5 * 7 = 269 px high and
    // starts (300 - 269) / 2 = 15 px down. d is the side margin, 2.9% of the width.
    const int y0 = ay + (int) (0.5f * (float) (ah - 6 * rowH - 5 * gap));

    for (int i = 0; i < 6; ++i)
        voiceRows[i].setBounds (ax + d, y0 + i * (rowH + gap), juce::jmax (0, aw - 2 * d), rowH);

    const auto area = contentArea.toDouble();
    const double dx = 0.02 * aw, dy = 0.015 * ah;
    // The backdrop is the content area inset by 2% of the width and 1.5% of the height on each
    // side, with widths clamped at 0.
    unitBackdrop.addRoundedRectangle (juce::Rectangle<double> (area.getX() + dx, area.getY() + dy, juce::jmax (0.0, area.getWidth() - 2 * dx),
                                                               juce::jmax (0.0, area.getHeight() - 2 * dy))
                                          .toFloat(),
                                      2.0f);
}

void KwMidiFX_Harmonizer::initialiseUnit()
{
    initialiseHeader();
    for (auto& row : voiceRows)
        row.resetControls();
}

void KwMidiFX_Harmonizer::loadUnitState (const juce::ValueTree& tree)
{
    loadHeaderState (tree);
    // Header state is loaded first, then each row reads its own voice from the same tree.
    for (auto& row : voiceRows)
        row.loadVoiceState (tree);
}

void KwMidiFX_Harmonizer::setPowerState (bool on)
{
    for (auto& row : voiceRows)
        row.setEnabled (on);
}

/*
 * Hosts one editor per modulator unit inside a tab component whose tab bar is hidden, so showUnit
 * alone decides which editor is visible. It forwards parameter attachment, envelope initialisation
 * and a one-shot envelope reload to every editor, and paints a frame in the current unit's colour.
 */
#include "gui/mod/ModFloatingWndw.h"

ModFloatingWndw::ModFloatingWndw (const ModHandlerRecords& records)
{
    const auto background = palette->forMode (KwColourPalette::panelFill, colourMode);

    // The completeness check sits in the loop condition, so an incomplete record set builds no
    // editors at all.
    for (size_t u = 0; u < (size_t) numUnits && records.isComplete(); ++u)
    {
        auto* unitEditor = unitEditors.add (new KwModUnitPanel ((int) u, *records.lfo[u], *records.probLfo[u],
                                                                *records.stepLfo[u], *records.mpe[u], *records.sah[u]));
        // The tab does not own its editor; unitEditors does.
        unitTabs.addTab (juce::String (u + 1), background, unitEditor, false);
        // Each editor stays hidden until showUnit picks it.
        unitEditor->setVisible (false);
    }

    unitTabs.setOutline (0);
    addAndMakeVisible (unitTabs);
    setOpaque (true);
}

ModFloatingWndw::~ModFloatingWndw()
{
    stopTimer (reloadTimer);
    // Takes the editors out of the tabs before unitEditors destroys them.
    unitTabs.clearTabs();
}

void ModFloatingWndw::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    for (auto* unitEditor : unitEditors)
        unitEditor->attachParameters (state);
}

void ModFloatingWndw::showUnit (int unit)
{
    // Out-of-range units are ignored, as is every unit when no editors exist.
    if (! juce::isPositiveAndBelow (unit, unitEditors.size()))
        return;

    currentUnit = unit;
    unitTabs.setCurrentTabIndex (unit);

    for (int i = 0; i < unitEditors.size(); ++i)
    {
        unitEditors[i]->setVisible (i == unit);
        unitEditors[i]->prepareForShow();
    }
}

void ModFloatingWndw::initialiseEnvelopes()
{
    for (auto* unitEditor : unitEditors)
        unitEditor->initialiseEnvelope();
}

void ModFloatingWndw::timerCallback (int timerId)
{
    if (timerId != reloadTimer)
        return;

    // One-shot: it stops itself before reloading.
    stopTimer (reloadTimer);

    for (auto* unitEditor : unitEditors)
        unitEditor->reloadEnvelopePoints();
}

juce::Colour ModFloatingWndw::getUnitColour (int unit) const
{
    // Out-of-range units are clamped: 7 gets unit 3's colour, -1 gets unit 0's.
    return (*palette)[KwColourPalette::modUnitColours + juce::jlimit (0, numUnits - 1, unit)];
}

void ModFloatingWndw::paint (juce::Graphics& g)
{
    const auto colour = getUnitColour (currentUnit);
    const auto bounds = getLocalBounds().toFloat();

    g.fillAll (colour);
    g.setColour (colour.darker (0.8f));
    juce::Path frame;
    frame.addRectangle (bounds);
    // A 4 px stroke centred on the edge leaves 2 px inside, the margin resized leaves around the
    // tabs.
    g.strokePath (frame, juce::PathStrokeType (4.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void ModFloatingWndw::resized()
{
    // Depth 0 hides the tab bar; it is set only when it differs.
    if (unitTabs.getTabBarDepth() != 0)
        unitTabs.setTabBarDepth (0);

    unitTabs.setBounds (getLocalBounds().reduced (2));
}

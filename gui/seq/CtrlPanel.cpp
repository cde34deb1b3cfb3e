/*
 * Holds one control strip per sequencer mode as the tabs of a tabbed component, attaches every
 * strip to the parameters, and brings the strip of a given mode to the front.
 */
#include "gui/seq/CtrlPanel.h"

CtrlPanel::CtrlPanel()
{
    const char* names[numStrips] = { "Acid Ctrl", "Dark Ctrl", "M5816 Ctrl", "Step16 Ctrl", "Hexa Ctrl", "Euclid Ctrl" };

    for (int mode = 0; mode < numStrips; ++mode)
        tabs.addTab (names[mode], (*palette)[KwColourPalette::modulatorPanelFill], &strip (mode), false);

    tabs.setOutline (0);
    addAndMakeVisible (tabs);
    setOpaque (true);
}

CtrlPanel::~CtrlPanel()
{
    // The tabs are removed before the strip members are destroyed, so the tabbed component never
    // holds a destroyed strip.
    tabs.clearTabs();
}

SeqCtrlStripBase& CtrlPanel::strip (int mode)
{
    SeqCtrlStripBase* const strips[numStrips] = { &acidStrip, &darkStrip, &m5816Strip, &step16Strip, &hexaStrip, &euclidStrip };
    // Out-of-range modes are clamped, so strip (7) returns the Euclid strip and strip (-1) the
    // Acid strip.
    return *strips[juce::jlimit (0, numStrips - 1, mode)];
}

void CtrlPanel::attachSeqCtrlKnobs (juce::AudioProcessorValueTreeState& state)
{
    for (int mode = 0; mode < numStrips; ++mode)
        strip (mode).attachParameters (state);
}

void CtrlPanel::showStripOfMode (int mode)
{
    // Unlike strip, an out-of-range mode is ignored here and the current tab stays as it is.
    if (juce::isPositiveAndBelow (mode, numStrips))
        tabs.setCurrentTabIndex (mode);
}

void CtrlPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

void CtrlPanel::resized()
{
    tabs.setBounds (1, 1, juce::jmax (0, getWidth() - 2), juce::jmax (0, getHeight() - 2));
}

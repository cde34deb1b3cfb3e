/*
 * Lays out one CC page's four controllers in a row and binds each of them to the parameter state.
 */
#include "gui/midifx/CcPageUnit.h"

CcPageUnit::CcPageUnit()
{
    for (auto& unit : ctrlUnits)
        addAndMakeVisible (unit);
    setOpaque (true);
}

void CcPageUnit::paint (juce::Graphics& g) { g.fillAll ((*palette)[111]); }

void CcPageUnit::resized()
{
    const int w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);
    // For a width of 102, the units are 22 wide with a gap of 2 and an offset of 3, so they start
    // at x 4, 28, 52 and 76.
    const int uw = (int) (0.228f * (float) w);
    const int g = juce::jmax (1, (int) (0.021f * (float) w));
    const int x0 = (int) ((double) (w - 4 * uw - 3 * g) * 0.5);
    for (int i = 0; i < 4; ++i)
        ctrlUnits[i].setBounds (x0 + 1 + i * (juce::jmax (0, uw) + g), 1, juce::jmax (0, uw), h);
}

void CcPageUnit::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    for (auto& unit : ctrlUnits)
        unit.attachParameters (state);
}

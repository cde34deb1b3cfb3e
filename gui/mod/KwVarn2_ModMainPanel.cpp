/*
 * Arranges the modulation area: four unit tiles across the left part, and in the right share the
 * macro knob panel followed by the macro button panel. ModPollingGate::update gets the panel, the
 * timer id and the interval whenever visibility or the parent chain changes. The poll timer copies
 * the four published atomic values into the tiles' displays, and the destructor stops that timer.
 */
#include "gui/mod/KwVarn2_ModMainPanel.h"
#include "gui/mod/ModPollingGate.h"
#include "gui/mod/ModPageLayout.h"

namespace
{
using ModPageLayout::truncated;
} // namespace

KwVarn2_ModMainPanel::KwVarn2_ModMainPanel (const juce::ValueTree& uiState, const std::atomic<float>* publishedValues)
    : macroButtonPanel (uiState), publishedUnitValues (publishedValues)
{
    for (auto& tile : unitTiles)
        addAndMakeVisible (tile);

    addAndMakeVisible (macroKnobPanel);
    addAndMakeVisible (macroButtonPanel);
    setOpaque (true);
}

KwVarn2_ModMainPanel::~KwVarn2_ModMainPanel()
{
    stopTimer (pollTimer);
}

void KwVarn2_ModMainPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

void KwVarn2_ModMainPanel::resized()
{
    layoutChildren();

    // layoutChildren refills tileAreas with numUnits entries; the size check guards the indexing
    // below.
    if (tileAreas.size() == numUnits)
        for (int i = 0; i < numUnits; ++i)
            unitTiles[i].setBounds (tileAreas.getReference (i));
}

void KwVarn2_ModMainPanel::layoutChildren()
{
    const int w = getWidth(), h = getHeight();

    const int margin = truncated (h, 0.012f);
    const int rowHeight = juce::jmax (0, h - 2 * margin);

    const int right = juce::jmin (w, truncated (w, 0.58f));
    const int left = w - right;

    const int gap = truncated (left, 0.018f);
    const int tileWidth = juce::jmax (0, truncated (left, 0.236f));
    // The leftover width is split in half so the row of four tiles is centred within the left
    // part.
    const int spare = left - 4 * tileWidth - 3 * gap;
    const int x0 = spare / 2;

    tileAreas.clearQuick();
    for (int i = 0; i < numUnits; ++i)
        tileAreas.add ({ x0 + i * (tileWidth + gap), margin, tileWidth, rowHeight });

    const int g = juce::jmax (1, truncated (right, 0.01f));
    // Both gaps are capped so a very narrow right part never produces negative sizes. The button
    // panel gets whatever remains after the knob panel and the second gap.
    const int firstSkip = juce::jmin (g, right);
    const int afterSkip = right - firstSkip;
    const int knobWidth = juce::jmin (afterSkip, truncated (afterSkip, 0.55f));
    const int rest = afterSkip - knobWidth;
    const int secondSkip = juce::jmin (g, rest);

    macroKnobPanel.setBounds (left + firstSkip, margin, knobWidth, rowHeight);
    macroButtonPanel.setBounds (left + firstSkip + knobWidth + secondSkip, margin, rest - secondSkip, rowHeight);
}

void KwVarn2_ModMainPanel::visibilityChanged()
{
    ModPollingGate::update (*this, pollTimer, pollIntervalMs, *this);
}

void KwVarn2_ModMainPanel::parentHierarchyChanged()
{
    ModPollingGate::update (*this, pollTimer, pollIntervalMs, *this);
}

void KwVarn2_ModMainPanel::timerCallback (int)
{
    // Without published values there is nothing to read, and the tiles keep whatever they last
    // showed.
    if (publishedUnitValues == nullptr)
        return;

    for (int i = 0; i < numUnits; ++i)
        unitTiles[i].signalDisplay.setDisplayValue (publishedUnitValues[i].load());
}

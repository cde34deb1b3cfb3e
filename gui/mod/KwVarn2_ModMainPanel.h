#pragma once

#include "gui/mod/KwVarn2_MacroButtonPanel.h"
#include "gui/mod/KwVarn2_MacroKnobPanel.h"
#include "gui/mod/KwVarn2_ModUnitPanel.h"

#include <atomic>

// The modulation area: the four unit tiles on the left, the macro knobs and macro
// buttons on the right. While it is on screen it copies the units' published output
// values into the tiles' displays every 40 ms.
class KwVarn2_ModMainPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numUnits = 4;
    static constexpr int pollTimer = 0;
    static constexpr int pollIntervalMs = 40;

    // publishedValues: the processor's four unit display values, which outlive the panel.
    KwVarn2_ModMainPanel (const juce::ValueTree& uiState, const std::atomic<float>* publishedValues);
    ~KwVarn2_ModMainPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    void timerCallback (int timerId) override;

    KwVarn2_ModUnitPanel unitTiles[numUnits] { KwVarn2_ModUnitPanel (0), KwVarn2_ModUnitPanel (1),
                                               KwVarn2_ModUnitPanel (2), KwVarn2_ModUnitPanel (3) };
    KwVarn2_MacroKnobPanel macroKnobPanel;
    KwVarn2_MacroButtonPanel macroButtonPanel;
    juce::Array<juce::Rectangle<int>> tileAreas;

private:
    void layoutChildren();

    const std::atomic<float>* publishedUnitValues;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_ModMainPanel)
};

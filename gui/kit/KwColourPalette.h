#pragma once

#include <juce_graphics/juce_graphics.h>
#include <array>

// The editor's process-wide colour table. Entries 1..72 (and 90..93, 106..109) come in
// groups of four, one colour per colour mode: a panel reads group start + colourMode.
// Held through juce::SharedResourcePointer; its entries never change after construction.
class KwColourPalette
{
public:
    static constexpr int numEntries = 122;

    // Group starts and single entries that readers name often.
    enum Entry
    {
        editorBackground = 0,
        seqModePanelFill = 1,
        panelFill = 5,
        seqPanelBackground = 9,
        laneColours = 73,         // + 4 x colour mode + lane
        modulatorPanelFill = 89,
        modUnitColours = 94,      // + unit index 0..3
        modSlotColour1 = 98,
        modSlotColour2 = 99,
        macroUnitColour = 106,    // + colour mode
        seqDirButton = 110,
        messageBox = 120,
        messageText = 121
    };

    KwColourPalette();

    const juce::Colour& operator[] (int index) const noexcept;
    juce::Colour forMode (int groupStart, int colourMode) const noexcept;
    juce::Colour laneColour (int colourMode, int lane) const noexcept;

    std::array<juce::Colour, numEntries> colours;
};

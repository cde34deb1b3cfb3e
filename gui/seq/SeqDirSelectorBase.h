#pragma once

#include "gui/kit/KwSelectorStrip.h"
#include "gui/kit/KwPairOfModKnobs.h"
#include "gui/kit/KwCLAF_TextButtons.h"

// A direction-style selector of the control strips: a block of text buttons for a choice
// parameter with the parameter's two modulation slots on its right. The selector follows
// the parameter on its poll.
class SeqDirSelectorBase : public KwSelectorStrip
{
public:
    // pairShare: the share of the inner width the slots take; slotsSideBySide: the two
    // slots next to each other rather than one above the other.
    SeqDirSelectorBase (float pairShare, bool slotsSideBySide);

    // Binds the buttons' value and the slots to the parameter and its companions.
    void attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

    void resized() override;

    // The inner size (the widget less one pixel all round; nothing below 3 pixels).
    int innerWidth() const;
    int innerHeight() const;
    // The width the buttons share: the inner width less the slots' share.
    int buttonAreaWidth() const;

    KwPairOfModKnobs modPair;
    juce::Rectangle<int> pairArea;
    juce::Array<juce::Rectangle<int>> buttonRects;

protected:
    void addChoices (const juce::StringArray& texts, const juce::String& tooltip, const int* connectedEdges);
    // Fills buttonRects for the buttons' area; the slots go right of it.
    virtual void layoutButtons() = 0;

private:
    const float pairShare;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqDirSelectorBase)
};

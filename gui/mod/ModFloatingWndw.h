#pragma once

#include "gui/mod/KwModUnitPanel.h"
#include "engine/mod/ModHandlerRecords.h"

// The content of the floating modulation window: the editors of the four units, one of
// them shown, framed in that unit's colour. The window around it belongs to the
// sequencer-mode panel, which opens, switches and closes it.
class ModFloatingWndw : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numUnits = 4;
    static constexpr int reloadTimer = 0;

    // The processor's modulator records; each unit's editor is built from its unit's five.
    // Without a complete set the window holds no editors.
    explicit ModFloatingWndw (const ModHandlerRecords& records);
    ~ModFloatingWndw() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state);

    // Shows the editor of unit 0..3 and makes it the current unit.
    void showUnit (int unit);
    // Every unit's envelope back to its initial shape.
    void initialiseEnvelopes();

    // Timer 0 (started by the editor after every state load) reloads the envelope pages once.
    void timerCallback (int timerId) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    juce::Colour getUnitColour (int unit) const;

    int currentUnit = 0;
    juce::TabbedComponent unitTabs { juce::TabbedButtonBar::TabsAtTop };
    juce::OwnedArray<KwModUnitPanel> unitEditors;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModFloatingWndw)
};

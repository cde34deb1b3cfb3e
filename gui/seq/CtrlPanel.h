#pragma once

#include "gui/seq/AcidSeq_CtrlPanel.h"
#include "gui/seq/DarkSeq_CtrlPanel.h"
#include "gui/seq/M5816Seq_CtrlPanel.h"
#include "gui/seq/Step16Seq_CtrlPanel.h"
#include "gui/seq/HexaSeq_CtrlPanel.h"
#include "gui/seq/EuclidSeq_CtrlPanel.h"

// The column beside the sequencer panels that holds the six engines' control strips as
// tabs, in sequencer-mode order; the strip of the current mode is in front.
class CtrlPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numStrips = 6;

    CtrlPanel();
    ~CtrlPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // Binds the knobs and selectors of all six strips, each knob with its value text.
    void attachSeqCtrlKnobs (juce::AudioProcessorValueTreeState& state);
    // Brings the strip of a sequencer mode 0..5 to the front; another index changes nothing.
    void showStripOfMode (int mode);

    SeqCtrlStripBase& strip (int mode);

    AcidSeq_CtrlPanel acidStrip;
    DarkSeq_CtrlPanel darkStrip;
    M5816Seq_CtrlPanel m5816Strip;
    Step16Seq_CtrlPanel step16Strip;
    HexaSeq_CtrlPanel hexaStrip;
    EuclidSeq_CtrlPanel euclidStrip;
    juce::TabbedComponent tabs { juce::TabbedButtonBar::TabsAtTop };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CtrlPanel)
};

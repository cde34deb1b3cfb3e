#pragma once

#include "gui/kit/KwSelectorStrip.h"
#include "gui/kit/KwCLAF_TextButtons.h"

// The sequencer-mode strip: one button per engine in two rows of three, bound to
// "seq_mode". A new mode, clicked or from the host, brings that engine's panel to the
// front of the sequencer-mode panel.
class ModeButton2 : public KwSelectorStrip
{
public:
    static constexpr int numModes = 6;
    static constexpr int hexaMode = 4;
    static constexpr int euclidMode = 5;

    ModeButton2();
    ~ModeButton2() override;

    void attachParameters (juce::AudioProcessorValueTreeState& parameters);
    void updateLayout() override;

    // Button texts in mode order: Acid, Dark, M5816, Step16, Hexa, Euclid.
    const juce::StringArray labels { "ACID", "DARK", "M5816", "STEP16", "HEXA", "EUCLID" };

private:
    void selectionClicked (int mode) override;
    void selectionFollowed (int mode) override;
    void bringModeToFront (int mode);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModeButton2)
};

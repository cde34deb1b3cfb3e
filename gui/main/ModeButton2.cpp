/*
 * Builds six sequencer-mode buttons as one joined block of two rows of three, with hexaMode lit at
 * the start, and binds them to "seq_mode". Whether a mode is clicked or followed from the
 * parameter, the matching tab of the enclosing sequencer-mode panel is brought to the front.
 */
#include "gui/main/ModeButton2.h"
#include "gui/main/KwVarn2_SeqModeMainPanel.h"

ModeButton2::ModeButton2()
    : KwSelectorStrip ("SeqMode", Follow::immediately)
{
    fillEntry = KwColourPalette::seqModePanelFill;
    useButtonLook<KwCLAF_SeqModeButton2>();

    const auto colours = selectorColours (KwColourPalette::seqModePanelFill);

    for (const auto& label : labels)
        addButton (std::make_unique<juce::TextButton>(), label, "Changes the sequencer mode", colours);

    // One block of two rows of three.
    using B = juce::Button;
    // Button i sits in row i / 3 and column i % 3, so only inner sides are joined: the top row
    // connects downward and the bottom row upward.
    const int edges[numModes] = { B::ConnectedOnRight | B::ConnectedOnBottom,
                                  B::ConnectedOnLeft | B::ConnectedOnRight | B::ConnectedOnBottom,
                                  B::ConnectedOnLeft | B::ConnectedOnBottom,
                                  B::ConnectedOnRight | B::ConnectedOnTop,
                                  B::ConnectedOnLeft | B::ConnectedOnRight | B::ConnectedOnTop,
                                  B::ConnectedOnLeft | B::ConnectedOnTop };

    for (int i = 0; i < numModes; ++i)
        getButton (i).setConnectedEdges (edges[i]);

    getButton (hexaMode).setToggleState (true, juce::dontSendNotification);
}

ModeButton2::~ModeButton2() = default;

void ModeButton2::attachParameters (juce::AudioProcessorValueTreeState& parameters)
{
    KwSelectorStrip::attachParameters (parameters, "seq_mode");
}

void ModeButton2::updateLayout()
{
    const int w = juce::jmax (getWidth(), 0), h = juce::jmax (getHeight(), 0);
    const int bw = (int) (0.32f * (float) w);
    // With 1-pixel gaps, width 200 gives bw 64 and x0 = (200 - 192 - 2) * 0.5 = 3; height 50 gives
    // bh 24 and y0 = 0.
    const int x0 = (int) ((float) (w - 3 * bw - 2) * 0.5f);
    const int bh = (int) (0.48f * (float) h);
    const int y0 = (int) ((float) (h - 2 * bh - 1) * 0.5f);

    for (int i = 0; i < numModes; ++i)
        getButton (i).setBounds (x0 + (i % 3) * (bw + 1), y0 + (i / 3) * (bh + 1), bw, bh);
}

void ModeButton2::selectionClicked (int mode)
{
    // Clicking the lit button writes nothing but still brings its panel forward.
    bringModeToFront (mode);
}

void ModeButton2::selectionFollowed (int mode)
{
    bringModeToFront (mode);
}

void ModeButton2::bringModeToFront (int mode)
{
    // Outside a KwVarn2_SeqModeMainPanel, selecting a mode brings nothing forward.
    if (auto* panel = findParentComponentOfClass<KwVarn2_SeqModeMainPanel>())
        panel->selectSequencerTab (mode);
}

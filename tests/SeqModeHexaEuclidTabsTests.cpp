// The Hexa and Euclid pages inside the sequencer-mode area: shown for their modes, bound to
// the plug-in's parameters, the Euclid velocity and gate knobs following the Global/Step
// modes, and the colour mode handed down.
#include <gtest/gtest.h>
#include "tests/SeqModeAreaFixture.h"

using namespace SeqModeArea;

// The Hexa and Euclid pages are tab contents of sequencerTabs, and choosing a page through
// seq_mode puts it into the tab component.
TEST (SeqModeTabs, HexaAndEuclidPagesShowForTheirModesBoundToTheParameters)
{
    Fixture f;
    auto& tabs = f.panel.sequencerTabs;
    EXPECT_EQ (tabs.getTabContentComponent (ModeButton2::hexaMode), &f.panel.hexaPanel);
    EXPECT_EQ (tabs.getTabContentComponent (ModeButton2::euclidMode), &f.panel.euclidPanel);

    // The plain value 4 selects the Hexa page, the same index as hexaMode.
    setFromHost (f.processor, "seq_mode", 4.0f);
    EXPECT_TRUE (f.panel.hexaPanel.isVisible());
    EXPECT_NE (f.panel.hexaPanel.getParentComponent(), nullptr);
    // The page takes the full width of the tab component, whose tab bar has no depth.
    EXPECT_EQ (f.panel.hexaPanel.getWidth(), tabs.getWidth());

    // Host changes reach the controls of both pages, and the Euclid preview follows.
    setFromHost (f.processor, "hexa_slurprob", 0.25f);
    setFromHost (f.processor, "hexa_pitch4", 9.0f);
    setFromHost (f.processor, "hexa_stepoct2", 0.5f);
    setFromHost (f.processor, "euclid_trk4_steps", 3.0f);
    setFromHost (f.processor, "euclid_trk4_pulse", 1.0f);

    auto& hexa = f.panel.hexaPanel;
    // Each control mirrors its parameter: the second probability box shows hexa_slurprob, and
    // pitch knob index 3 shows hexa_pitch4.
    EXPECT_DOUBLE_EQ (hexa.probabilityBoxes[1].numberBox.box.getValue(), 0.25);
    EXPECT_DOUBLE_EQ (hexa.hexagonPanel.pitchKnobs[3].mainKnob.getValue(), 9.0);
    EXPECT_DOUBLE_EQ (hexa.stepOctaveSlider.stepSliders[1].getValue(), 0.5);
    EXPECT_EQ (f.panel.euclidPanel.rhythmDisplay.trackPatterns[3], (std::vector<int> { 1, 0, 1, 0 }));

    // Switching to mode 5 removes the Hexa page from the tabs, which then hold only the Euclid
    // page.
    setFromHost (f.processor, "seq_mode", 5.0f);
    EXPECT_NE (f.panel.euclidPanel.getParentComponent(), nullptr);
    EXPECT_EQ (f.panel.hexaPanel.getParentComponent(), nullptr);
}

TEST (SeqModeTabs, EuclidVelocityAndGateKnobsFollowTheGlobalStepModes)
{
    Fixture f;
    // Counts how many of the four track strips have the given knob enabled.
    auto knobsEnabled = [&f] (int knob)
    {
        int enabled = 0;
        for (auto& strip : f.panel.euclidPanel.trackStrips)
            enabled += strip.trackKnobs[knob].isEnabled() ? 1 : 0;
        return enabled;
    };

    using S = EuclidSeq_TrkCtrlPanel;
    struct Case { float velocityMode, gateMode; int velocityKnobs, gateKnobs; };
    // 0 is Global and 1 is Step: a knob kind is enabled on all four strips only in Step mode.
    // Example: velocity 1 with gate 0 enables four velocity knobs and no gate knobs.
    const Case cases[] = { { 0, 0, 0, 0 }, { 1, 0, 4, 0 }, { 1, 1, 4, 4 }, { 0, 1, 0, 4 } };

    for (const auto& c : cases)
    {
        setFromHost (f.processor, "seqctrl_velo_globalstep", c.velocityMode);
        setFromHost (f.processor, "seqctrl_gate_globalstep", c.gateMode);
        EXPECT_EQ (knobsEnabled (S::veloKnob), c.velocityKnobs) << c.velocityMode;
        EXPECT_EQ (knobsEnabled (S::gateKnob), c.gateKnobs) << c.gateMode;
        // The pitch knobs are enabled in every mode combination.
        EXPECT_EQ (knobsEnabled (S::pitchKnob), 4);
    }
}

TEST (SeqModeTabs, TheColourModeReachesEveryPartOfBothPages)
{
    Fixture f;
    for (int mode : { 0, 1 })
    {
        f.panel.colourMode = mode;
        f.panel.updateColourMode();

        // Every listed part must take the panel's mode and the background the palette gives for
        // that mode.
        const auto background = f.panel.palette->forMode (KwColourPalette::seqPanelBackground, mode);
        auto& hexa = f.panel.hexaPanel;
        auto& euclid = f.panel.euclidPanel;

        for (auto* part : std::initializer_list<KwVarnolt2_GuiBase*> {
                 &hexa, &hexa.hexagonPanel, &hexa.stepActionSlider, &hexa.centreActionSlider, &hexa.stepOctaveSlider,
                 &hexa.probabilityBoxes[2], &euclid, &euclid.rhythmDisplay, &euclid.trackStrips[0], &euclid.trackStrips[3] })
        {
            EXPECT_EQ (part->colourMode, mode);
            EXPECT_EQ (part->backgroundColour, background);
        }

        // The power button's on colour stays the same in both modes.
        EXPECT_EQ (euclid.trackStrips[2].trackPowerButton.findColour (juce::TextButton::buttonOnColourId),
                   juce::Colour (0xfffb7552));
    }
}

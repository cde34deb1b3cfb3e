// The Hexa sequencer's page: its layouts, the hexagon's marker, the pitch names after the
// main panel's scale, the random and initial pitches written through the parameters, and
// sweep editing of the step multi-sliders.
#include <gtest/gtest.h>
#include "tests/SeqPageRig.h"
#include "tests/MessageLoop.h"
#include "gui/seq/KwVarn2_HexaPanel.h"
#include "gui/main/KwVarnolt2_MainPanel.h"

using SeqPanelTest::mouseAt;
using R = juce::Rectangle<int>;

namespace
{
    // The Hexa page inside the editor, attached to the plug-in's parameters.
    struct HexaRig : SeqPanelTest::PageRig<KwVarn2_HexaPanel>
    {
        HexaRig() : PageRig ([] (auto&, juce::Value& step) { return KwVarn2_HexaPanel (step); }, 1000, 300) {}

        std::vector<float> values (const char* suffix = "")
        {
            std::vector<float> v;
            for (int k = 1; k <= 7; ++k)
                v.push_back (plugin.value ("hexa_pitch" + juce::String (k) + suffix));
            return v;
        }

        void pressRandomButton (bool right) { press (page.hexagonPanel.rndButton, right); }
    };

    R roundedBounds (juce::Rectangle<float> r)
    {
        return { juce::roundToInt (r.getX()), juce::roundToInt (r.getY()), juce::roundToInt (r.getWidth()),
                 juce::roundToInt (r.getHeight()) };
    }
}

TEST (SeqHexaPanel, LayoutOfTheWorkedSizes)
{
    juce::Value step;
    KwVarn2_HexaPanel panel (step);
    panel.setBounds (0, 0, 1000, 300);

    EXPECT_EQ (panel.hexagonPanel.getBounds(), R (700, 0, 300, 300));
    EXPECT_EQ (panel.stepActionSlider.getBounds(), R (10, 14, 192, 212));
    EXPECT_EQ (panel.centreActionSlider.getBounds(), R (216, 14, 266, 212));
    EXPECT_EQ (panel.stepOctaveSlider.getBounds(), R (496, 14, 192, 212));
    EXPECT_EQ (panel.probabilityBoxes[0].getBounds(), R (127, 250, 111, 46));
    EXPECT_EQ (panel.probabilityBoxes[1].getBounds(), R (293, 250, 111, 46));
    EXPECT_EQ (panel.probabilityBoxes[2].getBounds(), R (459, 250, 111, 46));
    // The separators: down the hexagon's left edge, and across the left area above the boxes.
    EXPECT_TRUE (panel.separatorPath.contains (700.0f, 150.0f));
    EXPECT_TRUE (panel.separatorPath.contains (300.0f, 240.0f));
    EXPECT_TRUE (panel.separatorPath.contains (697.9f, 240.0f));
    EXPECT_FALSE (panel.separatorPath.contains (699.5f, 240.0f));

    // Inside a box: the title over the number box.
    EXPECT_EQ (panel.probabilityBoxes[0].titleLabel.getBounds(), R (5, 0, 101, 18));
    EXPECT_EQ (panel.probabilityBoxes[0].numberBox.getBounds(), R (0, 23, 111, 21));

    // The centre-action row: seven touching bars, symbols and slots centred under them.
    auto& row = panel.centreActionSlider;
    EXPECT_EQ (row.titleLabel.getBounds(), R (13, 0, 240, 17));
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ (row.stepSliders[i].getBounds(), R (7 + 36 * i, 22, 36, 132)) << i;
        EXPECT_EQ (row.symbolLabels[i].getBounds(), R (8 + 36 * i, 164, 34, 23)) << i;
        EXPECT_EQ (row.modSlots[i].getBounds(), R (16 + 36 * i, 193, 18, 18)) << i;
    }
    EXPECT_EQ (std::make_tuple (row.dragY, row.sliderTop, row.dragMinX, row.dragMaxX), std::make_tuple (106, 22, 8, 258));

    // A five-step row never places, shows or binds the two bars it does not use.
    for (int i : { 5, 6 })
    {
        EXPECT_TRUE (panel.stepActionSlider.stepSliders[i].getBounds().isEmpty());
        EXPECT_EQ (panel.stepActionSlider.stepSliders[i].getParentComponent(), nullptr);
    }

    // Higher than wide: the hexagon takes the whole width, the left areas nothing.
    panel.setBounds (0, 0, 200, 300);
    EXPECT_EQ (panel.hexagonPanel.getBounds(), R (0, 0, 200, 300));
    for (auto* c : std::initializer_list<juce::Component*> { &panel.stepActionSlider, &panel.centreActionSlider,
                                                             &panel.stepOctaveSlider, &panel.probabilityBoxes[0] })
        EXPECT_EQ (c->getWidth(), 0);
}

TEST (SeqHexaPanel, HexagonAtTwoHundredSquareAndItsMarker)
{
    juce::Value step;
    HexaSeq_HexaPanel hexagon (step);
    hexagon.setBounds (0, 0, 200, 200);

    const R knobs[] = { { 77, 77, 46, 46 },  { 77, 14, 46, 46 },  { 144, 46, 46, 46 }, { 144, 108, 46, 46 },
                        { 77, 140, 46, 46 }, { 10, 108, 46, 46 }, { 10, 46, 46, 46 } };
    const R numbers[] = { { 94, 119, 12, 12 }, { 94, 57, 12, 12 },  { 161, 88, 12, 12 }, { 161, 151, 12, 12 },
                          { 94, 182, 12, 12 }, { 28, 151, 12, 12 }, { 28, 88, 12, 12 } };

    for (int k = 0; k < 7; ++k)
    {
        EXPECT_EQ (hexagon.pitchKnobs[k].getBounds(), knobs[k]) << k;
        EXPECT_EQ (roundedBounds (hexagon.numberRects[k]), numbers[k]) << k;
    }
    EXPECT_EQ (hexagon.rndButton.getBounds(), R (182, 4, 15, 15));

    // Inside a pitch knob: the knob over a row of two slots.
    EXPECT_EQ (hexagon.pitchKnobs[0].mainKnob.getBounds(), R (1, 1, 44, 28));
    EXPECT_EQ (hexagon.pitchKnobs[0].slots[0].getBounds(), R (8, 30, 13, 13));
    EXPECT_EQ (hexagon.pitchKnobs[0].slots[1].getBounds(), R (25, 30, 13, 13));

    // The marker: on the node's number, held to the seven nodes; -1 hides it where it is.
    const juce::Colour lit (HexaSeq_HexaPanel::markerColour), hidden (0x00000000);
    struct Case { int step; R bounds; juce::Colour colour; };
    const Case cases[] = { { 3, numbers[3], lit },  { -1, numbers[3], hidden }, { 0, numbers[0], lit },
                           { 7, numbers[6], lit },  { 99, numbers[6], lit },    { -2, numbers[0], lit },
                           { 6, numbers[6], lit } };

    for (const auto& c : cases)
    {
        hexagon.showStep (c.step);
        EXPECT_EQ (hexagon.stepLed.getBounds(), c.bounds) << c.step;
        EXPECT_EQ (hexagon.stepLed.findColour (juce::Label::textColourId), c.colour) << c.step;
    }
}

TEST (SeqHexaPanel, AStepHeardWhileHiddenOrBeforeLayoutIsWhereTheMarkerSits)
{
    // An editor still opening is neither showing nor laid out when the engine's step arrives;
    // once it is, the marker must sit on that step's number.
    juce::Value step;
    HexaSeq_HexaPanel hexagon (step);
    ASSERT_FALSE (hexagon.isShowing());

    step = 4;   // heard through the message queue
    const juce::Colour lit (HexaSeq_HexaPanel::markerColour);
    ASSERT_TRUE (runMessageLoopUntil ([&] { return hexagon.stepLed.findColour (juce::Label::textColourId) == lit; }));

    hexagon.setBounds (0, 0, 200, 200);
    EXPECT_EQ (hexagon.stepLed.getBounds(), R (94, 182, 12, 12));

    step = 2;
    EXPECT_TRUE (runMessageLoopUntil ([&] { return hexagon.stepLed.getBounds() == R (161, 88, 12, 12); }));
}

TEST (SeqHexaPanel, PitchNamesFollowTheMainPanelsScale)
{
    SeqPanelTest::Plugin plugin;
    KwVarnolt2_MainPanel mainPanel (plugin.processor);
    auto& area = *mainPanel.seqModePanel;
    auto& knob = area.hexaPanel.hexagonPanel.pitchKnobs[2];
    auto name = [&knob] { return knob.mainKnob.getProperties()["Pitch"].toString(); };

    // Only the page of the current mode sits inside the main panel.
    area.selectSequencerTab (ModeButton2::hexaMode);

    // A value change names the note at once.
    plugin.set ("hexa_pitch3", 4.0f);
    EXPECT_EQ (name(), "E");

    std::array<int, 12> map { 0, 1, 2, 3, 3, 5, 6, 7, 8, 9, 10, 11 };
    struct Case { bool rootShift; int root; int dropped; const char* shown; };
    const Case cases[] = { { false, 0, -1, "D#" }, { true, 5, -1, "G#" }, { false, 0, 4, "--" }, { true, 7, 4, "--" } };

    juce::String shown = "E";

    for (const auto& c : cases)
    {
        auto m = map;
        if (c.dropped >= 0)
            m[(size_t) c.dropped] = -1;

        // The names follow at the main panel's timer.
        mainPanel.setScaleDisplayMap (m, c.rootShift, c.root);
        EXPECT_EQ (name(), shown) << "before the timer";
        shown = c.shown;
        mainPanel.timerCallback (KwVarnolt2_MainPanel::pitchNameTimer);
        EXPECT_EQ (name(), c.shown) << c.rootShift << " root " << c.root;
    }

    // Choosing a sequencer mode names the pitches again.
    mainPanel.setScaleDisplayMap (map, false, 0);
    area.selectSequencerTab (ModeButton2::hexaMode);
    EXPECT_EQ (name(), "D#");
}

TEST (SeqHexaPanel, RandomPitchesFromTheProcessorsSeedAndInitialisedPitchesWithTheirSlots)
{
    HexaRig rig;
    rig.plugin.set ("hexa_pitch2_modsrc1", 3.0f);
    rig.plugin.set ("hexa_pitch5_moddep2", -0.5f);
    rig.plugin.set ("hexa_pitch7", 12.0f);

    const auto slotsBefore = std::make_pair (rig.values ("_modsrc1"), rig.values ("_moddep2"));

    rig.plugin.processor.random.setSeed (2024);
    rig.pressRandomButton (false);
    const auto first = rig.values();

    for (int round = 0; round < 30; ++round)
    {
        rig.pressRandomButton (false);
        for (auto v : rig.values())
            EXPECT_TRUE (v >= 0.0f && v <= 11.0f && v == std::floor (v)) << v;
    }

    // The same seed, the same pitches; the knobs follow; the slots stay.
    rig.plugin.processor.random.setSeed (2024);
    rig.pressRandomButton (false);
    EXPECT_EQ (rig.values(), first);
    EXPECT_NE (first, std::vector<float> (7, first[0]));
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ ((float) rig.page.hexagonPanel.pitchKnobs[k].mainKnob.getValue(), first[(size_t) k]);
    EXPECT_EQ (std::make_pair (rig.values ("_modsrc1"), rig.values ("_moddep2")), slotsBefore);

    // Right click: every pitch and both slots of every knob back to 0.
    rig.pressRandomButton (true);
    for (const char* suffix : { "", "_modsrc1", "_modsrc2", "_moddep1", "_moddep2" })
        EXPECT_EQ (rig.values (suffix), std::vector<float> (7, 0.0f)) << suffix;

    // Outside a Hexa page the button does nothing.
    juce::Value step;
    HexaSeq_HexaPanel loose (step);
    rig.plugin.editor.addAndMakeVisible (loose);
    loose.attachParameters (rig.plugin.state());
    loose.rndButton.mouseDown (mouseAt (loose.rndButton, { 3.0f, 3.0f }));
    EXPECT_EQ (rig.values(), std::vector<float> (7, 0.0f));
    rig.plugin.editor.removeChildComponent (&loose);
}

TEST (SeqHexaPanel, ASweepSetsEveryBarItCrosses)
{
    HexaRig rig;
    auto& row = rig.page.centreActionSlider;   // 266 x 212: bars 36 wide from x = 7, 132 high from y = 22
    auto bars = [&rig]
    {
        std::vector<float> v;
        for (int i = 1; i <= 7; ++i)
            v.push_back (rig.plugin.value ("hexa_centerstepact" + juce::String (i)));
        return v;
    };
    auto at = [&row] (float x, float y, juce::Point<float> down) { return mouseAt (row, { x, y }, juce::ModifierKeys::leftButtonModifier, down); };
    const auto before = bars();
    // The framework's bar leaves a pixel at either end: its value runs over the 130 inner rows.
    auto level = [] (float y) { return juce::jlimit (0.0f, 1.0f, 1.0f - (y - 22.0f - 1.0f) / 130.0f); };

    // A press outside every bar (title, symbols, slots) changes nothing.
    for (auto p : { juce::Point<float> (100.0f, 5.0f), juce::Point<float> (100.0f, 170.0f), juce::Point<float> (3.0f, 80.0f) })
    {
        row.mouseDown (at (p.x, p.y, p));
        row.mouseUp (at (p.x, p.y, p));
        EXPECT_EQ (bars(), before);
    }

    // Press on bar 1 at a quarter of its height from the top, then sweep right over bars 2
    // and 3 lower down, then past the row's right end and above the bars.
    const juce::Point<float> down (50.0f, 55.0f);
    row.mouseDown (at (down.x, down.y, down));
    EXPECT_FLOAT_EQ (bars()[1], level (55.0f));
    row.mouseDrag (at (90.0f, 88.0f, down));
    row.mouseDrag (at (120.0f, 121.0f, down));
    row.mouseDrag (at (400.0f, 0.0f, down));
    row.mouseUp (at (400.0f, 0.0f, down));

    const auto after = bars();
    EXPECT_FLOAT_EQ (after[1], level (55.0f));
    EXPECT_FLOAT_EQ (after[2], level (88.0f));
    EXPECT_FLOAT_EQ (after[3], level (121.0f));
    EXPECT_FLOAT_EQ (after[6], 1.0f);
    EXPECT_EQ (after[0], before[0]);
    EXPECT_EQ (after[4], before[4]);
    EXPECT_EQ (row.activeSlider, nullptr);
}

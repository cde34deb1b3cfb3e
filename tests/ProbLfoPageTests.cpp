#include <gtest/gtest.h>
#include "tests/ModPanelTestRig.h"
#include "tests/SeqPanelTestSupport.h"
#include "gui/mod/KwMod_ProbLfoPanel.h"
#include "engine/mod/KwMod_ProbLfoEngine.h"
#include "gui/kit/KwKnobValueText.h"

namespace
{
using Rect = juce::Rectangle<int>;

struct ProbLfoPage : public ::testing::Test
{
    ProbLfoPage() : page (rig.processor.modProbLfoData[1]) {}

    void bindAndShow (int w = 1000, int h = 500)
    {
        page.attachParameters (rig.state(), 1);
        rig.show (page, w, h);
    }

    // The rate the engine runs a cycle at when it draws from a range whose ends are both v.
    static float engineDrawnHz (float v, bool synced)
    {
        ModProbLfoData record;
        record.rateRangeOn.store (true);
        record.rateRangeMin.store (v);
        record.rateRangeMax.store (v);
        record.sync.store (synced);
        KwMod_ProbLfoEngine<float> engine (record, 0);
        engine.prepare ({ 48000.0, 256, 1 });
        juce::AudioBuffer<float> buffer (1, 256);
        engine.renderBlock (juce::dsp::AudioBlock<float> (buffer), 0.0f, false, -1, false, 256);
        return engine.getPhasor().getTargetFrequency();
    }

    ModPanelTest::Rig rig;
    KwMod_ProbLfoPanel page;
};

struct GestureCount : public juce::AudioProcessorParameter::Listener
{
    explicit GestureCount (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
    ~GestureCount() override { parameter.removeListener (this); }
    void parameterValueChanged (int, float) override {}
    void parameterGestureChanged (int, bool starting) override { starting ? ++begun : ++ended; }
    juce::AudioProcessorParameter& parameter;
    int begun = 0, ended = 0;
};
} // namespace

TEST_F (ProbLfoPage, LaysOutAThousandByFiveHundredPage)
{
    bindAndShow();
    EXPECT_EQ (page.separatorPath.getBounds().getX(), 620.0f);
    EXPECT_EQ (page.waveProbPanel->getBounds(), Rect (18, 1, 584, 324));

    const auto& rate = page.rangeRects[KwMod_ProbLfoPanel::rateRange];
    EXPECT_EQ (rate.half, Rect (18, 345, 292, 140));
    EXPECT_EQ (page.rangeButtons[0].getBounds(), Rect (59, 345, 32, 32));
    EXPECT_EQ (page.rangeTitleLabels[0].getBounds(), Rect (102, 345, 179, 32));
    EXPECT_EQ (page.rangeSliders[0].getBounds(), Rect (47, 388, 234, 50));
    EXPECT_EQ (page.rangeValueLabels[0].getBounds(), Rect (47, 452, 94, 24));
    EXPECT_EQ (page.rangeValueLabels[1].getBounds(), Rect (187, 452, 94, 24));
    EXPECT_EQ (page.rangeSliders[1].getBounds(), Rect (47 + 292, 388, 234, 50));
    EXPECT_EQ (page.rangeValueLabels[3].getBounds(), Rect (187 + 292, 452, 94, 24));

    EXPECT_EQ (page.rightColumn.getX(), 632);
    EXPECT_EQ (page.display.getBounds(), Rect (650, 25, 332, 165));

    juce::Component* controls[] = { &page.rateKnob, &page.syncButton, &page.phaseKnob,
                                     &page.invertButton, &page.squareButton, &page.saturateButton };
    for (int cell = 0; cell < 6; ++cell)
    {
        const Rect label (cell % 2 == 0 ? 670 : 839, 210 + 95 * (cell / 2), 122, 26);
        EXPECT_EQ (page.gridLabels[cell].getBounds(), label) << cell;
        EXPECT_EQ (controls[cell]->getBounds(), Rect (label.getX(), label.getBottom() + 10, 122, 43)) << cell;
    }

    // The wave probability sliders of the 584 by 324 area, and their icons below.
    const int xs[] = { 8, 79, 150, 221, 292, 363, 434, 505 };
    for (int i = 0; i < 8; ++i)
    {
        EXPECT_EQ (page.waveProbPanel->sliders[i].getBounds(), Rect (xs[i], 23, 70, 229)) << i;
        EXPECT_EQ (page.waveProbPanel->labels[i].getBounds(), Rect (xs[i], 258, 70, 54)) << i;
    }

    // A page too small for the grid gives its controls no area rather than overlapping ones.
    page.setSize (40, 8);
    EXPECT_TRUE (page.rateKnob.getBounds().isEmpty());
}

TEST_F (ProbLfoPage, RangesShowOffUntilBoundAndFollowTheirSwitchesFromHostOrClick)
{
    const auto accent = juce::Colour (0xff0073a8);
    for (int range = 0; range < 2; ++range)
    {
        EXPECT_FALSE (page.rangeSliders[range].isEnabled());
        EXPECT_NEAR (page.rangeSliders[range].getAlpha(), 0.38f, 0.003f);
        EXPECT_EQ (page.rangeTitleLabels[range].findColour (juce::Label::textColourId), accent.darker (0.5f));
    }
    for (auto& label : page.rangeValueLabels)
    {
        EXPECT_EQ (label.getText(), "---");
        EXPECT_EQ (label.findColour (juce::Label::textColourId).getARGB(), 0xff004c70u);
    }

    bindAndShow();
    rig.setFromHost ("mod2_plfo_phrngonoff", 1.0f);
    rig.setFromHost ("mod2_plfo_phrngmax", 0.5f);
    EXPECT_TRUE (page.rangeSliders[1].isEnabled());
    EXPECT_EQ (page.rangeValueLabels[2].getText(), "000%");
    EXPECT_EQ (page.rangeValueLabels[3].getText(), "050%");
    EXPECT_EQ (page.rangeValueLabels[3].findColour (juce::Label::textColourId).getARGB(), 0xff2a8ab6u);

    // Off from the host greys the range exactly as a click does; its ends then read "---".
    rig.setFromHost ("mod2_plfo_phrngonoff", 0.0f);
    EXPECT_FALSE (page.rangeSliders[1].isEnabled());
    rig.setFromHost ("mod2_plfo_phrngmin", 0.04f);
    EXPECT_EQ (page.rangeValueLabels[2].getText(), "---");
    page.rangeButtons[1].triggerClick();
    ASSERT_TRUE (runMessageLoopUntil ([this] { return rig.value ("mod2_plfo_phrngonoff") == 1.0f; }));
    EXPECT_EQ (page.rangeValueLabels[2].getText(), "004%");
    EXPECT_FLOAT_EQ (page.rangeSliders[1].getAlpha(), 1.0f);
}

TEST_F (ProbLfoPage, RateRangeTextsShowTheRatesTheEngineDraws)
{
    bindAndShow();
    rig.setFromHost ("mod2_plfo_raterngonoff", 1.0f);

    const struct { float v; const char* free; const char* synced; } cases[] = {
        { 0.0f, "0.01Hz", "16/1" }, { 0.25f, "5Hz", "1/1D" }, { 0.5f, "10Hz", "1/2T" }, { 0.8f, "16Hz", "1/32D" },
        { 1.0f, "20Hz", "1/64" },
    };

    for (const auto& c : cases)
    {
        for (bool synced : { false, true })
        {
            rig.setFromHost ("mod2_plfo_sync", synced ? 1.0f : 0.0f);
            rig.setFromHost ("mod2_plfo_raterngmin", 0.0f);
            rig.setFromHost ("mod2_plfo_raterngmax", c.v);
            EXPECT_EQ (page.rangeValueLabels[1].getText(), synced ? c.synced : c.free) << c.v;

            // The text is the engine's own rate: its frequency cut to hundredths, or its synced rate.
            const float hz = engineDrawnHz (c.v, synced);
            if (synced)
                EXPECT_FLOAT_EQ (hz, SyncRateTable::getRateHz (syncRateNames().indexOf (c.synced), 120.0f)) << c.v;
            else
                EXPECT_EQ (page.rangeValueLabels[1].getText(),
                           KwNumberText::compact (std::floor (hz * 100.0f) / 100.0) + "Hz") << c.v;
        }
    }

    // Switching Sync rewrites both ends at once, and moving an end while synced names the new rate.
    rig.setFromHost ("mod2_plfo_sync", 0.0f);
    rig.setFromHost ("mod2_plfo_raterngmax", 0.25f);
    page.syncButton.setToggleState (true, juce::sendNotificationSync);
    EXPECT_EQ (page.rangeValueLabels[0].getText(), "16/1");
    EXPECT_EQ (page.rangeValueLabels[1].getText(), "1/1D");
    EXPECT_EQ (page.rateKnob.getTextValueSuffix(), "sync");
    rig.setFromHost ("mod2_plfo_raterngmin", 0.5f);
    EXPECT_EQ (page.rangeValueLabels[0].getText(), "1/2T");
}

TEST_F (ProbLfoPage, OneStrokeAcrossTheWaveSlidersSetsEachSliderItLandsOn)
{
    bindAndShow();
    auto& panel = *page.waveProbPanel;
    const auto& s = panel.sliders;
    GestureCount third (*rig.state().getParameter ("mod2_plfo_wp3"));

    // The value follows the pointer inside the slider: at 3/4 of the way up reads about 0.75.
    auto yFor = [&] (double value) { return (float) s[0].getY() + (float) s[0].getPositionOfValue (value); };
    auto at = [&] (int slider, double value) { return juce::Point<float> ((float) s[slider].getBounds().getCentreX(), yFor (value)); };
    const auto start = at (2, 0.75);

    panel.mouseDown (SeqPanelTest::mouseAt (panel, start, juce::ModifierKeys::leftButtonModifier, start));
    for (auto [slider, value] : { std::pair<int, double> { 2, 0.6 }, { 3, 0.3 }, { 4, 0.9 }, { 5, 0.1 } })
        panel.mouseDrag (SeqPanelTest::mouseAt (panel, at (slider, value), juce::ModifierKeys::leftButtonModifier, start));
    panel.mouseUp (SeqPanelTest::mouseAt (panel, at (5, 0.1), {}, start));

    const float expected[] = { 0.5f, 0.5f, 0.6f, 0.3f, 0.9f, 0.1f, 0.5f, 0.5f };
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR (rig.value ("mod2_plfo_wp" + juce::String (i + 1)), expected[i], 0.01f) << i;
    EXPECT_EQ (third.begun, 2);   // the press and one drag event each open a gesture
    EXPECT_EQ (third.ended, 2);
    EXPECT_EQ (panel.activeSlider, nullptr);

    // Off the row's right end the last slider is driven; below it, the slider under the
    // pointer goes to its minimum; over a gap, none.
    panel.mouseDown (SeqPanelTest::mouseAt (panel, at (6, 0.5), juce::ModifierKeys::leftButtonModifier));
    panel.mouseDrag (SeqPanelTest::mouseAt (panel, { (float) panel.getWidth() - 1.0f, yFor (0.8) }, juce::ModifierKeys::leftButtonModifier));
    EXPECT_EQ (panel.activeSlider, &s[7]);
    panel.mouseDrag (SeqPanelTest::mouseAt (panel, { (float) s[1].getBounds().getCentreX(), (float) panel.getHeight() - 1.0f },
                                            juce::ModifierKeys::leftButtonModifier));
    EXPECT_EQ (panel.activeSlider, &s[1]);
    panel.mouseDrag (SeqPanelTest::mouseAt (panel, { (float) s[1].getRight(), yFor (0.5) }, juce::ModifierKeys::leftButtonModifier));
    EXPECT_EQ (panel.activeSlider, nullptr);

    // Leaving the panel ends every drag.
    panel.mouseDown (SeqPanelTest::mouseAt (panel, at (2, 0.2), juce::ModifierKeys::leftButtonModifier));
    panel.mouseExit (SeqPanelTest::mouseAt (panel, { -5.0f, 5.0f }, {}));
    EXPECT_EQ (panel.activeSlider, nullptr);
    EXPECT_EQ (third.begun, third.ended);

    EXPECT_NEAR (rig.value ("mod2_plfo_wp8"), 0.8f, 0.01f);
    EXPECT_NEAR (rig.value ("mod2_plfo_wp2"), 0.0f, 0.01f);
}

TEST_F (ProbLfoPage, TheDisplayTracesThePublishedOutputOnlyWhileOnScreen)
{
    bindAndShow();
    auto& display = page.display;
    const auto area = display.getPlotArea();

    // 332 by 165: the plot area and the stroke width.
    EXPECT_FLOAT_EQ (area.getX(), 16.6f);
    EXPECT_FLOAT_EQ (area.getY(), 18.15f);
    EXPECT_FLOAT_EQ (area.getWidth(), 298.8f);
    EXPECT_FLOAT_EQ (area.getHeight(), 128.7f);
    EXPECT_FLOAT_EQ (display.getLineThickness(), 3.795f);
    EXPECT_TRUE (display.isTimerRunning (KwProbLFO_WaveDispPanel::pollTimer));

    // The first point is on the left edge; 1 lies on the top, 0 on the bottom; a published
    // text that is not a number reads 0.
    display.renderTrace (1.0f);
    EXPECT_EQ (display.getTrace().getLastPoint(), juce::Point<float> (area.getX(), area.getY()));
    display.renderTrace (0.0f);
    EXPECT_EQ (display.getTrace().getLastPoint(), juce::Point<float> (area.getX() + area.getWidth() / 64.0f, area.getBottom()));
    rig.processor.modProbLfoData[1].outputValue = "not a number";
    display.timerCallback (KwProbLFO_WaveDispPanel::pollTimer);
    EXPECT_FLOAT_EQ (display.getTrace().getLastPoint().y, area.getBottom());

    // The 66th point lies 1/64 of the width past the right edge; the next starts a new sweep.
    for (int i = 3; i < 66; ++i)
        display.renderTrace (0.5f);
    EXPECT_FLOAT_EQ (display.getTrace().getLastPoint().x, area.getX() + area.getWidth() * 65.0f / 64.0f);
    display.renderTrace (0.5f);
    EXPECT_EQ (display.getTrace().getPointIndex(), 0);
    EXPECT_FLOAT_EQ (display.getTrace().getLastPoint().x, area.getX());

    // The trace is drawn in the dark panel colour on the page's blue.
    const auto picture = GuiKitTest::render (display);
    EXPECT_EQ (GuiKitTest::argbAt (picture, 100, 5), 0xff177fafu);

    // Another kind's page, or a closed window, polls nothing.
    page.setVisible (false);
    EXPECT_FALSE (display.isTimerRunning (KwProbLFO_WaveDispPanel::pollTimer));
    page.setVisible (true);
    EXPECT_TRUE (display.isTimerRunning (KwProbLFO_WaveDispPanel::pollTimer));
    rig.editor.removeChildComponent (&page);
    EXPECT_FALSE (display.isTimerRunning (KwProbLFO_WaveDispPanel::pollTimer));
}

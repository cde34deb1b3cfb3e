/*
 * Tests the LFO page of the second modulation unit against the engine and the parameter tree. The
 * fixture builds the page on unit 1's LFO record, attaches it to the "mod2_lfo_*" parameters and
 * shows it through the rig. Each test then drives controls, host values or timer callbacks
 * directly. It checks what lands in parameters, buttons, the wave display, the phase overlay and
 * the layout. The display tests compute where the line should be from the engine's own wave
 * functions and look for stroke pixels there in a rendering.
 */
#include <gtest/gtest.h>
#include "tests/ModPanelTestRig.h"
#include "tests/MessageLoop.h"
#include "gui/mod/LfoUnitPanel.h"
#include "engine/mod/KwMod_LfoEngine.h"
#include "engine/mod/LfoWaveFunctions.h"

namespace
{
struct LfoPage : public ::testing::Test
{
    // Record index 1 and attach index 1 belong together: they make the page write the "mod2"
    // parameters, and several tests check that the "mod1" ones stay put.
    LfoPage() : page (rig.processor.modLfoData[1])
    {
        page.attachParameters (rig.state(), 1);
        rig.show (page, 520, 356);
    }

    // The rate the LFO engine of a unit actually runs at for a normalised rate.
    static float engineHz (float rate)
    {
        // Only the rate is set on a fresh record. The engine is prepared at 48 kHz, and its
        // phasor's target frequency is read after one rendered block of 256 samples.
        ModLfoData record;
        record.rate.store (rate);
        KwMod_LfoEngine<float> engine (record, 0);
        engine.prepare ({ 48000.0, 256, 1 });
        juce::AudioBuffer<float> buffer (1, 256);
        engine.renderBlock (juce::dsp::AudioBlock<float> (buffer), 0.0f, false, -1, false, 256);
        return engine.getPhasor().getTargetFrequency();
    }

    ModPanelTest::Rig rig;
    LfoUnitPanel page;
};

// The stroke's blue byte is 0x23 and the background's is 0xa8, so a threshold of 0x70 separates
// them even on anti-aliased edge pixels.
bool isStrokePixel (juce::Colour c)
{
    // The wave is stroked in 0xff1e2123 over the blue 0xff0073a8.
    return c.getBlue() < 0x70;
}
} // namespace

TEST_F (LfoPage, RateTextsShowWhatTheEnginePlays)
{
    struct Case
    {
        double value;
        bool synced;
        const char* text;
    };

    // Each case pairs a normalised knob value and a sync state with the exact text. Unsynced
    // values show a frequency and synced ones a note division, spaces included.
    const Case cases[] = {
        { 0.0, false, "0.01 Hz" }, { 0.5, false, "0.447Hz" }, { 1.0, false, "20   Hz" },
        { 0.0, true, "16/1" },     { 0.5, true, "1/2T" },     { 1.0, true, "1/64" },
    };

    for (const auto& c : cases)
    {
        rig.setFromHost ("mod2_lfo_sync", c.synced ? 1.0f : 0.0f);
        EXPECT_EQ (page.rateKnob.getTextFromValue (c.value), c.text) << c.value;
    }

    // Across the knob's range the text reads the engine's own rate.
    rig.setFromHost ("mod2_lfo_sync", 0.0f);
    // A step of 0.0625 is exact in binary, so the loop reaches 1.0 and tests 17 rates. The
    // tolerance grows with the value, for example 0.0025 at 20 Hz.
    for (float rate = 0.0f; rate <= 1.0f; rate += 0.0625f)
    {
        // The text is cut before "Hz" and parsed, so "20   Hz" reads as 20.
        const float shown = page.rateKnob.getTextFromValue (rate).upToFirstOccurrenceOf ("Hz", false, false).getFloatValue();
        EXPECT_NEAR (shown, engineHz (rate), 0.0005f + 0.0001f * shown) << rate;
    }

    // Sync changes only the text: the rate value stays and the wave is not redrawn.
    page.rateKnob.setValue (0.3, juce::sendNotificationSync);
    // Running the pending redraw by hand leaves the refresh timer idle, so the later check shows
    // that the sync switch did not start it again.
    page.timerCallback (LfoUnitPanel::displayRefreshTimer);
    page.syncSwitch.setToggleState (true, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (rig.value ("mod2_lfo_rate"), 0.3f);
    EXPECT_EQ (rig.value ("mod2_lfo_sync"), 1.0f);
    EXPECT_FALSE (page.isTimerRunning (LfoUnitPanel::displayRefreshTimer));
}

TEST_F (LfoPage, ControlsWriteTheUnitsLfoParameters)
{
    struct Case
    {
        juce::Slider* slider;
        const char* id;
    };
    const Case sliders[] = { { &page.rateKnob, "mod2_lfo_rate" },   { &page.phaseKnob, "mod2_lfo_ph" },
                             { &page.offsetKnob, "mod2_lfo_offst" }, { &page.jitterKnob, "mod2_lfo_jit" },
                             { &page.widthSlider, "mod2_lfo_wid" },  { &page.smoothKnob, "mod2_lfo_smth" } };
    for (const auto& c : sliders)
    {
        // Swapping "mod2" for "mod1" gives the same control on the first unit, whose value must
        // not move.
        const auto otherUnit = juce::String (c.id).replace ("mod2", "mod1");
        const float before = rig.value (otherUnit);
        // A synchronous notification makes the attachment write the parameter before the next line
        // reads it.
        c.slider->setValue (0.625, juce::sendNotificationSync);
        EXPECT_FLOAT_EQ (rig.value (c.id), 0.625f) << c.id;
        EXPECT_EQ (rig.value (otherUnit), before) << otherUnit;
    }

    const std::pair<juce::Button*, const char*> switches[] = { { &page.syncSwitch, "mod2_lfo_sync" },
                                                               { &page.invertSwitch, "mod2_lfo_inv" },
                                                               { &page.squareSwitch, "mod2_lfo_squ" },
                                                               { &page.saturateSwitch, "mod2_lfo_sat" } };
    for (const auto& [button, id] : switches)
    {
        button->setToggleState (true, juce::sendNotificationSync);
        EXPECT_EQ (rig.value (id), 1.0f) << id;
    }
}

TEST_F (LfoPage, WaveButtonsAndTheWaveParameterFollowEachOther)
{
    auto& waves = page.waveButtons;
    // The refresh callback is run by hand so that the display holds the first wave's path before
    // the click.
    page.timerCallback (LfoUnitPanel::displayRefreshTimer);   // the display shows the first wave
    const auto firstWave = page.waveDisplay.getWavePath();

    // The click arrives as a message; it asks for one redraw, which shows the new wave.
    waves.buttons[5].triggerClick();   // "UpDown"
    EXPECT_TRUE (runMessageLoopUntil ([&] {
        return page.waveDisplay.getWavePath() != firstWave && ! page.isTimerRunning (LfoUnitPanel::displayRefreshTimer);
    }));

    EXPECT_EQ (rig.value ("mod2_lfo_wave"), 5.0f);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (waves.buttons[i].getToggleState(), i == 5) << i;
    EXPECT_EQ (page.getDisplaySettings().waveIndex, 5);

    // With the timer stopped first, the next check shows that the host's wave change restarted it.
    page.stopTimer (LfoUnitPanel::displayRefreshTimer);
    rig.setFromHost ("mod2_lfo_wave", 3.0f);   // "Up"
    EXPECT_TRUE (page.isTimerRunning (LfoUnitPanel::displayRefreshTimer));
    // The buttons update asynchronously; this applies the pending update now so their toggle
    // states can be read.
    waves.handleUpdateNowIfNeeded();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (waves.buttons[i].getToggleState(), i == 3) << i;
    EXPECT_EQ (waves.buttons[3].getButtonText(), "Up");

    // Every button draws its wave: the icon's colour covers a good part of the button,
    // dark on the selected one, blue on the others.
    for (int i = 0; i < 8; ++i)
    {
        // Only pixels of exactly the icon colour in the middle three fifths count. There must be
        // more than a third of the button's width, for example over 20 on a button 60 pixels wide.
        const auto picture = GuiKitTest::render (waves.buttons[i]);
        const auto iconColour = i == 3 ? juce::Colour (0xff1e2123) : juce::Colour (0xff0073a8);
        int iconPixels = 0;
        for (int y = picture.getHeight() / 5; y < picture.getHeight() * 4 / 5; ++y)
            for (int x = picture.getWidth() / 5; x < picture.getWidth() * 4 / 5; ++x)
                iconPixels += picture.getPixelAt (x, y) == iconColour ? 1 : 0;
        EXPECT_GT (iconPixels, picture.getWidth() / 3) << waves.buttons[i].getButtonText();
    }
}

TEST_F (LfoPage, TheDisplayDrawsEachWaveformAsTheEngineShapesIt)
{
    auto& display = page.waveDisplay;
    display.setSize (300, 150);
    // In a 300 by 150 display the wave area leaves 6 pixels on each side and 12 above and below
    // (12 + 126 + 12 = 150).
    const auto area = display.getWaveArea();
    ASSERT_EQ (area, juce::Rectangle<float> (6.0f, 12.0f, 288.0f, 126.0f));

    struct Settings
    {
        float width, offset, phase;
        bool invert, square, saturate;
    };
    // The plain shape, then each switch, width, offset and phase as the engine applies them.
    const Settings settings[] = {
        { 1.0f, 0.5f, 0.0f, false, false, false }, { 1.0f, 0.5f, 0.0f, true, false, false },
        { 1.0f, 0.5f, 0.0f, false, true, false },  { 1.0f, 0.5f, 0.0f, false, false, true },
        { 0.5f, 0.6f, 0.25f, true, true, false },  { 0.0f, 0.5f, 0.0f, false, false, false },
    };

    for (int wave = 0; wave < 8; ++wave)
    {
        for (const auto& s : settings)
        {
            // The host sets the wave and the buttons take it up before the switches change. The
            // refresh callback then redraws with every setting in place.
            rig.setFromHost ("mod2_lfo_wave", (float) wave);
            page.waveButtons.handleUpdateNowIfNeeded();
            page.widthSlider.setValue (s.width, juce::sendNotificationSync);
            page.offsetKnob.setValue (s.offset, juce::sendNotificationSync);
            page.phaseKnob.setValue (s.phase, juce::sendNotificationSync);
            page.invertSwitch.setToggleState (s.invert, juce::sendNotificationSync);
            page.squareSwitch.setToggleState (s.square, juce::sendNotificationSync);
            page.saturateSwitch.setToggleState (s.saturate, juce::sendNotificationSync);
            page.timerCallback (LfoUnitPanel::displayRefreshTimer);

            const auto picture = GuiKitTest::render (display);

            // Columns away from the shapes' steps; rows where the value puts the line.
            for (float t : { 0.1f, 0.2f, 0.4f, 0.6f, 0.8f, 0.9f })
            {
                // The phase shifts each column's position in the wave. Columns within 0.03 of the
                // quarter points are skipped, where some shapes jump and a vertical stroke would
                // match any row.
                const float p = std::fmod (s.phase + t, 1.0f);
                if (std::abs (p - 0.5f) < 0.03f || std::abs (p - 0.75f) < 0.03f || std::abs (p - 0.25f) < 0.03f)
                    continue;

                // The expected value follows the engine's order: shape, invert, square, saturate,
                // then width around the centre and offset, clamped. For example, width 0.5, offset
                // 0.6 and u = 1 give 0.5 + 0.2 + 0.25 = 0.95.
                float u = LfoWaveFunctions::evaluate (KwMod_LfoEngine<float>::shapeNumbers[wave], p);
                if (s.invert)
                    u = 1.0f - u;
                if (s.square)
                    u = u * u;
                if (s.saturate)
                    u = std::tanh (2.0f * u);
                const float v = juce::jlimit (0.0f, 1.0f, u * s.width + (s.offset - 0.5f) * 2.0f + (1.0f - s.width) * 0.5f);

                // v = 1 maps to the area's top row and v = 0 to its bottom. The search allows two
                // rows either way for stroke width and rounding.
                const int x = juce::roundToInt (area.getX() + area.getWidth() * t);
                const int y = juce::roundToInt (area.getY() + (1.0f - v) * area.getHeight());
                bool found = false;
                for (int dy = -2; dy <= 2 && ! found; ++dy)
                    found = isStrokePixel (picture.getPixelAt (x, y + dy));
                EXPECT_TRUE (found) << "wave " << wave << " t " << t << " width " << s.width << " inv " << s.invert
                                    << " squ " << s.square << " sat " << s.saturate;
            }
        }
    }
}

TEST_F (LfoPage, AWaveIndexOutsideTheTablesDrawsTheNearestWave)
{
    auto& display = page.waveDisplay;
    display.setSize (200, 100);

    auto pathFor = [&] (int index)
    {
        // Writing the index directly bypasses the buttons' own range, and startRender builds the
        // path at once so each call can be compared.
        page.waveButtons.selectedIndex = index;
        display.startRender();
        return display.getWavePath();
    };

    EXPECT_EQ (pathFor (12), pathFor (7));
    EXPECT_EQ (pathFor (-3), pathFor (0));
    EXPECT_NE (pathFor (7), pathFor (0));
}

TEST_F (LfoPage, ThePhaseLineFollowsThePublishedPhaseWhileThePageIsOnScreen)
{
    ASSERT_TRUE (page.isTimerRunning (LfoUnitPanel::phasePollTimer));
    auto& overlay = page.waveDisplay.phaseOverlay;

    for (float phase : { 0.0f, 0.25f, 1.0f })
    {
        // The tiny offset keeps the stored value off the exact figure. The relay copies it to the
        // page's display data, and the poll callback moves the overlay. Phase 1.0 stays at 1.0 and
        // puts the line at the overlay's right edge.
        rig.processor.modLfoData[1].displayPhase.store (phase + 1.0e-6);
        rig.processor.modDisplayRelay.relay();
        page.timerCallback (LfoUnitPanel::phasePollTimer);
        EXPECT_NEAR (overlay.getPhase(), phase, 1.0e-5f);
        const auto line = overlay.getLinePath().getBounds();
        EXPECT_NEAR (line.getCentreX(), (float) overlay.getWidth() * phase, 0.01f);
        EXPECT_EQ (line.getHeight(), (float) overlay.getHeight());
    }

    // Another unit's phase moves nothing here.
    rig.processor.modLfoData[0].displayPhase.store (0.5);
    rig.processor.modDisplayRelay.relay();
    page.timerCallback (LfoUnitPanel::phasePollTimer);
    EXPECT_NEAR (overlay.getPhase(), 1.0f, 1.0e-5f);

    // Hiding the page stops phase polling, and showing it starts polling again.
    page.setVisible (false);
    EXPECT_FALSE (page.isTimerRunning (LfoUnitPanel::phasePollTimer));
    page.setVisible (true);
    EXPECT_TRUE (page.isTimerRunning (LfoUnitPanel::phasePollTimer));
}

TEST_F (LfoPage, LayoutKeepsEveryControlInsideThePageAndKnobsUnderTheirSwitches)
{
    // The nominal size, double it and 0.4 of it.
    for (auto size : { juce::Point<int> (520, 356), juce::Point<int> (1040, 712), juce::Point<int> (208, 142) })
    {
        page.setSize (size.x, size.y);
        const auto bounds = page.getLocalBounds();

        for (auto* child : page.getChildren())
            EXPECT_TRUE (bounds.contains (child->getBounds())) << child->getName() << " in " << size.toString();

        for (int i = 0; i < 4; ++i)
        {
            // Each of the four knobs is centred within a pixel under its switch and starts at or
            // below the switch's bottom.
            EXPECT_NEAR (page.knobAreas[i].getCentreX(), page.switchAreas[i].getCentreX(), 1) << i;
            EXPECT_GE (page.knobAreas[i].getY(), page.switchAreas[i].getBottom()) << i;
        }

        // Left to right: width label, width slider, smooth knob. The wave display sits wholly
        // above the wave buttons.
        EXPECT_LE (page.widthLabel.getRight(), page.widthSlider.getX());
        EXPECT_LE (page.widthSlider.getRight(), page.smoothKnob.getX());
        EXPECT_LE (page.waveDisplay.getBottom(), page.waveButtons.getY());
        EXPECT_NEAR (page.smoothKnob.getBounds().getCentreY(), page.widthLabel.getBounds().getCentreY(), 1);
    }
}

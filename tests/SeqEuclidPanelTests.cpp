// The Euclid sequencer's page: its layouts, the strips' value and pitch texts, the rhythm
// preview against what the engine plays, the rings of the rhythm display and its markers,
// the patterns the engine publishes, the markers of an editor opened after the engine
// played, and the strips' random and initial rhythms.
#include <gtest/gtest.h>
#include "tests/SeqPageRig.h"
#include "tests/EngineDriver.h"
#include "tests/MessageLoop.h"
#include "tests/PlayingProcessor.h"
#include "tests/SeqModeAreaFixture.h"
#include "tests/HostXErrorHandler.h"
#include "gui/seq/KwVarn2_EuclidPanel.h"
#include "gui/main/KwVarnolt2_MainPanel.h"
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "gui/main/KwVarn2_SeqModeMainPanel.h"
#include "engine/seq/KwVarn2_EuclidEngine.h"

#include <cstdlib>
#include <optional>

using SeqPanelTest::mouseAt;
using R = juce::Rectangle<int>;
using Pattern = std::vector<int>;

namespace
{
    // The Euclid page inside the editor, attached to the plug-in's parameters, its random
    // source seeded.
    struct EuclidRig : SeqPanelTest::PageRig<KwVarn2_EuclidPanel>
    {
        EuclidRig()
            : PageRig ([] (Kwvarnolt2_freeAudioProcessor& p, juce::Value& step) { return KwVarn2_EuclidPanel (&p.euclidSeqData, step); },
                       1000, 400)
        {
            page.trackRandom.setSeed (77);
        }

        juce::String id (int track, const char* suffix) { return "euclid_trk" + juce::String (track) + suffix; }

        std::vector<float> rhythm (int track)
        {
            return { plugin.value (id (track, "_steps")), plugin.value (id (track, "_pulse")), plugin.value (id (track, "_rot")) };
        }

        void pressRandomButton (int track, bool right) { press (page.trackStrips[track - 1].randomiseButton, right); }
    };

    // The steps of a track whose dot the shown picture marks: where it differs from the
    // unmarked rings.
    std::vector<int> markedSteps (const EuclidSeq_RhythmDispPanel& display, int track)
    {
        using D = EuclidSeq_RhythmDispPanel;
        const float W = (float) display.getWidth(), H = (float) display.getHeight();
        const int n = (int) display.trackPatterns[(size_t) track].size();
        std::vector<int> marked;

        for (int j = 0; j < n; ++j)
        {
            const auto centre = D::stepCentre (D::trackArea (track, W, H), H, j, n).roundToInt();
            if (display.shownImage.getPixelAt (centre.x, centre.y) != display.ringImage.getPixelAt (centre.x, centre.y))
                marked.push_back (j);
        }

        return marked;
    }

    Pattern pattern (const char* text)
    {
        Pattern p;
        for (auto* c = text; *c != 0; ++c)
            if (*c == '1' || *c == '0')
                p.push_back (*c == '1' ? 1 : 0);
        return p;
    }
}

TEST (SeqEuclidPanel, LayoutOfTheWorkedSizes)
{
    struct Case { int w, h; R display; int stripWidth, stripHeight; };
    const Case cases[] = { { 1000, 200, { 799, 1, 200, 198 }, 791, 50 },
                           { 900, 301, { 597, 1, 302, 299 }, 591, 75 },
                           { 150, 200, { 1, 1, 148, 198 }, 0, 50 } };

    juce::Value step;
    KwVarn2_EuclidPanel panel (nullptr, step);

    for (const auto& c : cases)
    {
        panel.setBounds (0, 0, c.w, c.h);
        EXPECT_EQ (panel.rhythmDisplay.getBounds(), c.display) << c.w << " x " << c.h;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ (panel.trackStrips[k].getBounds(), R (0, k * c.stripHeight, c.stripWidth, c.stripHeight)) << k;
    }

    // The display takes no clicks, nor does anything in it.
    bool self = true, children = true;
    panel.rhythmDisplay.getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self || children);

    // A strip of track 2 at 700 x 150.
    auto& strip = panel.trackStrips[1];
    strip.setBounds (0, 0, 700, 150);
    using S = EuclidSeq_TrkCtrlPanel;
    EXPECT_EQ (strip.trackPowerButton.getBounds(), R (17, 17, 40, 40));
    EXPECT_EQ (strip.randomiseButton.getBounds(), R (17, 94, 40, 40));
    const int knobX[] = { 80, 167, 254, 341, 507, 594 };
    for (int k = 0; k < S::numKnobs; ++k)
        EXPECT_EQ (strip.trackKnobs[k].getBounds(), R (knobX[k], 14, 79, 126)) << k;
    EXPECT_EQ (strip.pitchShiftKnob.getBounds(), R (341, 14, 79, 126));
    EXPECT_EQ (strip.relativeModeButton.getBounds(), R (430, 21, 59, 35));
    EXPECT_EQ (strip.modRangeLabel.getBounds(), R (430, 62, 59, 26));
    EXPECT_EQ (strip.modRangeBox.getBounds(), R (431, 95, 57, 37));

    // Track 1 has no relative mode and no pitch shift.
    EXPECT_EQ (panel.trackStrips[0].relativeModeButton.getParentComponent(), nullptr);
    EXPECT_EQ (panel.trackStrips[0].pitchShiftKnob.getParentComponent(), nullptr);
}

TEST (SeqEuclidPanel, ValueTextsOfTheTrackKnobs)
{
    EuclidRig rig;
    auto& strip = rig.page.trackStrips[2];
    using S = EuclidSeq_TrkCtrlPanel;

    struct Case { juce::Slider& knob; double value; const char* text; };
    const Case cases[] = {
        { strip.trackKnobs[S::stepsKnob].mainKnob, 15.0, "16" },  { strip.trackKnobs[S::stepsKnob].mainKnob, 0.0, "1" },
        { strip.trackKnobs[S::pulseKnob].mainKnob, 4.0, "5" },    { strip.trackKnobs[S::rotateKnob].mainKnob, 3.0, "3" },
        { strip.trackKnobs[S::rotateKnob].mainKnob, -2.0, "-2" }, { strip.trackKnobs[S::gateKnob].mainKnob, 0.5, "50%" },
        { strip.trackKnobs[S::gateKnob].mainKnob, 1.0, "100%" },  { strip.trackKnobs[S::veloKnob].mainKnob, 1.0, "127" },
        { strip.trackKnobs[S::veloKnob].mainKnob, 0.5, "63" },    { strip.pitchShiftKnob.mainKnob, 3.0, "+3st" },
        { strip.pitchShiftKnob.mainKnob, 0.0, "0st" },            { strip.pitchShiftKnob.mainKnob, -2.0, "-2st" },
        { strip.trackKnobs[S::pitchKnob].mainKnob, 60.0, "C3" },  { strip.trackKnobs[S::pitchKnob].mainKnob, 0.0, "-C2" },
        { strip.trackKnobs[S::pitchKnob].mainKnob, 127.0, "G8" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (c.knob.getTextFromValue (c.value), c.text) << c.knob.getName() << " " << c.value;
}

TEST (SeqEuclidPanel, PitchTextsNameTheNoteAfterTheScale)
{
    // A note the scale drops stays dropped whatever the root, and is named as note 0.
    struct Case { bool rootShift; int root; int entry4; int pitch; int note; const char* text; };
    const Case cases[] = {
        { false, 0, 4, 64, 64, "E3" },  { false, 0, 3, 64, 63, "D#3" }, { false, 0, -1, 64, -1, "-C2" },
        { false, 2, 4, 64, 64, "E3" },  { false, 5, -1, 69, -1, "-C2" }, { false, 7, 4, 3, 7, "-G2" },
        { true, 5, 4, 64, 69, "A3" },   { true, 5, -1, 64, -1, "-C2" },  { true, 0, -1, 64, -1, "-C2" },
        { true, 9, 4, 124, 133, "G8" },
    };

    SeqPanelTest::Plugin plugin;
    KwVarnolt2_MainPanel mainPanel (plugin.processor);
    auto& area = *mainPanel.seqModePanel;
    area.selectSequencerTab (ModeButton2::euclidMode);
    auto& strip = area.euclidPanel.trackStrips[0];

    for (const auto& c : cases)
    {
        std::array<int, 12> map { 0, 1, 2, 3, c.entry4, 5, 6, 7, 8, 9, 10, 11 };
        mainPanel.setScaleDisplayMap (map, c.rootShift, c.root);

        ScaleDisplayMap scale;
        scale.rootShift = c.rootShift;
        scale.root = c.root;
        scale.map = map;
        EXPECT_EQ (EuclidSeq_TrkCtrlPanel::scaledNote (c.pitch, &scale), c.note) << c.pitch << " root " << c.root;
        EXPECT_EQ (strip.trackKnobs[EuclidSeq_TrkCtrlPanel::pitchKnob].mainKnob.getTextFromValue (c.pitch), c.text)
            << c.rootShift << " root " << c.root << " pitch " << c.pitch;
    }

    // Pitch classes of notes below 0 still index the map.
    ScaleDisplayMap identity;
    identity.rootShift = true;
    EXPECT_EQ (EuclidSeq_TrkCtrlPanel::scaledNote (-1, &identity), 11);
    EXPECT_EQ (EuclidSeq_TrkCtrlPanel::scaledNote (61, nullptr), 61);
}

TEST (SeqEuclidPanel, RhythmPreviewsOfTheWorkedValues)
{
    struct Case { double steps, pulses, rotation; const char* expected; };
    const Case cases[] = {
        { 7, 2, 0, "1 0 0 1 0 0 1 0" },        { 7, 2, 1, "0 1 0 0 1 0 0 1" },
        { 4, 1, 0, "1 0 1 0 0" },              { 12, 4, 0, "1 0 0 1 0 1 0 0 1 0 1 0 0" },
        { 15, 4, 0, "1 0 0 1 0 0 1 0 0 1 0 0 1 0 0 0" },
        { 15, 4, 2, "0 0 1 0 0 1 0 0 1 0 0 1 0 0 1 0" },
        { 11, 3, 0, "1 0 0 1 0 0 1 0 0 1 0 0" },
        { 0, 9, 5, "1" },                      { 0, 0, 0, "1" },
        { 5, 12, 0, "1 1 1 1 1 1" },           { 5, -3, 0, "1 0 0 0 0 0" },
        { 3, 2, 5, "0 1 1 1" },                // the rotation wraps at the step count
    };

    for (const auto& c : cases)
        EXPECT_EQ (EuclidSeq_TrkCtrlPanel::previewPattern (c.steps, c.pulses, c.rotation), pattern (c.expected))
            << c.steps << "/" << c.pulses << "/" << c.rotation;
}

TEST (SeqEuclidPanel, ThePreviewIsWhatTheEnginePlaysForEveryStepsPulsesAndRotation)
{
    EuclidSeqData data;
    data.buildParameterIds();
    KwVarn2_EuclidEngine engine (&data);
    engine.reset();
    EngineDriver driver;
    std::vector<Pattern> published;

    for (int s = 0; s <= 15; ++s)
        for (int p = 0; p <= 15; ++p)
            for (int r = 0; r <= 15; ++r)
            {
                data.parameterChanged ("euclid_trk1_steps", s, 0);
                data.parameterChanged ("euclid_trk1_pulse", p, 0);
                data.parameterChanged ("euclid_trk1_rot", r, 0);
                driver.call (engine);
                data.displayPatterns.take (published);
                ASSERT_FALSE (published.empty());
                ASSERT_EQ (published[0], EuclidSeq_TrkCtrlPanel::previewPattern (s, p, r)) << s << "/" << p << "/" << r;
            }
}

TEST (SeqEuclidPanel, StripsPreviewTheirRhythmAndSwitchTheirRing)
{
    EuclidRig rig;
    auto& display = rig.page.rhythmDisplay;

    // The defaults: 16/4, 8/2 turned 2, 12/3 turned 6, 8/6.
    EXPECT_EQ (display.trackPatterns[0], pattern ("1000100010001000"));
    EXPECT_EQ (display.trackPatterns[1], pattern ("00100010"));
    EXPECT_EQ (display.trackPatterns[2], EuclidSeq_TrkCtrlPanel::previewPattern (11, 2, 6));

    rig.plugin.set ("euclid_trk3_steps", 7.0f);
    rig.plugin.set ("euclid_trk3_pulse", 2.0f);
    rig.plugin.set ("euclid_trk3_rot", 1.0f);
    EXPECT_EQ (display.trackPatterns[2], pattern ("01001001"));

    rig.plugin.set ("euclid_trk2_onoff", 0.0f);
    EXPECT_FALSE (display.trackOn[1]);
    rig.plugin.set ("euclid_trk2_onoff", 1.0f);
    EXPECT_TRUE (display.trackOn[1]);

    // Relative mode on track 3 puts P-Shift where Pitch was.
    auto& strip = rig.page.trackStrips[2];
    auto& pitch = strip.trackKnobs[EuclidSeq_TrkCtrlPanel::pitchKnob];
    EXPECT_TRUE (pitch.isVisible());
    EXPECT_FALSE (strip.pitchShiftKnob.isVisible());
    rig.plugin.set ("euclid_trk3_prelmode", 1.0f);
    EXPECT_FALSE (pitch.isVisible());
    EXPECT_TRUE (strip.pitchShiftKnob.isVisible());
    EXPECT_EQ (strip.pitchShiftKnob.getBounds(), pitch.getBounds());

    // Track indices outside the four are ignored.
    const auto before = display.trackPatterns;
    display.setTrackPattern (-1, pattern ("1"));
    display.setTrackPattern (4, pattern ("1"));
    display.setTrackOn (7, false);
    EXPECT_EQ (display.trackPatterns, before);
}

TEST (SeqEuclidPanel, RingsDotsAndMarkersOfTheDisplay)
{
    // The worked example, 200 x 200.
    using D = EuclidSeq_RhythmDispPanel;
    EXPECT_FLOAT_EQ (D::dotSize (200.0f), 8.4f);
    const auto ring1 = D::ringBounds (D::trackArea (0, 200, 200)), ring4 = D::ringBounds (D::trackArea (3, 200, 200));
    for (auto [value, expected] : { std::pair (ring1.getX(), 10.4f), std::pair (ring1.getWidth(), 179.2f),
                                    std::pair (ring4.getY(), 64.16f), std::pair (ring4.getHeight(), 71.68f) })
        EXPECT_NEAR (value, expected, 1e-4f);

    const auto area = D::trackArea (0, 200, 200);
    const auto top = D::stepCentre (area, 200, 0, 5), right = D::stepCentre (area, 200, 2, 8);
    EXPECT_NEAR (top.x, 100.0f, 1e-4f);
    EXPECT_NEAR (top.y, 10.0f, 1e-4f);
    EXPECT_NEAR (right.x, 190.0f, 1e-4f);
    EXPECT_NEAR (right.y, 100.0f, 1e-4f);

    // Pixels at 1000 x 1000 (dots 42 across): track 1 a pulse at step 0 and rests after,
    // track 2 off, track 3 eight rests.
    juce::Value step (-1);
    D display (nullptr, step);
    display.setBounds (0, 0, 1000, 1000);
    display.colourMode = 1;
    display.updateColourMode();
    display.setTrackPattern (0, pattern ("1000000000000000"));
    display.setTrackPattern (1, pattern ("00000000"));
    display.setTrackPattern (2, pattern ("00000000"));
    display.setTrackOn (1, false);

    const auto bg = display.backgroundColour;
    const auto rest = display.palette->laneColour (1, 2).darker (0.5f);
    auto pixel = [&display] (int x, int y) { return display.shownImage.getPixelAt (x, y); };
    const auto plain = display.shownImage.createCopy();

    EXPECT_EQ (pixel (500, 50), bg) << "a pulse is hollow";
    EXPECT_NE (pixel (520, 50), bg) << "its outline";
    EXPECT_EQ (pixel (500, 140), bg) << "track 2 is off";
    EXPECT_EQ (pixel (500, 230), rest) << "a rest of track 3, on its own ring";
    EXPECT_EQ (D::trackArea (2, 1000, 1000), juce::Rectangle<float> (200.0f, 200.0f, 600.0f, 600.0f));

    // Step 0: the pulse filled in translucent white; the rest marker is larger than the rest
    // dot (radius 10.5) and smaller than a pulse (21).
    display.renderImage (true, 0);
    const auto atZero = display.shownImage.createCopy();
    EXPECT_GT (pixel (500, 50).getBrightness(), bg.getBrightness() + 0.3f);
    EXPECT_NE (pixel (511, 230), plain.getPixelAt (511, 230));
    EXPECT_EQ (pixel (515, 230), plain.getPixelAt (515, 230));

    // Step 16 marks what step 0 marks; step 8 puts track 3's marker on its step 0 again
    // while track 1 has moved on.
    display.renderImage (true, 16);
    for (int y = 0; y < 1000; y += 7)
        for (int x = 0; x < 1000; x += 7)
            ASSERT_EQ (pixel (x, y), atZero.getPixelAt (x, y)) << x << ", " << y;

    display.renderImage (true, 8);
    EXPECT_EQ (pixel (511, 230), atZero.getPixelAt (511, 230));
    EXPECT_EQ (pixel (500, 50), bg);

    // A negative step (nothing played) leaves the shown image alone, and new rings then
    // carry no markers.
    step = -2;
    dispatchPendingMessages();
    EXPECT_EQ (pixel (511, 230), atZero.getPixelAt (511, 230));
    display.setTrackPattern (2, pattern ("00000000"));
    EXPECT_EQ (pixel (511, 230), plain.getPixelAt (511, 230));
}

TEST (SeqEuclidPanel, TheMarkersSitAtTheEnginesStepWhateverArrivedFirst)
{
    // An editor opened after the host played, or after it stopped: the engine's step is
    // there before the display has rings to mark, and the patterns the engine published
    // arrive once the page shows, when no new step follows any more.
    EuclidSeqData data;
    juce::Value step;
    EuclidSeq_RhythmDispPanel display (&data, step);

    step = 5;
    dispatchPendingMessages();
    display.setBounds (0, 0, 400, 400);
    EXPECT_EQ (markedSteps (display, 0), (std::vector<int> { 5 }));
    EXPECT_EQ (markedSteps (display, 3), (std::vector<int> { 5 }));

    data.displayPatterns.publish ({ 0b1001u, 0b1u, 0b111u, 0b10u }, { 4, 1, 3, 2 });
    ASSERT_TRUE (display.takePublishedPatterns());
    for (auto [track, marked] : { std::pair (0, 1), std::pair (1, 0), std::pair (2, 2), std::pair (3, 1) })
        EXPECT_EQ (markedSteps (display, track), (std::vector<int> { marked })) << "track " << track + 1;

    // Every new drawing of the rings (a new size, a preview from a strip, a track switched
    // back on) is marked at the step the engine stands on.
    display.setBounds (0, 0, 300, 200);
    EXPECT_EQ (markedSteps (display, 2), (std::vector<int> { 2 }));
    display.setTrackPattern (0, pattern ("1000100010001000"));
    EXPECT_EQ (markedSteps (display, 0), (std::vector<int> { 5 }));
    display.setTrackOn (3, false);
    display.setTrackOn (3, true);
    EXPECT_EQ (markedSteps (display, 3), (std::vector<int> { 1 }));

    // Steps while hidden are followed too.
    step = 6;
    dispatchPendingMessages();
    EXPECT_EQ (markedSteps (display, 0), (std::vector<int> { 6 }));
}

TEST (SeqEuclidPanel, TheDisplayTakesThePatternsTheEnginePublishes)
{
    EuclidSeqData data;
    juce::Value step;
    EuclidSeq_RhythmDispPanel display (&data, step);
    display.setBounds (0, 0, 100, 100);

    EXPECT_FALSE (display.takePublishedPatterns());

    data.displayPatterns.publish ({ 0b101u, 0b1u, 0u, 0b11u }, { 3, 1, 2, 4 });
    EXPECT_TRUE (display.takePublishedPatterns());
    EXPECT_EQ (display.trackPatterns[0], pattern ("101"));
    EXPECT_EQ (display.trackPatterns[1], pattern ("1"));
    EXPECT_EQ (display.trackPatterns[2], pattern ("00"));
    EXPECT_EQ (display.trackPatterns[3], pattern ("1100"));
    EXPECT_FALSE (display.takePublishedPatterns());
}

TEST (SeqEuclidPanel, RandomRhythmsFromASeedAndInitialRhythmsThroughTheParameters)
{
    EuclidRig rig;
    const auto otherTracks = std::make_tuple (rig.rhythm (1), rig.rhythm (3), rig.rhythm (4));
    const auto pitch = rig.plugin.value ("euclid_trk2_pitch");

    rig.pressRandomButton (2, false);
    const auto first = rig.rhythm (2);

    for (int round = 0; round < 40; ++round)
    {
        rig.pressRandomButton (2, false);
        const auto r = rig.rhythm (2);
        EXPECT_TRUE (r[0] >= 0.0f && r[0] <= 15.0f);
        EXPECT_LE (r[1], r[0]) << "no more pulses than steps";
        EXPECT_LE (r[2], r[0]) << "a rotation within the steps";
    }

    // The same seed draws the same rhythm; the knobs and the preview follow.
    rig.page.trackRandom.setSeed (77);
    rig.pressRandomButton (2, false);
    EXPECT_EQ (rig.rhythm (2), first);
    auto& strip = rig.page.trackStrips[1];
    EXPECT_EQ ((float) strip.trackKnobs[EuclidSeq_TrkCtrlPanel::stepsKnob].mainKnob.getValue(), first[0]);
    EXPECT_EQ (rig.page.rhythmDisplay.trackPatterns[1], EuclidSeq_TrkCtrlPanel::previewPattern (first[0], first[1], first[2]));
    EXPECT_EQ (std::make_tuple (rig.rhythm (1), rig.rhythm (3), rig.rhythm (4)), otherTracks);
    EXPECT_EQ (rig.plugin.value ("euclid_trk2_pitch"), pitch);

    // Right click: the track's rhythm defaults.
    rig.pressRandomButton (2, true);
    EXPECT_EQ (rig.rhythm (2), (std::vector<float> { 7.0f, 1.0f, 2.0f }));

    // Outside a Euclid page the button does nothing.
    EuclidSeq_TrkCtrlPanel loose (1);
    rig.plugin.editor.addAndMakeVisible (loose);
    loose.attachParameters (rig.plugin.state());
    loose.randomiseButton.mouseDown (mouseAt (loose.randomiseButton, { 3.0f, 3.0f }));
    EXPECT_EQ (rig.rhythm (2), (std::vector<float> { 7.0f, 1.0f, 2.0f }));
    rig.plugin.editor.removeChildComponent (&loose);
}

TEST (SeqEuclidPanel, AnEditorOpenedAfterTheEnginePlayedOrStoppedMarksTheEnginesStep)
{
    // On a desktop the page shows, and takes the patterns the engine published: after the
    // markers went on, with no new step to follow.
    const bool onDesktop = std::getenv ("DISPLAY") != nullptr;
    std::optional<HostXErrorHandler> xErrors;
    if (onDesktop)
        xErrors.emplace();

    for (const bool stopped : { false, true })
    {
        SCOPED_TRACE (stopped ? "after the transport stopped" : "after the engine played");
        PlayingProcessor host;
        SeqModeArea::setFromHost (host.processor, "seq_mode", 5.0f);
        host.runBlocks (40);

        if (stopped)
        {
            host.playHead.playing = false;
            host.runBlocks (8);
        }

        const int engineStep = host.processor.getMainEngine()->stepDisplay.load();
        ASSERT_GT (engineStep, 0);
        ASSERT_TRUE (host.processor.euclidSeqData.displayPatterns.hasNewPatterns());

        // Opened as a host opens it, before the message loop has run since the blocks: its
        // first picture already marks the engine's step.
        std::unique_ptr<juce::AudioProcessorEditor> editor (host.processor.createEditor());
        auto& display = dynamic_cast<Kwvarnolt2_freeAudioProcessorEditor&> (*editor).getMainPanel()
                            ->seqModePanel->euclidPanel.rhythmDisplay;

        auto marksTheEnginesStep = [&]
        {
            for (int t = 0; t < EuclidSeq_RhythmDispPanel::numTracks; ++t)
            {
                const int n = (int) display.trackPatterns[(size_t) t].size();
                const auto expected = display.trackOn[(size_t) t] && n > 0 ? std::vector<int> { engineStep % n } : std::vector<int> {};
                if (markedSteps (display, t) != expected)
                    return false;
            }
            return true;
        };

        EXPECT_TRUE (marksTheEnginesStep());

        if (onDesktop)
        {
            editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
            editor->setVisible (true);
            ASSERT_TRUE (display.isShowing());
            EXPECT_TRUE (runMessageLoopUntil ([&] { return ! host.processor.euclidSeqData.displayPatterns.hasNewPatterns(); }));
        }

        // It stays there: nothing later takes the markers off again.
        runMessageLoopFor (3 * EuclidSeq_RhythmDispPanel::pollIntervalMs);
        EXPECT_TRUE (marksTheEnginesStep());

        if (onDesktop)
            editor->removeFromDesktop();
    }
}

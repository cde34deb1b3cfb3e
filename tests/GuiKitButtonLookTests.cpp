/*
 * Draws each button look-and-feel straight through drawButtonBackground and drawButtonText into an
 * ARGB image, then probes pixels or compares whole images. Expected colours are derived from the
 * four colours colourButton sets. Flags combine toggled, highlighted, pressed and disabled into
 * one button state per draw. The looks are file-level objects shared by all tests, so state left
 * by a draw, such as waveThickness, is read back afterwards, and drawing must leave shared data
 * such as the waveform paths unchanged.
 */
#include <gtest/gtest.h>
#include "tests/GuiKitTestSupport.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwCLAF_LampButtons.h"
#include "gui/kit/KwCLAF_StepButtons.h"
#include "gui/kit/KwCLAF_TextButtons.h"
#include "gui/kit/KwCLAF_TickButton.h"
#include "gui/kit/KwColourMath.h"

namespace
{
    // Expected pixels are derived from these colours with darker, brighter and alpha overlays.
    const juce::Colour base (0xff303030), onColour (0xff0070c0), textOff (0xffa0a0a0), textOn (0xfff0f0f0);

    // The values are single bits so that states combine; toggled | highlighted is 3.
    enum Flags
    {
        none = 0, toggled = 1, highlighted = 2, pressed = 4, disabled = 8
    };

    void colourButton (juce::Button& b)
    {
        b.setColour (juce::TextButton::buttonColourId, base);
        b.setColour (juce::TextButton::buttonOnColourId, onColour);
        b.setColour (juce::TextButton::textColourOffId, textOff);
        b.setColour (juce::TextButton::textColourOnId, textOn);
    }

    // Draws a text button through the look-and-feel the way a paint does: background, then text.
    juce::Image draw (juce::LookAndFeel& laf, juce::TextButton& b, int flags,
                      juce::Colour passedBackground = juce::Colours::magenta)
    {
        // The state is set on the button and also passed as the over/down flags, with pressed
        // implying over. The default magenta background is only there so the passed colour can be
        // shown to be ignored.
        b.setEnabled ((flags & disabled) == 0);
        b.setToggleState ((flags & toggled) != 0, juce::dontSendNotification);
        b.setState ((flags & pressed) != 0 ? juce::Button::buttonDown : juce::Button::buttonNormal);

        const bool over = (flags & (highlighted | pressed)) != 0, down = (flags & pressed) != 0;
        // A zero width or height would make an invalid image, so each side is at least 1.
        juce::Image image (juce::Image::ARGB, juce::jmax (1, b.getWidth()), juce::jmax (1, b.getHeight()), true);
        juce::Graphics g (image);
        laf.drawButtonBackground (g, b, passedBackground, over, down);
        laf.drawButtonText (g, b, over, down);
        return image;
    }

    // prepare runs after the size and colours are set but before drawing, so a test can add
    // properties or connected edges.
    juce::Image drawButton (juce::LookAndFeel& laf, const juce::String& text, int w, int h, int flags,
                            std::function<void (juce::Button&)> prepare = {})
    {
        juce::TextButton b (text);
        b.setButtonText (text);
        b.setSize (w, h);
        colourButton (b);

        if (prepare)
            prepare (b);

        return draw (laf, b, flags);
    }

    using GuiKitTest::samePixels;

    // The area is half-open: its right and bottom edges are excluded.
    bool containsColour (const juce::Image& image, juce::Colour c, juce::Rectangle<int> area)
    {
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt (x, y) == c)
                    return true;

        return false;
    }

    // Composites above onto below, for expected colours that contain alpha.
    juce::Colour over (juce::Colour below, juce::Colour above)  { return below.overlaidWith (above); }

    // Each case draws the look with the given text at w by h under flags, then expects the pixel
    // at (x, y) to be the expected colour.
    struct PixelCase
    {
        const char* what;
        juce::LookAndFeel* laf;
        const char* text;
        int w, h, flags, x, y;
        juce::Colour expected;
    };

    // There is one instance of each look for the whole file, and the tests share them.
    KwCLAF_PageButton page;
    KwCLAF_FlatButton flat;
    KwCLAF_RootShiftButton rootShift;
    KwCLAF_SeqModeButton2 seqMode;
    KwCLAF_PitchRelativeButton pitch;
    KwCLAF_MulDivButton mulDiv;
    KwCLAF_MidiMapButton midiMap;
    KwCLAF_PresetButton2 preset;
    KwCLAF_SeqDirButton seqDir;
    KwCLAF_StepButton step;
    KwCLAF_StepButton2 step2;
    KwCLAF_Step16StepActButton step16;
    KwCLAF_StepActButton stepAct;
    KwCLAF_NoteEchoOnOffButton echo;
    KwCLAF_PowerButton2 power;
    KwCLAF_SyncButton syncButton;
    KwCLAF_FxArrowButton fxArrow;
    KwCLAF_RcButton2 rc;
    KwCLAF_SvgIconButton svg;
    KwCLAF_MenuButton menu;
    KwCLAF_LockButton2 lock;
    KwCLAF_MidiCtrlButton midiCtrl;
    KwCLAF_EuclidPowerButton euclidPower;
    KwCLAF_ModPanelPopupButton popOut;
    KwCLAF_UpDownButton upDown;
    KwCLAF_ShowHideArrowButton showHide;
    KwCLAF_CloseButton closeButton;
    KwCLAF_ArrowButton arrow;
    KwCLAF_MacroButton macro;
    KwCLAF_RecButton rec;
    KwCLAF_LfoButton lfo;
    KwCLAF_WaveformButton waveform;

    // Lists every look above, for checks that must hold for all of them.
    juce::LookAndFeel* const allTextButtonLooks[] = {
        &page, &flat, &rootShift, &seqMode, &pitch, &mulDiv, &midiMap, &preset, &seqDir, &step, &step2, &step16,
        &stepAct, &echo, &power, &syncButton, &fxArrow, &rc, &svg, &menu, &lock, &midiCtrl, &euclidPower, &popOut,
        &upDown, &showHide, &closeButton, &arrow, &macro, &rec, &lfo, &waveform
    };
}

TEST (GuiKitButtonLooks, ColoursAtChosenPoints)
{
    GuiKitTest::ScopedBaseLookAndFeel scoped;

    const PixelCase cases[] = {
        // Page button: face by state, hover fill and on-coloured edge, dimmed when disabled.
        { "page idle face", &page, "", 60, 24, none, 3, 12, base.darker (1.2f) },
        { "page on face", &page, "", 60, 24, toggled, 3, 12, onColour },
        { "page on disabled", &page, "", 60, 24, toggled | disabled | highlighted, 3, 12, onColour.darker (0.38f) },
        { "page on hover", &page, "", 60, 24, toggled | highlighted, 3, 12, onColour.darker (0.2f) },
        { "page hover", &page, "", 60, 24, highlighted, 3, 12, base.darker (0.55f) },
        // Flat button: base, darkened when hovered, on colour while down.
        { "flat idle", &flat, "", 80, 30, none, 2, 2, base },
        { "flat hover", &flat, "", 80, 30, highlighted, 2, 2, base.darker (0.3f) },
        { "flat down", &flat, "", 80, 30, pressed, 2, 2, onColour.darker (0.3f) },
        // Root shift: on fill when toggled, on-coloured frame when hovered.
        { "root shift on", &rootShift, "", 40, 40, toggled, 20, 20, onColour },
        { "root shift frame", &rootShift, "", 40, 40, highlighted, 0, 20, onColour },
        // Sequencer-mode pad: outer base, then the dark ring.
        { "seq mode corner", &seqMode, "", 80, 32, none, 0, 0, base },
        { "seq mode ring", &seqMode, "", 80, 32, none, 2, 16, base.darker (1.5f) },
        // Pitch-relative: faint pad at alpha byte 0x4C, solid when toggled.
        { "relative off", &pitch, "", 80, 20, none, 5, 10, over (base, onColour.withAlpha ((juce::uint8) 0x4c)) },
        { "relative on", &pitch, "", 80, 20, toggled, 5, 10, onColour },
        // MIDI map: on fill while pressed.
        { "midi map idle", &midiMap, "", 60, 26, none, 30, 13, base },
        { "midi map down", &midiMap, "", 60, 26, pressed, 30, 13, onColour },
        // Preset button: yellow pad when toggled, grey pad darkened by hover.
        { "preset on", &preset, "", 80, 24, toggled, 40, 12, juce::Colour (0xffe4dd43) },
        { "preset idle", &preset, "", 80, 24, none, 40, 12, juce::Colour (0xff616263).darker (0.3f) },
        { "preset hover", &preset, "", 80, 24, highlighted, 40, 12, juce::Colour (0xff616263).darker (0.9f) },
        // Direction button: filled when on; disabled shows only the outline.
        { "dir on", &seqDir, "", 40, 26, toggled, 20, 13, onColour },
        { "dir disabled on", &seqDir, "", 40, 26, toggled | disabled, 20, 13, base },
        // Step pad: inset pad by state; the lock row draws no pad unless toggled.
        { "step idle", &step, "Other", 40, 40, none, 20, 20, base.darker (0.15f) },
        { "step hover", &step, "Other", 40, 40, highlighted, 20, 20, base.darker (0.25f) },
        { "step on", &step, "Other", 40, 40, toggled, 20, 20, onColour },
        { "step on hover", &step, "Other", 40, 40, toggled | highlighted, 20, 20, onColour.darker (0.29f) },
        { "step lock idle", &step, "Lock", 40, 40, none, 3, 20, base },
        { "step lock on", &step, "Lock", 40, 40, toggled, 6, 20, onColour },
        { "step outside pad", &step, "Other", 40, 40, toggled, 2, 20, base },
        // Dark step and Step16 action pads.
        { "dark step idle", &step2, "", 30, 30, none, 3, 15, base.darker (0.1f) },
        { "dark step on", &step2, "", 30, 30, toggled, 3, 15, onColour.brighter (0.1f) },
        { "step16 on", &step16, "", 30, 30, toggled, 3, 15, onColour.brighter (0.1f) },
        { "step act frame", &stepAct, "onoff", 30, 30, highlighted, 0, 15, onColour },
        // Note echo step: filled inner square, alpha 0.35 when disabled; outline when off.
        { "echo on", &echo, "", 20, 20, toggled, 10, 10, textOn },
        { "echo on disabled", &echo, "", 20, 20, toggled | disabled, 10, 10, over (base, textOn.withAlpha (KwColourMath::alphaByte (0.35f))) },
        { "echo off inside", &echo, "", 20, 20, none, 10, 10, base },
        { "echo off edge", &echo, "", 20, 20, none, 1, 10, textOff },
        // Inset icon buttons: grey frame on the bounds when hovered; the selector's frame is lighter.
        { "power frame", &power, "", 20, 20, highlighted, 0, 10, juce::Colour (0xffaaaaaa) },
        { "power ring on", &power, "", 20, 20, toggled, 10, 16, textOn },
        { "power ring off", &power, "", 20, 20, none, 10, 16, textOff },
        { "selector frame", &svg, "", 30, 20, highlighted, 0, 10, juce::Colour (0xffdddddd) },
        { "menu frame", &menu, "", 20, 20, highlighted, 0, 10, juce::Colour (0xffaaaaaa) },
        { "euclid power frame", &euclidPower, "", 20, 20, highlighted, 0, 10, textOn },
        { "lock frame", &lock, "", 20, 20, highlighted, 0, 10, onColour },
        { "arrow frame", &arrow, "", 20, 20, highlighted, 0, 10, onColour },
        { "up down fill", &upDown, "", 20, 20, none, 0, 0, base },
        // Lamps.
        { "macro on", &macro, "", 30, 30, toggled, 15, 15, onColour },
        { "macro off", &macro, "", 30, 30, none, 15, 15, base },
        { "rec on", &rec, "", 40, 40, toggled, 20, 20, textOn },
        { "rec off", &rec, "", 40, 40, none, 20, 20, base },
        { "lfo on, no icon", &lfo, "----", 40, 26, toggled, 20, 13, onColour },
        { "lfo disabled on", &lfo, "Sync", 40, 26, toggled | disabled, 20, 13, onColour },
        { "wave on", &waveform, "", 40, 26, toggled, 3, 13, onColour },
    };

    // Each case draws a fresh button. Red, green and blue may differ by 1, but alpha must match
    // exactly.
    for (const auto& c : cases)
    {
        const auto image = drawButton (*c.laf, c.text, c.w, c.h, c.flags);
        // Blends of translucent colours may round one step apart from Colour::overlaidWith.
        const auto pixel = image.getPixelAt (c.x, c.y);
        EXPECT_NEAR (pixel.getRed(), c.expected.getRed(), 1) << c.what;
        EXPECT_NEAR (pixel.getGreen(), c.expected.getGreen(), 1) << c.what;
        EXPECT_NEAR (pixel.getBlue(), c.expected.getBlue(), 1) << c.what;
        EXPECT_EQ (pixel.getAlpha(), c.expected.getAlpha()) << c.what;
    }
}

// The idle pop-out button leaves alpha 0 at (3, 10), and the hovered one leaves 0x66.
TEST (GuiKitButtonLooks, PopOutButtonIsTransparentUntilHovered)
{
    const auto idle = drawButton (popOut, "", 60, 20, none);
    const auto hovered = drawButton (popOut, "", 60, 20, highlighted);
    EXPECT_EQ (idle.getPixelAt (3, 10).getAlpha(), 0);
    EXPECT_EQ (hovered.getPixelAt (3, 10).getAlpha(), 0x66);
}

// Drawing toggled with a red and then a green passed background must give identical images for
// every look.
TEST (GuiKitButtonLooks, ThePassedBackgroundColourIsIgnored)
{
    for (auto* laf : allTextButtonLooks)
    {
        juce::TextButton b ("Sin");
        b.setSize (36, 24);
        colourButton (b);
        EXPECT_TRUE (samePixels (draw (*laf, b, toggled, juce::Colours::red), draw (*laf, b, toggled, juce::Colours::green)));
    }
}

// Only the image width is checked: each draw must finish at sizes that leave no room for an
// outline.
TEST (GuiKitButtonLooks, OnePixelButtonsDrawWithoutOutlines)
{
    for (auto* laf : allTextButtonLooks)
        for (auto size : { std::pair<int, int> (1, 20), { 20, 1 }, { 1, 1 } })
        {
            const auto image = drawButton (*laf, "x", size.first, size.second, toggled | highlighted);
            EXPECT_EQ (image.getWidth(), juce::jmax (1, size.first));
        }

    // The page button still fills its base colour.
    EXPECT_EQ (drawButton (page, "", 1, 20, toggled).getPixelAt (0, 10), base);
}

// The corner pixel (1, 1) is off the rounded face unless the left edge is connected, and
// connecting the left edge squares both left corners while the right side stays rounded.
TEST (GuiKitButtonLooks, ConnectedEdgesSquareTheirCorners)
{
    const auto rounded = drawButton (page, "", 40, 20, toggled);
    const auto joinedLeft = drawButton (page, "", 40, 20, toggled,
                                        [] (juce::Button& b) { b.setConnectedEdges (juce::Button::ConnectedOnLeft); });
    EXPECT_NE (rounded.getPixelAt (1, 1), onColour);
    EXPECT_EQ (joinedLeft.getPixelAt (1, 1), onColour);
    EXPECT_EQ (joinedLeft.getPixelAt (1, 18), onColour);
    EXPECT_NE (joinedLeft.getPixelAt (38, 1), onColour);
}

TEST (GuiKitButtonLooks, WordsAndIconsChosenByText)
{
    GuiKitTest::ScopedBaseLookAndFeel scoped;

    // Multiply/divide: the words keep their places, the colours swap.
    const auto mulOn = drawButton (mulDiv, "", 80, 24, toggled);
    // When toggled, the bright text appears only in the right half; when off, only in the left
    // half.
    EXPECT_TRUE (containsColour (mulOn, textOn, { 40, 0, 40, 24 }));
    EXPECT_FALSE (containsColour (mulOn, textOn, { 0, 0, 40, 24 }));
    const auto divOn = drawButton (mulDiv, "", 80, 24, none);
    EXPECT_TRUE (containsColour (divOn, textOn, { 0, 0, 40, 24 }));
    EXPECT_FALSE (containsColour (divOn, textOn, { 40, 0, 40, 24 }));

    // The pitch button says "Relative" whatever it is given.
    EXPECT_TRUE (samePixels (drawButton (pitch, "abc", 80, 20, none), drawButton (pitch, "Relative", 80, 20, none)));

    // Toggled preset icons are dark on the yellow pad; its words stay in the text colour.
    EXPECT_TRUE (containsColour (drawButton (preset, "<", 40, 24, toggled), juce::Colour (0xff202021), { 0, 0, 40, 24 }));
    // A word on the toggled preset pad never uses the dark icon colour.
    EXPECT_FALSE (containsColour (drawButton (preset, "Init", 80, 24, toggled), juce::Colour (0xff202021), { 0, 0, 80, 24 }));

    // Each case draws a and b and expects the two images to be identical or not. For example,
    // arrow draws "x" like ">", but "<" differently, and rc draws "Q" like "E", but "R"
    // differently.
    struct SameCase { juce::LookAndFeel* laf; const char* a; const char* b; bool same; };
    const SameCase sameCases[] = {
        { &arrow, "x", ">", true },   { &arrow, "<", ">", false },
        { &rc, "Q", "E", true },      { &rc, "R", "E", false },
        { &fxArrow, "x", ">", true }, { &step, "Other", "Nothing", true },
        { &step, "OnOff", "Other", false }, { &lfo, "Other", "----", true },
    };

    for (const auto& c : sameCases)
        EXPECT_EQ (samePixels (drawButton (*c.laf, c.a, 40, 30, none), drawButton (*c.laf, c.b, 40, 30, none)), c.same)
            << c.a << " / " << c.b;

    // An unassigned ("----") option button never gets the hover stroke.
    EXPECT_FALSE (samePixels (drawButton (lfo, "Other", 40, 26, highlighted), drawButton (lfo, "----", 40, 26, highlighted)));
    // For "----", the hovered drawing equals the idle one.
    EXPECT_TRUE (samePixels (drawButton (lfo, "----", 40, 26, highlighted), drawButton (lfo, "----", 40, 26, none)));

    // The selector shows the pulse line for unknown indices and nothing without the property.
    auto withIndex = [] (juce::var index) { return [index] (juce::Button& b) { b.getProperties().set ("iconindex", index); }; };
    // Without "iconindex" the selector draws nothing in textOff. Indices 5 and −1 draw the same as
    // 0, while 1 draws differently.
    const auto none0 = drawButton (svg, "", 30, 30, none);
    EXPECT_FALSE (containsColour (none0, textOff, { 0, 0, 30, 30 }));
    EXPECT_TRUE (samePixels (drawButton (svg, "", 30, 30, none, withIndex (5)), drawButton (svg, "", 30, 30, none, withIndex (0))));
    EXPECT_TRUE (samePixels (drawButton (svg, "", 30, 30, none, withIndex (-1)), drawButton (svg, "", 30, 30, none, withIndex (0))));
    EXPECT_FALSE (samePixels (drawButton (svg, "", 30, 30, none, withIndex (1)), drawButton (svg, "", 30, 30, none, withIndex (0))));

    // The lock's "reduce" inset; a value that is not a number means no inset.
    auto reduce = [] (juce::var v) { return [v] (juce::Button& b) { b.getProperties().set ("reduce", v); }; };
    // A numeric "reduce" of 0.2 changes the drawing, while the text "abc" draws the same as no
    // property.
    const auto plainLock = drawButton (lock, "", 30, 30, none);
    EXPECT_FALSE (samePixels (drawButton (lock, "", 30, 30, none, reduce (0.2)), plainLock));
    EXPECT_TRUE (samePixels (drawButton (lock, "", 30, 30, none, reduce ("abc")), plainLock));
}

TEST (GuiKitButtonLooks, InsetsAndThicknessFollowTheHeight)
{
    // Power button: 1 pixel inset at 20 high, 3 at 100 high; the frame sits outside the icon area.
    const auto small = drawButton (power, "", 20, 20, highlighted);
    // Hovered at 20 pixels high, (1, 10) is still base, so the frame covers only the outer column.
    EXPECT_EQ (small.getPixelAt (1, 10), base);

    // Waveform button: the stroke is 1.0 at 17 pixels high, 3.0 at 51.
    for (auto [h, thickness] : { std::pair<int, float> (17, 1.0f), { 51, 3.0f } })
    {
        // In both cases the thickness is height / 17: 17 gives 1.0 and 51 gives 3.0. It is read
        // from the shared look after the draw.
        drawButton (waveform, "Sin", 60, h, none);
        EXPECT_FLOAT_EQ (waveform.waveThickness, thickness) << h;
    }
}

TEST (GuiKitButtonLooks, WaveformButtonsLeaveTheSharedPathsAlone)
{
    // The first icon path's bounds are recorded before drawing at a very small and a very large
    // size. Equal bounds afterwards mean the shared path was not transformed in place.
    const auto before = waveform.wavePaths->lfoIcons[0].getBounds();
    drawButton (waveform, "Sin", 12, 8, toggled);
    drawButton (waveform, "unknown", 200, 90, toggled);
    EXPECT_EQ (waveform.wavePaths->lfoIcons[0].getBounds(), before);
    // An unknown name draws the first shape.
    EXPECT_TRUE (samePixels (drawButton (waveform, "unknown", 40, 26, none), drawButton (waveform, "Sin", 40, 26, none)));
}

TEST (GuiKitTickBox, BoxLabelAndResize)
{
    GuiKitTest::ScopedBaseLookAndFeel scoped;

    // Records the rectangle it is given, then draws as the base does.
    struct RecordingTick : public KwCLAF_TickButton
    {
        void drawTickBox (juce::Graphics& g, juce::Component& c, float x, float y, float w, float h,
                          bool ticked, bool enabled, bool over, bool down) override
        {
            box = { x, y, w, h };
            KwCLAF_TickButton::drawTickBox (g, c, x, y, w, h, ticked, enabled, over, down);
        }

        juce::Rectangle<float> box;
    };

    RecordingTick look;
    juce::ToggleButton toggle ("WWWWWWWWWWWWWW");
    toggle.setButtonText ("WWWWWWWWWWWWWW");
    toggle.setSize (150, 20);
    toggle.setColour (juce::TextButton::buttonColourId, base);
    toggle.setColour (juce::ToggleButton::textColourId, textOn);
    toggle.setColour (juce::ToggleButton::tickColourId, onColour);
    toggle.setColour (juce::ToggleButton::tickDisabledColourId, textOff);

    // Calls drawToggleButton directly, so the recorded box comes from this call alone.
    auto paint = [&] (bool on, bool over)
    {
        toggle.setToggleState (on, juce::dontSendNotification);
        juce::Image image (juce::Image::ARGB, 150, 20, true);
        juce::Graphics g (image);
        look.drawToggleButton (g, toggle, over, false);
        return image;
    };

    // For a 20-high button the box is 0.88 x 20 = 17.6 square at x 4, centred vertically: (20 −
    // 17.6) / 2 = 1.2.
    const auto off = paint (false, false);
    EXPECT_FLOAT_EQ (look.box.getX(), 4.0f);
    EXPECT_NEAR (look.box.getY(), 1.2f, 1.0e-5f);
    EXPECT_NEAR (look.box.getWidth(), 17.6f, 1.0e-5f);
    // The label starts at x = 28 and ends by int (0.98 x 150) = 147.
    EXPECT_FALSE (containsColour (off, textOn, { 23, 0, 5, 20 }));
    EXPECT_TRUE (containsColour (off, textOn, { 28, 0, 119, 20 }));
    EXPECT_FALSE (containsColour (off, textOn, { 147, 0, 3, 20 }));
    EXPECT_FALSE (containsColour (off, onColour, { 4, 1, 18, 18 }));

    const auto on = paint (true, false);
    EXPECT_TRUE (containsColour (on, onColour, { 4, 1, 18, 18 }));

    // Hover thickens the box outline: more of the box colour is drawn.
    const auto hovered = paint (false, true);
    // Hover makes the outline pixel at (4, 10) exactly the colour set as tickDisabledColourId,
    // which the idle outline does not reach.
    EXPECT_EQ (hovered.getPixelAt (4, 10), textOff);
    EXPECT_NE (off.getPixelAt (4, 10), textOff);

    // The new width is the ceiling of the text width at a 15-point font plus 30, and the height
    // stays 30.
    toggle.setSize (150, 30);
    look.changeToggleButtonWidthToFitText (toggle);
    const int textWidth = (int) std::ceil (juce::Font (15.0f).getStringWidthFloat ("WWWWWWWWWWWWWW"));
    EXPECT_EQ (toggle.getWidth(), textWidth + 30);
    EXPECT_EQ (toggle.getHeight(), 30);
}

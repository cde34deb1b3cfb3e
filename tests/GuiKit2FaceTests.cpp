/*
 * These tests check the knob, slot, slider and label faces by rendering controls and sampling
 * pixels, and check the geometry and text helpers those faces use. drawKnob gives each slider
 * colour id its own colour, so a sampled pixel tells which part of the face was painted there.
 * at() turns a clock angle and radius around the knob centre into a pixel. isRed, isGreen and
 * isGrey classify anti-aliased pixels by thresholds, not by exact values. Each control that is
 * drawn through a face is detached from it with setLookAndFeel (nullptr) afterwards.
 */
#include <gtest/gtest.h>
#include "tests/GuiKitTestSupport.h"
#include "gui/kit/KwCLAF_KnobFaces.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_LinearSliders.h"
#include "gui/kit/KwCLAF_ModSlotFaces.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/kit/KwKnobGeometry.h"
#include "gui/kit/KwKnobPathSet.h"
#include "gui/kit/KwKnobValueText.h"

namespace
{
    // Ring outline blue, text grey, highlight red, track green, background black: one colour per
    // part.
    const juce::Colour black (0xff000000), ring (0xff0000ff), text (0xff808080), red (0xffff0000), green (0xff00ff00);

    // The thresholds accept blended edge pixels as well as pure red.
    bool isRed (juce::Colour c)   { return c.getRed() > 180 && c.getGreen() < 60 && c.getBlue() < 60; }
    // Green must exceed 180 and lead both other channels by more than 100, so a blend with the
    // blue ring or the red arc does not count.
    bool isGreen (juce::Colour c) { return c.getGreen() > 180 && c.getGreen() - c.getRed() > 100 && c.getGreen() - c.getBlue() > 100; }
    // A light pixel whose red and green channels are nearly equal. The 0x808080 text colour and
    // lighter greys pass; black, blue, red and green do not.
    bool isGrey (juce::Colour c)  { return c.getRed() > 100 && std::abs (c.getRed() - c.getGreen()) < 12; }

    // A 100 x 100 knob at a value, coloured so that every part of the face is told apart.
    juce::Image drawKnob (juce::LookAndFeel& face, double value, const juce::String& name = "Rate",
                          double mod1 = 0.0, double mod2 = 0.0)
    {
        juce::Slider s;
        s.setLookAndFeel (&face);
        s.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        s.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
        // Value 0 lies at 1.2 pi (216 degrees) and 1 at 2.8 pi. Points are sampled at these angles
        // below.
        s.setRotaryParameters (1.2f * juce::MathConstants<float>::pi, 2.8f * juce::MathConstants<float>::pi, true);
        s.setRange (0.0, 1.0);
        s.setValue (value, juce::dontSendNotification);
        s.setName (name);
        s.setSize (100, 100);
        s.setColour (juce::Slider::backgroundColourId, black);
        s.setColour (juce::Slider::rotarySliderOutlineColourId, ring);
        s.setColour (juce::Slider::textBoxTextColourId, text);
        s.setColour (juce::Slider::textBoxHighlightColourId, red);
        s.setColour (juce::Slider::trackColourId, green);
        // The face reads the two modulation depths from these properties.
        s.getProperties().set ("Mod1", mod1);
        s.getProperties().set ("Mod2", mod2);
        auto image = GuiKitTest::render (s);
        s.setLookAndFeel (nullptr);
        return image;
    }

    // The pixel at a clock angle (radians from 12 o'clock) and radius around a centre.
    juce::Colour at (const juce::Image& image, juce::Point<float> centre, float angle, float radius)
    {
        // y is subtracted because image rows grow downward, so angle 0 points up. For example, 1.5
        // pi gives sin -1, cos 0, which is straight left (9 o'clock).
        return image.getPixelAt (juce::roundToInt (centre.x + radius * std::sin (angle)),
                                 juce::roundToInt (centre.y - radius * std::cos (angle)));
    }

    constexpr float pi = juce::MathConstants<float>::pi;
}

TEST (GuiKit2KnobGeometry, KnobSquareAnglesAndArcLimits)
{
    // The centre and radius used by the pixel tests below come from this square.
    const auto sq = KwKnobGeometry::knobSquare (100, 100);
    EXPECT_FLOAT_EQ (sq.centre.x, 50.0f);
    EXPECT_NEAR (sq.centre.y, 51.6f, 1e-4);
    EXPECT_NEAR (sq.radius, 45.6f, 1e-4);

    const auto wide = KwKnobGeometry::knobSquare (200, 100);
    EXPECT_FLOAT_EQ (wide.centre.x, 100.0f);
    EXPECT_FLOAT_EQ (wide.inset.getY(), 2.0f);

    // Angles come back in radians: value 0 gives 1.2 pi (216 degrees), value 1 gives 2.8 pi (504
    // degrees).
    EXPECT_NEAR (KwKnobGeometry::valueAngle (0.0f, 1.2f * pi, 2.8f * pi) * 180.0f / pi, 216.0f, 1e-3);
    EXPECT_NEAR (KwKnobGeometry::valueAngle (1.0f, 1.2f * pi, 2.8f * pi) * 180.0f / pi, 504.0f, 1e-3);

    const juce::Range<double> range (1.2, 2.8);
    // The arc end is the angle plus depth times the range span (1.6 pi), clamped to the range. 2 +
    // 1.6 = 3.6 clamps to 2.8; 2 - 0.4 = 1.6; 0.5 - 1.6 = -1.1 clamps to 1.2.
    EXPECT_NEAR (KwKnobGeometry::modArcEnd (2.0 * KwKnobGeometry::piD, 1.0, range), 2.8 * KwKnobGeometry::piD, 1e-9);
    EXPECT_NEAR (KwKnobGeometry::modArcEnd (2.0 * KwKnobGeometry::piD, -0.25, range), 1.6 * KwKnobGeometry::piD, 1e-9);
    EXPECT_NEAR (KwKnobGeometry::modArcEnd (0.5 * KwKnobGeometry::piD, -1.0, range), 1.2 * KwKnobGeometry::piD, 1e-9);

    // 0.5 is the neutral value and gives an empty arc. Otherwise the end is (value - 0.5) times
    // the span of 1.9 pi: 0.01 gives 0.019 pi, and value 0 gives -0.95 pi.
    const auto none = KwKnobGeometry::depthArc (0.5f, 1.05f * pi, 2.95f * pi);
    EXPECT_EQ (none.from, none.to);
    const auto sliver = KwKnobGeometry::depthArc (0.51f, 1.05f * pi, 2.95f * pi);
    EXPECT_FLOAT_EQ (sliver.from, 0.1f);
    EXPECT_NEAR (sliver.to, 0.019f * pi, 1e-4);
    EXPECT_NEAR (KwKnobGeometry::depthArc (0.0f, 1.05f * pi, 2.95f * pi).to, -0.95f * pi, 1e-5);
}

TEST (GuiKit2KnobGeometry, PathSetShapesFitAsDescribed)
{
    KwKnobPathSet paths;
    auto frame = paths.cornerMarksShort;
    // Fitted into 100 x 50 with proportions kept, the frame becomes a 50 x 50 square centred
    // across the width.
    frame.scaleToFit (0.0f, 0.0f, 100.0f, 50.0f, true);
    EXPECT_EQ (frame.getBounds(), juce::Rectangle<float> (25.0f, 0.0f, 50.0f, 50.0f));

    auto triangle = paths.centreTriangle;
    // Width 10.8 at height 9 means the triangle is 1.2 times as wide as it is tall.
    triangle.scaleToFit (0.0f, 0.0f, 200.0f, 9.0f, true);
    EXPECT_NEAR (triangle.getBounds().getWidth(), 10.8f, 1e-3);
    EXPECT_NEAR (triangle.getBounds().getCentreX(), 100.0f, 1e-3);
    EXPECT_TRUE (triangle.contains (100.0f, 8.5f));
    EXPECT_TRUE (paths.spareMarks.isEmpty());
}

TEST (GuiKit2KnobFaces, SeqCtrlKnobPointerFollowsTheValueInPixels)
{
    KwCLAF_SeqCtrlKnob face;
    const juce::Point<float> c (50.0f, 51.6f);
    const float r = 45.6f;

    // At 0.5 the pointer is at 12 o'clock (2 pi); at 0 it sits at the start angle, 1.2 pi. 0.7 r
    // lies inside the ring.
    const auto middle = drawKnob (face, 0.5);
    EXPECT_TRUE (isGrey (at (middle, c, 2.0f * pi, 0.7f * r)));
    EXPECT_EQ (at (middle, c, 1.2f * pi, 0.7f * r), black);

    const auto low = drawKnob (face, 0.0);
    EXPECT_TRUE (isGrey (at (low, c, 1.2f * pi, 0.7f * r)));
    EXPECT_EQ (at (low, c, 2.0f * pi, 0.7f * r), black);

    // The ring runs over the top and leaves the bottom open.
    EXPECT_GT (at (middle, c, 1.5f * pi, r).getBlue(), 80);
    // At 6 o'clock (3 pi) blue barely exceeds red, so no ring is drawn across the gap at the
    // bottom.
    EXPECT_LT (at (middle, c, 3.0f * pi, r).getBlue() - at (middle, c, 3.0f * pi, r).getRed(), 20);

    // "Reset" has no pointer, "----" is inactive and has none either.
    EXPECT_EQ (at (drawKnob (face, 0.5, "Reset"), c, 2.0f * pi, 0.7f * r), black);
    EXPECT_EQ (at (drawKnob (face, 0.5, "----"), c, 2.0f * pi, 0.7f * r), black);
}

TEST (GuiKit2KnobFaces, ModulationArcsRunFromTheValueAndStopAtTheRingEnds)
{
    KwCLAF_SeqCtrlKnob face;
    const juce::Point<float> c (50.0f, 51.6f);
    const float r = 45.6f;

    // Value 0.5 is at 2 pi. By modArcEnd, Mod1 0.25 ends at 2.4 pi, so its red arc shows at 2.2 pi
    // but not at 2.6 pi. Mod2 -0.25 ends at 1.6 pi, so its green arc shows at 1.8 pi but not at
    // 1.45 pi. The two arcs use different radii.
    const auto quarter = drawKnob (face, 0.5, "Rate", 0.25, -0.25);
    EXPECT_TRUE (isRed (at (quarter, c, 2.2f * pi, 0.9f * r)));
    EXPECT_FALSE (isRed (at (quarter, c, 2.6f * pi, 0.9f * r)));
    EXPECT_TRUE (isGreen (at (quarter, c, 1.8f * pi, 0.74f * r)));
    EXPECT_FALSE (isGreen (at (quarter, c, 1.45f * pi, 0.74f * r)));

    // Depth 1 would end at 3.6 pi but stops at the ring end, 2.8 pi.
    const auto full = drawKnob (face, 0.5, "Rate", 1.0);
    EXPECT_TRUE (isRed (at (full, c, 2.7f * pi, 0.9f * r)));
    EXPECT_FALSE (isRed (at (full, c, 3.0f * pi, 0.9f * r)));

    // An inactive knob draws no arcs.
    EXPECT_FALSE (isRed (at (drawKnob (face, 0.5, "----", 0.25), c, 2.2f * pi, 0.9f * r)));
}

TEST (GuiKit2KnobFaces, EffectFacesDrawTheirPointerOnTheCap)
{
    KwCLAF_FxKnobFlat flat;
    const auto sq = KwKnobGeometry::knobSquare (100, 100);
    const auto image = drawKnob (flat, 0.5);
    // The pointer sits inside the cap, from 0.04 r to 0.57 r above the centre.
    EXPECT_EQ (at (image, sq.centre, 2.0f * pi, 0.3f * sq.radius), juce::Colour (0xffeaeae1));
    // At 9 o'clock, at the same radius, the pointer colour is absent, so the pointer is a narrow
    // stroke rather than a ring.
    EXPECT_NE (at (image, sq.centre, 1.5f * pi, 0.3f * sq.radius), juce::Colour (0xffeaeae1));
}

TEST (GuiKit2SlotFaces, EmptySlotShowsTheAddIconFilledSlotTheDepthArc)
{
    KwCLAF_ModKnob3 face;
    juce::Slider s;
    s.setLookAndFeel (&face);
    s.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    s.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    // The slot's range runs from -1 to 1, so value 0 is the neutral point of depthArc.
    s.setRotaryParameters (1.05f * pi, 2.95f * pi, true);
    s.setRange (-1.0, 1.0);
    s.setSize (40, 40);
    s.setColour (juce::Slider::backgroundColourId, black);
    s.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colours::white);
    s.setColour (juce::Slider::trackColourId, green);
    s.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff303030));
    s.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xff303030));

    // With no suffix the slot is drawn as empty and shows the add icon.
    auto empty = GuiKitTest::render (s);
    EXPECT_EQ (empty.getPixelAt (20, 20), black);                 // the plus is a hole
    EXPECT_EQ (empty.getPixelAt (20, 5), juce::Colours::white);   // the disc around it
    EXPECT_EQ (empty.getPixelAt (12, 12), juce::Colours::white);

    s.setEnabled (false);
    EXPECT_EQ (GuiKitTest::render (s).getPixelAt (12, 12).getRed(), 89);   // alpha 0.35 over black
    s.setEnabled (true);

    // With a suffix set, the slot draws the depth arc instead. At value -1 the arc runs from the
    // top to the left, so the right side (33, 20) stays without green.
    s.setTextValueSuffix ("2");
    s.setValue (-1.0, juce::dontSendNotification);
    auto full = GuiKitTest::render (s);
    EXPECT_TRUE (isGreen (full.getPixelAt (7, 20)));      // counter-clockwise to 9 o'clock
    EXPECT_FALSE (isGreen (full.getPixelAt (33, 20)));

    // Value 0 is normalised to 0.5, which gives an empty arc, so the pixel shows the text box
    // background.
    s.setValue (0.0, juce::dontSendNotification);
    EXPECT_EQ (GuiKitTest::render (s).getPixelAt (7, 20), juce::Colour (0xff303030));
    s.setLookAndFeel (nullptr);
}

TEST (GuiKit2LinearSliders, OctaveSegmentsLightTheValue)
{
    KwCLAF_OctSlider face;
    juce::Slider s (juce::Slider::LinearHorizontal, juce::Slider::NoTextBox);
    s.setLookAndFeel (&face);
    // Steps of 1 from -2 to 2 give five segments, each 20 pixels wide, centred at x 10, 30, 50, 70
    // and 90.
    s.setRange (-2.0, 2.0, 1.0);
    s.setSize (100, 20);
    s.setColour (juce::Slider::thumbColourId, red);
    s.setColour (juce::Slider::rotarySliderFillColourId, green);

    const struct { double value; int litX; } cases[] = { { 0.0, 50 }, { -2.0, 10 }, { 2.0, 90 } };

    for (auto c : cases)
    {
        s.setValue (c.value, juce::dontSendNotification);
        const auto image = GuiKitTest::render (s);

        // Only the segment at the value may be red (the thumb colour); the loop checks the other
        // four as well.
        for (int x = 10; x < 100; x += 20)
            EXPECT_EQ (isRed (image.getPixelAt (x, 10)), x == c.litX) << c.value << " at " << x;
    }

    s.setLookAndFeel (nullptr);
}

TEST (GuiKit2Labels, ValueLabelsAndDotAndIconLabels)
{
    // The number is floored and signed: -0.5 becomes -1 and 2.7 becomes +2. "0.4" shows "+0" but
    // "0" shows "0", so the plus sign follows the text's value rather than the floored value.
    // Unreadable text shows 0.
    const struct { const char* text; const char* suffix; const char* shown; } cases[] =
    {
        { "12", " st", "+12 st" }, { "-0.5", " st", "-1 st" }, { "0.4", " st", "+0 st" }, { "abc", " st", "0 st" },
        { "3", " st", "+3 st" }, { "-1.5", " st", "-2 st" }, { "0", " st", "0 st" },
        { "2.7", " oct", "+2 oct" }, { "-2", " oct", "-2 oct" },
    };

    for (auto c : cases)
        EXPECT_EQ (KwLabelText::signedFloorWithSuffix (c.text, c.suffix), c.shown) << c.text;

    juce::Label dot;
    KwCLAF_HexaStepLedLabel dotFace;
    dot.setLookAndFeel (&dotFace);
    dot.setSize (20, 20);
    dot.setColour (juce::Label::textColourId, red);
    dot.setColour (juce::Label::backgroundColourId, green);
    const auto dotImage = GuiKitTest::render (dot);
    // The centre takes the text colour. The corner stays transparent, so the background colour is
    // not filled.
    EXPECT_EQ (dotImage.getPixelAt (10, 10), red);
    EXPECT_EQ (dotImage.getPixelAt (1, 1).getAlpha(), 0);
    dot.setLookAndFeel (nullptr);

    juce::Label info;
    KwCLAF_InfoSvgLabel infoFace;
    info.setLookAndFeel (&infoFace);
    info.setSize (100, 100);
    info.setColour (juce::Label::textColourId, juce::Colours::white);
    info.setColour (juce::Label::backgroundColourId, black);
    const auto infoImage = GuiKitTest::render (info);
    EXPECT_GT (infoImage.getPixelAt (20, 50).getRed(), 200);   // the disc
    EXPECT_EQ (infoImage.getPixelAt (49, 60), black);          // the i cut out of it
    info.setLookAndFeel (nullptr);

    juce::Label icon;
    KwCLAF_HexaMsliderLabel iconFace;
    icon.setLookAndFeel (&iconFace);
    icon.setSize (40, 20);
    icon.setText ("x", juce::dontSendNotification);
    icon.setColour (juce::Label::textColourId, juce::Colours::white);
    icon.setColour (juce::Label::backgroundColourId, black);
    icon.getProperties().set ("SVG", true);
    // With the SVG property, text "x" draws nothing over the background, while ">" draws white at
    // the centre.
    const auto blank = GuiKitTest::render (icon);
    bool onlyBackground = true;

    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            onlyBackground = onlyBackground && blank.getPixelAt (x, y) == black;

    EXPECT_TRUE (onlyBackground);
    icon.setText (">", juce::dontSendNotification);
    EXPECT_EQ (GuiKitTest::render (icon).getPixelAt (20, 10), juce::Colours::white);
    icon.setLookAndFeel (nullptr);
}

TEST (GuiKit2ValueTexts, NumberBoxTextsByName)
{
    // Values are truncated, not rounded: Gate 0.755 shows 75%, and Velo 0.5 shows 63 (63.5 of
    // 127). Names not listed fall back to a percentage, and Clock and RecLeng show the text passed
    // in. The font factor depends on the name alone.
    const struct { const char* name; float value; const char* shown; float factor; } cases[] =
    {
        { "PitchShift", 7.0f, "+7st", 0.6f }, { "PitchShift", -7.0f, "-7st", 0.6f }, { "PitchShift", 0.0f, "0st", 0.6f },
        { "VeloRatio", 1.5f, "x150", 0.6f }, { "Range", 0.25f, "25", 0.6f }, { "Gate", 0.755f, "75%", 0.7f },
        { "Velo", 1.0f, "127", 0.7f }, { "Velo", 0.5f, "63", 0.7f },
        { "Oct", 1.0f, "+1", 0.79f }, { "Oct", 0.0f, "0", 0.79f }, { "Oct", -2.0f, "-2", 0.79f },
        { "Diffuse", 0.5f, "50%", 0.6f }, { "Something", 0.333f, "33%", 0.6f },
        { "Clock", 3.0f, "own", 0.7f }, { "RecLeng", 3.0f, "own", 0.7f },
    };

    for (auto c : cases)
    {
        const auto box = KwNumbBoxText::forName (c.name, c.value, "own");
        EXPECT_EQ (box.text, c.shown) << c.name << " " << c.value;
        EXPECT_FLOAT_EQ (box.fontFactor, c.factor) << c.name;
    }

    // Steps are shown counted from one.
    EXPECT_EQ (KwNumbBoxText::chainerStep (0.0f), "1");
    EXPECT_EQ (KwNumbBoxText::chainerStep (11.0f), "12");
}

TEST (GuiKit2ValueTexts, SmoothingAndSyncedRateTexts)
{
    // Three digits, zero-padded and truncated: 0.999 shows 099, and only 1.0 reaches 100.
    const struct { double value; const char* shown; } smooth[] =
    {
        { 0.0, "000 %" }, { 0.05, "005 %" }, { 0.5, "050 %" }, { 0.999, "099 %" }, { 1.0, "100 %" },
    };

    for (auto c : smooth)
        EXPECT_EQ (KwCLAF_SmthSlider::percentText (c.value), c.shown) << c.value;

    // 0 is the first name and 1 the last. 0.04 already reaches the second name, 8/1. Values
    // outside 0..1, and NaN, give empty text.
    const struct { double value; const char* shown; } rates[] =
    {
        { 0.0, "16/1" }, { 0.5, "1/2T" }, { 1.0, "1/64" }, { 0.04, "8/1" },
        { -0.01, "" }, { 1.00001, "" }, { std::nan (""), "" }, { 1e9, "" },
    };

    for (auto c : rates)
        EXPECT_EQ (syncRateTextForValue (c.value), c.shown) << c.value;

    EXPECT_EQ (syncRateNames().size(), 27);
}

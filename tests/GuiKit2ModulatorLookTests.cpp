/*
 * Renders modulator look-and-feels into images and checks chosen pixels, and also checks the pure
 * text functions of the number boxes. drawRotary paints the track red on a black background, and
 * hasRedAt probes one angle and radius, so a red pixel means the value arc covers that spot.
 */
#include <gtest/gtest.h>
#include "tests/GuiKitTestSupport.h"
#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/kit/KwMod2_CLAF_Labels.h"
#include "gui/kit/KwMod2_CLAF_Menus.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "gui/kit/KwMod2_CLAF_WaveSlider.h"

namespace
{
    const juce::Colour black (0xff000000), red (0xffff0000), green (0xff00ff00);

    // The rotary range spans 1.2π to 2.8π, so value v sits at 1.2π + 1.6πv; 0.75 gives 2.4π and
    // 0.5 gives 2.0π. The look-and-feel is cleared before the local slider is destroyed.
    juce::Image drawRotary (juce::LookAndFeel& laf, const juce::String& name, double value, int w = 100, int h = 100)
    {
        juce::Slider s (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
        s.setLookAndFeel (&laf);
        s.setRotaryParameters (1.2f * juce::MathConstants<float>::pi, 2.8f * juce::MathConstants<float>::pi, true);
        s.setRange (0.0, 1.0);
        s.setValue (value, juce::dontSendNotification);
        s.setName (name);
        s.setSize (w, h);
        s.setColour (juce::Slider::backgroundColourId, black);
        s.setColour (juce::Slider::trackColourId, red);
        s.setColour (juce::Slider::textBoxTextColourId, green);
        auto image = GuiKitTest::render (s);
        s.setLookAndFeel (nullptr);
        return image;
    }

    // Angles run clockwise from twelve o'clock, hence +sin for x and −cos for y. The loose
    // thresholds, red above 150 and green below 80, accept antialiased pixels.
    bool hasRedAt (const juce::Image& image, float angle, float radius, juce::Point<float> c)
    {
        const auto px = image.getPixelAt (juce::roundToInt (c.x + radius * std::sin (angle)),
                                          juce::roundToInt (c.y - radius * std::cos (angle)));
        return px.getRed() > 150 && px.getGreen() < 80;
    }

    constexpr float pi = juce::MathConstants<float>::pi;
}

TEST (GuiKit2ModulatorLooks, RateAndValueBoxTexts)
{
    KwMod2_CLAF_NumbBoxSlider box;
    const struct { const char* name; double value; const char* suffix; const char* shown; } cases[] =
    {
        { "LFO Rate", 0.0, "nosync", "0.01Hz" }, { "LFO Rate", 1.0, "nosync", "20Hz" },
        { "Rate", 0.5, "", "1/2T" }, { "Rate", 1.5, "", "" }, { "Rate", -0.2, "sync", "" },
        { "SAH Rate", 1.0, "nosync", "299Hz" }, { "SAH Rate", 0.0, "", "16/1" },
        { "Smth", 0.25, "", "Smth 25%" }, { "Percent", 0.999, "", "99%" },
        { "Offset", 0.25, "", "-50%" }, { "Offset", 1.0, "", "100%" }, { "Other", 0.5, "", "" },
    };

    for (auto c : cases)
        EXPECT_EQ (box.textFor (c.name, c.value, c.suffix), c.shown) << c.name << " " << c.value;

    // The rate list has 27 entries, and index 26, the last, is "1/64".
    EXPECT_EQ (box.rateNames.size(), 27);
    EXPECT_EQ (box.rateNames[26], "1/64");

    // Swing shows (v − 0.5) x 200, signed and in three digits: 0.625 gives +025% and 0.4 gives
    // −020%. Names ending in a space show v + 1, so "Start " at 2 gives 3.
    const struct { const char* name; double value; const char* shown; } cases2[] =
    {
        { "Swing", 0.625, "Swg   +025%" }, { "Swing", 0.5, "Swg   000%" }, { "Swing", 0.4, "Swg   -020%" },
        { "stepratemode2", 0.75, "10.5x" }, { "stepratemode2", 0.25, "0.55x" }, { "stepratemode2", 0.5, "1x" },
        { "loopSpdHz", 0.0, "0.01 Hz" }, { "loopSpdHz", 1.0, "10 Hz" },
        { "Start ", 2.0, "Start  3" }, { "Size ", 0.0, "Size  1" }, { "Level", 0.3, "Level" },
    };

    for (auto c : cases2)
        EXPECT_EQ (KwMod2_CLAF_NumbBoxSlider2::textFor (c.name, c.value).text, c.shown) << c.name << " " << c.value;
}

// With r = 0.95 x 48, a "Depth" knob at 0.75 covers 1.5π, which lies between 1.2π and 2.4π.
// "Shuffle" covers 2.3π but not 1.5π, so its arc starts at 2.0π, and at 0.5 it draws none at 2.1π.
// "Type" draws no arc at 1.5π.
TEST (GuiKit2ModulatorLooks, FlatKnobValueArcByKnobKind)
{
    KwCLAF_FlatKnob knob;
    const juce::Point<float> c (50.0f, 50.0f);
    const float r = 0.95f * 48.0f;

    // An ordinary knob's arc runs from the start; a centre-detent knob's from the middle.
    EXPECT_TRUE (hasRedAt (drawRotary (knob, "Depth", 0.75), 1.5f * pi, r, c));
    const auto shuffleUp = drawRotary (knob, "Shuffle", 0.75);
    EXPECT_FALSE (hasRedAt (shuffleUp, 1.5f * pi, r, c));
    EXPECT_TRUE (hasRedAt (shuffleUp, 2.3f * pi, r, c));
    EXPECT_FALSE (hasRedAt (drawRotary (knob, "Shuffle", 0.5), 2.1f * pi, r, c));
    EXPECT_FALSE (hasRedAt (drawRotary (knob, "Type", 0.75), 1.5f * pi, r, c));
}

// Suffix "3" selects a shape, and at value 0 it is a flat bright line near the bottom (y 38 of
// 40), with mid height left dark.
TEST (GuiKit2ModulatorLooks, WaveSliderDrawsAFlatLineAtZero)
{
    KwMod2_CLAF_WaveSlider look;
    juce::Slider s (juce::Slider::LinearVertical, juce::Slider::NoTextBox);
    s.setLookAndFeel (&look);
    s.setSize (40, 40);
    s.setRange (0.0, 1.0);
    s.setTextValueSuffix ("3");
    s.setColour (juce::Slider::backgroundColourId, black);
    s.setColour (juce::Slider::thumbColourId, juce::Colours::white);
    s.setValue (0.0, juce::dontSendNotification);
    const auto flat = GuiKitTest::render (s);
    EXPECT_GT (flat.getPixelAt (20, 38).getRed(), 150);
    EXPECT_LT (flat.getPixelAt (20, 20).getRed(), 40);

    s.setTextValueSuffix ("13");   // no such shape: only the tint
    EXPECT_LT (GuiKitTest::render (s).getPixelAt (20, 38).getRed(), 40);
    s.setLookAndFeel (nullptr);
}

// When off, the on colour fills the left end; when on, it fills the right end. itemFont gives 5/6
// of the passed height in both cases: 18 becomes 15 and 12 becomes 10.
TEST (GuiKit2ModulatorLooks, StepRateSwitchAndMenuFonts)
{
    KwMod2_CLAF_StepRateModeButton look;
    juce::TextButton b;
    b.setSize (40, 20);
    b.setColour (juce::TextButton::buttonColourId, black);
    b.setColour (juce::TextButton::buttonOnColourId, red);
    b.setLookAndFeel (&look);
    const auto off = GuiKitTest::render (b);
    EXPECT_EQ (off.getPixelAt (4, 4), red);
    EXPECT_NE (off.getPixelAt (36, 4), red);
    b.setToggleState (true, juce::dontSendNotification);
    const auto onImage = GuiKitTest::render (b);
    EXPECT_NE (onImage.getPixelAt (4, 4), red);
    EXPECT_EQ (onImage.getPixelAt (36, 4), red);
    b.setLookAndFeel (nullptr);

    EXPECT_FLOAT_EQ (KwMod2_CLAF_MenuBase::itemFont (20, 18.0f).getHeight(), 15.0f);
    EXPECT_FLOAT_EQ (KwMod2_CLAF_MenuBase::itemFont (20, 12.0f).getHeight(), 10.0f);
}

// The unknown name must draw pixel for pixel the same as "Sin".
TEST (GuiKit2ModulatorLooks, WaveformLabelFallsBackToTheFirstWave)
{
    KwMod2_CLAF_WaveformLabel look;
    juce::Label known, unknown;

    for (auto* l : { &known, &unknown })
    {
        l->setLookAndFeel (&look);
        l->setSize (60, 30);
        l->setColour (juce::Label::textColourId, juce::Colours::white);
        l->setColour (juce::Label::backgroundColourId, black);
    }

    known.setText ("Sin", juce::dontSendNotification);
    unknown.setText ("Nope", juce::dontSendNotification);
    const auto a = GuiKitTest::render (known), b = GuiKitTest::render (unknown);
    bool same = true;

    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            same = same && a.getPixelAt (x, y) == b.getPixelAt (x, y);

    EXPECT_TRUE (same);
    known.setLookAndFeel (nullptr);
    unknown.setLookAndFeel (nullptr);
}

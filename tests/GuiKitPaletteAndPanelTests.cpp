/*
 * Tests the colour palette, the centre-detent name list and the shared panel base: sampled palette
 * entries, opacity of every entry, mode and lane readers, the shared palette's lifetime, default
 * panel colours, the accent-colour hook and rotary knob set-up. NotifyingPanel overrides
 * applyAccentColour to count how many times setAccentColour reaches it.
 */
#include <gtest/gtest.h>
#include "tests/GuiKitTestSupport.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"

namespace
{
    struct PaletteCase
    {
        int entry;
        juce::uint32 argb;
    };

    // Samples across every region of the table: mode groups, lanes, unit colours, fixed entries.
    const PaletteCase paletteCases[] = {
        { 0, 0xff202020 },   { 1, 0xff616263 },   { 5, 0xff1e2123 },   { 9, 0xffdcdcdc },
        { 10, 0xff30353c },  { 11, 0xffdcdcdc },  { 12, 0xffdcdcdc },  { 14, 0xff4f5359 },
        { 17, 0xff929292 },  { 22, 0xff999b9f },  { 23, 0xff1e2123 },  { 30, 0xff1a1d21 },
        { 38, 0xff23272c },  { 50, 0xff85888c },  { 55, 0xff7a7a7a },  { 72, 0xffe1e1e1 },
        { 73, 0xfffed770 },  { 74, 0xfff29f8f },  { 75, 0xfffb7552 },  { 76, 0xff47908e },
        { 85, 0xfffed770 },  { 88, 0xff47908e },  { 89, 0xff1e2123 },  { 93, 0xffbfc0c0 },
        { 94, 0xff0073a8 },  { 95, 0xff00885a },  { 96, 0xffb5a42e },  { 97, 0xffaf0082 },
        { 98, 0xff0073a8 },  { 99, 0xff00885a },  { 100, 0xffbbac41 }, { 101, 0xffb20c87 },
        { 105, 0xffaf0082 }, { 106, 0xffe74236 }, { 109, 0xffe74236 }, { 110, 0xff585a5c },
        { 114, 0xff232425 }, { 117, 0xff1f2121 }, { 120, 0xff414b64 }, { 121, 0xffccced4 },
    };

    class NotifyingPanel : public KwVarnolt2_GuiBase
    {
    public:
        void applyAccentColour() override { ++applyCalls; }
        int applyCalls = 0;
    };
}

TEST (GuiKitPalette, HoldsTheTableValues)
{
    KwColourPalette palette;

    for (const auto& c : paletteCases)
        EXPECT_EQ (palette[c.entry].getARGB(), c.argb) << "entry " << c.entry;
}

TEST (GuiKitPalette, EveryEntryIsFilledAndOpaque)
{
    KwColourPalette palette;

    // Reads every index from 0 to numEntries - 1, so an entry left unset would show alpha 0.
    for (int i = 0; i < KwColourPalette::numEntries; ++i)
        EXPECT_EQ (palette[i].getAlpha(), 0xff) << "entry " << i;
}

TEST (GuiKitPalette, ModeAndLaneReadersIndexTheGroups)
{
    KwColourPalette palette;

    // The sequencer background is dark only in colour mode 1.
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ (palette.forMode (KwColourPalette::seqPanelBackground, mode).getARGB(),
                   mode == 1 ? 0xff30353cu : 0xffdcdcdcu);

    // Lane 3 keeps the same colour in all four modes.
    for (int mode = 0; mode < 4; ++mode)
        EXPECT_EQ (palette.laneColour (mode, 3).getARGB(), 0xff47908eu);

    // The listed shades match the framework's darker/brighter arithmetic.
    EXPECT_EQ (palette[10].brighter (0.18f).getARGB(), palette[14].getARGB());
    EXPECT_EQ (palette[9].darker (0.5f).getARGB(), palette[17].getARGB());
}

TEST (GuiKitCentreDetent, ListsTheSixNamesInOrder)
{
    KwCentreDetentNames names;
    const juce::StringArray expected { "Oct", "TP", "Shift", "Shuffle", "P-Shift", "Clk Mul" };
    EXPECT_EQ (names.names, expected);
    EXPECT_TRUE (names.contains ("Clk Mul"));
    // Name lookup is case-sensitive.
    EXPECT_FALSE (names.contains ("clk mul"));
}

TEST (GuiKitPanelBase, StartsWithTheDefaultColoursAndHooksDoNothing)
{
    KwVarnolt2_GuiBase panel;
    EXPECT_EQ (panel.backgroundColour.getARGB(), 0xff202020u);
    EXPECT_EQ (panel.accentColour.getARGB(), 0xffffffffu);
    EXPECT_EQ (panel.secondColour.getARGB(), 0xff0068b7u);
    EXPECT_EQ (panel.colourMode, 0);
    EXPECT_EQ (panel.slotColourIndex, 0);
    EXPECT_TRUE (panel.layoutArea.isEmpty());

    // The base hooks do nothing, yet setAccentColour still stores the colour.
    panel.onOverwriteChoice (0);
    panel.setAccentColour (juce::Colour (0xff123456));
    EXPECT_EQ (panel.accentColour.getARGB(), 0xff123456u);
}

TEST (GuiKitPanelBase, SetAccentColourStoresThenAppliesOnce)
{
    NotifyingPanel panel;
    panel.setAccentColour (juce::Colour (0xffaa0000));
    EXPECT_EQ (panel.applyCalls, 1);
    EXPECT_EQ (panel.accentColour.getARGB(), 0xffaa0000u);
}

TEST (GuiKitPanelBase, SharedPaletteLivesWithItsHolders)
{
    {
        KwVarnolt2_GuiBase a, b;
        // Two panels point at the same palette and name objects, and the palette's reference count
        // matches the number of live holders.
        EXPECT_EQ (&a.palette.get(), &b.palette.get());
        EXPECT_EQ (&a.centreDetentNames.get(), &b.centreDetentNames.get());
        EXPECT_EQ (a.palette.getReferenceCount(), 2);
    }

    KwVarnolt2_GuiBase again;
    // Once every earlier holder is gone, a new panel starts a fresh palette with count 1 and the
    // table values rebuilt.
    EXPECT_EQ (again.palette.getReferenceCount(), 1);
    EXPECT_EQ ((*again.palette)[0].getARGB(), 0xff202020u);
}

TEST (GuiKitPanelBase, RotaryKnobSetUp)
{
    KwVarnolt2_GuiBase panel;
    juce::Slider knob;
    KwCLAF_Base look;
    // Adds and shows the knob in the panel and gives it name, tooltip, look-and-feel, rotary drag
    // without a text box, a continuous 0 to 1 range and fixed knob colours.
    panel.setupRotaryKnob (knob, &look, "Shuffle", "Shuffle amount");

    EXPECT_EQ (knob.getParentComponent(), &panel);
    EXPECT_TRUE (knob.isVisible());
    EXPECT_EQ (knob.getName(), "Shuffle");
    EXPECT_EQ (knob.getTooltip(), "Shuffle amount");
    EXPECT_EQ (&knob.getLookAndFeel(), &look);
    EXPECT_EQ (knob.getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (knob.getTextBoxPosition(), juce::Slider::NoTextBox);

    const auto rotary = knob.getRotaryParameters();
    EXPECT_FLOAT_EQ (rotary.startAngleRadians, 3.7699115f);
    EXPECT_FLOAT_EQ (rotary.endAngleRadians, 8.796459f);
    EXPECT_TRUE (rotary.stopAtEnd);
    EXPECT_DOUBLE_EQ (knob.getMinimum(), 0.0);
    EXPECT_DOUBLE_EQ (knob.getMaximum(), 1.0);
    EXPECT_DOUBLE_EQ (knob.getInterval(), 0.0);
    // Values outside the range are clamped, so 2.0 reads back as 1.0.
    knob.setValue (2.0);
    EXPECT_DOUBLE_EQ (knob.getValue(), 1.0);
    EXPECT_EQ (knob.findColour (juce::Slider::rotarySliderOutlineColourId).getARGB(), 0xff000000u);
    EXPECT_EQ (knob.findColour (juce::Slider::textBoxTextColourId).getARGB(), 0xffddddddu);

    // The look is declared after the knob and is destroyed first, so the knob must drop it before
    // the test ends.
    knob.setLookAndFeel (nullptr);
}

/*
 * Tests the base look-and-feel: how typeface names map to the embedded faces, that each face is
 * loaded only once, fixed alert and slider-bubble metrics, and pixel checks of scrollbar, bubble,
 * lasso, title bar and call-out box drawing. Font tests install the base look-and-feel as the
 * process default through ScopedBaseLookAndFeel, so fonts built anywhere resolve through it. The
 * remaining tests make a local KwCLAF_Base and call its drawing methods directly on offscreen
 * images.
 */
#include <gtest/gtest.h>
#include <juce_gui_extra/juce_gui_extra.h>
#include "tests/GuiKitTestSupport.h"

namespace
{
    struct FaceCase
    {
        const char* typefaceName;
        const char* family;
        const char* style;
    };

    // Thin and Light fall back to Asap Regular and Black to Asap Bold; "Logo" and "Numb" pick
    // their own families; the match is case-sensitive, so "numb" falls back like JUCE's
    // "<Sans-Serif>" default and "Arial".
    const FaceCase faceCases[] = {
        { "Thin", "Asap", "Regular" },      { "Light", "Asap", "Regular" },
        { "Regular", "Asap", "Regular" },   { "Medium", "Asap", "Medium" },
        { "SemiBold", "Asap", "SemiBold" }, { "Bold", "Asap", "Bold" },
        { "Black", "Asap", "Bold" },        { "Logo", "Mogra", "Regular" },
        { "Numb", "Chelsea Market", "Regular" },
        { "numb", "Asap", "Regular" },      { "<Sans-Serif>", "Asap", "Regular" },
        { "Arial", "Asap", "Regular" },
    };
}

TEST (GuiKitLookAndFeelBase, TypefaceNamesMapToTheEmbeddedFaces)
{
    GuiKitTest::ScopedBaseLookAndFeel scoped;

    for (const auto& c : faceCases)
    {
        // The style flag plays no part: a bold "SemiBold" font is still Asap SemiBold.
        for (int style : { (int) juce::Font::plain, (int) juce::Font::bold })
        {
            // The query goes through the installed base object, with plain and bold style in turn.
            auto face = scoped.base->getTypefaceForFont (juce::Font (c.typefaceName, 12.0f, style));
            ASSERT_NE (face, nullptr) << c.typefaceName;
            EXPECT_EQ (face->getName(), c.family) << c.typefaceName;
            EXPECT_EQ (face->getStyle(), c.style) << c.typefaceName;
        }
    }

    // Fonts built anywhere in the process resolve through the default look-and-feel.
    juce::Font numb ("Numb", 20.0f, juce::Font::plain);
    EXPECT_EQ (numb.getTypefacePtr()->getName(), "Chelsea Market");
    // A font built without a name uses the default sans-serif name, which the installed
    // look-and-feel maps to Asap.
    EXPECT_EQ (juce::Font (14.0f).getTypefacePtr()->getName(), "Asap");
}

TEST (GuiKitLookAndFeelBase, EachFaceIsLoadedOnce)
{
    // Repeated calls return the same typeface object, and "Black" shares the bold face, so lookups
    // reuse one cached instance per face.
    EXPECT_EQ (KwCLAF_Base::getTypefaceBold().get(), KwCLAF_Base::getTypefaceBold().get());
    EXPECT_EQ (KwCLAF_Base::typefaceForName ("Black").get(), KwCLAF_Base::getTypefaceBold().get());
    // Different weights must still be different objects.
    EXPECT_NE (KwCLAF_Base::getTypefaceRegular().get(), KwCLAF_Base::getTypefaceMedium().get());
}

TEST (GuiKitLookAndFeelBase, FontsOfAlertsAndSliderBubbles)
{
    KwCLAF_Base look;
    EXPECT_EQ (look.getAlertWindowButtonHeight(), 28);
    EXPECT_EQ (look.getAlertBoxWindowFlags(), 257);
    EXPECT_NEAR (look.getAlertWindowTitleFont().getHeight(), 16.24f, 1.0e-4f);
    EXPECT_NEAR (look.getAlertWindowMessageFont().getHeight(), 15.96f, 1.0e-4f);
    EXPECT_NEAR (look.getAlertWindowFont().getHeight(), 11.2f, 1.0e-4f);
    EXPECT_EQ (look.getAlertWindowTitleFont().getTypefaceName(), "Medium");

    juce::Slider slider;
    slider.setSize (100, 45);
    EXPECT_EQ (look.getSliderPopupPlacement (slider), (int) juce::BubbleComponent::above);
    EXPECT_EQ (look.getSliderPopupFont (slider).getTypefaceName(), "SemiBold");
    EXPECT_FLOAT_EQ (look.getSliderPopupFont (slider).getHeight(), 13.0f); // roundToInt (45 x 0.29)
    // A "fontsize" property on the slider replaces the default 0.29 factor applied to its height.
    slider.getProperties().set ("fontsize", 0.5);
    EXPECT_FLOAT_EQ (look.getSliderPopupFont (slider).getHeight(), 22.0f); // roundToInt (22.5): ties go to even
}

TEST (GuiKitLookAndFeelBase, ScrollThumbIsThinnerWhenIdle)
{
    KwCLAF_Base look;
    juce::ScrollBar bar (true);
    bar.setColour (juce::ScrollBar::backgroundColourId, juce::Colour (0xff000000));
    bar.setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xff808080));

    auto draw = [&] (bool over)
    {
        juce::Image image (juce::Image::ARGB, 20, 100, true);
        juce::Graphics g (image);
        // The thumb starts at 30 and is 40 long, so in this 100-high vertical bar it covers rows
        // 30 to 69; row 31 is inside it only when hovered.
        look.drawScrollbar (g, bar, 0, 0, 20, 100, true, 30, 40, over, false);
        return image;
    };

    const auto idle = draw (false), hovered = draw (true);
    // Idle: the thumb starts 2 pixels in; hovered it fills the width, brightened by 0.25.
    EXPECT_EQ (GuiKitTest::argbAt (idle, 1, 50), 0xff000000u);
    EXPECT_EQ (GuiKitTest::argbAt (idle, 10, 50), 0xff808080u);
    EXPECT_EQ (GuiKitTest::argbAt (idle, 10, 31), 0xff000000u);
    EXPECT_EQ (GuiKitTest::argbAt (hovered, 1, 50), juce::Colour (0xff808080).brighter (0.25f).getARGB());
    EXPECT_EQ (GuiKitTest::argbAt (hovered, 10, 31), juce::Colour (0xff808080).brighter (0.25f).getARGB());
}

TEST (GuiKitLookAndFeelBase, BubbleAndLassoUseTheirFixedColours)
{
    KwCLAF_Base look;
    juce::Image image (juce::Image::ARGB, 120, 80, true);
    juce::Graphics g (image);
    juce::Label someComponent;
    // The bubble's arrow points at (60, 75) below a body of 10..110 by 10..50; (60, 30) lies
    // inside the body, whose fill is fixed whatever colours the component holds.
    look.drawBubble (g, *std::make_unique<juce::BubbleMessageComponent>(), { 60.0f, 75.0f }, { 10.0f, 10.0f, 100.0f, 40.0f });
    EXPECT_EQ (GuiKitTest::argbAt (image, 60, 30), 0xffccccccu);

    juce::Image lasso (juce::Image::ARGB, 30, 30, true);
    juce::Graphics lg (lasso);
    someComponent.setSize (30, 30);
    // The red set under this id becomes the lasso outline at the left edge, while the fill at the
    // centre stays a fixed colour.
    someComponent.setColour (0x1000441, juce::Colour (0xffff0000));
    look.drawLasso (lg, someComponent);
    EXPECT_EQ (GuiKitTest::argbAt (lasso, 15, 15), 0xff9acd32u);
    EXPECT_EQ (GuiKitTest::argbAt (lasso, 0, 15), 0xffff0000u);
}

TEST (GuiKitLookAndFeelBase, DocumentWindowButtonsAndTheirPlaces)
{
    KwCLAF_Base look;
    std::unique_ptr<juce::Button> close (look.createDocumentWindowButton (juce::DocumentWindow::closeButton));
    std::unique_ptr<juce::Button> minimise (look.createDocumentWindowButton (juce::DocumentWindow::minimiseButton));
    std::unique_ptr<juce::Button> maximise (look.createDocumentWindowButton (juce::DocumentWindow::maximiseButton));
    ASSERT_NE (close, nullptr);
    EXPECT_EQ (close->getName(), "close");
    EXPECT_EQ (minimise->getName(), "minimise");
    EXPECT_EQ (maximise->getName(), "maximise");
    // An unknown button type gives no button.
    EXPECT_EQ (look.createDocumentWindowButton (99), nullptr);

    juce::DocumentWindow window ("w", juce::Colours::black, 0, false);
    look.positionDocumentWindowButtons (window, 0, 0, 300, 20, minimise.get(), nullptr, close.get(), false);
    // 24-pixel buttons from the right; the missing maximise button leaves no gap.
    EXPECT_EQ (close->getBounds(), juce::Rectangle<int> (276, 0, 24, 20));
    // Minimise sits at 276 - 24 = 252, directly left of close.
    EXPECT_EQ (minimise->getBounds(), juce::Rectangle<int> (252, 0, 24, 20));
}

TEST (GuiKitLookAndFeelBase, TitleBarShowsNoTitleText)
{
    KwCLAF_Base look;
    juce::DocumentWindow window ("A long window title", juce::Colours::black, 0, false);
    juce::Image image (juce::Image::ARGB, 300, 24, true);
    juce::Graphics g (image);
    // Every sampled pixel, each third column and each second row, must equal the widget
    // background, so the long title leaves no mark.
    look.drawDocumentWindowTitleBar (window, g, 300, 24, 0, 300, nullptr, false);

    const auto background = look.getCurrentColourScheme().getUIColour (juce::LookAndFeel_V4::ColourScheme::widgetBackground);

    for (int x = 0; x < 300; x += 3)
        for (int y = 0; y < 24; y += 2)
            ASSERT_EQ (image.getPixelAt (x, y), background) << x << ", " << y;
}

TEST (GuiKitLookAndFeelBase, CallOutBoxFillsAndOutlinesWithTheBoxColours)
{
    KwCLAF_Base look;
    juce::Component content;
    content.setSize (100, 60);
    juce::Component host;
    host.setSize (300, 200);
    juce::CallOutBox box (content, { 140, 5, 20, 10 }, &host);
    box.setColour (juce::BubbleComponent::backgroundColourId, juce::Colour (0xffd35c37));
    box.setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xffdddddd));

    juce::Path outline;
    outline.addRoundedRectangle (10.0f, 10.0f, 100.0f, 60.0f, 5.0f);
    juce::Image cached;
    juce::Image image (juce::Image::ARGB, 140, 100, true);
    juce::Graphics g (image);
    // The empty image passed in is filled with the shadow so later paints can reuse it.
    look.drawCallOutBoxBackground (box, g, outline, cached);

    // (60, 40) is inside the rounded box and takes the fill; (60, 10) is on its top edge and takes
    // the outline.
    EXPECT_EQ (GuiKitTest::argbAt (image, 60, 40), 0xffd35c37u);
    EXPECT_EQ (GuiKitTest::argbAt (image, 60, 10), 0xffddddddu);
    EXPECT_FALSE (cached.isNull()); // the shadow is drawn once and kept
    box.setVisible (false);
}

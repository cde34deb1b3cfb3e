/*
 * Tests the combo box's popup building and sizing, the two combo-menu look-and-feels and the
 * tabbed-component look-and-feel. Combo tests build a box filled by a helper, then check either
 * the PopupMenu it builds or the popup options it derives from an editor component. Drawing tests
 * paint one control into a transparent ARGB image and compare single pixels against colours set on
 * the component. Each test that sets a look-and-feel on a component clears it with setLookAndFeel
 * (nullptr) before leaving scope.
 */
#include <gtest/gtest.h>
#include "tests/GuiKitTestSupport.h"
#include "gui/kit/KwComboBox.h"
#include "gui/kit/KwCLAF_ComboMenus.h"
#include "gui/kit/KwCLAF_TabbedComp.h"

namespace
{
    // Builds a plain click at local (5, 5): the event component and originator are both c, the
    // mouse-down time and position equal the event's own, the click count is 1 and the drag flag
    // is false.
    juce::MouseEvent clickOn (juce::Component& c)
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), { 5.0f, 5.0f }, {}, 0.0f, 0.0f, 0.0f,
                                 0.0f, 0.0f, &c, &c, now, { 5.0f, 5.0f }, now, 1, false);
    }

    // Item ids equal their 1-based positions, so setSelectedId (5) picks "item 5"; ids start at 1
    // because a JUCE combo item id may not be 0.
    std::unique_ptr<KwComboBox> boxWithItems (int count)
    {
        auto box = std::make_unique<KwComboBox> ("menu");

        for (int i = 1; i <= count; ++i)
            box->addItem ("item " + juce::String (i), i);

        return box;
    }
}

TEST (GuiKitComboBox, ColumnsFollowTheNumberOfChoices)
{
    // Pairs are (item count, expected columns): the 8/9 and 16/17 boundaries show the count
    // stepping 1, 2, 4, and 128 shows it stays at 4 above that.
    const std::pair<int, int> cases[] = { { 1, 1 }, { 8, 1 }, { 9, 2 }, { 16, 2 }, { 17, 4 }, { 128, 4 } };

    for (auto [items, columns] : cases)
    {
        auto box = boxWithItems (items);
        // The column count is taken from the choices found in the built menu, so the check covers
        // both counting and the column rule.
        EXPECT_EQ (KwComboBox::minimumColumnsFor (KwComboBox::countChoices (box->buildPopupMenu())), columns) << items;
    }
}

TEST (GuiKitComboBox, ListIsSizedFromTheEditorWidth)
{
    struct Case { int editorWidth, itemHeight, minWidth; };
    // Item height and minimum width grow with the editor width: 1140 gives 26 and 62 and 456 gives
    // 12 and 25, while 200 keeps the height at 12 and drops the width only to 20.
    const Case cases[] = { { 1140, 26, 62 }, { 456, 12, 25 }, { 200, 12, 20 } };

    for (const auto& c : cases)
    {
        juce::Component editor;
        editor.setSize (c.editorWidth, 300);
        auto box = boxWithItems (20);
        box->setSelectedId (5, juce::dontSendNotification);
        const auto options = box->popupOptions (editor, 20);

        EXPECT_EQ (options.getStandardItemHeight(), c.itemHeight) << c.editorWidth;
        EXPECT_EQ (options.getMinimumWidth(), c.minWidth) << c.editorWidth;
        // The column limits stay at 4 to 16 for every editor width, so only height and width
        // depend on the editor.
        EXPECT_EQ (options.getMaximumNumColumns(), 16);
        EXPECT_EQ (options.getMinimumNumColumns(), 4);
        // The selected id (5) must be the item kept in view, the editor the popup's parent and the
        // box its target.
        EXPECT_EQ (options.getItemThatMustBeVisible(), 5);
        EXPECT_EQ (options.getParentComponent(), &editor);
        EXPECT_EQ (options.getTargetComponent(), box.get());
    }
}

TEST (GuiKitComboBox, OnlyTheSelectedItemIsTicked)
{
    auto box = boxWithItems (3);
    // The separator adds an id-0 entry that must not pick up the tick.
    box->addSeparator();
    box->setSelectedId (2, juce::dontSendNotification);

    const auto menu = box->buildPopupMenu();
    int ticked = 0;

    // The second argument makes the iterator walk into submenus, so a tick anywhere in the tree is
    // counted.
    for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
    {
        // Entries with id 0 (the separator) skip the per-item check but are still counted below,
        // so a ticked separator also fails the total.
        if (it.getItem().itemID != 0)
        {
            EXPECT_EQ (it.getItem().isTicked, it.getItem().itemID == 2);
        }

        ticked += it.getItem().isTicked ? 1 : 0;
    }

    EXPECT_EQ (ticked, 1);
}

TEST (GuiKitComboBox, EmptyBoxShowsOneGreyedPlaceholderWithoutKeepingIt)
{
    KwComboBox box;

    // Building twice shows the placeholder is made fresh each time and no second entry builds up.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const auto menu = box.buildPopupMenu();
        juce::PopupMenu::MenuItemIterator it (menu);
        // The assert stops this attempt at once if the menu is empty, because getItem would then
        // have no item to return.
        ASSERT_TRUE (it.next());
        EXPECT_EQ (it.getItem().text, "----");
        EXPECT_EQ (it.getItem().itemID, 1);
        EXPECT_FALSE (it.getItem().isEnabled);
        EXPECT_FALSE (it.getItem().isTicked);
        EXPECT_FALSE (it.next());
    }

    // The placeholder never joins the box's items, so a real item 1 added later is found.
    EXPECT_EQ (box.getNumItems(), 0);
    box.addItem ("1/16", 1);
    box.setSelectedId (1, juce::dontSendNotification);
    EXPECT_EQ (box.getText(), "1/16");
}

TEST (GuiKitComboBox, AClickOutsideTheEditorLeavesTheBoxOpenable)
{
    // Counts every request to open while still running the real showPopup path.
    struct CountingBox : public KwComboBox
    {
        void showPopup() override { ++attempts; KwComboBox::showPopup(); }
        int attempts = 0;
    };

    CountingBox box;
    box.addItem ("1/16", 1);
    box.setSize (80, 20);
    // A plain parent with no editor above it, so the box has nowhere to show its list.
    juce::Component loose;
    loose.addAndMakeVisible (box);

    // Each click asks to open; nothing opens outside the editor, and the box must not be
    // left believing its list is showing, or it would never ask again.
    for (int click = 1; click <= 2; ++click)
    {
        box.mouseDown (clickOn (box));
        box.mouseUp (clickOn (box));
        // Runs messages posted by the click before the count and popup state are read.
        dispatchPendingMessages();
        EXPECT_EQ (box.attempts, click);
        EXPECT_FALSE (box.isPopupActive());
    }

    // The box is still the only child, so no popup component was attached under the loose parent.
    EXPECT_EQ (loose.getNumChildComponents(), 1);
}

TEST (GuiKitComboMenus, FontsArrowsAndBackgrounds)
{
    GuiKitTest::ScopedBaseLookAndFeel scoped;
    KwCLAF_CcMenu cc;
    KwCLAF_SeqStepMenu seq;

    struct Case
    {
        KwCLAF_ComboMenuBase* look;
        bool enabled;
        float fontHeight;
        juce::uint32 background;   // at (1, 10), inside any outline
        juce::uint32 edge;         // at (0, 10)
        juce::uint8 arrowAlpha;    // alpha of the text colour 0xffdddddd at the arrow
    };

    const juce::uint32 bg = 0xff406080, outline = 0xffff0000;
    // A disabled cc menu paints the background darkened by 0.3; the seq menu keeps the plain
    // background and draws its outline at the edge in both states.
    const juce::uint32 darkBg = juce::Colour (bg).darker (0.3f).getARGB();
    const Case cases[] = {
        { &cc, true, 15.0f, bg, bg, 204 },
        { &cc, false, 15.0f, darkBg, darkBg, 77 },
        { &seq, true, 12.0f, bg, outline, 153 },
        { &seq, false, 12.0f, bg, outline, 77 },
    };

    for (const auto& c : cases)
    {
        KwComboBox box;
        box.setLookAndFeel (c.look);
        box.setSize (100, 20);
        box.setEnabled (c.enabled);
        box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (bg));
        box.setColour (juce::ComboBox::outlineColourId, juce::Colour (outline));
        box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffdddddd));

        // The cc look uses a 15-pixel font and the seq look a 12-pixel one, both resolved through
        // the "SemiBold" typeface name.
        EXPECT_FLOAT_EQ (c.look->getComboBoxFont (box).getHeight(), c.fontHeight);
        EXPECT_EQ (c.look->getComboBoxFont (box).getTypefaceName(), "SemiBold");

        juce::Image image (juce::Image::ARGB, 100, 20, true);
        juce::Graphics g (image);
        // Arrow button at (80, 0, 20, 20): the upper triangle's body sits around (90, 7).
        c.look->drawComboBox (g, 100, 20, false, 80, 0, 20, 20, box);

        EXPECT_EQ (GuiKitTest::argbAt (image, 1, 10), c.background);
        EXPECT_EQ (GuiKitTest::argbAt (image, 0, 10), c.edge);

        const auto arrow = image.getPixelAt (90, 7);
        // The expected arrow colour is the text colour at the case's alpha laid over the case
        // background; only red is compared, within 2, to allow for antialiasing and rounding.
        const auto expected = juce::Colour (c.background).overlaidWith (juce::Colour (0xffdddddd).withAlpha (c.arrowAlpha));
        EXPECT_NEAR (arrow.getRed(), expected.getRed(), 2);

        box.setLookAndFeel (nullptr);
    }
}

TEST (GuiKitComboMenus, LabelIsPlacedLeftOfTheArrows)
{
    KwCLAF_SeqStepMenu seq;
    KwComboBox box;
    box.setSize (100, 20);
    juce::Label label;
    // The label must span 80 pixels from x 2 at full height, centred, and may be squeezed down to
    // a tenth of its width.
    seq.positionComboBoxText (box, label);
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (2, 0, 80, 20));
    EXPECT_EQ (label.getJustificationType(), juce::Justification::centred);
    EXPECT_FLOAT_EQ (label.getMinimumHorizontalScale(), 0.1f);
}

TEST (GuiKitTabBar, WidthOverlapAndEdges)
{
    GuiKitTest::ScopedBaseLookAndFeel scoped;
    KwCLAF_TabbedComp look;
    // A negative overlap at depth 30 spaces the buttons apart rather than overlapping them, which
    // the one-pixel gap below confirms.
    EXPECT_EQ (look.getTabButtonOverlap (30), -1);
    EXPECT_EQ (look.getTabButtonSpaceAroundImage(), 0);

    for (auto orientation : { juce::TabbedButtonBar::TabsAtTop, juce::TabbedButtonBar::TabsAtBottom })
    {
        juce::TabbedButtonBar bar (orientation);
        bar.setLookAndFeel (&look);
        bar.setColour (juce::TabbedButtonBar::tabOutlineColourId, juce::Colour (0xffff0000));
        bar.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff404040));
        bar.addTab ("Hexa", juce::Colour (0xffdcdcdc), -1);
        bar.addTab ("Euclid", juce::Colour (0xffdcdcdc), -1);
        bar.setSize (800, 30);
        bar.setCurrentTabIndex (0, false);

        auto* front = bar.getTabButton (0);
        auto* back = bar.getTabButton (1);
        // The best width for the front tab at depth 30 must fall between 90 and 300 pixels.
        const int width = look.getTabButtonBestWidth (*front, 30);
        EXPECT_GE (width, 90);
        EXPECT_LE (width, 300);
        EXPECT_EQ (back->getX() - front->getRight(), 1); // one pixel apart

        // Renders one button alone in an image of its own size, with mouse-over set by the flag
        // and mouse-down off.
        auto draw = [&] (juce::TabBarButton& b, bool over)
        {
            juce::Image image (juce::Image::ARGB, b.getWidth(), b.getHeight(), true);
            juce::Graphics g (image);
            look.drawTabButton (b, g, over, false);
            return image;
        };

        const auto backIdle = draw (*back, false), backOver = draw (*back, true), frontOver = draw (*front, true);
        const int top = 0, bottom = back->getHeight() - 1;
        const bool atTop = orientation == juce::TabbedButtonBar::TabsAtTop;

        // At (3, 15), inside the fill and clear of the edges, an idle back tab shows the button
        // colour, hovering brightens it by 0.15, and the hovered front tab darkens its own tab
        // colour by 0.15.
        EXPECT_EQ (GuiKitTest::argbAt (backIdle, 3, 15), 0xff404040u);
        EXPECT_EQ (GuiKitTest::argbAt (backOver, 3, 15), juce::Colour (0xff404040).brighter (0.15f).getARGB());
        EXPECT_EQ (GuiKitTest::argbAt (frontOver, 3, 15), juce::Colour (0xffdcdcdc).darker (0.15f).getARGB());
        // No edge line on the side that meets the content.
        EXPECT_EQ (GuiKitTest::argbAt (backIdle, 10, atTop ? top : bottom), 0xffff0000u);
        EXPECT_EQ (GuiKitTest::argbAt (backIdle, 10, atTop ? bottom : top), 0xff404040u);
        // The left edge column carries the outline colour in both orientations.
        EXPECT_EQ (GuiKitTest::argbAt (backIdle, 0, 15), 0xffff0000u);

        bar.setLookAndFeel (nullptr);
    }
}

TEST (GuiKitTabBar, ShadowBehindTheFrontTabUsesTheTruncatedAlpha)
{
    KwCLAF_TabbedComp look;
    juce::TabbedButtonBar bar (juce::TabbedButtonBar::TabsAtTop);
    bar.setColour (juce::TabbedButtonBar::tabOutlineColourId, juce::Colour (0xff00ff00));
    juce::Image image (juce::Image::ARGB, 100, 400, true);
    juce::Graphics g (image);
    // With tabs at the top, the area is drawn 400 pixels high so the gradient and its outline line
    // can be sampled row by row.
    look.drawTabAreaBehindFrontButton (bar, g, 100, 400);

    // The bottom row, where the bar meets the content, holds the opaque outline colour.
    EXPECT_EQ (GuiKitTest::argbAt (image, 50, 399), 0xff00ff00u);
    // Just above the line the gradient starts at black with alpha byte 20 (0.08 of full).
    EXPECT_NEAR (image.getPixelAt (50, 398).getAlpha(), 20, 1);
    // By row 300, 98 rows above the line, the gradient has faded to nothing.
    EXPECT_EQ (image.getPixelAt (50, 300).getAlpha(), 0);
}

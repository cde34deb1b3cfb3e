/*
 * Provides the shared LookAndFeel_V4 base of the editor's looks. It starts from the dark colour
 * scheme, resolves font typeface names to embedded typefaces, and redraws scrollbars, bubbles,
 * alert windows, call-out boxes, the lasso and document-window title bars. Fonts created by name
 * ("Medium", "SemiBold") reach getTypefaceForFont, which resolves them through typefaceForName.
 * Title-bar buttons come from createDocumentWindowButton as a private button class that paints
 * itself on the scheme's widget background. positionDocumentWindowButtons then places those
 * buttons along the title bar.
 */
#include "gui/kit/KwCLAF_Base.h"
#include "gui/kit/KwEmbeddedTypefaces.h"

namespace
{
    // One of the document window's title-bar buttons: a coloured shape on the colour
    // scheme's widget background, inverted while hovered.
    class KwDocumentWindowButton : public juce::Button
    {
    public:
        KwDocumentWindowButton (const juce::String& name, juce::Colour c, const juce::Path& normal,
                                const juce::Path& toggled)
            : juce::Button (name), colour (c), normalShape (normal), toggledShape (toggled)
        {
        }

        // The background is the window scheme's widgetBackground when the window's look is a
        // LookAndFeel_V4, and grey otherwise. Disabled or pressed buttons use the colour at alpha
        // 153 of 255, for the fill and the shape alike.
        void paintButton (juce::Graphics& g, bool highlighted, bool down) override
        {
            auto background = juce::Colours::grey;

            if (auto* window = findParentComponentOfClass<juce::ResizableWindow>())
                if (auto* lf = dynamic_cast<juce::LookAndFeel_V4*> (&window->getLookAndFeel()))
                    background = lf->getCurrentColourScheme().getUIColour (juce::LookAndFeel_V4::ColourScheme::widgetBackground);

            g.fillAll (background);
            g.setColour ((! isEnabled() || down) ? colour.withAlpha ((juce::uint8) 153) : colour);

            if (highlighted)
            {
                g.fillAll();
                g.setColour (background);
            }

            auto& shape = getToggleState() ? toggledShape : normalShape;
            // A square of the button's height is centred in the bounds, then shrunk by 30% of the
            // height on every side. For example, a 36×30 button gives a square at x 3 of side 30,
            // reduced by 9 to a 12×12 area at (12, 9).
            auto area = juce::Justification (juce::Justification::centred)
                            .appliedToRectangle (juce::Rectangle<int> (getHeight(), getHeight()), getLocalBounds())
                            .toFloat()
                            .reduced ((float) getHeight() * 0.3f);
            // Fitting keeps proportions, so a non-square shape, such as the maximise toggled
            // shape, sits centred in that area.
            g.fillPath (shape, shape.getTransformToScaleToFit (area, true));
        }

    private:
        juce::Colour colour;
        juce::Path normalShape, toggledShape;
    };
}

// Looks declared with KW_DECLARE_BUTTON_LAF inherit this scheme too; its widgetBackground is what
// the title bar and its buttons paint.
KwCLAF_Base::KwCLAF_Base()
    : juce::LookAndFeel_V4 (juce::LookAndFeel_V4::getDarkColourScheme())
{
}

juce::Typeface::Ptr KwCLAF_Base::getTypefaceRegular()
{
    // Each getter fetches the KwEmbeddedTypefaces instance on every call and hands back its shared
    // typeface pointer.
    return KwEmbeddedTypefaces::getInstance()->regular;
}

juce::Typeface::Ptr KwCLAF_Base::getTypefaceMedium()
{
    return KwEmbeddedTypefaces::getInstance()->medium;
}

juce::Typeface::Ptr KwCLAF_Base::getTypefaceSemiBold()
{
    return KwEmbeddedTypefaces::getInstance()->semiBold;
}

juce::Typeface::Ptr KwCLAF_Base::getTypefaceBold()
{
    return KwEmbeddedTypefaces::getInstance()->bold;
}

juce::Typeface::Ptr KwCLAF_Base::getTypefaceLogo()
{
    return KwEmbeddedTypefaces::getInstance()->logo;
}

juce::Typeface::Ptr KwCLAF_Base::getTypefaceNumb()
{
    return KwEmbeddedTypefaces::getInstance()->numb;
}

// Weights without a face of their own map to a near one: Thin and Light to regular, Black to bold.
// The match is case-sensitive, so "bold" and any other unmatched name get regular.
juce::Typeface::Ptr KwCLAF_Base::typefaceForName (const juce::String& name)
{
    if (name == "Thin" || name == "Light" || name == "Regular")   return getTypefaceRegular();
    if (name == "Medium")                                         return getTypefaceMedium();
    if (name == "SemiBold")                                       return getTypefaceSemiBold();
    if (name == "Bold" || name == "Black")                        return getTypefaceBold();
    if (name == "Logo")                                           return getTypefaceLogo();
    if (name == "Numb")                                           return getTypefaceNumb();

    return getTypefaceRegular();
}

juce::Typeface::Ptr KwCLAF_Base::getTypefaceForFont (const juce::Font& font)
{
    // Only the typeface name counts here, so a font's bold or italic flags never choose a
    // different embedded face.
    return typefaceForName (font.getTypefaceName());
}

void KwCLAF_Base::drawScrollbar (juce::Graphics& g, juce::ScrollBar& scrollbar, int x, int y, int width, int height,
                                 bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                                 bool isMouseOver, bool isMouseDown)
{
    g.setColour (scrollbar.findColour (juce::ScrollBar::backgroundColourId));
    g.fillRect (x, y, width, height);

    auto thumbColour = scrollbar.findColour (juce::ScrollBar::thumbColourId);

    // Hovering brightens the thumb by 0.25; hovered or pressed thumbs are drawn at full size.
    if (isMouseOver)
        thumbColour = thumbColour.brighter (0.25f);

    // The thumb spans thumbSize from thumbStartPosition along the scroll axis, and the whole track
    // across it.
    juce::Rectangle<int> thumb = isScrollbarVertical ? juce::Rectangle<int> (x, thumbStartPosition, width, thumbSize)
                                                     : juce::Rectangle<int> (thumbStartPosition, y, thumbSize, height);

    // The idle thumb is drawn thinner.
    if (! isMouseOver && ! isMouseDown)
        thumb = thumb.reduced (2);

    thumb = thumb.withSize (juce::jmax (0, thumb.getWidth()), juce::jmax (0, thumb.getHeight()));

    g.setColour (thumbColour);
    g.fillRoundedRectangle (thumb.toFloat(), 2.0f);
}

void KwCLAF_Base::drawBubble (juce::Graphics& g, juce::BubbleComponent&, const juce::Point<float>& tip,
                              const juce::Rectangle<float>& body)
{
    // The arrow base is at most 15, and never more than a fifth of the body's width or height, so
    // a 60×40 body gives 8.
    const float arrowBase = juce::jmin (15.0f, body.getWidth() * 0.2f, body.getHeight() * 0.2f);

    juce::Path p;
    // The outline is inset by half a pixel, so the 1-pixel stroke lands on pixel centres. The
    // maximum area passed is the body grown to include the tip.
    p.addBubble (body.translated (0.5f, 0.5f)
                     .withSize (juce::jmax (0.0f, body.getWidth() - 1.0f), juce::jmax (0.0f, body.getHeight() - 1.0f)),
                 body.getUnion (juce::Rectangle<float> (tip.x, tip.y, 1.0f, 1.0f)),
                 tip, 2.0f, arrowBase);

    g.setColour (juce::Colour (0xffcccccc));
    g.fillPath (p);
    g.setColour (juce::Colour (0xffdddddd));
    g.strokePath (p, juce::PathStrokeType (1.0f));
}

juce::AlertWindow* KwCLAF_Base::createAlertWindow (const juce::String& title, const juce::String& message,
                                                   const juce::String& button1, const juce::String& button2,
                                                   const juce::String& button3, juce::MessageBoxIconType iconType,
                                                   int numButtons, juce::Component* associatedComponent)
{
    // The caller owns the returned window, as with the framework's own createAlertWindow.
    auto* window = new juce::AlertWindow (title, message, iconType, associatedComponent);
    // Transparent button colours give the alert's buttons no fill of their own.
    window->setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000));
    window->setColour (juce::TextButton::buttonOnColourId, juce::Colour (0x00000000));

    // A single button returns 0 and answers both Escape and Return.
    if (numButtons == 1)
    {
        window->addButton (button1, 0, juce::KeyPress (juce::KeyPress::escapeKey), juce::KeyPress (juce::KeyPress::returnKey));
        return window;
    }

    // Each button's label gives a lower-cased first-letter shortcut. "Save" and "Skip" both give
    // s, so the second button loses its letter key.
    const juce::KeyPress shortcut1 ((int) juce::CharacterFunctions::toLowerCase (button1[0]), 0, 0);
    juce::KeyPress shortcut2 ((int) juce::CharacterFunctions::toLowerCase (button2[0]), 0, 0);

    if (shortcut1 == shortcut2)
        shortcut2 = juce::KeyPress();

    // Two buttons: the first returns 1 on Return and the second returns 0 on Escape. Three: 1, 2,
    // and 0 on Escape for the third. Any other count adds no buttons.
    if (numButtons == 2)
    {
        window->addButton (button1, 1, juce::KeyPress (juce::KeyPress::returnKey), shortcut1);
        window->addButton (button2, 0, juce::KeyPress (juce::KeyPress::escapeKey), shortcut2);
    }
    else if (numButtons == 3)
    {
        window->addButton (button1, 1, shortcut1);
        window->addButton (button2, 2, shortcut2);
        window->addButton (button3, 0, juce::KeyPress (juce::KeyPress::escapeKey));
    }

    return window;
}

void KwCLAF_Base::drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>& textArea,
                                juce::TextLayout& textLayout)
{
    const int w = alert.getWidth(), h = alert.getHeight();

    // The gradient's second stop sits at 1.2 times the width, so the right edge never quite
    // reaches the end colour.
    g.fillAll (juce::Colour (0xff000000));
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xff1d4443), 0.0f, (float) h / 2.0f,
                                             juce::Colour (0xff315554), (float) (int) ((float) w * 1.2f), (float) h / 2.0f,
                                             false));
    g.fillAll();

    // The icon is at most 130, and at most h + 20. With extra components or more than two buttons,
    // it is also held to the text height plus 50.
    int iconSize = juce::jmin (130, h + 20);

    if (alert.containsAnyExtraComponents() || alert.getNumButtons() > 2)
        iconSize = juce::jmin (iconSize, textArea.getHeight() + 50);

    // Starting at −size/10 makes the icon hang off the top-left corner; a size of 130 starts at
    // (−13, −13).
    const juce::Rectangle<int> iconRect (iconSize / -10, iconSize / -10, iconSize, iconSize);
    int iconSpace = 0;

    if (alert.getAlertType() != juce::MessageBoxIconType::NoIcon)
    {
        juce::Path icon;
        juce::uint32 colour;
        char character;

        if (alert.getAlertType() == juce::MessageBoxIconType::WarningIcon)
        {
            colour = 0x55ff5555;
            character = '!';
            icon.addTriangle ((float) iconRect.getX() + (float) iconRect.getWidth() * 0.5f, (float) iconRect.getY(),
                              (float) iconRect.getRight(), (float) iconRect.getBottom(),
                              (float) iconRect.getX(), (float) iconRect.getBottom());
            icon = icon.createPathWithRoundedCorners (5.0f);
        }
        else
        {
            const bool info = alert.getAlertType() == juce::MessageBoxIconType::InfoIcon;
            colour = info ? 0x605555ffu : 0x40b69900u;
            character = info ? 'i' : '?';
            icon.addEllipse (iconRect.toFloat());
        }

        // The glyph is appended to the icon path, and even-odd filling turns it into a hole
        // through the triangle or circle.
        juce::GlyphArrangement glyphs;
        glyphs.addFittedText (juce::Font ((float) iconRect.getHeight() * 0.9f, juce::Font::bold),
                              juce::String::charToString ((juce::juce_wchar) (juce::uint8) character),
                              (float) iconRect.getX(), (float) iconRect.getY(),
                              (float) iconRect.getWidth(), (float) iconRect.getHeight(),
                              juce::Justification::centred, false);
        glyphs.createPath (icon);
        icon.setUsingNonZeroWinding (false);

        g.setColour (juce::Colour (colour));
        g.fillPath (icon);
        // The message text moves 80 to the right only when an icon was drawn.
        iconSpace = 80;
    }

    // The layout carries its own run colours; the message is drawn slightly translucent.
    const auto textColour = alert.findColour (juce::AlertWindow::textColourId).withAlpha ((juce::uint8) 0xcc);
    // The copy is recoloured, so the caller's layout keeps its own run colours.
    juce::TextLayout layout (textLayout);

    for (int i = 0; i < layout.getNumLines(); ++i)
        for (auto* run : layout.getLine (i).runs)
            run->colour = textColour;

    layout.draw (g, juce::Rectangle<int> (textArea.getX() + iconSpace, textArea.getY(),
                                          textArea.getWidth() - iconSpace, textArea.getHeight()).toFloat());
}

// Alert fonts scale with the alert button height: 0.58 of it for titles, 0.57 for messages, and
// 0.4 for the rest. The "Medium" name reaches the medium face through typefaceForName.
juce::Font KwCLAF_Base::getAlertWindowTitleFont()
{
    return juce::Font ("Medium", (float) getAlertWindowButtonHeight() * 0.58f, juce::Font::plain);
}

juce::Font KwCLAF_Base::getAlertWindowMessageFont()
{
    return juce::Font ("Medium", (float) getAlertWindowButtonHeight() * 0.57f, juce::Font::plain);
}

juce::Font KwCLAF_Base::getAlertWindowFont()
{
    return juce::Font ("Medium", (float) getAlertWindowButtonHeight() * 0.4f, juce::Font::plain);
}

juce::Font KwCLAF_Base::getSliderPopupFont (juce::Slider& slider)
{
    // A "fontsize" property on the slider replaces the 0.29 factor; a 24-pixel slider without it
    // gets round(6.96) = 7.
    const double factor = slider.getProperties().getWithDefault ("fontsize", 0.29);
    return juce::Font ("SemiBold", (float) juce::roundToInt (slider.getHeight() * factor), juce::Font::plain);
}

void KwCLAF_Base::drawDocumentWindowTitleBar (juce::DocumentWindow& window, juce::Graphics& g, int w, int h,
                                              int titleSpaceX, int titleSpaceW, const juce::Image* icon,
                                              bool drawTitleTextOnLeft)
{
    if (w * h == 0)
        return;

    g.fillAll (getCurrentColourScheme().getUIColour (ColourScheme::widgetBackground));

    // The title block is laid out as the framework does, but only the icon is drawn.
    const juce::Font font ((float) h * 0.65f, juce::Font::bold);
    int textW = font.getStringWidth (window.getName());
    int iconW = 0, iconH = 0;

    if (icon != nullptr && icon->getHeight() > 0)
    {
        iconH = (int) font.getHeight();
        // The icon width follows the image's aspect ratio at the font height, plus 4. A 32×16
        // image at height 13 gives 32·13/16 + 4 = 30.
        iconW = icon->getWidth() * iconH / icon->getHeight() + 4;
    }

    // The block is capped at the title space and centred unless asked for the left. It is then
    // pulled back so its right end stays inside the space.
    textW = juce::jmin (titleSpaceW, textW + iconW);
    int textX = drawTitleTextOnLeft ? titleSpaceX : juce::jmax (titleSpaceX, (w - textW) / 2);

    if (textX + textW > titleSpaceX + titleSpaceW)
        textX = titleSpaceX + titleSpaceW - textW;

    if (icon != nullptr && iconH > 0)
    {
        // Inactive windows draw the icon at 60% opacity.
        g.setOpacity (window.isActiveWindow() ? 1.0f : 0.6f);
        g.drawImageWithin (*icon, textX, (h - iconH) / 2, iconW, iconH, juce::RectanglePlacement::centred, false);
    }
}

juce::Button* KwCLAF_Base::createDocumentWindowButton (int buttonType)
{
    // Shapes are drawn in unit coordinates and later scaled to fit each button, so the thickness
    // of 0.15 is a fraction of the icon. The caller owns the returned button; any other button
    // type gives nullptr.
    juce::Path shape;
    const float crossThickness = 0.15f;

    if (buttonType == juce::DocumentWindow::closeButton)
    {
        shape.addLineSegment ({ 0.0f, 0.0f, 1.0f, 1.0f }, crossThickness);
        shape.addLineSegment ({ 1.0f, 0.0f, 0.0f, 1.0f }, crossThickness);
        return new KwDocumentWindowButton ("close", juce::Colour (0xffd83473), shape, shape);
    }

    if (buttonType == juce::DocumentWindow::minimiseButton)
    {
        shape.addLineSegment ({ 0.0f, 0.5f, 1.0f, 0.5f }, crossThickness);
        return new KwDocumentWindowButton ("minimise", juce::Colour (0xffaa8811), shape, shape);
    }

    if (buttonType == juce::DocumentWindow::maximiseButton)
    {
        shape.addLineSegment ({ 0.5f, 0.0f, 0.5f, 1.0f }, crossThickness);
        shape.addLineSegment ({ 0.0f, 0.5f, 1.0f, 0.5f }, crossThickness);

        // The maximise button's toggled shape, shown while the button is toggled: a corner bracket
        // over a square offset by 45, stroked 30 wide in its own 100-unit space.
        juce::Path fullScreen;
        fullScreen.startNewSubPath (45.0f, 100.0f);
        fullScreen.lineTo (0.0f, 100.0f);
        fullScreen.lineTo (0.0f, 0.0f);
        fullScreen.lineTo (100.0f, 0.0f);
        fullScreen.lineTo (100.0f, 45.0f);
        fullScreen.addRectangle (45.0f, 45.0f, 100.0f, 100.0f);
        juce::PathStrokeType (30.0f).createStrokedPath (fullScreen, fullScreen);

        return new KwDocumentWindowButton ("maximise", juce::Colour (0xff0a830a), shape, fullScreen);
    }

    return nullptr;
}

void KwCLAF_Base::positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY,
                                                 int titleBarW, int titleBarH, juce::Button* minimiseButton,
                                                 juce::Button* maximiseButton, juce::Button* closeButton,
                                                 bool positionTitleBarButtonsOnLeft)
{
    // When the title bar starts below the top, the buttons lose that much height. With titleBarH
    // 30 and titleBarY 4, they are 26 high and (int) 31.2 = 31 wide.
    const int buttonH = titleBarY > 0 ? titleBarH - titleBarY : titleBarH;
    const int buttonW = (int) ((float) buttonH * 1.2f);

    // Right to left: close, maximise, minimise; a missing button leaves no gap. Windows
    // asking for left-hand buttons get the mirrored order from the left edge.
    int x = positionTitleBarButtonsOnLeft ? titleBarX : titleBarX + titleBarW - buttonW;
    const int step = positionTitleBarButtonsOnLeft ? buttonW : -buttonW;

    for (auto* button : { closeButton, maximiseButton, minimiseButton })
    {
        if (button == nullptr)
            continue;

        button->setBounds (x, titleBarY, buttonW, buttonH);
        x += step;
    }
}

void KwCLAF_Base::drawCallOutBoxBackground (juce::CallOutBox& box, juce::Graphics& g, const juce::Path& path,
                                            juce::Image& cachedImage)
{
    // The drop shadow is rendered once into the box's cached image, at least 1×1, and reused on
    // later paints while that image is kept.
    if (cachedImage.isNull())
    {
        cachedImage = juce::Image (juce::Image::ARGB, juce::jmax (1, box.getWidth()), juce::jmax (1, box.getHeight()), true);
        juce::Graphics shadowGraphics (cachedImage);
        juce::DropShadow (juce::Colour (0xff000000), 8, { 0, 2 }).drawForPath (shadowGraphics, path);
    }

    g.setColour (juce::Colours::black);
    g.drawImageAt (cachedImage, 0, 0);

    // Over the shadow, the path is filled and then outlined 2.5 wide in the bubble colours the box
    // resolves.
    g.setColour (box.findColour (juce::BubbleComponent::backgroundColourId));
    g.fillPath (path);

    g.setColour (box.findColour (juce::BubbleComponent::outlineColourId));
    g.strokePath (path, juce::PathStrokeType (2.5f));
}

void KwCLAF_Base::drawLasso (juce::Graphics& g, juce::Component& lasso)
{
    const auto area = lasso.getLocalBounds();

    g.fillAll (lasso.findColour (juce::LassoComponent<int>::lassoFillColourId));
    g.fillAll (juce::Colour (0xff9acd32));
    g.setColour (lasso.findColour (juce::LassoComponent<int>::lassoOutlineColourId));
    // A drawRect of thickness 1 keeps the outline inside the lasso's own bounds.
    g.drawRect (area, 1);
}

/*
 * Declares the base look-and-feel that the combo and menu-button faces derive from, so they
 * inherit its embedded typefaces and its drawing for scroll bars, value bubbles, alert windows,
 * document-window title bars, call-out boxes and the lasso. The static accessors hand out the
 * embedded faces, and typefaceForName maps a face name to one of them. JUCE calls
 * getTypefaceForFont when it renders text with this look-and-feel, which is where a font's
 * typeface name meets those names. Derived faces override only the component drawing they change
 * and keep the rest from here.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Root of the editor's look-and-feel family: the embedded typefaces chosen by typeface
// name, scroll bars, alert windows, value bubbles, document-window title bars, call-out
// boxes and the lasso. The editor installs one shared instance as the default look-and-feel.
class KwCLAF_Base : public juce::LookAndFeel_V4
{
public:
    KwCLAF_Base();

    // The embedded faces, each loaded once per process.
    static juce::Typeface::Ptr getTypefaceRegular();
    static juce::Typeface::Ptr getTypefaceMedium();
    static juce::Typeface::Ptr getTypefaceSemiBold();
    static juce::Typeface::Ptr getTypefaceBold();
    static juce::Typeface::Ptr getTypefaceLogo();
    static juce::Typeface::Ptr getTypefaceNumb();
    // Maps a typeface name ("Regular", "SemiBold", "Logo", ...) to its embedded face.
    static juce::Typeface::Ptr typefaceForName (const juce::String& typefaceName);

    void drawScrollbar (juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height,
                        bool isScrollbarVertical, int thumbStartPosition, int thumbSize,
                        bool isMouseOver, bool isMouseDown) override;
    // Called by JUCE for every font drawn under this look-and-feel; derived faces build fonts by
    // face name, for example "SemiBold", and rely on this hook.
    juce::Typeface::Ptr getTypefaceForFont (const juce::Font&) override;

    void drawBubble (juce::Graphics&, juce::BubbleComponent&, const juce::Point<float>& tip,
                     const juce::Rectangle<float>& body) override;

    juce::AlertWindow* createAlertWindow (const juce::String& title, const juce::String& message,
                                          const juce::String& button1, const juce::String& button2,
                                          const juce::String& button3, juce::MessageBoxIconType iconType,
                                          int numButtons, juce::Component* associatedComponent) override;
    void drawAlertBox (juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;
    // Passed as-is to JUCE as the desktop window style flags for alert windows.
    int getAlertBoxWindowFlags() override { return 257; }
    // Height in pixels that JUCE gives each alert-window button.
    int getAlertWindowButtonHeight() override { return 28; }
    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;

    juce::Font getSliderPopupFont (juce::Slider&) override;
    // Slider value bubbles open above their slider; drawBubble paints them.
    int getSliderPopupPlacement (juce::Slider&) override { return juce::BubbleComponent::above; }

    void drawDocumentWindowTitleBar (juce::DocumentWindow&, juce::Graphics&, int w, int h,
                                     int titleSpaceX, int titleSpaceW, const juce::Image* icon,
                                     bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton (int buttonType) override;
    void positionDocumentWindowButtons (juce::DocumentWindow&, int titleBarX, int titleBarY,
                                        int titleBarW, int titleBarH, juce::Button* minimiseButton,
                                        juce::Button* maximiseButton, juce::Button* closeButton,
                                        bool positionTitleBarButtonsOnLeft) override;

    void drawCallOutBoxBackground (juce::CallOutBox&, juce::Graphics&, const juce::Path&,
                                   juce::Image& cachedImage) override;

    void drawLasso (juce::Graphics&, juce::Component& lasso) override;

    // Fixed colours shared with every derived face by inheritance; colour1 and colour2 hold the
    // same value.
    const juce::Colour colour1 { 0xff72bff3 };
    const juce::Colour colour2 { 0xff72bff3 };
    const juce::Colour colour3 { 0xff5bb5f1 };

private:
    // Copying is deleted; in debug builds the leak detector reports instances still alive at
    // shutdown.
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwCLAF_Base)
};

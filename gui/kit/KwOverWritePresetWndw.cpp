/*
 * Shows a yes/no prompt with the question as a title band above two buttons: "Overwrite", with
 * choice 0, and "Save as new", with choice 1. Each button stores its choice as its command ID. A
 * click hands that ID to the owner panel's onOverwriteChoice while the owner still exists, then
 * dismisses the enclosing CallOutBox if there is one. resized derives the title band and the
 * button row from fractions of the size, and paint draws the title into that band.
 */
#include "gui/kit/KwOverWritePresetWndw.h"
#include "gui/kit/KwButtonColours.h"

KwOverWritePresetWndw::KwOverWritePresetWndw (KwVarnolt2_GuiBase* ownerPanel, const juce::String& question,
                                              juce::Colour background, juce::Colour text,
                                              juce::Colour button, juce::Colour buttonOn,
                                              juce::Colour buttonTextOff, juce::Colour buttonTextOn)
    : title (question), backgroundColour (background), textColour (text),
      buttonColour (button), buttonOnColour (buttonOn),
      buttonTextOffColour (buttonTextOff), buttonTextOnColour (buttonTextOn),
      owner (ownerPanel)
{
    const char* texts[] = { "Overwrite", "Save as new" };

    for (int i = 0; i < 2; ++i)
    {
        auto& b = buttons[i];
        initPromptButton (*this, b, texts[i], *buttonLookAndFeel,
                          buttonOnColour, buttonColour, buttonTextOffColour, buttonTextOnColour);
        // No command manager is given; the button only stores i as its command ID, which
        // onChoiceClicked reads back as the answer.
        b.setCommandToTrigger (nullptr, i, false);
        // b refers to an element of the member array, which lives as long as the window and its
        // callbacks.
        b.onClick = [this, &b] { onChoiceClicked (b); };
    }

    setOpaque (true);
}

void KwOverWritePresetWndw::initPromptButton (juce::Component& window, juce::TextButton& button,
                                              const juce::String& text, juce::LookAndFeel& lookAndFeel,
                                              juce::Colour on, juce::Colour colour,
                                              juce::Colour textOff, juce::Colour textOn)
{
    window.addAndMakeVisible (button);
    button.setButtonText (text);
    button.setLookAndFeel (&lookAndFeel);
    button.setOpaque (true);
    KwButtonColours { on, colour, textOff, textOn }.applyTo (button);
}

void KwOverWritePresetWndw::resized()
{
    const int w = getWidth(), h = getHeight();
    localArea = { 0, 0, w, h };

    // Worked example for 300 x 100: d is 15 and the title is {15, 21, 270, 15}. top is 37, r is
    // 62, t is 16 and u is 30, so the row is {30, 53, 240, 30}, trimmed to {30, 56, 240, 27}.
    const int d = (int) (0.15 * h);
    titleArea = { d, (int) (0.21 * h), juce::jmax (0, w - 2 * d), juce::jmax (0, (int) (0.155 * h)) };

    buttonAreas.clear();

    const int top = titleArea.getBottom() + 1;
    // The clamps to 0 keep very small windows at zero-size rectangles instead of negative ones.
    const int r = juce::jmax (0, h - top - 1);
    const int t = (int) (0.26 * r);
    const int u = (int) (0.1 * w);
    juce::Rectangle<int> row (u, top + t, juce::jmax (0, w - 2 * u), juce::jmax (0, r - 2 * t));
    row.removeFromTop ((int) (0.1 * row.getHeight()));

    const int buttonWidth = (int) (0.435 * row.getWidth());
    buttonAreas.add (row.withWidth (buttonWidth));
    // Continuing the example, buttonWidth is 104, so the buttons are {30, 56, 104, 27} and {166,
    // 56, 104, 27}: equal widths, one at each end of the row.
    buttonAreas.add (row.withTrimmedLeft (row.getWidth() - buttonWidth));

    for (int i = 0; i < 2; ++i)
        buttons[i].setBounds (buttonAreas[i]);
}

void KwOverWritePresetWndw::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    // The font is 0.91 of the band height. The text is kept to one line and may be squeezed down
    // to a tenth of its width to fit.
    g.setFont (juce::Font ("SemiBold", 0.91f * (float) titleArea.getHeight(), juce::Font::plain));
    g.drawFittedText (title, titleArea, juce::Justification::centred, 1, 0.1f);
}

void KwOverWritePresetWndw::onChoiceClicked (juce::Button& button)
{
    // getComponent gives null once the owner is deleted, and the click then only closes the
    // prompt.
    if (auto* panel = owner.getComponent())
        panel->onOverwriteChoice (button.getCommandID());

    // The answer is delivered before dismissing; outside a CallOutBox the prompt stays open.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

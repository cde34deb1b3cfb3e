/*
 * Builds the reset-count entry window. It draws a message in titleArea and places a TextEditor in
 * editorArea. Pressing Return passes the typed text and the window itself to the owning
 * ResetKnob's applyEnteredCount.
 */
#include "gui/seq/KwResetCountWndw.h"
#include "gui/seq/ResetKnob.h"
#include "gui/kit/KwButtonDrawing.h"

KwResetCountWndw::KwResetCountWndw (const juce::String& text, juce::Colour background, juce::Colour textCol, ResetKnob& knob)
    : message (text), backgroundColour (background), textColour (textCol), owner (&knob)
{
    addAndMakeVisible (editor);
    editor.setColour (juce::TextEditor::textColourId, textColour);
    editor.setColour (juce::TextEditor::backgroundColourId, backgroundColour.brighter (0.1f));
    editor.setColour (juce::TextEditor::outlineColourId, backgroundColour.brighter (0.15f));
    editor.onReturnKey = [this]
    {
        // owner is a SafePointer, so it is null once the knob has been deleted, and Return then
        // does nothing.
        if (owner != nullptr)
            owner->applyEnteredCount (editor.getText(), *this);
    };

    setOpaque (true);
}

void KwResetCountWndw::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setFont (KwButtonDrawing::boldFont ("SemiBold", 0.85f * (float) titleArea.getHeight()));
    // The message is drawn at about 80% opacity.
    g.setColour (textColour.withAlpha ((juce::uint8) 0xcc));
    g.drawFittedText (message, titleArea, juce::Justification::centred, 1, 0.5f);
}

// Example with W = 200 and H = 100: margins are 6 and 11, and the inner area is 188 x 78. The
// title is {6, 11, 188, 24}. The lower part gives a field band at y = 49, 40 high. The editor ends
// up at {43, 52, 114, 34}, inset 20% on each side.
void KwResetCountWndw::resized()
{
    auto scaled = [] (int length, float f) { return (int) ((float) length * f); };
    const int W = getWidth(), H = getHeight();
    const int mx = scaled (W, 0.03f), my = scaled (H, 0.11f);
    const int aW = juce::jmax (0, W - 2 * mx), aH = juce::jmax (0, H - 2 * my);

    const int t = juce::jmin (aH, scaled (aH, 0.38f));
    titleArea = { mx, my, aW, t - juce::jmin (t, scaled (t, 0.2f)) };

    const int e = juce::jmin (aH - t, scaled (aH - t, 0.95f));
    const int k = juce::jmin (e, scaled (e, 0.15f));
    const int y = my + aH - e + k, h = e - k;

    const int rx = scaled (aW, 0.2f), ry = scaled (h, 0.09f);
    editorArea = { mx + rx, y + ry, juce::jmax (0, aW - 2 * rx), juce::jmax (0, h - 2 * ry) };
    editor.setBounds (editorArea);
}

/*
 * Draws a centred text box on an opaque black background and recomputes the box and text areas on
 * every resize. Any click hides the editor's message window.
 */
#include "gui/kit/KwMessageWindow.h"
#include "gui/kit/KwEditorBase.h"

KwMessageWindow::KwMessageWindow (const juce::String& messageText, juce::Colour box, juce::Colour text,
                                  juce::Colour c3, juce::Colour c4, juce::Colour c5, juce::Colour c6)
    : message (messageText), boxColour (box), textColour (text),
      colour3 (c3), colour4 (c4), colour5 (c5), colour6 (c6)
{
    setOpaque (true);
}

void KwMessageWindow::resized()
{
    const int w = getWidth(), h = getHeight();
    const int m = (int) (0.35 * h);
    // The margin is 35% of the height on every side. For 400 × 200 the box is (70, 70, 260, 60);
    // the text area is 9 in from that and then 4 shorter at the bottom.
    boxArea = { m, m, juce::jmax (0, w - 2 * m), juce::jmax (0, h - 2 * m) };
    textArea = boxArea.reduced ((int) (0.15 * boxArea.getHeight()));
    textArea.removeFromBottom ((int) (0.1 * textArea.getHeight()));
}

void KwMessageWindow::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff000000));
    g.setColour (boxColour);
    g.fillRect (boxArea);
    g.setColour (textColour);
    g.setFont (juce::Font ("SemiBold", 0.16f * (float) textArea.getHeight(), juce::Font::plain));
    g.drawFittedText (message, textArea, juce::Justification::centred, 10, 0.1f);
}

void KwMessageWindow::mouseDown (const juce::MouseEvent&)
{
    // This hides whatever window the editor returns, which need not be this one; nothing happens
    // without such an editor ancestor or window.
    if (auto* editor = findParentComponentOfClass<KwEditorBase>())
    {
        if (auto* window = editor->getMessageWindow())
        {
            window->setVisible (false);
            window->toBack();
        }
    }
}

/*
 * A prompt for typing the record length. resized lays out a message band above a text editor, and
 * paint draws the message. The return key passes the editor's text to the knob that owns the
 * prompt, then closes the call-out box around it.
 */
#include "gui/main/KwRecLengCountWndw.h"

#include "gui/kit/KwButtonDrawing.h"
#include "gui/main/RecLengKnob.h"
#include "gui/kit/LayoutShare.h"

namespace
{
using LayoutShare::share;
} // namespace

KwRecLengCountWndw::KwRecLengCountWndw (const juce::String& text, juce::Colour background, juce::Colour textColourToUse,
                                        RecLengKnob* owner)
    : message (text), backgroundColour (background), textColour (textColourToUse), knob (owner)
{
    addAndMakeVisible (editor);
    editor.setColour (juce::TextEditor::textColourId, textColour);
    // The editor's fill and outline are the background brightened by 0.1 and 0.15, so the field
    // stands out from the panel.
    editor.setColour (juce::TextEditor::backgroundColourId, background.brighter (0.1f));
    editor.setColour (juce::TextEditor::outlineColourId, background.brighter (0.15f));
    editor.onReturnKey = [this]
    {
        // knob is a SafePointer: if the knob has been deleted, the text is dropped, but the box
        // still closes.
        if (knob != nullptr)
            knob->applyEnteredLength (editor.getText());

        if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
            box->dismiss();
    };

    setOpaque (true);
}

void KwRecLengCountWndw::resized()
{
    const int W = getWidth(), H = getHeight();
    auto area = getLocalBounds().reduced (share (0.03f, W), share (0.11f, H));

    auto strip = area.removeFromTop (share (0.38f, area.getHeight()));
    messageBounds = strip.withTrimmedBottom (share (0.2f, strip.getHeight()));

    auto lower = area.removeFromBottom (share (0.95f, area.getHeight()));
    lower.removeFromTop (share (0.15f, lower.getHeight()));
    editorBounds = lower.reduced (share (0.2f, lower.getWidth()), share (0.09f, lower.getHeight()));
    editor.setBounds (editorBounds);
}

void KwRecLengCountWndw::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setFont (KwButtonDrawing::boldFont ("SemiBold", 0.85f * (float) messageBounds.getHeight()));
    // 0xcc is 204 of 255, so the text is slightly faded.
    g.setColour (textColour.withAlpha ((juce::uint8) 0xcc));
    g.drawFittedText (message, messageBounds, juce::Justification::centred, 1, 0.5f);
}

/*
 * Shows the recorder length as whole bars and turns typed text into a length held within 0..127. A
 * left press opens a call-out box sized from the editor's height for typing the length. The same
 * press starts a timer that repaints the knob once the button is let go.
 */
#include "gui/main/RecLengKnob.h"

#include "gui/kit/KwEditorBase.h"
#include "gui/main/KwRecLengCountWndw.h"

#include <cmath>

RecLengKnob::RecLengKnob()
{
    setTooltip ("Sets the recording length. 0~128");
}

juce::String RecLengKnob::lengthText (double value)
{
    // A value of 0 shows as dashes; 3.7 is truncated and shows as "3 Bar".
    if (value == 0.0)
        return "----";
    return juce::String ((juce::int64) value) + " Bar";
}

float RecLengKnob::lengthFromText (const juce::String& text)
{
    const float length = text.getFloatValue();
    // jlimit would pass a NaN through unchanged, so NaN becomes 0. "200" gives 127 and "-5" gives
    // 0.
    if (std::isnan (length))
        return 0.0f;
    return juce::jlimit (0.0f, (float) highestTypedLength, length);
}

void RecLengKnob::applyEnteredLength (const juce::String& text)
{
    if (text.isNotEmpty())
        setValue (lengthFromText (text), juce::sendNotificationSync);
}

void RecLengKnob::mouseDown (const juce::MouseEvent&)
{
    // A right press opens no window and starts no timer.
    if (juce::ModifierKeys::currentModifiers.isRightButtonDown())
        return;

    if (auto* editor = findParentComponentOfClass<KwEditorBase>())
    {
        const auto background = (*palette)[5];
        auto window = std::make_unique<KwRecLengCountWndw> ("Enter the record length (0~128)", background,
                                                            juce::Colour (0xffdddddd), this);
        window->setSize ((int) (0.25f * (float) editor->getHeight()), (int) (0.13f * (float) editor->getHeight()));

        auto& box = juce::CallOutBox::launchAsynchronously (std::move (window),
                                                            editor->getLocalArea (this, getLocalBounds()), editor);
        box.setColour (juce::BubbleComponent::backgroundColourId, background);
    }

    // Starts even when no editor was found, so the knob still repaints after the release.
    startTimer (300);
}

void RecLengKnob::timerCallback()
{
    // Keeps polling every 300 ms while the button is held, then repaints once and stops.
    if (isMouseButtonDown())
        return;

    stopTimer();
    repaint();
}

/*
 * Turns the knob into a click target that opens a count entry instead of being dragged. Pointer
 * events reach this component, are re-expressed in the dial's coordinates and handed to the dial,
 * so its hover and drag looks still follow. A left press inside knobArea opens the count window in
 * a call-out box. The typed count comes back through applyEnteredCount, is clamped by
 * setResetCount and is written to the dial with a synchronous notification.
 */
#include "gui/seq/ResetKnob.h"
#include "gui/seq/KwResetCountWndw.h"
#include "gui/main/KwVarn2_SeqModeMainPanel.h"

ResetKnob::ResetKnob()
{
    setTooltip ("Set the clock reset count, after this count the sequencer re-start from the start step");
    // The knob takes the dial's pointer events itself: the dial never receives a press.
    mainKnob.setInterceptsMouseClicks (false, false);
}

bool ResetKnob::isOverDial (const juce::MouseEvent& e) const
{
    return knobArea.contains (e.getPosition());
}

juce::MouseEvent ResetKnob::forDial (const juce::MouseEvent& e)
{
    return e.getEventRelativeTo (&mainKnob);
}

void ResetKnob::mouseMove (const juce::MouseEvent& e)
{
    mainKnob.mouseMove (forDial (e));
}

void ResetKnob::mouseEnter (const juce::MouseEvent& e)
{
    // Entering outside the dial leaves its hover look alone; exits are forwarded wherever the
    // pointer is.
    if (! isOverDial (e))
        return;

    mainKnob.mouseEnter (forDial (e));
    mainKnob.repaint();
}

void ResetKnob::mouseExit (const juce::MouseEvent& e)
{
    mainKnob.mouseExit (forDial (e));
    mainKnob.repaint();
}

void ResetKnob::mouseDown (const juce::MouseEvent& e)
{
    if (isOverDial (e) && ! e.mods.isRightButtonDown())
        openCountWindow();
}

void ResetKnob::mouseDrag (const juce::MouseEvent& e)
{
    if (! e.mods.isRightButtonDown())
        mainKnob.mouseDrag (forDial (e));
}

void ResetKnob::mouseUp (const juce::MouseEvent& e)
{
    mainKnob.mouseUp (forDial (e));
}

void ResetKnob::setResetCount (float count)
{
    // Out-of-range counts are clamped: 2000 gives 1024 and -3 gives 0.
    mainKnob.setValue (juce::jlimit (0.0, maxCount, (double) count), juce::sendNotificationSync);
}

void ResetKnob::applyEnteredCount (const juce::String& text, juce::Component& window)
{
    if (text.isNotEmpty())
        setResetCount (text.getFloatValue());

    // The window is closed through the call-out box that holds it; a window shown any other way
    // stays open.
    if (auto* box = window.findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

void ResetKnob::openCountWindow()
{
    auto* host = findParentComponentOfClass<KwVarn2_SeqModeMainPanel>();

    if (host == nullptr)
        return;

    const int hp = host->getHeight();
    auto window = std::make_unique<KwResetCountWndw> ("Enter the reset count (0~1024)",
                                                      palette->forMode (KwColourPalette::panelFill, colourMode),
                                                      juce::Colour (0xffdddddd), *this);
    // The window is sized from the panel's height: a 400-pixel panel gives a window 140 wide and
    // 72 high.
    window->setSize ((int) ((float) hp * 0.35f), (int) ((float) hp * 0.18f));

    // knobArea is converted from this knob's coordinates into the host's, so the box points at the
    // dial.
    auto& box = juce::CallOutBox::launchAsynchronously (std::move (window), host->getLocalArea (this, knobArea), host);
    box.setColour (juce::BubbleComponent::backgroundColourId, (*palette)[KwColourPalette::panelFill]);
}

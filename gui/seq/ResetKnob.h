#pragma once

#include "gui/kit/KwModulatableKnob.h"

// The strips' "Reset" knob: the count of steps after which the sequencer starts again
// from its start step (0: never). It is not turned: a click on its dial opens a small
// window beside it where the count is typed and confirmed with Return.
class ResetKnob : public KwModulatableKnob,
                  public juce::SettableTooltipClient
{
public:
    static constexpr double maxCount = 1024.0;

    ResetKnob();

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    // The count clamped to 0..1024, written through the knob so the parameter follows.
    void setResetCount (float count);
    // The count window's Return: a text that is not empty sets the count (its leading
    // number, 0 when there is none); the window closes either way.
    void applyEnteredCount (const juce::String& text, juce::Component& window);
    // Opens the count window in a call-out box pointing at the dial, inside the
    // sequencer-mode panel around the knob; without that panel nothing opens.
    void openCountWindow();

private:
    bool isOverDial (const juce::MouseEvent&) const;
    juce::MouseEvent forDial (const juce::MouseEvent&);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResetKnob)
};

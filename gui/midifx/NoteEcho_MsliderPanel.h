#pragma once

#include "gui/kit/KwCLAF_LinearSliders.h"
#include "gui/midifx/NoteEchoStepRow.h"

// The velocity of each echo as eight vertical bars that edit like one multi-slider:
// a press sets the bar under the pointer to the pointer's height, and a stroke
// across the row sets every bar it passes (the outermost bars while the pointer is
// beyond them). The bars ignore the mouse themselves; the row forwards its events.
class NoteEcho_MsliderPanel : public NoteEchoStepRow<juce::Slider, juce::AudioProcessorValueTreeState::SliderAttachment,
                                                     KwCLAF_MSlider>
{
public:
    NoteEcho_MsliderPanel();

    void resized() override;

    // The first bar, in echo order, whose bounds hold the point; nullptr if none.
    juce::Slider* findSliderAt (juce::Point<int> position);
    // Forgets the bar being edited (the unit calls it after a minimise click).
    void clearActiveSlider();

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    // The wheel changes no bar and does not scroll the rack either.
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}

    juce::Slider* activeSlider = nullptr;
    int dragMinX = 0, dragMaxX = 0;
    juce::CriticalSection activeSliderLock;

private:
    // Ends the edit of the active bar, if any, and forgets it.
    void releaseActiveSlider (const juce::MouseEvent& e);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (NoteEcho_MsliderPanel)
};

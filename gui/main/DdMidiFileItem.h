#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "gui/kit/KwColourPalette.h"
#include "gui/main/MidiTakeFolder.h"

#include <functional>

// The recorder's drag-out icon: a press writes the finished take as a Standard
// MIDI File and at once starts the system's file drag with it, so the user drops
// the take on a track of the host. The file, "file.mid", lives in a folder of this
// icon's own and is written fresh each time, then put in place in one step.
class DdMidiFileItem : public juce::Component,
                       public juce::DragAndDropContainer,
                       public juce::SettableTooltipClient
{
public:
    static constexpr const char* fileName = "file.mid";

    explicit DdMidiFileItem (juce::Colour iconColour);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override {}

    // Writes the take (an empty one when there is none) and returns the file, or
    // juce::File() when it could not be written (the user is told why).
    juce::File writeTakeFile();

    // Copies the recorder's finished take; false (and nothing copied) without one.
    std::function<bool (juce::MidiMessageSequence&)> copyTake;

    static juce::Path createIcon();

    juce::SharedResourcePointer<KwColourPalette> palette;
    juce::Colour iconColour { 0xff000000 };
    juce::Colour backgroundColour { 0xff202020 };
    juce::Path iconPath;
    juce::Rectangle<float> iconBounds;

private:
    MidiTakeFolder takeFolder;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DdMidiFileItem)
};

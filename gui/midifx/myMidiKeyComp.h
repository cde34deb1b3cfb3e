#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/kit/KwColourPalette.h"
#include "gui/midifx/MidiFxKeyButton.h"

// The note-chance unit's one-octave keyboard: twelve keys that toggle, each the
// target flag of its pitch class ("fx_chance_tarkey1" for C to "...12" for B).
class myMidiKeyComp : public juce::Component
{
public:
    using keyButton = MidiFxKeyButton;

    myMidiKeyComp();

    void paint (juce::Graphics& g) override;
    void resized() override;

    void setBackgroundColour (juce::Colour colour);
    void attachKeys (juce::AudioProcessorValueTreeState& state);
    // Keys whose flag the tree holds: on above 0.5, off otherwise (as clicks).
    void loadKeys (const juce::ValueTree& tree);
    void setAllKeys (bool on);
    // The key of a pitch class, held to 0..11.
    keyButton& keyOf (int pitchClass);

    static juce::String parameterIdOf (int pitchClass) { return "fx_chance_tarkey" + juce::String (pitchClass + 1); }

    juce::SharedResourcePointer<KwColourPalette> palette;
    juce::Array<juce::Rectangle<int>> blackKeyRects, whiteKeyRects;
    static constexpr int whitePitchClasses[7] { 0, 2, 4, 5, 7, 9, 11 };
    static constexpr int blackPitchClasses[5] { 1, 3, 6, 8, 10 };
    std::vector<std::unique_ptr<keyButton>> whiteKeys, blackKeys;
    juce::Colour backgroundColour { 0xff606060 };
    std::vector<std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>> keyAttachments;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (myMidiKeyComp)
};

#pragma once

#include "gui/kit/KwColourPalette.h"
#include "gui/midifx/MidiFxKeyButton.h"

#include <array>

// The transpose unit's keyboard: 25 keys from a C two octaves up to the next C,
// exactly one selected. Key n stands for a transposition of n - 12 semitones; a
// click sets the enclosing transpose unit's knob.
class myMidiKeyComp2 : public juce::Component
{
public:
    using keyButton = MidiFxKeyButton;
    static constexpr int keyCount = 25;

    myMidiKeyComp2();

    void paint (juce::Graphics& g) override;
    void resized() override;

    void setBackgroundColour (juce::Colour colour);
    // Selects key n (held to 0..24) unless it is selected already.
    void selectKey (int keyNumber);
    keyButton& keyOf (int keyNumber);
    // The selected key's number, or -1.
    int selectedKey() const;

    juce::SharedResourcePointer<KwColourPalette> palette;
    juce::Array<juce::Rectangle<int>> blackKeyRects, whiteKeyRects;
    static constexpr std::array<int, 15> whiteKeyNumbers { 0, 2, 4, 5, 7, 9, 11, 12, 14, 16, 17, 19, 21, 23, 24 };
    static constexpr std::array<int, 10> blackKeyNumbers { 1, 3, 6, 8, 10, 13, 15, 18, 20, 22 };
    struct KeyPlace { bool white; int position; };
    std::array<KeyPlace, keyCount> keyTable;
    std::vector<std::unique_ptr<keyButton>> whiteKeys, blackKeys;
    juce::Colour backgroundColour { 0xff606060 };

private:
    void onKeyClicked (int keyNumber);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (myMidiKeyComp2)
};

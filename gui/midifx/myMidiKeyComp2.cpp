/*
 * Builds the transpose keyboard of 25 radio keys and passes clicks on to the enclosing transpose
 * unit. keyTable, filled first, maps a key number to its list and position for keyOf. Each key's
 * onClick runs onKeyClicked, so a click by the user or through selectKey sets the transposition.
 */
#include "gui/midifx/myMidiKeyComp2.h"

#include "gui/midifx/KwMidiFX_Transp.h"
#include "gui/kit/LayoutShare.h"

namespace
{
using LayoutShare::share;
} // namespace

myMidiKeyComp2::myMidiKeyComp2()
{
    const auto base = (*palette)[111];
    for (size_t i = 0; i < whiteKeyNumbers.size(); ++i)
        keyTable[(size_t) whiteKeyNumbers[i]] = { true, (int) i };
    for (size_t j = 0; j < blackKeyNumbers.size(); ++j)
        keyTable[(size_t) blackKeyNumbers[j]] = { false, (int) j };

    auto makeKey = [this, base] (bool white, int number)
    {
        auto key = std::make_unique<keyButton> (white ? base.brighter (3.0f) : base.darker (0.7f), juce::Colour (0xffe4dd43));
        key->isWhiteKey = white;
        key->keyNumber = number;
        key->shadeBlackTop = true;
        key->frameColour = base.darker (1.0f);
        key->setClickingTogglesState (true);
        // All keys share one radio group, so turning one key on turns the others off.
        key->setRadioGroupId (1000);
        key->onClick = [this, number] { onKeyClicked (number); };
        addAndMakeVisible (*key);
        return key;
    };

    for (auto n : whiteKeyNumbers)
        whiteKeys.push_back (makeKey (true, n));
    for (auto n : blackKeyNumbers)
        blackKeys.push_back (makeKey (false, n));
}

void myMidiKeyComp2::paint (juce::Graphics& g) { g.fillAll (backgroundColour); }

void myMidiKeyComp2::setBackgroundColour (juce::Colour colour)
{
    backgroundColour = colour;
    repaint();
}

myMidiKeyComp2::keyButton& myMidiKeyComp2::keyOf (int keyNumber)
{
    const auto place = keyTable[(size_t) juce::jlimit (0, keyCount - 1, keyNumber)];
    return place.white ? *whiteKeys[(size_t) place.position] : *blackKeys[(size_t) place.position];
}

int myMidiKeyComp2::selectedKey() const
{
    // White keys are scanned first; with at most one key on, the order does not change the result.
    for (auto* keys : { &whiteKeys, &blackKeys })
        for (auto& key : *keys)
            if (key->getToggleState())
                return key->keyNumber;
    return -1;
}

void myMidiKeyComp2::selectKey (int keyNumber)
{
    auto& key = keyOf (keyNumber);
    // triggerClick works asynchronously, so selectedKey may not report the new key straight away;
    // the guard spares a click, and with it a transpose call, for a key already on.
    if (! key.getToggleState())
        key.triggerClick();
}

void myMidiKeyComp2::onKeyClicked (int keyNumber)
{
    if (auto* transpose = findParentComponentOfClass<KwMidiFX_Transp>())
        transpose->setTransposeFromKey (keyNumber);
}

void myMidiKeyComp2::resized()
{
    const int w = juce::jmax (getWidth() - 2, 0), h = juce::jmax (getHeight() - 2, 0);
    const int b = share (0.06f, w);
    const int x0 = (int) ((double) (w - 15 * b - 14) * 0.5);

    whiteKeyRects.clearQuick();
    blackKeyRects.clearQuick();
    for (int i = 0; i < 15; ++i)
        whiteKeyRects.add ({ x0 + 1 + i * (juce::jmax (b, 0) + 1), 1, juce::jmax (b, 0), h });

    const int bw = juce::jmax (b - 2 * share (0.15f, b), 0);
    const int bh = juce::jmax (h - juce::jmin (h, share (0.33f, h)), 0);
    // These ten white keys have a black key across their right edge, in the order of
    // blackKeyNumbers: white index 7 is key 12, so its black key is 13.
    for (int white : { 0, 1, 3, 4, 5, 7, 8, 10, 11, 12 })
    {
        const auto& e = whiteKeyRects.getReference (white);
        blackKeyRects.add ({ e.getRight() - bw / 2, whiteKeyRects[0].getY(), bw, bh });
    }

    for (size_t i = 0; i < whiteKeys.size(); ++i)
        whiteKeys[i]->setBounds (whiteKeyRects[(int) i]);
    for (size_t j = 0; j < blackKeys.size(); ++j)
        blackKeys[j]->setBounds (blackKeyRects[(int) j]);
}

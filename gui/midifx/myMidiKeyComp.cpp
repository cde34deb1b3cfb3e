/*
 * Builds and lays out a one-octave keyboard of twelve toggle keys and ties each key to its
 * pitch-class flag. The constructor makes the seven white keys and then the five black ones,
 * resized places them, and attachKeys connects them to the state's parameters. loadKeys and
 * setAllKeys set keys with notification, so attached parameters follow the change.
 */
#include "gui/midifx/myMidiKeyComp.h"

#include "gui/midifx/KwMidiFxPanelBase.h"

myMidiKeyComp::myMidiKeyComp()
{
    const auto base = (*palette)[111];
    auto makeKey = [this, base] (bool white, int pitchClass)
    {
        auto key = std::make_unique<keyButton> (white ? base.brighter (3.0f) : base.darker (0.7f), juce::Colour (0xffe4dd43));
        key->isWhiteKey = white;
        key->keyNumber = pitchClass;
        key->frameColour = base.darker (1.0f);
        key->setClickingTogglesState (true);
        addAndMakeVisible (*key);
        return key;
    };

    for (int pitchClass : whitePitchClasses)
        whiteKeys.push_back (makeKey (true, pitchClass));
    // Black keys are added after the white ones, so they lie above the white keys where their
    // rectangles overlap.
    for (int pitchClass : blackPitchClasses)
        blackKeys.push_back (makeKey (false, pitchClass));
}

void myMidiKeyComp::paint (juce::Graphics& g) { g.fillAll (backgroundColour); }

void myMidiKeyComp::setBackgroundColour (juce::Colour colour)
{
    backgroundColour = colour;
    repaint();
}

myMidiKeyComp::keyButton& myMidiKeyComp::keyOf (int pitchClass)
{
    const int p = juce::jlimit (0, 11, pitchClass);
    for (auto* keys : { &whiteKeys, &blackKeys })
        for (auto& key : *keys)
            if (key->keyNumber == p)
                return *key;
    return *whiteKeys.front();
}

void myMidiKeyComp::resized()
{
    const int w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);
    // Keys are 14 % of the inner width with 1-pixel gaps and the row is centred: a 402-wide
    // component gives w 400, k 56, a row of 7 x 56 + 6 = 398 and x0 1.
    const int k = (int) (0.14f * (float) w);
    const int x0 = (int) ((double) (w - 7 * k - 6) * 0.5);

    // Too narrow for a key: the keys stay where they were.
    if (k <= 0 || h <= 0)
        return;

    whiteKeyRects.clearQuick();
    blackKeyRects.clearQuick();
    for (int i = 0; i < 7; ++i)
        whiteKeyRects.add ({ x0 + 1 + i * (k + 1), 1, k, h });

    const auto r0 = whiteKeyRects.getReference (0);
    // A black key is the white width less 15 % on each side and 39 % shorter: with k 56 and h 100
    // it is 40 by 61.
    const int bw = juce::jmax (0, r0.getWidth() - 2 * (int) (0.15f * (float) r0.getWidth()));
    const int bh = juce::jmax (0, r0.getHeight() - juce::jmin (r0.getHeight(), (int) (0.39f * (float) r0.getHeight())));
    // Black keys straddle the right edges of C, D, F, G and A, which matches the order of
    // blackPitchClasses and so of blackKeys.
    for (int white : { 0, 1, 3, 4, 5 })
    {
        const auto& e = whiteKeyRects.getReference (white);
        blackKeyRects.add ({ e.getRight() - bw / 2, r0.getY(), bw, bh });
    }

    for (size_t i = 0; i < whiteKeys.size(); ++i)
        whiteKeys[i]->setBounds (whiteKeyRects[(int) i]);
    for (size_t j = 0; j < blackKeys.size(); ++j)
        blackKeys[j]->setBounds (blackKeyRects[(int) j]);
}

void myMidiKeyComp::attachKeys (juce::AudioProcessorValueTreeState& state)
{
    // Old attachments are destroyed first, so no key ends up with two; keys whose parameter the
    // state lacks stay unattached.
    keyAttachments.clear();
    for (auto* keys : { &whiteKeys, &blackKeys })
        for (auto& key : *keys)
            if (state.getParameter (parameterIdOf (key->keyNumber)) != nullptr)
                keyAttachments.push_back (
                    std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, parameterIdOf (key->keyNumber), *key));
}

void myMidiKeyComp::loadKeys (const juce::ValueTree& tree)
{
    for (auto* keys : { &whiteKeys, &blackKeys })
        for (auto& key : *keys)
        {
            double value = 0.0;
            if (KwMidiFxPanelBase::readNumber (tree, parameterIdOf (key->keyNumber), value))
                key->setToggleState (value > 0.5, juce::sendNotification);
        }
}

void myMidiKeyComp::setAllKeys (bool on)
{
    for (auto* keys : { &whiteKeys, &blackKeys })
        for (auto& key : *keys)
            key->setToggleState (on, juce::sendNotification);
}

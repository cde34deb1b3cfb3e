/*
 * Builds the row for one harmonizer voice: a number label, then pitch and ratio number boxes, each
 * after a one-letter label. setVoiceIndex must run before attachParameters, because it sets the
 * two parameter IDs the boxes bind to.
 */
#include "gui/midifx/HarmCtrlUnit2.h"

#include "gui/midifx/KwMidiFxPanelBase.h"
#include "gui/midifx/MidiFxNumberControls.h"
#include "gui/midifx/MidiFxValueTexts.h"
#include "gui/seq/SeqCtrlValueText.h"

HarmCtrlUnit2::HarmCtrlUnit2()
{
    const auto& colours = *palette;

    juce::Label* labels[] = { &numberLabel, &sectionLabels[0], &sectionLabels[1] };
    const char* texts[] = { "1", "P", "V" };
    for (int i = 0; i < 3; ++i)
    {
        addAndMakeVisible (*labels[i]);
        labels[i]->setText (texts[i], juce::dontSendNotification);
        labels[i]->setLookAndFeel (&labelLook.get());
        labels[i]->setJustificationType (i == 0 ? juce::Justification::centredLeft : juce::Justification::centred);
        labels[i]->setColour (juce::Label::textColourId, colours[90]);
        labels[i]->setColour (juce::Label::backgroundColourId, colours[112]);
        labels[i]->setOpaque (true);
    }

    for (auto* box : { &pitchBox, &ratioBox })
    {
        addAndMakeVisible (*box);
        MidiFxNumberControls::styleNumberBox (*box, colours);
    }

    setOpaque (true);
}

HarmCtrlUnit2::~HarmCtrlUnit2()
{
    for (auto* label : { &numberLabel, &sectionLabels[0], &sectionLabels[1] })
        label->setLookAndFeel (nullptr);
}

void HarmCtrlUnit2::paint (juce::Graphics& g) { g.fillAll ((*palette)[112]); }

void HarmCtrlUnit2::setVoiceIndex (int index)
{
    // The index is held to 0..5. Index 0 labels the row "1:" and binds "fx_harm_pshift1" and
    // "fx_harm_vel1".
    voiceIndex = juce::jlimit (0, 5, index);
    const auto n = juce::String (voiceIndex + 1);
    numberLabel.setText (n + ":", juce::dontSendNotification);
    pitchId = "fx_harm_pshift" + n;
    ratioId = "fx_harm_vel" + n;
}

void HarmCtrlUnit2::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    pitchBox.attach (state, pitchId);
    ratioBox.attach (state, ratioId);
    pitchBox.box.textFromValueFunction = SeqCtrlValueText::semitones;
    ratioBox.box.textFromValueFunction = MidiFxValueTexts::flooredPercent;
    // The new text functions show only once the text is redrawn, so both boxes are updated here.
    pitchBox.box.updateText();
    ratioBox.box.updateText();
}

void HarmCtrlUnit2::loadVoiceState (const juce::ValueTree& tree)
{
    KwMidiFxPanelBase::loadModulatedControl (tree, pitchId, pitchBox);
    KwMidiFxPanelBase::loadModulatedControl (tree, ratioId, ratioBox);
}

void HarmCtrlUnit2::resetControls()
{
    pitchBox.resetValueAndModulation (0.0);
    // The defaults are no pitch shift and a ratio of 1.
    ratioBox.resetValueAndModulation (1.0);
}

void HarmCtrlUnit2::layoutRow()
{
    // Worked row for 200 x 20: the number label sits at x 2 with width 12, and the remaining 186
    // are split into two parts of 93 with a pixel of margin. The letter labels are 13 wide, so "P"
    // is at 15 with the pitch box at 28 (width 78), and "V" is at 108 with the ratio box at 121
    // (width 78).
    const int W = getWidth(), H = getHeight();
    const int nw = juce::jmin (W, (int) (0.07f * (float) W));
    const int g = juce::jmin (2, nw);
    numberLabel.setBounds (g, 0, nw - g, H);

    const int R = W - nw;
    const int h = juce::jmin (R, (int) (0.5f * (float) R));
    const int p = R - h;
    const int lw = (int) (0.15f * (float) p);

    const int x1 = nw + 1, w1 = juce::jmax (0, p - 2), a1 = juce::jmin (w1, lw);
    sectionLabels[0].setBounds (x1, 0, a1, juce::jmax (0, H));
    pitchBox.setBounds (x1 + a1, 0, w1 - a1, juce::jmax (0, H));

    const int x2 = nw + p + 1, w2 = juce::jmax (0, h - 2), a2 = juce::jmin (w2, lw);
    sectionLabels[1].setBounds (x2, 0, a2, juce::jmax (0, H));
    ratioBox.setBounds (x2 + a2, 0, w2 - a2, juce::jmax (0, H));
}

/*
 * Builds the note-chance unit's panel: a chance box, a Hi/Lo pitch-range pair and a one-octave
 * keyboard of target keys. boxIds fixes the order chance, Hi, Lo, and attachParameters and
 * loadUnitState both follow it, so index 1 always goes to rangeBoxes[0]. Text functions are
 * installed after attaching and then applied with updateText, so the first text shown already uses
 * them. The keyboard binds to the state separately, after the power state is applied.
 */
#include "gui/midifx/KwMidiFX_TrigChance.h"

#include "engine/midifx/MidiFxNoteChanceData.h"
#include "gui/midifx/MidiFxNumberControls.h"
#include "gui/midifx/MidiFxValueTexts.h"

namespace
{
// Truncates toward zero; for example, 0.4 * 99 = 39.6 gives 39.
int share (float fraction, int length) { return (int) (fraction * (float) length); }

const char* const boxIds[] = { "fx_chance_ch", "fx_chance_tarhi", "fx_chance_tarlo" };
} // namespace

KwMidiFX_TrigChance::KwMidiFX_TrigChance (MidiFxNoteChanceData& chanceData)
    : KwMidiFxPanelBase (typeIndex, chanceData)
{
    const auto& colours = *palette;

    contentLayer.addAndMakeVisible (targetKeySelector);
    targetKeySelector.setBackgroundColour (colours[111]);

    setupBox (chanceBox);
    addContentLabel (chanceLabel, "Chance", juce::Justification::centred, colours[112], colours[111].brighter (1.3f));
    addContentLabel (targetKeysLabel, "Target Keys", juce::Justification::centredLeft, colours[111], colours[90].darker (0.3f));
    addContentLabel (pitchRangeLabel, "Target Pitch Range:", juce::Justification::centredLeft, colours[112], colours[90].darker (0.35f));
    for (int i = 0; i < 2; ++i)
    {
        addContentLabel (rangeLabels[i], i == 0 ? "Hi" : "Lo", juce::Justification::centred, colours[112], colours[90]);
        setupBox (rangeBoxes[i]);
    }

    setOpaque (true);
}

KwMidiFX_TrigChance::~KwMidiFX_TrigChance()
{
    // Clears each label's look-and-feel before the labels are destroyed.
    for (auto* label : { &chanceLabel, &targetKeysLabel, &pitchRangeLabel, &rangeLabels[0], &rangeLabels[1] })
        label->setLookAndFeel (nullptr);
}

void KwMidiFX_TrigChance::setupBox (KwModulatableNumbBox& box)
{
    contentLayer.addAndMakeVisible (box);
    MidiFxNumberControls::styleNumberBox (box, *palette);
}

void KwMidiFX_TrigChance::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerButton (state, "fx_chance_onoff");
    chanceBox.attach (state, boxIds[0]);
    rangeBoxes[0].attach (state, boxIds[1]);
    rangeBoxes[1].attach (state, boxIds[2]);

    chanceBox.box.textFromValueFunction = MidiFxValueTexts::flooredPercent;
    for (auto& box : rangeBoxes)
        box.box.textFromValueFunction = MidiFxValueTexts::chancePitch;
    for (auto* box : { &chanceBox, &rangeBoxes[0], &rangeBoxes[1] })
        box->box.updateText();

    setPowerState (powerButton.getToggleState());
    targetKeySelector.attachKeys (state);
}

void KwMidiFX_TrigChance::paint (juce::Graphics& g)
{
    // The whole unit is filled first so the gaps between plates show the background colour.
    g.fillAll ((*palette)[111]);
    paintUnitWithPlates (g, unitBackdrop);
}

void KwMidiFX_TrigChance::resized()
{
    layoutHeader();
    layoutContent();
}

void KwMidiFX_TrigChance::layoutContent()
{
    unitBackdrop.clear();
    if (isMinimised())
        return;

    const int cx = contentArea.getX(), cy = contentArea.getY();
    const int cw = contentArea.getWidth(), ch = contentArea.getHeight();

    const int A = juce::jmin (ch, share (0.4f, ch));
    const int B = cy + ch - A;
    const int n = share (0.05f, cw);
    const int X0 = cx + n;
    const int W1 = juce::jmax (0, cw - 2 * n);
    const int R = juce::jmax (0, share (0.122f, ch));
    const int G = share (0.048f, ch);
    const int S = share (0.25f, R);
    // With ch = 100 and cw = 200: A = 40, W1 = 180, R = 12, P = 52, Q = 7, W2 = 121, and the label
    // column takes 52 of the 180.
    const int P = juce::jmin (W1, share (0.29f, W1));
    const int Q = juce::jmin (W1 - P, share (0.06f, W1 - P));
    const int X2 = X0 + P + Q;
    const int W2 = W1 - P - Q;
    const int B2 = B - share (0.02f, ch);
    const int T = G + share (0.09f, ch) + R;
    const int Ymid = juce::jmin (T, B2);
    const int H3 = juce::jmax (0, B2 - T);
    // The range caption takes 28% of the height left between the chance row and the keyboard zone.
    const int H4 = juce::jmin (H3, share (0.28f, H3));
    const int Y4 = Ymid + share (0.045f, ch) + H4;

    // The two range rows, "Hi" above "Lo".
    const juce::Rectangle<int> hiLabel (X0, Y4, P, R);
    const juce::Rectangle<int> loLabel (X0, Y4 + R + S, P, R);
    const juce::Rectangle<int> hiBox (juce::jmin (X2, X2 + W2), Y4, juce::jmax (0, W2), R);
    const juce::Rectangle<int> loBox (hiBox.getX(), loLabel.getY(), hiBox.getWidth(), R);
    const juce::Rectangle<int> rows[2][2] = { { hiLabel, hiBox }, { loLabel, loBox } };
    for (int i = 0; i < 2; ++i)
    {
        // An empty rectangle leaves the control at its previous bounds instead of collapsing it.
        if (! rows[i][0].isEmpty())
            rangeLabels[i].setBounds (rows[i][0]);
        if (! rows[i][1].isEmpty())
            rangeBoxes[i].setBounds (rows[i][1]);
    }

    const int px = juce::jmin (hiLabel.getX() + 1, hiBox.getRight() - 1);
    pitchRangeLabel.setBounds (px, Ymid, hiBox.getRight() - 1 - px, H4);

    const int d = share (0.1f, A);
    const int KAw = juce::jmax (0, cw - 2 * d);
    const int KAh = juce::jmax (0, A - 2 * d);
    // Width is seven key widths of 0.1401 * KAw, floored at 2, plus one. With cw = 200, d = 4 and
    // KAw = 192, each key is about 26.9 and KW = 189.
    const int KW = 1 + (int) (7.0 * juce::jmax (2.0, 0.1401 * (double) KAw));
    const int KX = cx + cw / 2 - KW / 2;
    const int LH = juce::jmin (H4, KAh - juce::jmin (KAh, share (0.06f, KAh)));
    const int YK = loLabel.getBottom() + share (0.038f, ch);
    const int Z = share (0.965f, ch);
    // The keyboard's top is held to Z, 96.5% of the content height, so its height Z - KY never
    // goes negative.
    const int KY = juce::jmin (Z, YK + share (0.25f, LH) + LH);

    chanceLabel.setBounds (X0, G, P, R);
    chanceBox.setBounds (X2, G, W2, R);
    targetKeySelector.setBounds (KX, KY, KW, Z - KY);
    targetKeysLabel.setBounds (KX, YK, KW, LH);

    // Behind the chance row, and behind the range label with its two rows.
    const double dx = juce::jmax (1.0, 0.03 * cw);
    const double bx = cx + dx, bw = juce::jmax (0.0, cw - 2.0 * dx);
    const int E = share (0.238f, R);
    // E pads each plate by 23.8% of a row height above and below its rows.
    unitBackdrop.addRoundedRectangle ((float) bx, (float) (G - E), (float) bw, (float) juce::jmax (0, R + 2 * E), 2.0f);
    unitBackdrop.closeSubPath();
    unitBackdrop.addRoundedRectangle ((float) bx, (float) (Ymid - E), (float) bw, (float) juce::jmax (0, loBox.getBottom() + E - (Ymid - E)), 2.0f);
    unitBackdrop.closeSubPath();
}

void KwMidiFX_TrigChance::initialiseUnit()
{
    initialiseHeader();
    // Defaults are chance 1.0, range Hi 1.0 and Lo 0.0, with every target key switched on.
    chanceBox.resetValueAndModulation (1.0);
    rangeBoxes[0].resetValueAndModulation (1.0);
    rangeBoxes[1].resetValueAndModulation (0.0);
    targetKeySelector.setAllKeys (true);
}

void KwMidiFX_TrigChance::loadUnitState (const juce::ValueTree& tree)
{
    loadHeaderState (tree);
    loadModulatedControl (tree, boxIds[0], chanceBox);
    loadModulatedControl (tree, boxIds[1], rangeBoxes[0]);
    loadModulatedControl (tree, boxIds[2], rangeBoxes[1]);
    // Keys are read after the three boxes, from the same tree.
    targetKeySelector.loadKeys (tree);
}

void KwMidiFX_TrigChance::setPowerState (bool on)
{
    chanceBox.setEnabled (on);
    targetKeySelector.setEnabled (on);
    // When off, the keyboard is disabled and dimmed to 35%.
    targetKeySelector.setAlpha (on ? 1.0f : 0.35f);
    for (auto& box : rangeBoxes)
        box.setEnabled (on);
}

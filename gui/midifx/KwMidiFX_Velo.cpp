/*
 * Builds the velocity unit's panel: a curve editor in a square on the left, and on the right a
 * random-amount box with a Hi/Lo velocity-range pair. The curve lives in its own value tree. A
 * unit state carries a copy of it as a child of type "velocurve", and loading copies that child
 * back through the curve editor's undo manager. Curve samples reach the data model only after a
 * timer delay, so a burst of updates hands over just the last one.
 */
#include "gui/midifx/KwMidiFX_Velo.h"

#include "gui/midifx/MidiFxNumberControls.h"
#include "gui/midifx/MidiFxValueTexts.h"

#include <cmath>

namespace
{
int share (float fraction, int length) { return (int) (fraction * (float) length); }

const char* const boxIds[] = { "fx_vel_rnd", "fx_vel_rnghi", "fx_vel_rnglo" };
// Loading looks up the curve child by this type.
const juce::Identifier curveTreeType ("velocurve");
} // namespace

KwMidiFX_Velo::KwMidiFX_Velo (juce::ValueTree velocityCurveTree, juce::UndoManager& undoManager, MidiFxVeloData& model)
    : KwMidiFxPanelBase (typeIndex, model),
      shapePanel (velocityCurveTree, undoManager),
      curveTree (velocityCurveTree),
      veloData (model)
{
    const auto& colours = *palette;

    contentLayer.addAndMakeVisible (shapePanel);
    addContentLabel (rndLabel, "Rnd", juce::Justification::centred, colours[112], colours[111].brighter (1.3f));
    addContentLabel (rangeLabel, "Target Velo Range:", juce::Justification::centredLeft, colours[112], colours[90].darker (0.35f));
    for (int i = 0; i < 2; ++i)
        addContentLabel (rangeLabels[i], i == 0 ? "Hi" : "Lo", juce::Justification::centred, colours[112], colours[90]);

    for (auto* box : { &rndBox, &rangeBoxes[0], &rangeBoxes[1] })
    {
        contentLayer.addAndMakeVisible (*box);
        MidiFxNumberControls::styleNumberBox (*box, colours);
    }

    setOpaque (true);
}

KwMidiFX_Velo::~KwMidiFX_Velo()
{
    // Stops the hand-over timer so no samples are passed to the model after the panel goes.
    stopTimer (handOverTimer);
    for (auto* label : { &rndLabel, &rangeLabel, &rangeLabels[0], &rangeLabels[1] })
        label->setLookAndFeel (nullptr);
}

void KwMidiFX_Velo::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerButton (state, "fx_vel_onoff");
    rndBox.attach (state, boxIds[0]);
    rangeBoxes[0].attach (state, boxIds[1]);
    rangeBoxes[1].attach (state, boxIds[2]);

    rndBox.box.textFromValueFunction = MidiFxValueTexts::flooredPercent;
    for (auto& box : rangeBoxes)
        box.box.textFromValueFunction = MidiFxValueTexts::chancePitch;
    for (auto* box : { &rndBox, &rangeBoxes[0], &rangeBoxes[1] })
        box->box.updateText();

    setPowerState (powerButton.getToggleState());
}

void KwMidiFX_Velo::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[111]);
    paintUnitWithPlates (g, unitBackdrop);
}

void KwMidiFX_Velo::resized()
{
    layoutHeader();
    layoutContent();
}

void KwMidiFX_Velo::layoutContent()
{
    unitBackdrop.clear();
    if (isMinimised())
        return;

    const int W = getWidth(), H = getHeight();
    const auto area = contentArea;
    const int ax = area.getX(), ay = area.getY(), ah = area.getHeight();
    // The square's side is the shorter of the content's width and height; for example, 400 by 120
    // gives 120.
    const int s = juce::jmin (area.getWidth(), ah);
    // Leaves contentArea as the part to the right of the square.
    contentArea = area.withTrimmedLeft (s);

    const int m = juce::jmax (2, share (0.03f, ah));
    const juce::Rectangle<int> G (ax + 1, ay + m, juce::jmax (0, s - 2 * m), juce::jmax (0, ah - 2 * m));

    // Three columns right of the grid: the group, its labels and its boxes.
    const int mW = juce::jmax (2, share (0.012f, W));
    const int xs = G.getRight() + mW;
    const int r = W - mW - 2;
    const int x = juce::jmin (xs, r);
    const int cw = juce::jmax (0, r - xs);
    // The label column takes 24.5% of the width. For example, cw = 200 gives a = 49, c = 151, t =
    // 15 and 136-wide boxes.
    const int a = juce::jmin (cw, share (0.245f, cw));
    const int c = cw - a;
    const int t = share (0.1f, c);
    const int controlX = x + a + t, controlW = c - t;

    const int rowH = share (0.125f, H);
    // Rows are placed from the whole panel height, not the content area; for example, H = 200 puts
    // the Rnd row at 30 + 8 + 14 = 52.
    const int y0 = share (0.15f, H) + share (0.04f, H) + share (0.07f, H);
    const int h2 = share (0.105f, H);
    const int yc = y0 + rowH + share (0.1f, H);
    const int y1 = yc + h2 + share (0.065f, H);
    const int y2 = y1 + rowH + share (0.05f, H);

    shapePanel.setBounds (G);
    rndLabel.setBounds (x, y0, a, rowH);
    rndBox.setBounds (controlX, y0, controlW, rowH);
    rangeLabels[0].setBounds (x, y1, a, rowH);
    rangeLabels[1].setBounds (x, y2, a, rowH);
    rangeBoxes[0].setBounds (controlX, y1, controlW, rowH);
    rangeBoxes[1].setBounds (controlX, y2, controlW, rowH);

    // The caption's width follows its own previous width, settling over a few layouts.
    const int captionX = juce::jmin (xs, W - mW);
    // With 200 free pixels and a start width of 0, the widths run 200, 160, 168, 166, 167 and stay
    // at 167.
    const int captionW = juce::jmax (0, (W - mW - captionX) - (int) std::rint (0.2f * (float) rangeLabel.getWidth()));
    rangeLabel.setBounds (captionX, yc, captionW, h2);

    // Behind the range group with its caption, and behind the "Rnd" row.
    const int left = juce::jmin (G.getRight(), x + cw);
    const float width = (float) juce::jmax (0, x + cw - G.getRight());
    // The range plate reaches 35% of the caption height above it and half a row below the Lo row.
    const int t1 = yc - share (0.35f, h2), b1 = y2 + rowH + share (0.5f, rowH);
    unitBackdrop.addRoundedRectangle ((float) left, (float) juce::jmin (t1, b1), width, (float) juce::jmax (0, b1 - t1), 2.0f);
    const int t2 = y0 - share (0.27f, rowH), b2 = y0 + rowH + share (0.27f, rowH);
    const int top2 = juce::jmin (t2, b2);
    unitBackdrop.addRoundedRectangle ((float) left, (float) top2, width, (float) (b2 - top2), 2.0f);
}

void KwMidiFX_Velo::initialiseUnit()
{
    initialiseHeader();
    rndBox.resetValueAndModulation (0.0);
    // Defaults are Rnd 0.0 and a full range of Hi 1.0 and Lo 0.0. The curve editor resets
    // separately.
    rangeBoxes[0].resetValueAndModulation (1.0);
    rangeBoxes[1].resetValueAndModulation (0.0);
    curveEditor().resetToDefault();
}

void KwMidiFX_Velo::loadUnitState (const juce::ValueTree& tree)
{
    loadHeaderState (tree);
    loadModulatedControl (tree, boxIds[0], rndBox);
    loadModulatedControl (tree, boxIds[1], rangeBoxes[0]);
    loadModulatedControl (tree, boxIds[2], rangeBoxes[1]);

    const auto curve = tree.getChildWithName (curveTreeType);
    // A state without a curve child, or a panel without a curve tree, leaves the current curve
    // unchanged.
    if (curve.isValid() && curveTree.isValid())
    {
        auto& editor = curveEditor();
        // The new transaction makes the whole copy one undo step. rebuildPoints then refreshes the
        // editor from the tree.
        editor.undoManager.beginNewTransaction();
        curveTree.copyPropertiesAndChildrenFrom (curve, &editor.undoManager);
        editor.rebuildPoints();
    }
}

juce::ValueTree KwMidiFX_Velo::createUnitState()
{
    auto tree = KwMidiFxPanelBase::createUnitState();
    // createCopy is a deep copy, so later curve edits do not change a state that has already been
    // built.
    if (curveTree.isValid())
        tree.appendChild (curveTree.createCopy(), nullptr);
    return tree;
}

void KwMidiFX_Velo::setPowerState (bool on)
{
    shapePanel.setEnabled (on);
    shapePanel.repaint();
    for (auto* box : { &rndBox, &rangeBoxes[0], &rangeBoxes[1] })
        box->setEnabled (on);
}

void KwMidiFX_Velo::stateLoaded()
{
    // Rebuilds the editor's points once the whole state is in, from whatever the curve tree now
    // holds.
    if (curveTree.isValid())
        curveEditor().rebuildPoints();
}

void KwMidiFX_Velo::setCurveSamples (const MidiFxVeloData::Curve& samples)
{
    curveSamples = samples;
    // Restarting the timer resets its countdown, so only the samples from the last call within the
    // delay are handed over.
    startTimer (handOverTimer, handOverDelayMs);
}

void KwMidiFX_Velo::timerCallback (int timerId)
{
    if (timerId != handOverTimer)
        return;

    // The timer is stopped first so each burst leads to exactly one hand-over.
    stopTimer (handOverTimer);
    // The model takes the new curve; this array gets the model's previous one.
    veloData.setVelocityCurve (curveSamples);
}

/*
 * Builds a row's tool column: group buttons with labels, two arrow buttons and a range box, set up
 * and coloured through SeqRndShiftStrip helpers. A press on a group button climbs to this panel,
 * which calls the Dark panel around it with the group, the row, whether the right button was
 * pressed and the range box value; the arrows ask the same Dark panel to shift the steps.
 * layoutTools computes the areas from the size, resized applies them, and updateColourMode
 * recolours the children from the palette.
 */
#include "gui/seq/DarkSeq_RndPanel.h"
#include "gui/seq/KwVarn2_DarkPanel.h"
#include "gui/seq/SeqRndShiftStrip.h"
#include "gui/seq/StepColumnLayout.h"
#include "gui/kit/KwEditorBase.h"

using StepColumnLayout::share;

void DarkSeq_RndPanel::KwRndRstButton::mouseDown (const juce::MouseEvent& e)
{
    // The button finds its column by climbing its parents, so a press does nothing until it sits
    // inside a DarkSeq_RndPanel; the empty mouseUp and mouseDrag overrides leave the press as the
    // only trigger.
    if (auto* column = findParentComponentOfClass<DarkSeq_RndPanel>())
        column->runGroupAction (groupIndex, e.mods.isRightButtonDown());
}

DarkSeq_RndPanel::DarkSeq_RndPanel (bool isUpperRow) : upperRow (isUpperRow)
{
    // The texts follow the order of Group: pitchGroup, triggerGroup, flowGroup, allGroups.
    const char* texts[numGroups] = { "Pitch", "Button1", "Button2", "All" };

    for (int k = 0; k < numGroups; ++k)
    {
        auto& button = groupButtons[k];
        SeqRndShiftStrip::setupRowButton (*this, button, rowButtonFace.get());
        button.groupIndex = k;
        button.upperRow = upperRow;

        auto& label = groupLabels[k];
        addAndMakeVisible (label);
        label.setText (texts[k], juce::dontSendNotification);
        label.setLookAndFeel (&labelFace.get());
        label.setJustificationType (juce::Justification::centred);
        label.setOpaque (true);
    }

    // The lambda passes the arrow's direction on to shiftPattern.
    SeqRndShiftStrip::setupArrows (*this, arrowButtons, arrowFace.get(), "Shifts the step values left", "Shifts the step values right",
                                   [this] (bool towardsHigher) { shiftPattern (towardsHigher); });
    SeqRndShiftStrip::setupRangeBox (*this, rangeBox, rangeFace.get());
    setOpaque (true);
}

// Every child is detached from its shared face before the faces may be released.
DarkSeq_RndPanel::~DarkSeq_RndPanel()
{
    for (auto& button : groupButtons)
        button.setLookAndFeel (nullptr);

    for (auto& label : groupLabels)
        label.setLookAndFeel (nullptr);

    for (auto& arrow : arrowButtons)
        arrow.setLookAndFeel (nullptr);

    rangeBox.setLookAndFeel (nullptr);
}

void DarkSeq_RndPanel::runGroupAction (int group, bool initialise)
{
    auto* owner = findParentComponentOfClass<KwVarn2_DarkPanel>();

    // Both ancestors must be found; with the Dark panel but no editor above it, the press does
    // nothing.
    if (owner != nullptr && findParentComponentOfClass<KwEditorBase>() != nullptr)
        owner->randomiseGroup (group, upperRow, initialise, rangeBox.getValue());
}

void DarkSeq_RndPanel::shiftPattern (bool towardsHigher)
{
    if (auto* owner = findParentComponentOfClass<KwVarn2_DarkPanel>())
        owner->shiftSteps (towardsHigher);
}

void DarkSeq_RndPanel::layoutTools()
{
    const int W = getWidth(), H = getHeight();
    const int x0 = share (W, 0.01f);
    const int w = juce::jmax (W - 2 * x0, 0);
    const int innerH = juce::jmax (H - 2 * share (H, 0.03f), 0);
    const int rh = juce::jmin (innerH, share (innerH, 0.12f));
    const int r = juce::jmax (1, share (H, 0.045f));
    const int b = juce::jmin (w, share (w, 0.33f));
    // One pixel separates a label from its button, or none when b is 0.
    const int edge = juce::jmin (b, 1);

    // One row slot under "Pitch" is kept for the range box.
    const int y0 = share (H, 0.083f);
    // With rh = 20 and r = 5 the rows start at y0, y0 + 55, y0 + 85 and y0 + 115; the larger first
    // step leaves the spare slot under "Pitch".
    const int rowY[numGroups] = { y0, y0 + 2 * rh + 3 * r, y0 + 3 * rh + 5 * r, y0 + 4 * rh + 7 * r };

    for (int k = 0; k < numGroups; ++k)
    {
        labelAreas[k] = buttonAreas[k] = {};

        // The lower row has no "All" group: its label and button keep empty areas and so take no
        // space.
        if (k == allGroups && ! upperRow)
            continue;

        labelAreas[k] = { x0, rowY[k], w - b, rh };
        buttonAreas[k] = { x0 + w - b + edge, rowY[k], b - edge, rh };
    }

    arrowAreas[0] = arrowAreas[1] = {};

    if (! upperRow)
    {
        // The arrows sit 2 * r below the flow row and are laid out only on the lower row.
        int y = rowY[flowGroup] + rh + 2 * r;
        int hs = juce::jmax (share (H, 0.145f), 0);
        const int bottomLimit = share (H, 0.985f);

        // If the arrows would pass bottomLimit they are shortened to end there; if y itself is
        // past it, y becomes bottomLimit and hs becomes 0.
        if (y + hs > bottomLimit)
        {
            y = juce::jmin (bottomLimit, y);
            hs = bottomLimit - y;
        }

        const int inset = share (w, 0.1f);
        const int span = juce::jmax (w - 2 * inset, 0);
        const int half = share (span, 0.5f);
        arrowAreas[0] = { x0 + inset, y, half, hs };
        // The second arrow takes span - half, so the two together always fill span exactly.
        arrowAreas[1] = { x0 + inset + half, y, span - half, hs };
    }
}

void DarkSeq_RndPanel::resized()
{
    layoutTools();

    for (int k = 0; k < numGroups; ++k)
    {
        groupLabels[k].setBounds (labelAreas[k]);
        groupButtons[k].setBounds (buttonAreas[k]);
    }

    for (int k = 0; k < 2; ++k)
        arrowButtons[k].setBounds (arrowAreas[k]);

    rangeBox.setBounds ({});
}

void DarkSeq_RndPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void DarkSeq_RndPanel::updateColourMode()
{
    // The background is set first because the labels and the range box below are coloured with it.
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (auto& button : groupButtons)
        SeqRndShiftStrip::colourToolButton (*this, button);

    for (auto& arrow : arrowButtons)
        SeqRndShiftStrip::colourToolButton (*this, arrow);

    for (auto& label : groupLabels)
    {
        label.setColour (juce::Label::backgroundColourId, backgroundColour);
        label.setColour (juce::Label::textColourId, (*palette)[111].brighter (1.3f));
    }

    SeqRndShiftStrip::colourRangeBox (rangeBox, backgroundColour,
                                      palette->forMode (KwColourPalette::seqModePanelFill, colourMode).brighter (0.5f));
    repaint();
}

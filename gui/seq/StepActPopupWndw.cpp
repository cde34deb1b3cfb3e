/*
 * Shows a call-out editor for one step's action. It holds a step-count box, sub-step on/off
 * toggles, tie toggles between neighbouring sub-steps, and a picture of the sub-steps in a cached
 * image. M5816StepActionAttachments creates and wires the controls. A control change restarts a
 * short one-shot timer, whose callback redoes the layout and refreshes the opening unit.
 * layoutEditor shows the toggles the selected count needs and copies their states into subStepOn
 * and tiedToNext; renderBoxes turns those into boxImage, which paint draws. The destructor
 * refreshes the unit once more.
 */
#include "gui/seq/StepActPopupWndw.h"
#include "gui/seq/M5816Seq_StepActUnit.h"

using namespace M5816StepAction;

namespace
{
    // Truncates towards zero: scaled (99, 0.1f) gives 9.
    int scaled (int length, float factor) { return (int) ((float) length * factor); }
}

// openingUnit may be null; refreshUnit checks for that.
StepActPopupWndw::StepActPopupWndw (int colourModeIndex, M5816Seq_StepActUnit* openingUnit) : unit (openingUnit)
{
    const auto panelFill = [this] (int mode) { return palette->forMode (KwColourPalette::panelFill, mode); };
    const auto captionText = (*palette)[111].brighter (1.3f);

    addAndMakeVisible (countLabel);
    countLabel.setText ("Step Count", juce::dontSendNotification);
    countLabel.setLookAndFeel (&labelFace.get());
    countLabel.setJustificationType (juce::Justification::centred);
    countLabel.setColour (juce::Label::backgroundColourId, panelFill (colourModeIndex));
    countLabel.setColour (juce::Label::textColourId, captionText);
    countLabel.setOpaque (true);

    addAndMakeVisible (countBox);
    countBox.setLookAndFeel (&menuFace.get());
    countBox.setColour (juce::ComboBox::backgroundColourId, panelFill (colourMode));
    countBox.setColour (juce::ComboBox::textColourId, captionText);
    countBox.setColour (juce::ComboBox::outlineColourId, (*palette)[111].brighter (0.7f));

    // Restarting a running timer resets it, so a burst of changes leads to a single relayout 30 ms
    // after the last one.
    M5816StepActionAttachments::setupControls (countBox, subStepButtons, tieButtons, [this] { startTimer (relayoutTimer, 30); });

    const auto fill = panelFill (colourMode);

    auto showToggle = [&] (juce::TextButton& b)
    {
        // The toggles start hidden; layoutEditor shows only the ones the count needs.
        addChildComponent (b);
        b.setLookAndFeel (&toggleFace.get());
        b.setColour (juce::TextButton::buttonOnColourId, fill.brighter (1.3f));
        b.setColour (juce::TextButton::buttonColourId, fill);
        b.setColour (juce::TextButton::textColourOffId, fill.brighter (0.3f));
        b.setColour (juce::TextButton::textColourOnId, fill.brighter (1.9f));
        b.setOpaque (true);
    };

    for (auto& b : subStepButtons)
        showToggle (b);

    for (auto& b : tieButtons)
        showToggle (b);

    addAndMakeVisible (closeButton);
    closeButton.setLookAndFeel (&closeFace.get());
    closeButton.setColour (juce::TextButton::buttonOnColourId, fill.brighter (1.0f));
    closeButton.setColour (juce::TextButton::buttonColourId, fill);
    closeButton.setColour (juce::TextButton::textColourOffId, fill.brighter (1.0f));
    closeButton.setColour (juce::TextButton::textColourOnId, fill);
    closeButton.onClick = [this]
    {
        // Without an enclosing CallOutBox the button does nothing.
        if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
            box->dismiss();
    };

    colourMode = colourModeIndex;
    setOpaque (true);
    // The first layout and unit refresh also come from the timer, shortly after construction.
    startTimer (relayoutTimer, 10);
}

StepActPopupWndw::~StepActPopupWndw()
{
    stopTimer (relayoutTimer);
    // The attachments go before the look-and-feels are removed. The unit is refreshed last, only
    // while it is showing, so it reflects the editor's final values.
    attachments.clear();
    countLabel.setLookAndFeel (nullptr);
    countBox.setLookAndFeel (nullptr);
    closeButton.setLookAndFeel (nullptr);

    for (auto& b : subStepButtons)
        b.setLookAndFeel (nullptr);

    for (auto& b : tieButtons)
        b.setLookAndFeel (nullptr);

    refreshUnit();
}

void StepActPopupWndw::refreshUnit()
{
    if (unit != nullptr && unit->isShowing())
        unit->refresh();
}

void StepActPopupWndw::attachParameters (juce::AudioProcessorValueTreeState& state, int stepIndex)
{
    attachments.attach (state, stepIndex, countBox, subStepButtons, tieButtons);
}

void StepActPopupWndw::timerCallback (int timerId)
{
    // Other timer ids are ignored.
    if (timerId != relayoutTimer)
        return;

    // Stopping here makes each start a single shot.
    stopTimer (relayoutTimer);
    layoutEditor();
    refreshUnit();
}

void StepActPopupWndw::resized()
{
    layoutEditor();
}

void StepActPopupWndw::layoutEditor()
{
    const int W = getWidth(), H = getHeight();
    const int x0 = scaled (W, 0.1f), y0 = scaled (H, 0.08f);
    const int rh = juce::jmax (0, scaled (H, 0.19f));
    const int iw = juce::jmax (0, scaled (W, 0.82f));
    const int lw = juce::jmin (iw, scaled (iw, 0.55f));
    const int rest = iw - lw;

    countLabel.setBounds (x0, y0 + 1, juce::jmax (lw, 0), juce::jmax (rh - 2, 0));

    const int cw = juce::jmin (rest, scaled (rest, 0.85f));
    const int cs = juce::jmin (rh, cw);
    closeButton.setBounds (W - scaled (cs, 1.08f), scaled (H, 0.02f), cs, rh);
    countBox.setBounds (x0 + lw + rest - cw, y0, juce::jmax (0, scaled (cw - cs, 1.1f)), rh);

    // The box strip sits 10% of the height below the count box, 80% wide and 5% tall.
    boxStrip = { scaled (W, 0.1f), countBox.getBottom() + scaled (H, 0.1f), juce::jmax (0, scaled (W, 0.8f)),
                 juce::jmax (0, scaled (H, 0.05f)) };
    const int x1 = boxStrip.getX(), y1 = boxStrip.getY(), w1 = boxStrip.getWidth(), h1 = boxStrip.getHeight();

    // Below the strip come the on/off toggles, then the tie toggles at 0.8 of their height.
    const int onOffY = y1 + h1 + scaled (H, 0.11f);
    const int bh = juce::jmax (0, scaled (H, 0.185f));
    const int tieY = onOffY + bh + scaled (H, 0.06f);
    const int tieH = juce::jmax (0, scaled (bh, 0.8f));

    // With nothing selected the box reports id 0, which is treated as 1.
    const int id = juce::jlimit (1, numCountItems, countBox.getSelectedId());

    // Everything is hidden and cleared first, so toggles left over from a larger count neither
    // show nor count.
    for (auto& b : subStepButtons) b.setVisible (false);
    for (auto& b : tieButtons) b.setVisible (false);
    subStepOn.fill (false);
    tiedToNext.fill (false);
    subStepBoxes.clear();

    // This count shows a single box, inset 10% each side, and no toggles; its state is taken from
    // the first sub-step button.
    if (id == x1CountId)
    {
        const int inset = scaled (w1, 0.1f);
        subStepBoxes.add (juce::Rectangle<int> (x1 + inset, y1, juce::jmax (0, w1 - 2 * inset), h1).toDouble());
        subStepOn[0] = subStepButtons[0].getToggleState();
    }
    else
    {
        const int count = countForId (id);
        const int gap = juce::jmax (1, scaled (w1, 0.05f));
        // Example with w1 160 and two sub-steps: bw is 72 and the gap is 8, so x starts 4 px in.
        // The boxes begin at x1 + 4 and x1 + 84, and the second ends 4 px before the strip does.
        const int bw = (int) ((double) w1 * (1.0 / count * 0.9));
        int x = x1 + (int) ((double) (w1 - gap * (count - 1) - bw * count) * 0.5);

        for (int j = 0; j < count; ++j)
        {
            if (j > 0)
                x += bw + gap;

            const juce::Rectangle<int> box (x, y1, juce::jmax (0, bw), h1);
            subStepBoxes.add (box.toDouble());

            subStepButtons[j].setBounds (box.getX(), onOffY, box.getWidth(), bh);
            subStepButtons[j].setVisible (true);
            subStepOn[(size_t) j] = subStepButtons[j].getToggleState();

            // count - 1 ties, each sitting from the middle of its box towards the next one, so tie
            // j links sub-steps j and j + 1.
            if (j < count - 1)
            {
                tieButtons[j].setBounds (box.getX() + scaled (box.getWidth(), 0.5f), tieY, box.getWidth(), tieH);
                tieButtons[j].setVisible (true);
                tiedToNext[(size_t) j] = tieButtons[j].getToggleState();
            }
        }
    }

    renderBoxes();
    repaint();
}

void StepActPopupWndw::renderBoxes()
{
    // The image has the window's size, at least 1 x 1, so paint can draw it at 0, 0.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
    juce::Graphics g (image);
    g.fillAll (backgroundColour);
    // The boxes and the on and tie flags are passed through groupSubSteps, and the result is drawn
    // in a lighter shade of the background.
    drawBoxes (g, groupSubSteps (subStepBoxes, subStepOn, tiedToNext), backgroundColour.brighter (1.1f));
    boxImage = image;
}

void StepActPopupWndw::paint (juce::Graphics& g)
{
    // The window is filled first in case there is no box image yet.
    g.fillAll ((*palette)[KwColourPalette::editorBackground]);

    if (boxImage.isValid())
        g.drawImageAt (boxImage, 0, 0);
}

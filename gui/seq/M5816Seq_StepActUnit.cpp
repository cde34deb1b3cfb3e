/*
 * Draws one M5816 step's action block and opens its editor. The hidden count menu and toggles hold
 * the step's state, and each change to them starts a 100 ms timer. The timer calls refresh, which
 * lays the block out again and renders the sub-step boxes into boxImage. paint then stretches that
 * image under the count text. readState and writeState carry the whole state through those
 * controls for the pattern shift. A click launches a call-out holding a step action editor bound
 * to the same parameters.
 */
#include "gui/seq/M5816Seq_StepActUnit.h"
#include "gui/seq/StepActPopupWndw.h"
#include "gui/kit/KwButtonDrawing.h"
#include "gui/kit/KwColourMath.h"
#include "gui/kit/KwEditorBase.h"

using namespace M5816StepAction;

M5816Seq_StepActUnit::M5816Seq_StepActUnit()
{
    // Changes do not redraw at once; each one starts the refresh timer, and the refresh that
    // follows redraws the block.
    M5816StepActionAttachments::setupControls (countBox, subStepButtons, tieButtons, [this] { startTimer (refreshTimer, 100); });
    setOpaque (true);
}

M5816Seq_StepActUnit::~M5816Seq_StepActUnit()
{
    stopTimer (refreshTimer);
    attachments.clear();
}

void M5816Seq_StepActUnit::attachParameters (juce::AudioProcessorValueTreeState& state, int index)
{
    // The state pointer is kept for mouseDown, which binds the popup editor to the same
    // parameters; without it a click only repaints.
    parameterState = &state;
    stepIndex = index;
    attachments.attach (state, index, countBox, subStepButtons, tieButtons);
    refresh();
}

int M5816Seq_StepActUnit::selectedCountId() const
{
    // Clamped so that ID 0, an unselected menu, reads as item 1, "/4".
    return juce::jlimit (1, numCountItems, countBox.getSelectedId());
}

State M5816Seq_StepActUnit::readState() const
{
    State s;
    // countId keeps the raw, unclamped ID, so an unselected menu copies as 0.
    s.countId = countBox.getSelectedId();

    for (int k = 0; k < maxSubSteps; ++k)
        s.subStepOn[(size_t) k] = subStepButtons[k].getToggleState();

    for (int k = 0; k < maxSubSteps - 1; ++k)
        s.tiedToNext[(size_t) k] = tieButtons[k].getToggleState();

    return s;
}

void M5816Seq_StepActUnit::writeState (const State& s)
{
    // With synchronous notification the attachments pass each value to its parameter straight
    // away; the refresh at the end also stops any refresh the changes queued.
    countBox.setSelectedId (s.countId, juce::sendNotificationSync);

    for (int k = 0; k < maxSubSteps; ++k)
        subStepButtons[k].setToggleState (s.subStepOn[(size_t) k], juce::sendNotificationSync);

    for (int k = 0; k < maxSubSteps - 1; ++k)
        tieButtons[k].setToggleState (s.tiedToNext[(size_t) k], juce::sendNotificationSync);

    refresh();
}

void M5816Seq_StepActUnit::refresh()
{
    stopTimer (refreshTimer);
    layoutBlock();
    repaint();
}

void M5816Seq_StepActUnit::timerCallback (int timerId)
{
    if (timerId == refreshTimer)
        refresh();
}

void M5816Seq_StepActUnit::resized()
{
    layoutBlock();
}

void M5816Seq_StepActUnit::layoutBlock()
{
    const int W = getWidth(), H = getHeight();
    const juce::Rectangle<int> inner (1, 1, juce::jmax (W - 2, 0), juce::jmax (H - 2, 0));

    outline.clear();
    outline.addRoundedRectangle (inner.toFloat(), 4.0f);

    // The count text takes 43% of the inner height: an inner height of 40 gives o = 17 and a box
    // area 23 high.
    const int o = juce::jmin (inner.getHeight(), (int) ((float) inner.getHeight() * 0.43f));
    textArea = { 1, 1, inner.getWidth(), o };
    boxArea = juce::Rectangle<int> (1, 1 + o, inner.getWidth(), inner.getHeight() - o).toDouble();

    // The popup editor is sized from the block: three times its width and 2.8 times its height.
    editorWidth = (int) ((float) W * 3.0f);
    editorHeight = (int) ((float) H * 2.8f);

    const int count = countForId (selectedCountId());
    // With a box area 100 wide and count 4: bw = 17.5, gap = 5.83 and margin = (100 - 70 - 17.5) /
    // 2 = 6.25. With count 1, bw is 70 and margin 15.
    const double bw = (1.0 / count) * 0.7 * boxArea.getWidth();
    const double gap = juce::jmax (bw * 0.3333, 2.0);
    const double margin = (boxArea.getWidth() - count * bw - (count - 1) * gap) * 0.5;

    subStepBoxes.clear();
    double x = boxArea.getX() + margin;

    for (int j = 0; j < count; ++j)
    {
        subStepBoxes.add ({ x, boxArea.getY(), juce::jmax (bw, 0.0), boxArea.getHeight() });
        x += bw + gap;
    }

    renderBoxes();
}

void M5816Seq_StepActUnit::renderBoxes()
{
    // At least 1 x 1, so the image is still created while the component has no size.
    juce::Image image (juce::Image::ARGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
    juce::Graphics g (image);
    g.fillAll (backgroundColour);

    // The boxes follow the hidden toggles' current on and tie values.
    const auto s = readState();
    drawBoxes (g, groupSubSteps (subStepBoxes, s.subStepOn, s.tiedToNext), backgroundColour.brighter (1.1f));
    boxImage = image;
}

void M5816Seq_StepActUnit::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    g.setColour (backgroundColour.brighter (1.5f));
    g.setFont (KwButtonDrawing::boldFont ("SemiBold", 0.88f * (float) textArea.getHeight()));
    // The text uses the clamped ID, so an unselected menu shows "Count /4".
    g.drawFittedText (countText (selectedCountId()), textArea, juce::Justification::centredBottom, 1, 0.5f);

    // The whole block's picture goes into the box area, so the boxes sit low and small.
    if (boxImage.isValid())
        g.drawImage (boxImage, juce::Rectangle<int> ((int) boxArea.getX(), (int) boxArea.getY(), (int) boxArea.getWidth(),
                                                     (int) boxArea.getHeight()).toFloat(),
                     juce::RectanglePlacement::stretchToFit);

    if (! outline.isEmpty() && isMouseOver (true))
    {
        g.setColour (KwColourMath::withAlpha (backgroundColour.brighter (1.8f), 0.3f));
        g.fillPath (outline);
    }
}

void M5816Seq_StepActUnit::mouseDown (const juce::MouseEvent&)
{
    auto* editor = findParentComponentOfClass<KwEditorBase>();

    // Without an editor parent or bound parameters there is nothing to launch the popup into or
    // bind it to.
    if (editor == nullptr || parameterState == nullptr)
    {
        repaint();
        return;
    }

    auto window = std::make_unique<StepActPopupWndw> (colourMode, this);
    window->attachParameters (*parameterState, stepIndex);
    window->setSize (editorWidth, editorHeight);

    // The call-out takes ownership of the window and points at this block's bounds in the editor's
    // coordinates.
    auto& box = juce::CallOutBox::launchAsynchronously (std::move (window), editor->getLocalArea (this, getLocalBounds()), editor);
    box.setColour (juce::BubbleComponent::backgroundColourId, (*palette)[KwColourPalette::editorBackground]);
    repaint();
}

void M5816Seq_StepActUnit::mouseUp (const juce::MouseEvent&)
{
    repaint();
}

void M5816Seq_StepActUnit::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    // refresh re-renders boxImage, so the boxes pick up the new background colour.
    refresh();
}

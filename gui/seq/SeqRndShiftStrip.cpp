/*
 * Builds the tool strip beside a step panel's rows, along with set-up helpers that the panels' own
 * tool columns reuse. When pressed, the row buttons and arrows look up the enclosing
 * SeqStepPanelBase and call its randomiseRow or shiftSteps. resized first computes rowButtonRects
 * and arrowRects in layoutButtons, then applies them. The Layout is held by reference, so it must
 * outlive the strip.
 */
#include "gui/seq/SeqRndShiftStrip.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/seq/SeqStepPanelBase.h"
#include "gui/seq/StepColumnLayout.h"

using StepColumnLayout::share;

void SeqRndShiftStrip::KwRndRstButton::mouseDown (const juce::MouseEvent& e)
{
    // The action runs on the press itself, and the right button chooses initialise over randomise.
    if (auto* strip = findParentComponentOfClass<SeqRndShiftStrip>())
        strip->runRowAction (rowIndex, e.mods.isRightButtonDown());
}

void SeqRndShiftStrip::setupRowButton (juce::Component& owner, juce::TextButton& button, juce::LookAndFeel& face)
{
    owner.addAndMakeVisible (button);
    button.setButtonText ("R");
    button.setLookAndFeel (&face);
    button.setTooltip ("Left click = Randomize the step values, Right click = initialize the step values");
    button.setOpaque (true);
}

void SeqRndShiftStrip::setupArrows (juce::Component& owner, juce::TextButton (&arrows)[2], juce::LookAndFeel& face,
                                    const char* leftTooltip, const char* rightTooltip, std::function<void (bool)> shift)
{
    const char* texts[2] = { "<", ">" };
    const char* tooltips[2] = { leftTooltip, rightTooltip };

    for (int k = 0; k < 2; ++k)
    {
        auto& arrow = arrows[k];
        owner.addAndMakeVisible (arrow);
        arrow.setButtonText (texts[k]);
        arrow.setLookAndFeel (&face);
        arrow.setTooltip (tooltips[k]);
        arrow.setOpaque (true);
        // k is captured by value: the left arrow (0) shifts with false, the right arrow (1) with
        // true.
        arrow.onClick = [shift, k] { shift (k == 1); };
    }
}

void SeqRndShiftStrip::setupRangeBox (juce::Component& owner, juce::Slider& box, juce::LookAndFeel& face)
{
    box.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    owner.addAndMakeVisible (box);
    box.setLookAndFeel (&face);
    box.setName ("Range");
    box.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    box.setRotaryParameters (1.3f * juce::MathConstants<float>::pi, 2.7f * juce::MathConstants<float>::pi, true);
    box.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    box.setOpaque (true);
    box.setRange (0.0, 1.0);
    // The box starts at full spread without notifying anyone.
    box.setValue (1.0, juce::dontSendNotification);
}

void SeqRndShiftStrip::colourToolButton (const KwVarnolt2_GuiBase& owner, juce::TextButton& b)
{
    b.setColour (juce::TextButton::buttonOnColourId, owner.secondColour);
    b.setColour (juce::TextButton::buttonColourId, owner.backgroundColour);
    b.setColour (juce::TextButton::textColourOffId, owner.palette->forMode (57, owner.colourMode));
    b.setColour (juce::TextButton::textColourOnId, owner.secondColour);
}

void SeqRndShiftStrip::colourRangeBox (juce::Slider& box, juce::Colour background, juce::Colour text)
{
    box.setColour (juce::Slider::backgroundColourId, background);
    box.setColour (juce::Slider::trackColourId, background);
    box.setColour (juce::Slider::textBoxOutlineColourId, background);
    box.setColour (juce::Slider::textBoxTextColourId, text);
}

SeqRndShiftStrip::SeqRndShiftStrip (const Layout& stripLayout) : layout (stripLayout)
{
    // numRows may not exceed maxRowButtons, because the fixed arrays hold that many; only debug
    // builds check this.
    jassert (layout.numRows <= maxRowButtons);

    for (int k = 0; k < layout.numRows; ++k)
    {
        setupRowButton (*this, rowButtons[k], rowButtonFace.get());
        // The button hands this index to runRowAction.
        rowButtons[k].rowIndex = k;
    }

    setupArrows (*this, arrowButtons, arrowFace.get(), layout.shiftLeftTooltip, layout.shiftRightTooltip,
                 [this] (bool towardsHigher) { shiftOwner (towardsHigher); });
    setupRangeBox (*this, rangeBox, rangeFace.get());
    setOpaque (true);
}

SeqRndShiftStrip::~SeqRndShiftStrip()
{
    for (auto& button : rowButtons)
        button.setLookAndFeel (nullptr);

    for (auto& arrow : arrowButtons)
        arrow.setLookAndFeel (nullptr);

    rangeBox.setLookAndFeel (nullptr);
}

void SeqRndShiftStrip::runRowAction (int rowIndex, bool initialise)
{
    auto* owner = findParentComponentOfClass<SeqStepPanelBase>();

    // Nothing happens unless both a step panel and an editor enclose the strip; the range box's
    // value goes along as the spread.
    if (owner != nullptr && findParentComponentOfClass<KwEditorBase>() != nullptr)
        owner->randomiseRow (rowIndex, initialise, rangeBox.getValue());
}

void SeqRndShiftStrip::shiftOwner (bool towardsHigher)
{
    if (auto* owner = findParentComponentOfClass<SeqStepPanelBase>())
        owner->shiftSteps (towardsHigher);
}

void SeqRndShiftStrip::layoutButtons()
{
    const int W = getWidth(), H = getHeight();
    const int x = share (W, 0.1f);
    const int bw = juce::jmax (0, W - 2 * x);
    const int bh = juce::jmax (0, share (H, 0.06f));

    const int stackedHeight = share (bh, layout.stackShare);
    // The gap between stacked buttons is at least 1 pixel.
    const int stackGap = juce::jmax (1, share (stackedHeight, 0.45f));

    rowButtonRects.clear();

    for (int k = 0; k < layout.numRows; ++k)
    {
        // Before stackFrom, a button sits at its own rowY with the full height bh. The stackFrom
        // button also sits at its rowY, but is lower. Each later button goes just below the one
        // before it. With stackFrom 4 and six rows, buttons 4 and 5 form a stack starting at
        // rowY[4].
        if (k < layout.stackFrom)
            rowButtonRects.add ({ x, share (H, layout.rowY[k]), bw, bh });
        else if (k == layout.stackFrom)
            rowButtonRects.add ({ x, share (H, layout.rowY[k]), bw, stackedHeight });
        else
            rowButtonRects.add ({ x, rowButtonRects.getReference (k - 1).getBottom() + stackGap, bw, stackedHeight });
    }

    if (layout.insetLastButton)
    {
        // The inset is computed from bh rather than from the button's own height, so a stacked
        // last button gets back a bh-based height.
        auto& last = rowButtonRects.getReference (layout.numRows - 1);
        const int e = share (bh, 0.16f);
        last = { last.getX() + e, last.getY() + e, juce::jmax (0, bw - 2 * e), juce::jmax (0, bh - 2 * e) };
    }

    int ah = (int) ((float) share (bh, layout.arrowShare) * layout.arrowScale);
    // Arrow heights below 1 become 0.
    ah = ah < 1 ? 0 : ah;
    const int arrowY = share (H, 0.023f);
    // The left arrow takes n pixels and the right arrow the rest, so an odd width goes to the
    // right arrow.
    const int n = share (bw, 0.5f);

    arrowRects.clear();
    arrowRects.add ({ x, arrowY, n, ah });
    arrowRects.add ({ x + n, arrowY, bw - n, ah });
}

void SeqRndShiftStrip::resized()
{
    layoutButtons();

    // Buttons beyond numRows were never added or given bounds.
    for (int k = 0; k < layout.numRows; ++k)
        rowButtons[k].setBounds (rowButtonRects.getReference (k));

    for (int k = 0; k < 2; ++k)
        arrowButtons[k].setBounds (arrowRects.getReference (k));
}

void SeqRndShiftStrip::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void SeqRndShiftStrip::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    // All nine row buttons are recoloured, including those past numRows.
    for (auto& button : rowButtons)
        colourToolButton (*this, button);

    for (auto& arrow : arrowButtons)
        colourToolButton (*this, arrow);

    colourRangeBox (rangeBox, backgroundColour, palette->forMode (KwColourPalette::seqModePanelFill, colourMode).darker (0.7f));
    repaint();
}

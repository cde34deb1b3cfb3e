#include "gui/seq/SeqRndShiftStrip.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/seq/SeqStepPanelBase.h"
#include "gui/seq/StepColumnLayout.h"

using StepColumnLayout::share;

void SeqRndShiftStrip::KwRndRstButton::mouseDown (const juce::MouseEvent& e)
{
    if (auto* strip = findParentComponentOfClass<SeqRndShiftStrip>())
        strip->runRowAction (rowIndex, e.mods.isRightButtonDown());
}

SeqRndShiftStrip::SeqRndShiftStrip (const Layout& stripLayout) : layout (stripLayout)
{
    for (int k = 0; k < numRowButtons; ++k)
    {
        auto& button = rowButtons[k];
        addAndMakeVisible (button);
        button.setButtonText ("R");
        button.setLookAndFeel (&rowButtonFace.get());
        button.setTooltip ("Left click = Randomize the step values, Right click = initialize the step values");
        button.setOpaque (true);
        button.rowIndex = k;
    }

    const char* texts[2] = { "<", ">" };
    const char* tooltips[2] = { layout.shiftLeftTooltip, layout.shiftRightTooltip };

    for (int k = 0; k < 2; ++k)
    {
        auto& arrow = arrowButtons[k];
        addAndMakeVisible (arrow);
        arrow.setButtonText (texts[k]);
        arrow.setLookAndFeel (&arrowFace.get());
        arrow.setTooltip (tooltips[k]);
        arrow.setOpaque (true);
        arrow.onClick = [this, k] { shiftOwner (k == 1); };
    }

    addAndMakeVisible (rangeBox);
    rangeBox.setLookAndFeel (&rangeFace.get());
    rangeBox.setName ("Range");
    rangeBox.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    rangeBox.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    rangeBox.setRotaryParameters (1.3f * juce::MathConstants<float>::pi, 2.7f * juce::MathConstants<float>::pi, true);
    rangeBox.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    rangeBox.setOpaque (true);
    rangeBox.setRange (0.0, 1.0);
    rangeBox.setValue (1.0, juce::dontSendNotification);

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

    rowButtonRects.clear();

    for (int k = 0; k < numRowButtons; ++k)
        rowButtonRects.add ({ x, share (H, layout.rowY[k]), bw, bh });

    if (layout.insetLastButton)
    {
        auto& last = rowButtonRects.getReference (numRowButtons - 1);
        const int e = share (bh, 0.16f);
        last = { last.getX() + e, last.getY() + e, juce::jmax (0, bw - 2 * e), juce::jmax (0, bh - 2 * e) };
    }

    int ah = (int) ((float) share (bh, layout.arrowShare) * layout.arrowScale);
    ah = ah < 1 ? 0 : ah;
    const int arrowY = share (H, 0.023f);
    const int n = share (bw, 0.5f);

    arrowRects.clear();
    arrowRects.add ({ x, arrowY, n, ah });
    arrowRects.add ({ x + n, arrowY, bw - n, ah });
}

void SeqRndShiftStrip::resized()
{
    layoutButtons();

    for (int k = 0; k < numRowButtons; ++k)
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

    auto colourButton = [this] (juce::TextButton& b)
    {
        b.setColour (juce::TextButton::buttonOnColourId, secondColour);
        b.setColour (juce::TextButton::buttonColourId, backgroundColour);
        b.setColour (juce::TextButton::textColourOffId, palette->forMode (57, colourMode));
        b.setColour (juce::TextButton::textColourOnId, secondColour);
    };

    for (auto& button : rowButtons)
        colourButton (button);

    for (auto& arrow : arrowButtons)
        colourButton (arrow);

    rangeBox.setColour (juce::Slider::backgroundColourId, backgroundColour);
    rangeBox.setColour (juce::Slider::trackColourId, backgroundColour);
    rangeBox.setColour (juce::Slider::textBoxOutlineColourId, backgroundColour);
    rangeBox.setColour (juce::Slider::textBoxTextColourId, palette->forMode (KwColourPalette::seqModePanelFill, colourMode).darker (0.7f));
    repaint();
}

/*
 * Draws a row of numbered step cells and lights the one whose index a shared juce::Value holds.
 * The constructor binds and listens to that value; each change, and each colour-mode update, goes
 * through showCurrentStep, which lights one cell on a copy of the cached background and repaints.
 * layoutLeds runs on every resize: it rebuilds the cells from columnRects, redraws the background,
 * then re-renders the current step, so columnRects must hold the column rectangles before the row
 * is sized. With no columns there are no cells. paint and renderStep share displayImage under
 * imageLock.
 */
#include "gui/seq/SeqStepLedRow.h"
#include "gui/kit/KwButtonDrawing.h"

SeqStepLedRow::SeqStepLedRow (const juce::Value& stepDisplayValue, Placement placement)
{
    // referTo shares the caller's value source, so changes published through the other Value reach
    // valueChanged here.
    stepValue.referTo (stepDisplayValue);
    stepValue.addListener (this);

    if (placement == Placement::opaque)
        setOpaque (true);
    else
        setPaintingIsUnclipped (true);
}

SeqStepLedRow::~SeqStepLedRow()
{
    // Removing the listener first keeps the shared value from calling into a row that is being
    // destroyed.
    stepValue.removeListener (this);
}

int SeqStepLedRow::firstCellX() const
{
    // Cell x positions are in row coordinates; with no cells the offset is 0 and the images are
    // drawn unshifted.
    return ledRects.isEmpty() ? 0 : ledRects.getReference (0).getX();
}

int SeqStepLedRow::readStep() const
{
    // getIntValue takes the leading integer of the text, so "7.9" reads 7.
    return stepValue.toString().getIntValue();
}

void SeqStepLedRow::paint (juce::Graphics& g)
{
    // The lock keeps renderStep from swapping displayImage while it is being drawn.
    const juce::ScopedLock sl (imageLock);
    g.fillAll (backgroundColour);

    if (displayImage.isValid())
        g.drawImageTransformed (displayImage, juce::AffineTransform::translation ((float) -firstCellX(), 0.0f));
}

void SeqStepLedRow::resized()
{
    layoutLeds();
}

void SeqStepLedRow::layoutLeds()
{
    // Each cell takes its column's x and the first column's width, and starts 2 px down. With H 20
    // a cell is 18 tall; with H 1 it starts at y 1 and has height 0.
    const int H = getHeight();
    const int w1 = columnRects.isEmpty() ? 0 : columnRects.getReference (0).getWidth();
    ledRects.clear();

    for (const auto& c : columnRects)
        ledRects.add ({ c.getX(), juce::jmin (2, H), w1, juce::jmax (0, H - 2) });

    // The background must be rebuilt before renderStep, which copies it.
    renderBackground();
    renderStep (readStep());
}

void SeqStepLedRow::renderBackground()
{
    // Wide enough for the last cell too: the image is drawn shifted left by the first
    // cell's offset.
    juce::Image image (juce::Image::RGB, juce::jmax (1, getWidth() + juce::jmax (0, firstCellX())),
                       juce::jmax (1, getHeight()), true);
    juce::Graphics g (image);
    g.fillAll (backgroundColour);

    g.setColour (ledOutlineColour);

    // Only every fourth cell gets an outline: with 16 cells, cells 0, 4, 8 and 12, one per beat.
    for (int beat = 0; beat < ledRects.size(); beat += 4)
        g.drawRect (ledRects.getReference (beat), 1);

    if (! ledRects.isEmpty())
    {
        g.setColour (palette->forMode (53, colourMode));
        // The number font scales with the cell: an 18 px cell gives a font of about 16 px.
        g.setFont (KwButtonDrawing::boldFont ("SemiBold", 0.89f * (float) ledRects.getReference (0).getHeight()));

        // Cell n - 1 shows the number n, on one line, squeezed down to 0.3 of its width if it does
        // not fit.
        for (int n = 1; n <= ledRects.size(); ++n)
            g.drawFittedText (juce::String (n), ledRects.getReference (n - 1), juce::Justification::centred, 1, 0.3f);
    }

    backgroundImage = image;
}

void SeqStepLedRow::renderStep (int s)
{
    const juce::ScopedLock sl (imageLock);

    // Before the first layout there is no background, so paint only fills the colour.
    if (! backgroundImage.isValid())
    {
        displayImage = {};
        return;
    }

    // The light goes on a copy, so the cached background stays unlit for the next step.
    auto copy = backgroundImage.createCopy();

    // An index outside 0..size - 1, such as -1, leaves every cell dark.
    if (juce::isPositiveAndBelow (s, ledRects.size()))
    {
        juce::Graphics g (copy);
        g.setColour (secondColour.withAlpha ((juce::uint8) 0xcc));
        g.fillRect (ledRects.getReference (s));
    }

    displayImage = copy;
}

// The step is clamped to -1..15: 20 lights the last cell, and -3 lights none.
void SeqStepLedRow::showCurrentStep()
{
    // Rendered even while hidden: a step that arrives before the panel shows (a tab in the
    // back, an editor still opening) must be the one it shows when it comes to front.
    renderStep (juce::jlimit (-1, 15, readStep()));
    repaint();
}

void SeqStepLedRow::valueChanged (juce::Value&)
{
    // Only stepValue is listened to, so the Value argument is not checked.
    showCurrentStep();
}

void SeqStepLedRow::updateColourMode()
{
    // paint's fill and the next renderBackground use the new colours; showCurrentStep repaints at
    // once.
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    ledOutlineColour = palette->forMode (53, colourMode).darker (0.5f);
    showCurrentStep();
}

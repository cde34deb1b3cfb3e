/*
 * Lays out and draws the hexagon of seven pitch knobs, moves the step marker to the played node,
 * and passes the R button on to parameter randomisation. resized calls layoutHexagon, which
 * computes the node and number-circle rectangles, places the knobs and the button, then renders
 * the static background into hexImage under imageLock; paint only stretches that image. The
 * PlayedStepFollower calls showStep with each step index, and showStep relies on numberRects from
 * the last layout. Look-and-feels set in the constructor are cleared again in the destructor.
 */
#include "gui/seq/HexaSeq_HexaPanel.h"
#include "gui/seq/KwVarn2_HexaPanel.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/kit/KwButtonDrawing.h"
#include "plugin/KwParamBase.h"

HexaSeq_HexaPanel::KwRndRstButton::KwRndRstButton()
{
    setTooltip ("Left click = Randomize the step values, Right click = initialize the step values");
}

// Finds the enclosing hexagon panel and asks it to randomise; a right-button press passes true and
// initialises instead. Outside a HexaSeq_HexaPanel the press does nothing.
void HexaSeq_HexaPanel::KwRndRstButton::mouseDown (const juce::MouseEvent& e)
{
    if (auto* hexagon = findParentComponentOfClass<HexaSeq_HexaPanel>())
        hexagon->randomisePitches (e.mods.isRightButtonDown());
}

HexaSeq_HexaPanel::HexaSeq_HexaPanel (const juce::Value& stepPositionSource)
    : stepPosition (stepPositionSource, [this] (int n) { showStep (n); })
{
    for (auto& knob : pitchKnobs)
    {
        addAndMakeVisible (knob);
        knob.mainKnob.setName ("Pitch");
        knob.resized();
        knob.mainKnob.setLookAndFeel (&knobFace.get());
        // Seeds the note-name property with "C"; updatePitchName or updatePitchNames replaces it
        // from the knob's value.
        knob.mainKnob.getProperties().set ("Pitch", "C");
    }

    addAndMakeVisible (stepLed);
    stepLed.setLookAndFeel (&markerFace.get());
    stepLed.setEditable (false);
    // The marker passes clicks on to whatever lies beneath it, so it never blocks the knob it
    // covers.
    stepLed.setInterceptsMouseClicks (false, false);

    addAndMakeVisible (rndButton);
    rndButton.setButtonText ("R");
    rndButton.setLookAndFeel (&buttonFace.get());
    rndButton.setTooltip ("Left-click = randomize pitch values.  Right-click = initialize pitch values");
    rndButton.setOpaque (true);

    setOpaque (true);
}

// Detaches every shared look-and-feel before the components and the SharedResourcePointers are
// destroyed.
HexaSeq_HexaPanel::~HexaSeq_HexaPanel()
{
    for (auto& knob : pitchKnobs)
        knob.mainKnob.setLookAndFeel (nullptr);

    stepLed.setLookAndFeel (nullptr);
    rndButton.setLookAndFeel (nullptr);
}

// Parameter IDs count from 1: knob 0 (the centre) binds "hexa_pitch1" and knob 6 binds
// "hexa_pitch7".
void HexaSeq_HexaPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    for (int k = 0; k < numNodes; ++k)
        pitchKnobs[k].attach (state, "hexa_pitch" + juce::String (k + 1));
}

void HexaSeq_HexaPanel::updatePitchNames()
{
    for (auto& knob : pitchKnobs)
    {
        knob.updatePitchName();
        knob.mainKnob.repaint();
    }
}

// Climbs from panel to Hexa page to editor to processor; if any link is missing, or the processor
// is not a KwParamBase, nothing happens. Mode 1 initialises and mode 0 randomises.
void HexaSeq_HexaPanel::randomisePitches (bool initialise)
{
    auto* page = findParentComponentOfClass<KwVarn2_HexaPanel>();
    auto* editor = page != nullptr ? page->findParentComponentOfClass<KwEditorBase>() : nullptr;
    auto* parameters = editor != nullptr ? dynamic_cast<KwParamBase*> (&editor->processor) : nullptr;

    // The knobs follow through their attachments.
    if (parameters != nullptr)
        parameters->randomizeParameters (initialise ? 1 : 0);
}

void HexaSeq_HexaPanel::resized()
{
    layoutHexagon();
}

// Example with w = 400 and h = 300: q = 100 is the node size, a = 0.16 * 294 = 47.04, e = 100. The
// centre node sits at (200, 150) and the top node at (200, 55.92). The number circles have s = 23,
// and each knob is inset by d = 5, giving 90 x 90.
void HexaSeq_HexaPanel::layoutHexagon()
{
    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();

    const float w = (float) getWidth(), h = (float) getHeight();
    const float q = 0.25f * w;
    // Node centres lie ±2a from the middle vertically and ±e horizontally. a is taken from the
    // height after a 1% margin at the top and at the bottom.
    const float a = 0.16f * juce::jmax (h - 2.0f * (0.01f * h), 0.0f);
    const float e = 0.333333f * h;
    const float cx = 0.5f * w, cy = 0.5f * h;

    // Index order: 0 is the centre, 1 is the top, and 2 to 6 run clockwise on screen (upper right,
    // lower right, bottom, lower left, upper left). This order matches the digits drawn and
    // showStep's n.
    const juce::Point<float> centres[numNodes] = { { cx, cy },         { cx, cy - 2.0f * a }, { cx + e, cy - a },
                                                   { cx + e, cy + a }, { cx, cy + 2.0f * a }, { cx - e, cy + a },
                                                   { cx - e, cy - a } };
    const float s = juce::jmax (q - 2.0f * (0.385f * q), 0.0f);
    // The inset is 5% of the node size, with a floor of 1. For example, q = 30 gives (int) 1.5 =
    // 1, and q = 0 gives 0, which becomes 1.
    int d = (int) (0.05f * (float) juce::roundToInt (q));
    d = d < 2 ? 1 : d;

    // Both arrays are rebuilt to exactly numNodes entries here, which is the size showStep checks
    // for.
    nodeRects.clearQuick();
    numberRects.clearQuick();

    for (int k = 0; k < numNodes; ++k)
    {
        const auto node = juce::Rectangle<float> (q, q).withCentre (centres[k]);
        nodeRects.add (node);
        // Each number circle is centred on the bottom edge of its node (node centre + q / 2).
        numberRects.add (juce::Rectangle<float> (s, s).withCentre ({ node.getCentreX(), node.getCentreY() + q / 2.0f }));

        pitchKnobs[k].setBounds (juce::roundToInt (node.getX()) + d, juce::roundToInt (node.getY()) + d,
                                 juce::jmax (juce::roundToInt (node.getWidth()) - 2 * d, 0),
                                 juce::jmax (juce::roundToInt (node.getHeight()) - 2 * d, 0));
    }

    // The R button is a square 7.5% of the width wide, at least 10 px, placed at 91% of the width
    // near the top.
    const int b = juce::jmax ((int) (0.075f * w), 10);
    rndButton.setBounds ((int) (0.91f * w), (int) (0.02f * h), b, b);

    renderHexagonImage();

    // A step heard before this layout had no circle to sit on.
    stepPosition.showCurrentStep();
}

// Draws the outline, six spokes, node and number circles, and digits 0 to 6 into an RGB image the
// size of the component (at least 1 x 1). imageLock makes paint wait while hexImage is replaced.
void HexaSeq_HexaPanel::renderHexagonImage()
{
    const juce::ScopedLock sl (imageLock);

    const float w = (float) getWidth(), h = (float) getHeight();
    const float e = 0.333333f * h;
    const float cx = 0.5f * w, cy = 0.5f * h;
    // o uses 0.17 where layoutHexagon uses 0.16 for a, so the outline's top and bottom corners
    // reach a little further out than the node centres. With h = 300, the top corner is at y =
    // 50.04 while the top node is at 55.92.
    const float o = 0.17f * juce::jmax (h - 2.0f * (0.01f * h), 0.0f);

    juce::Image image (juce::Image::RGB, juce::jmax (getWidth(), 1), juce::jmax (getHeight(), 1), true);
    juce::Graphics g (image);
    g.fillAll (backgroundColour);

    const juce::Point<float> centre (cx, cy);
    const juce::Point<float> corners[6] = { { cx, cy - 2.0f * o }, { cx + e, cy - o }, { cx + e, cy + o },
                                            { cx, cy + 2.0f * o }, { cx - e, cy + o }, { cx - e, cy - o } };
    juce::Path lines;
    lines.startNewSubPath (corners[0]);

    for (int k = 1; k < 6; ++k)
        lines.lineTo (corners[k]);

    lines.closeSubPath();

    // Adds one spoke from the centre to each of the six corners.
    for (int k : { 0, 1, 2, 3, 5, 4 })
    {
        lines.startNewSubPath (centre);
        lines.lineTo (corners[k]);
        lines.closeSubPath();
    }

    g.setColour (backgroundColour.brighter (0.2f));
    g.strokePath (lines, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    const auto circleColour = palette->forMode (69, colourMode);

    // Node circles are filled and outlined first, then number circles, so the number circles lie
    // over the node outlines. The background fill hides the spokes inside each circle.
    for (const auto* rects : { &nodeRects, &numberRects })
    {
        juce::Path circles;

        for (const auto& r : *rects)
            circles.addEllipse (r);

        circles.closeSubPath();
        g.setColour (backgroundColour);
        g.fillPath (circles);
        g.setColour (circleColour);
        g.strokePath (circles, juce::PathStrokeType (1.0f));
    }

    if (! numberRects.isEmpty())
    {
        // Font height is 70% of a number circle's height; all number circles share one size, so
        // entry 0 serves for every one.
        g.setFont (KwButtonDrawing::boldFontWithPointHeight ("SemiBold", 0.7f * numberRects.getReference (0).getHeight()));
        g.setColour (palette->forMode (65, colourMode));

        for (int k = 0; k < numNodes; ++k)
        {
            const auto& r = numberRects.getReference (k);
            g.drawFittedText (juce::String (k), juce::roundToInt (r.getX()), juce::roundToInt (r.getY()),
                              juce::roundToInt (r.getWidth()), juce::roundToInt (r.getHeight()),
                              juce::Justification::centred, 1, 0.5f);
        }
    }

    hexImage = image;
}

// The cached image is stretched over layoutAreaD, which holds the local bounds from the last
// layout.
void HexaSeq_HexaPanel::paint (juce::Graphics& g)
{
    const juce::ScopedLock sl (imageLock);
    g.fillAll (backgroundColour);

    if (hexImage.isValid())
        g.drawImage (hexImage, layoutAreaD.toFloat(), juce::RectanglePlacement::stretchToFit);
}

void HexaSeq_HexaPanel::showStep (int n)
{
    // A transparent text colour hides the marker but leaves its bounds, so it reappears on the
    // same node.
    if (n == -1)
    {
        stepLed.setColour (juce::Label::textColourId, juce::Colour (0x00000000));
        return;
    }

    stepLed.setColour (juce::Label::textColourId, juce::Colour (markerColour));

    // Before the first layout there is no circle to sit on.
    if (numberRects.size() == numNodes)
    {
        // n is held to the node range: 9 shows on node 6, and -3 shows on node 0.
        const auto& r = numberRects.getReference (juce::jlimit (0, numNodes - 1, n));
        stepLed.setBounds (juce::roundToInt (r.getX()), juce::roundToInt (r.getY()), juce::roundToInt (r.getWidth()),
                           juce::roundToInt (r.getHeight()));
    }
}

void HexaSeq_HexaPanel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (auto& knob : pitchKnobs)
    {
        knob.setSlotOutlineColour (palette->forMode (25, colourMode));
        // Knob faces take the panel background, so they blend into the hexagon image behind them.
        knob.setKnobColour (backgroundColour);
        knob.colourMode = colourMode;
        knob.updateColourMode();
    }

    rndButton.setColour (juce::TextButton::buttonOnColourId, secondColour);
    rndButton.setColour (juce::TextButton::buttonColourId, backgroundColour);
    rndButton.setColour (juce::TextButton::textColourOffId, palette->forMode (57, colourMode));
    rndButton.setColour (juce::TextButton::textColourOnId, secondColour);
    repaint();
}

/*
 * Eight vertical sliders bound to one unit's wave-probability parameters, each with a name label
 * under it. The sliders and labels ignore the mouse. The panel finds the slider under the pointer
 * with sliderAt and feeds it mouseDown and mouseUp in the slider's own coordinates, tracking the
 * pressed one in activeSlider. The slider and label rectangles are cached and recomputed only when
 * the bounds change.
 */
#include "gui/mod/KwProbLFO_WaveProbSliderPanel.h"
#include "gui/mod/ModPageLayout.h"

using ModPageLayout::truncated;

KwProbLFO_WaveProbSliderPanel::KwProbLFO_WaveProbSliderPanel (int colourIndex)
{
    panelColour = palette->forMode (KwColourPalette::panelFill, colourMode);
    // colourIndex is limited to 0..3, so for example 7 picks the fourth unit colour.
    accentColour = (*palette)[KwColourPalette::modUnitColours + juce::jlimit (0, 3, colourIndex)];
    const auto names = waveNames();

    for (auto& slider : sliders)
    {
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 80, 20);
        addAndMakeVisible (slider);
        slider.setLookAndFeel (&sliderLookAndFeel.get());
        slider.setSliderStyle (juce::Slider::LinearVertical);
        // Clicks go to the panel, which forwards them, so one stroke can pass from slider to
        // slider.
        slider.setInterceptsMouseClicks (false, false);
        slider.setOpaque (true);
        slider.setColour (juce::Slider::thumbColourId, accentColour.brighter (0.3f));
        slider.setColour (juce::Slider::trackColourId, accentColour.brighter (0.3f).withAlpha ((juce::uint8) 0xe6));
        slider.setColour (juce::Slider::backgroundColourId, panelColour);
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0x00000000));
        slider.setColour (juce::Slider::textBoxOutlineColourId, accentColour.darker (0.3f));
    }

    for (int i = 0; i < numWaves; ++i)
    {
        auto& label = labels[i];
        addAndMakeVisible (label);
        label.setText (names[i], juce::dontSendNotification);
        label.setLookAndFeel (&labelLookAndFeel.get());
        label.setEditable (false, false, false);
        label.setInterceptsMouseClicks (false, false);
        label.setJustificationType (juce::Justification::left);
        label.setOpaque (true);
        label.setColour (juce::Label::backgroundColourId, panelColour);
        label.setColour (juce::Label::textColourId, accentColour.darker (0.2f));
    }

    setOpaque (true);
}

// The attachments go first, while the sliders they hold still exist. The shared look-and-feel
// objects are then detached from every child.
KwProbLFO_WaveProbSliderPanel::~KwProbLFO_WaveProbSliderPanel()
{
    sliderAttachments.clear();

    for (auto& slider : sliders)
        slider.setLookAndFeel (nullptr);
    for (auto& label : labels)
        label.setLookAndFeel (nullptr);
}

juce::StringArray KwProbLFO_WaveProbSliderPanel::waveNames()
{
    // In slider order: labels[i] shows names[i].
    return { "Sin", "Tri", "ExpLog", "Up", "UpC1", "UpDown", "RectUp", "Rnd" };
}

void KwProbLFO_WaveProbSliderPanel::attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex)
{
    // For unitIndex 0 the ids run from "mod1_plfo_wp1" to "mod1_plfo_wp8". Old attachments are
    // cleared first, and a slider whose parameter is missing stays unbound.
    const auto stem = "mod" + juce::String (unitIndex + 1) + "_plfo_wp";
    sliderAttachments.clear();

    for (int i = 0; i < numWaves; ++i)
        if (state.getParameter (stem + juce::String (i + 1)) != nullptr)
            sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, stem + juce::String (i + 1), sliders[i]));

    // The same component ID is set whatever the unit index.
    setComponentID ("problfo1");
}

juce::Slider* KwProbLFO_WaveProbSliderPanel::sliderAt (juce::Point<int> position)
{
    // Returns the first slider whose bounds hold the point; a point in a 1-pixel gap between
    // sliders hits none.
    for (auto& slider : sliders)
        if (slider.getBounds().contains (position))
            return &slider;

    return nullptr;
}

void KwProbLFO_WaveProbSliderPanel::releaseActiveSlider (const juce::MouseEvent& e)
{
    if (activeSlider != nullptr)
        activeSlider->mouseUp (e.getEventRelativeTo (activeSlider));
}

void KwProbLFO_WaveProbSliderPanel::pressSlider (juce::Slider* slider, const juce::MouseEvent& e)
{
    activeSlider = slider;

    // In the slider's own coordinates, so that the value follows the pointer exactly.
    if (activeSlider != nullptr)
        activeSlider->mouseDown (e.getEventRelativeTo (activeSlider));
}

void KwProbLFO_WaveProbSliderPanel::mouseDown (const juce::MouseEvent& e)
{
    // Any slider still pressed is released first, so at most one is being dragged at a time.
    releaseActiveSlider (e);
    pressSlider (sliderAt (e.getPosition()), e);
}

void KwProbLFO_WaveProbSliderPanel::mouseDrag (const juce::MouseEvent& e)
{
    // Every drag event ends the last press and starts a new one, so each event sets its slider's
    // value straight from the pointer.
    releaseActiveSlider (e);

    // The search point is kept on the row: beside it, the outermost slider; above or
    // below it, the slider under the pointer's x.
    auto point = e.getPosition();
    // All sliders share one top and bottom, so the first slider's bounds give the row's vertical
    // extent. A pointer below the row is moved onto its second-to-last pixel line.
    const auto first = sliders[0].getBounds(), lastSlider = sliders[numWaves - 1].getBounds();

    if (point.x < first.getX())
        point.x = first.getX();
    else if (point.x >= lastSlider.getRight())
        point.x = lastSlider.getRight() - 1;

    if (point.y < first.getY())
        point.y = first.getY();
    else if (point.y >= first.getBottom())
        point.y = first.getBottom() - 2;

    // A clamped point that falls in a gap still finds no slider and presses nothing.
    pressSlider (sliderAt (point), e);
}

void KwProbLFO_WaveProbSliderPanel::mouseUp (const juce::MouseEvent& e)
{
    releaseActiveSlider (e);
    // Cleared so that a later release has nothing to end.
    activeSlider = nullptr;
}

void KwProbLFO_WaveProbSliderPanel::mouseExit (const juce::MouseEvent& e)
{
    // Beyond ending the panel's own press, every slider gets its own mouseUp and mouseExit.
    mouseUp (e);

    for (auto& slider : sliders)
    {
        const auto event = e.getEventRelativeTo (&slider);
        slider.mouseUp (event);
        slider.mouseExit (event);
    }
}

void KwProbLFO_WaveProbSliderPanel::paint (juce::Graphics& g)
{
    g.fillAll (panelColour);
}

void KwProbLFO_WaveProbSliderPanel::resized()
{
    updateLayout();

    for (int i = 0; i < numWaves; ++i)
    {
        // A slider or label without a computed rectangle gets empty bounds.
        sliders[i].setBounds (i < sliderRects.getNumRectangles() ? sliderRects.getRectangle (i) : juce::Rectangle<int>());
        labels[i].setBounds (i < labelRects.getNumRectangles() ? labelRects.getRectangle (i) : juce::Rectangle<int>());
    }
}

void KwProbLFO_WaveProbSliderPanel::updateLayout()
{
    // When the bounds are unchanged, the cached rectangles are kept.
    if (getLocalBounds() == layoutArea)
        return;

    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();

    const int w = getWidth(), h = getHeight();
    const int sliderWidth = truncated (w, 0.121f);
    const int top = truncated (h, 0.072f), bottom = truncated (h, 0.78f);
    // Labels start at least one pixel below the sliders and end 4% of the height above the bottom.
    const int labelTop = bottom + juce::jmax (1, truncated (h, 0.02f));
    const int labelBottom = h - truncated (h, 0.04f);

    sliderRects.clear();
    labelRects.clear();

    juce::Rectangle<int> previous;
    for (int i = 0; i < numWaves; ++i)
    {
        // The row is eight sliders plus seven 1-pixel gaps, centred. For w = 400 and sliderWidth
        // 48, 391 pixels are used and the first slider starts about 4 pixels in; each later slider
        // starts sliderWidth + 1 to the right of the one before.
        const int x = i == 0 ? truncated (w - 8 * sliderWidth - 7, 0.5f) : previous.getX() + sliderWidth + 1;
        previous = { x, top, sliderWidth, juce::jmax (0, bottom - top) };
        sliderRects.add (previous);
        labelRects.add ({ x, labelTop, sliderWidth, juce::jmax (0, labelBottom - labelTop) });
    }
}

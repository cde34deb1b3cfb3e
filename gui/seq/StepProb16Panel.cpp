/*
 * Drives the sixteen probability sliders. The constructor styles them, and attachParameters binds
 * each one and schedules the pop-up setup. resized places them in the owner's columnRects. Until
 * columnRects is filled, every slider gets zero width. The pop-ups are switched on from two paths,
 * the delay and enablePopupDisplay, and both end in applyPopupDisplay.
 */
#include "gui/seq/StepProb16Panel.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/seq/StepColumnLayout.h"
#include "gui/seq/StepShift.h"

namespace
{
    const char* const probabilityTooltip = "Sets the step trigger probability 0~100%";
    constexpr int popupDelayMs = 1800;
    constexpr int popupHoverTimeoutMs = 2000;
}

StepProb16Panel::StepProb16Panel()
{
    for (auto& slider : sliders)
        setupStepSlider (*this, slider, {});

    setOpaque (true);
    setTooltip (probabilityTooltip);
}

StepProb16Panel::~StepProb16Panel()
{
    attachments.clear();

    for (auto& slider : sliders)
        slider.setLookAndFeel (nullptr);
}

void StepProb16Panel::setupStepSlider (StepProb16Panel& row, juce::Slider& slider, const juce::String& name)
{
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    row.addAndMakeVisible (slider);
    slider.setName (name);
    slider.setLookAndFeel (&row.probSliderFace.get());
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // The rotary arc runs from 1.2π to 2.8π, which is 1.6π of travel. The final true stops the
    // thumb at the ends.
    slider.setRotaryParameters (1.2f * juce::MathConstants<float>::pi, 2.8f * juce::MathConstants<float>::pi, true);
    slider.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    slider.getProperties().set ("fontsize", 2.5);
    slider.setTooltip (probabilityTooltip);
    slider.setOpaque (true);
}

juce::String StepProb16Panel::probabilityText (double value)
{
    // The percentage is floored, so 0.999 counts as 99.
    return "Prob " + juce::String (std::floor (value * 100.0)) + "%";
}

void StepProb16Panel::attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& stem, double defaultValue)
{
    // Re-attaching replaces the earlier attachments instead of stacking them on the same sliders.
    attachments.clear();

    for (int i = 0; i < numSteps; ++i)
    {
        auto& slider = sliders[i];
        const auto id = stem + juce::String (i + 1);

        // A step whose ID is missing stays unbound but still gets the text function and the
        // tooltip colour.
        if (state.getParameter (id) != nullptr)
            attachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, id, slider));

        slider.textFromValueFunction = [] (double v) { return probabilityText (v); };
        slider.setColour (juce::TooltipWindow::textColourId, palette->forMode (KwColourPalette::panelFill, colourMode));
    }

    stepDefault = defaultValue;

    // applyPopupDisplay does nothing while no KwEditorBase ancestor exists. The call is therefore
    // postponed rather than made now.
    popupDelay.start (popupDelayMs, [this] { applyPopupDisplay(); });
}

void StepProb16Panel::enablePopupDisplay()
{
    // While slider 0 is showing its value pop-up, the call is ignored and the hover mode stays as
    // it was.
    if (sliders[0].getCurrentPopupDisplay() != nullptr)
        return;

    popupsOnHover = true;
    applyPopupDisplay();
}

void StepProb16Panel::applyPopupDisplay()
{
    auto* editor = findParentComponentOfClass<KwEditorBase>();

    if (editor == nullptr)
        return;

    for (auto& slider : sliders)
    {
        // The pop-ups are parented to the editor and close 2000 ms after hovering starts.
        slider.setPopupDisplayEnabled (true, popupsOnHover, editor, popupHoverTimeoutMs);
    }
}

void StepProb16Panel::shiftSteps (bool towardsHigher)
{
    // Each write notifies synchronously, so its attachment updates the parameter before the next
    // step is written.
    StepShift::shift<double> (towardsHigher,
                              [this] (int i) { return sliders[i].getValue(); },
                              [this] (int i, double v) { sliders[i].setValue (v, juce::sendNotificationSync); });
}

void StepProb16Panel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void StepProb16Panel::resized()
{
    stepRects = StepColumnLayout::cells (columnRects, 0, getHeight());
    // The inset is 7% of the cell width, at least 1 pixel. A 58-pixel cell gives an inset of 4 and
    // a slider 50 wide.
    knobInset = juce::jmax (1, StepColumnLayout::share (stepRects.getReference (0).getWidth(), 0.07f));

    for (int i = 0; i < numSteps; ++i)
    {
        const auto& r = stepRects.getReference (i);
        sliders[i].setBounds (r.getX() + knobInset, r.getY(), juce::jmax (0, r.getWidth() - 2 * knobInset), juce::jmax (0, r.getHeight()));
    }
}

void StepProb16Panel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    const auto fill = palette->forMode (KwColourPalette::panelFill, colourMode);

    for (auto& slider : sliders)
    {
        // The track takes the current secondColour, so a change to it shows after the next
        // colour-mode update.
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, fill.brighter (0.2f));
        slider.setColour (juce::Slider::backgroundColourId, fill);
        slider.setColour (juce::Slider::trackColourId, secondColour);
        slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xff202020));
    }

    repaint();
}

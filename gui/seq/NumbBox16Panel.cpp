/*
 * Holds a row of sixteen modulatable number boxes. The constructor makes and shows them.
 * attachParameters binds box i to the stem's parameter for step i + 1, and shiftSteps rotates
 * their values and slot settings. resized fits each box to its step column over the row's full
 * height.
 */
#include "gui/seq/NumbBox16Panel.h"
#include "gui/seq/StepColumnLayout.h"
#include "gui/seq/StepShift.h"

NumbBox16Panel::NumbBox16Panel (const juce::String& name, const juce::String& tooltip) : rowName (name)
{
    for (int i = 0; i < numSteps; ++i)
    {
        auto* box = boxes.add (new KwModulatableNumbBox (name, true, 1));
        addAndMakeVisible (box);
        box->box.setTooltip (tooltip);
    }

    setOpaque (true);
}

void NumbBox16Panel::attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& stem, double defaultValue)
{
    for (int i = 0; i < numSteps; ++i)
        boxes[i]->attach (state, stem + juce::String (i + 1));

    stepDefault = defaultValue;
}

void NumbBox16Panel::shiftSteps (bool towardsHigher)
{
    StepShift::shift<ModKnobValues> (towardsHigher,
                                     [this] (int i) { ModKnobValues v; boxes[i]->getPartValues (v); return v; },
                                     [this] (int i, const ModKnobValues& v) { boxes[i]->setPartValues (v); });
}

void NumbBox16Panel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void NumbBox16Panel::resized()
{
    // The cells take the row's whole height, from top to bottom.
    stepRects = StepColumnLayout::cells (columnRects, 0, getHeight());

    for (int i = 0; i < numSteps; ++i)
        boxes[i]->setBounds (stepRects.getReference (i));
}

void NumbBox16Panel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (auto* box : boxes)
    {
        // The box fill matches the row background, and its outline is a darker shade of that
        // background.
        box->setBoxColour (backgroundColour);
        box->setSlotOutlineColour (palette->forMode (25, colourMode));
        box->setBoxOutlineColour (backgroundColour.darker (0.48f));
        box->setBoxTextColour (palette->forMode (21, colourMode));
    }

    repaint();
}

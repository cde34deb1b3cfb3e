/*
 * Holds the chainer's step boxes, binds each to its snapshot-chainer parameter, and enables only
 * as many boxes as the chain uses.
 */
#include "gui/main/KwVarn2_ChainerStepPanel.h"
#include "gui/kit/KwPanelControls.h"

KwVarn2_ChainerStepPanel::KwVarn2_ChainerStepPanel()
{
    for (auto& box : stepBoxes)
        KwPanelControls::setupNumberBox (*this, box, boxLook.get(), "ChainerStep", "Set the snapshot of this step", *palette);

    setOpaque (true);
}

KwVarn2_ChainerStepPanel::~KwVarn2_ChainerStepPanel()
{
    // The attachments are destroyed first, while the boxes they are bound to are still intact.
    stepAttachments.clear();

    for (auto& box : stepBoxes)
        box.setLookAndFeel (nullptr);
}

void KwVarn2_ChainerStepPanel::attachParameters (juce::AudioProcessorValueTreeState& parameters)
{
    // Clearing first stops a second call from binding a box twice.
    stepAttachments.clear();

    for (int i = 0; i < numSteps; ++i)
        stepAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (
            parameters, "snapshot_chainer_step" + juce::String (i + 1), stepBoxes[i]));
}

void KwVarn2_ChainerStepPanel::setActiveSteps (int count)
{
    // A count of 3 enables boxes 0 to 3, four boxes in all; a negative count disables every box.
    // Only boxes whose state changes are touched.
    for (int i = 0; i < numSteps; ++i)
        if (stepBoxes[i].isEnabled() != (i <= count))
            stepBoxes[i].setEnabled (i <= count);
}

void KwVarn2_ChainerStepPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

void KwVarn2_ChainerStepPanel::resized()
{
    // With fewer step areas than boxes, the remaining boxes keep their old bounds.
    for (int i = 0; i < juce::jmin (stepAreas.size(), numSteps); ++i)
        stepBoxes[i].setBounds (stepAreas[i]);
}

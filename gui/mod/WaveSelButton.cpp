/*
 * Starts a drag of the button's shape in its parent drag container and shows a snapshot of the
 * button while it is dragged.
 */
#include "gui/mod/WaveSelButton.h"

void WaveSelButton::mouseDrag (const juce::MouseEvent&)
{
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    // mouseDrag fires on every move, and the active check keeps it from restarting the drag.
    if (container == nullptr || container->isDragAndDropActive())
        return;

    const auto snapshot = createComponentSnapshot (getLocalBounds(), true, 1.0f);
    container->startDragging (dragDescription (index), this, juce::ScaledImage (snapshot), true);
}

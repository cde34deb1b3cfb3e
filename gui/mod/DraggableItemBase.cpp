/*
 * Draws a modulation source's arrow handle and starts a drag that carries its description. resized
 * builds the icon path and fits it to the component, paint fills it over a hover background, and
 * mouseDrag hands a faded snapshot from createDragImage to the enclosing container's drag.
 */
#include "gui/mod/DraggableItemBase.h"

namespace
{
// A cross of bars with an arrowhead on each end, clockwise from the right-hand tip.
constexpr float iconVertices[][2] = {
    { 512.0f, 256.0f },   { 398.0f, 182.2f },   { 398.0f, 224.2f },   { 287.8f, 224.2f },
    { 287.8f, 114.0f },   { 329.8f, 114.0f },   { 256.0f, 0.0f },     { 182.2f, 114.0f },
    { 224.2f, 114.0f },   { 224.2f, 224.2f },   { 114.0f, 224.2f },   { 114.0f, 182.2f },
    { 0.0f, 256.0f },     { 114.0f, 329.8f },   { 114.0f, 287.8f },   { 224.2f, 287.8f },
    { 224.2f, 398.0f },   { 182.2f, 398.0f },   { 256.0f, 512.0f },   { 329.8f, 398.0f },
    { 287.8f, 398.0f },   { 287.8f, 287.8f },   { 398.0f, 287.8f },   { 398.0f, 329.8f }
};
} // namespace

DraggableItemBase::DraggableItemBase (const juce::String& description, juce::Colour colour)
    : dragDescription (description), itemColour (colour)
{
    setTooltip ("Drag and drop this component to a small circle below parameter knob for creating a modlation assignment");
}

DraggableItemBase::~DraggableItemBase() = default;

juce::Path DraggableItemBase::createIcon()
{
    juce::Path path;
    // Non-zero winding fills the whole outline as one shape.
    path.setUsingNonZeroWinding (true);
    path.startNewSubPath (iconVertices[0][0], iconVertices[0][1]);

    for (size_t i = 1; i < std::size (iconVertices); ++i)
        path.lineTo (iconVertices[i][0], iconVertices[i][1]);

    path.closeSubPath();
    return path;
}

void DraggableItemBase::resized()
{
    // The icon is rebuilt in its 512 box each time, since applyTransform changes the path in place
    // and would stack onto earlier scalings.
    iconPath = createIcon();
    const auto inset = 0.025f * (float) getHeight();
    const auto area = getLocalBounds().toFloat().reduced (inset);

    // Fitting to an empty area would shrink the icon to nothing, so the path then keeps its 512
    // box.
    if (! area.isEmpty())
        iconPath.applyTransform (iconPath.getTransformToScaleToFit (area, true));
}

void DraggableItemBase::paint (juce::Graphics& g)
{
    // mouseEnter and mouseExit both repaint, which makes this hover background appear and go.
    if (isMouseOver())
    {
        g.setColour (itemColour.withAlpha ((juce::uint8) 0x59));
        g.fillRoundedRectangle (getLocalBounds().toFloat(), 4.0f);
    }

    g.setColour (itemColour.withAlpha ((juce::uint8) 0xe6));
    g.fillPath (iconPath);
}

void DraggableItemBase::mouseEnter (const juce::MouseEvent&)
{
    repaint();
}

void DraggableItemBase::mouseExit (const juce::MouseEvent&)
{
    repaint();
}

juce::Image DraggableItemBase::createDragImage()
{
    // The snapshot includes the children and is converted to ARGB so its alphas can be scaled.
    auto image = createComponentSnapshot (getLocalBounds(), true, 1.0f).convertedToFormat (juce::Image::ARGB);
    image.multiplyAllAlphas (0.75f);
    return image;
}

void DraggableItemBase::mouseDrag (const juce::MouseEvent&)
{
    // The drag runs in the nearest enclosing container (the sequencer-mode panel), so that
    // it reaches every modulation slot in that panel.
    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    // mouseDrag keeps firing while the mouse moves, so a drag already running is not started
    // again.
    if (container == nullptr || container->isDragAndDropActive())
        return;

    container->startDragging (dragDescription, this, juce::ScaledImage (createDragImage()), true);
}

#include "gui/kit/OpaquePanelCache.h"

#include <cmath>

void OpaquePanelCache::install (juce::Component& panel)
{
    // A panel that lets what is below it show through would be drawn over a cleared image.
    jassert (panel.isOpaque());
    panel.setCachedComponentImage (new OpaquePanelCache (panel));
}

OpaquePanelCache::OpaquePanelCache (juce::Component& panel)
    : juce::ComponentMovementWatcher (&panel), owner (panel)
{
}

juce::RectangleList<int> OpaquePanelCache::coveredBySiblings() const
{
    juce::RectangleList<int> covered;
    auto* parent = owner.getParentComponent();

    if (parent == nullptr)
        return covered;

    // The siblings the framework leaves out of the panel's clip: those after it that are
    // visible, opaque and not transformed.
    for (int i = parent->getIndexOfChildComponent (&owner) + 1; i < parent->getNumChildComponents(); ++i)
    {
        auto& sibling = *parent->getChildComponent (i);

        if (sibling.isVisible() && sibling.isOpaque() && ! sibling.isTransformed())
            covered.addWithoutMerging ((sibling.getBounds() - owner.getPosition()).getIntersection (owner.getLocalBounds()));
    }

    return covered;
}

void OpaquePanelCache::collectPlacements (const juce::Component& parent, juce::Point<int> offset, bool transformed)
{
    for (auto* child : parent.getChildren())
    {
        const bool childTransformed = transformed || child->isTransformed();
        const auto area = childTransformed ? owner.getLocalArea (child, child->getLocalBounds())
                                           : child->getBounds() + offset;
        placements.push_back ({ child, area, child->isVisible() });

        if (child->isVisible())
            collectPlacements (*child, area.getPosition(), childTransformed);
    }
}

void OpaquePanelCache::invalidateRearrangedChildren()
{
    std::swap (placements, lastPlacements);
    placements.clear();
    collectPlacements (owner, {}, false);

    if (placements.size() != lastPlacements.size())
    {
        validArea.clear();
        return;
    }

    for (size_t i = 0; i < placements.size(); ++i)
    {
        const auto& now = placements[i];
        const auto& before = lastPlacements[i];

        if (now.component != before.component)
        {
            validArea.clear();
            return;
        }

        if (now.area != before.area || now.visible != before.visible)
        {
            if (before.visible)
                validArea.subtract (before.area);
            if (now.visible)
                validArea.subtract (now.area);
        }
    }
}

void OpaquePanelCache::paint (juce::Graphics& g)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto bounds = owner.getLocalBounds();

    // A very large window (a high editor scale on a high-density display) is drawn directly:
    // its image would double what the window's own backing store already takes, which a
    // 32-bit host may not have to spare.
    const auto pixels = (double) bounds.getWidth() * bounds.getHeight() * scale * scale;

    if (bounds.isEmpty() || scale < 1.0f || scale != std::floor (scale) || scale > 8.0f || pixels > maxImagePixels)
    {
        releaseResources();
        owner.paintEntireComponent (g, false);
        return;
    }

    const int pixelScale = (int) scale;
    const int width = bounds.getWidth() * pixelScale, height = bounds.getHeight() * pixelScale;

    if (image.getWidth() != width || image.getHeight() != height)
    {
        image = juce::Image (juce::Image::RGB, width, height, true);
        validArea.clear();
    }

    // The first paint on screen after painting off screen walks once more, for what changed
    // between.
    const bool showing = owner.isShowing();

    if (! showing || ! lastPlacements.empty())
        invalidateRearrangedChildren();

    if (showing)
    {
        placements.clear();
        lastPlacements.clear();
    }

    // A partial repaint of areas the image does not hold (a meter, a lamp that changed) is
    // drawn directly, as drawing it into the image and copying it would cost twice; the image
    // takes those areas at the next repaint that needs it.
    const auto clipBounds = g.getClipBounds();

    if (! clipBounds.contains (bounds) && ! validArea.intersectsRectangle (clipBounds))
    {
        owner.paintEntireComponent (g, false);
        return;
    }

    auto alreadyDrawn = validArea;
    alreadyDrawn.clipTo (bounds);
    const auto covered = coveredBySiblings();

    juce::RectangleList<int> toDraw (bounds);
    toDraw.subtract (alreadyDrawn);
    toDraw.subtract (covered);

    if (! toDraw.isEmpty())
    {
        // Marked before drawing, so that a repaint asked for while the panel draws is kept.
        validArea = alreadyDrawn;
        validArea.add (toDraw);

        juce::Graphics imageGraphics (image);
        imageGraphics.addTransform (juce::AffineTransform::scale (scale));

        // The clip the panel has when drawn directly, less what the image holds already.
        for (const auto& area : covered)
            imageGraphics.excludeClipRegion (area);
        for (const auto& area : alreadyDrawn)
            imageGraphics.excludeClipRegion (area);

        imageGraphics.getInternalContext().setFill (juce::Colours::transparentBlack);
        imageGraphics.getInternalContext().fillRect (bounds, true);
        imageGraphics.setColour (juce::Colours::black);

        owner.paintEntireComponent (imageGraphics, true);
    }

    // Only what the clip leaves is copied.
    const auto copied = clipBounds.getIntersection (bounds);

    if (copied.isEmpty())
        return;

    g.setColour (juce::Colours::black.withAlpha (owner.getAlpha()));
    g.drawImageTransformed (image.getClippedImage (copied * pixelScale),
                            juce::AffineTransform::scale (1.0f / scale).translated (copied.getPosition()), false);
}

bool OpaquePanelCache::invalidateAll()
{
    validArea.clear();
    return true;
}

bool OpaquePanelCache::invalidate (const juce::Rectangle<int>& area)
{
    validArea.subtract (area);
    return true;
}

void OpaquePanelCache::releaseResources()
{
    image = {};
    validArea.clear();
}

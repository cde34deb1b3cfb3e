#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// Keeps what an opaque panel and all its children drew in an image, so that a repaint
// of the window copies the image and draws again only what changed since: the areas
// that the panel or its children repainted, and areas that an opaque sibling above the
// panel (a window inside the editor) kept covered until now.
//
// On a showing window the framework repaints wherever children move, appear or disappear;
// off screen (the editor is also drawn into images) it does not, and each paint walks the
// panel's tree instead to find what changed. Whenever the panel starts or stops showing,
// everything is drawn again.
//
// What it draws is what the panel draws directly, to the pixel: the panel is drawn into
// the image at the same pixel scale, under the same clip (the opaque siblings above it
// left out, as the framework does), and copied 1:1. Under a fractional pixel scale (a
// host's 125 % display) a copy would be resampled, so the panel is drawn directly there.
class OpaquePanelCache : public juce::CachedComponentImage,
                         private juce::ComponentMovementWatcher
{
public:
    // Installs a cache on the panel, which owns it from then on.
    static void install (juce::Component& panel);

    explicit OpaquePanelCache (juce::Component& panel);

    void paint (juce::Graphics& g) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>& area) override;
    void releaseResources() override;

    // The largest image kept, in pixels: the editor at 2x on a 200 % display fits.
    static constexpr double maxImagePixels = 4800.0 * 2700.0;

private:
    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override { invalidateAll(); }
    void componentVisibilityChanged() override { invalidateAll(); }

    // Where one component of the panel's tree lay at a paint, in the panel's coordinates.
    struct Placement
    {
        const juce::Component* component;
        juce::Rectangle<int> area;
        bool visible;
    };

    // The placements of the panel's children and of the children of the visible ones, in
    // painting order.
    void collectPlacements (const juce::Component& parent, juce::Point<int> offset, bool transformed);
    // Invalidates where children moved, appeared or disappeared since the last paint.
    void invalidateRearrangedChildren();

    // The panel's area that opaque siblings above it cover, in the panel's coordinates.
    juce::RectangleList<int> coveredBySiblings() const;

    juce::Component& owner;
    juce::Image image;
    // What the image holds as the panel now looks, in the panel's coordinates.
    juce::RectangleList<int> validArea;
    std::vector<Placement> placements, lastPlacements;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OpaquePanelCache)
};

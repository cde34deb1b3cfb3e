#pragma once

#include "gui/kit/KwColourPalette.h"
#include "gui/mod/EnvelopePointsFormat.h"

#include <juce_gui_basics/juce_gui_basics.h>

// One point of an MPE envelope: a small square the user drags with the left button. It
// keeps its place as fractions of the envelope editor's size and its kind: a break point
// (the envelope has a corner there) or a curve point (the envelope bends towards it).
// Right-button presses, releases and double-clicks go on to the editor, which owns the
// editing; the editor also positions the point and reads its place back after a drag.
class EnvControlPoint : public juce::Component
{
public:
    EnvControlPoint();

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    // Whether the right button is down right now (not as the event recorded it).
    static bool isRightButtonDownNow();

    // Centres the point, `size` pixels square, on its factors of the editor's size.
    void placeInEditor (int editorWidth, int editorHeight, int size);
    EnvelopePointsFormat::Point getPoint() const noexcept { return { xFactor, yFactor, isBreakPoint }; }

    // The places and kinds of an editor's points, in their order.
    template <typename PointComponent>
    static std::vector<EnvelopePointsFormat::Point> pointsOf (const juce::OwnedArray<PointComponent>& components)
    {
        std::vector<EnvelopePointsFormat::Point> result;
        result.reserve ((size_t) components.size());
        for (auto* point : components)
            result.push_back (point->getPoint());
        return result;
    }

    juce::SharedResourcePointer<KwColourPalette> palette;
    bool isBreakPoint = true;
    juce::ComponentBoundsConstrainer constrainer;
    juce::ComponentDragger dragger;
    float xFactor = 0.0f;   // centre x / editor width: 0 left edge, 1 right edge
    float yFactor = 1.0f;   // centre y / editor height: 0 top (value 1), 1 bottom (value 0)
    juce::Rectangle<float> area;
    juce::Path crossPath;
    juce::Colour pointColour { 0xffb3e7ff };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EnvControlPoint)
};

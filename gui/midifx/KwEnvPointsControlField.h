#pragma once

#include "engine/midifx/MidiFxVeloData.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/midifx/ControlPoint.h"
#include "gui/midifx/VeloCurveTree.h"
#include "gui/mod/EnvelopeCurvePath.h"

// The velocity curve editor. Points on the field define one curve from the left edge to
// the right edge; its height at a horizontal position is the output for that input
// (bottom 0, top 1). A break point puts a corner in the curve, a curve point bends it.
// The start and end points stay on the edges and are always break points.
//
// The points live in the curve tree, which the plug-in state and the unit presets store:
// `points` and the tree's children always correspond one to one, in curve order, so every
// edit writes the child of the point it was made on. Each edit is one undoable
// transaction; when the tree changes from elsewhere (an undo, a loaded preset) the points
// are rebuilt from it.
//
// A right click on a blank spot adds a break point; on an inner point it turns a break
// point into a curve point and deletes a curve point. The left button drags a point; the
// tree is written on release. 300 ms after the curve was last drawn it is sampled into
// 1024 values for the enclosing velocity unit, which hands them to the effect.
class KwEnvPointsControlField : public KwVarnolt2_GuiBase,
                                public juce::ComponentListener,
                                public juce::SettableTooltipClient,
                                private juce::ValueTree::Listener
{
public:
    using Point = VeloCurveTree::Point;
    using Samples = MidiFxVeloData::Curve;

    static constexpr int sampleTimer = 0;
    static constexpr int sampleDelayMs = 300;

    KwEnvPointsControlField (juce::ValueTree curveTree, juce::UndoManager& undoManager);
    ~KwEnvPointsControlField() override;

    // Recreates the points from the curve tree; a tree that had to be read with
    // corrections (see VeloCurveTree) is rewritten as it was read.
    void rebuildPoints();
    // The default diagonal, written into the tree as one undoable step.
    void resetToDefault();

    // What the mouse does (the handlers call these; positions are in the field).
    void addPointAt (juce::Point<int> position);
    void cyclePointAt (int index);
    void commitPoint (int index);
    int findPointAt (juce::Point<int> position) const;
    int indexOfPoint (const juce::Component* component) const;

    // Samples the drawn curve into `curveSamples` and hands them to the velocity unit.
    void sampleCurve();

    std::vector<Point> getPoints() const;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;
    void applyAccentColour() override;
    void timerCallback (int timerId) override;
    void handleAsyncUpdate() override;
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

    juce::OwnedArray<ControlPoint> points;
    juce::Rectangle<double> plotRect;
    int pointSize = 0;
    float lineThickness = 1.0f;
    juce::Path curvePath, sampledPath;
    juce::ValueTree shapeTree;
    juce::UndoManager& undoManager;
    juce::CriticalSection lock;
    Samples curveSamples {};

private:
    ControlPoint* attachPoint (const Point& point, int role, int index);
    void deleteAllPoints();
    void buildCurvePath();
    juce::ValueTree createChild (const Point& point) const;

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { treeChangedElsewhere(); }
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { treeChangedElsewhere(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { treeChangedElsewhere(); }
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override { treeChangedElsewhere(); }
    void valueTreeRedirected (juce::ValueTree&) override { treeChangedElsewhere(); }
    void treeChangedElsewhere();

    // Set while the field writes the tree itself, so its own edits cause no rebuild.
    bool writingTree = false;
    juce::Array<ControlPoint*> drawOrder;
    juce::Array<EnvelopeCurvePath::Node> nodes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwEnvPointsControlField)
};

/*
 * Edits the velocity curve stored in the shape tree, whose children are the points in curve order,
 * and mirrors them with ControlPoint children in the same order, so a point's index is also its
 * child index. Right clicks add or cycle points, and the release after a drag commits a point.
 * Each of these edits writes the tree in its own undo transaction while writingTree is set, so
 * only changes made elsewhere schedule an asynchronous rebuild. Each paint restarts a timer, and
 * when it fires the curve is sampled and handed to the enclosing KwMidiFX_Velo.
 */
#include "gui/midifx/KwEnvPointsControlField.h"

#include "gui/midifx/KwMidiFX_Velo.h"
#include "gui/mod/ControlPointComparator.h"
#include "gui/mod/EnvelopeTableSampler.h"

namespace
{
// The field's own tree edits, with the rebuild they would trigger held back.
struct ScopedTreeWrite
{
    // Restoring the previous value rather than false lets these writes nest.
    explicit ScopedTreeWrite (bool& flagToSet) : flag (flagToSet), previous (flagToSet) { flag = true; }
    ~ScopedTreeWrite() { flag = previous; }
    bool& flag;
    const bool previous;
};
} // namespace

KwEnvPointsControlField::KwEnvPointsControlField (juce::ValueTree curveTree, juce::UndoManager& undo)
    : shapeTree (curveTree), undoManager (undo)
{
    curvePath.preallocateSpace (2000);
    sampledPath.preallocateSpace (2000);
    drawOrder.ensureStorageAllocated (VeloCurveTree::maximumPoints);
    nodes.ensureStorageAllocated (VeloCurveTree::maximumPoints);

    if (shapeTree.isValid() && shapeTree.getNumChildren() == 0)
        resetToDefault();
    else
        rebuildPoints();

    // The listener is added only after the first build, so the initial writes schedule nothing.
    shapeTree.addListener (this);
    setTooltip ("Right-click a blank space, adding a control point.  Right-click a control point, break > curve > delete");
}

KwEnvPointsControlField::~KwEnvPointsControlField()
{
    // The listener is removed and the timer stopped before the points are deleted, so no rebuild
    // or sampling runs on a field being torn down.
    shapeTree.removeListener (this);
    stopTimer (sampleTimer);
    deleteAllPoints();
}

//==============================================================================
ControlPoint* KwEnvPointsControlField::attachPoint (const Point& point, int role, int index)
{
    // The component is inserted at the same index as its tree child. It hides the mouse cursor and
    // reports its moves to the field, which then repaints the curve.
    auto* component = points.insert (index, new ControlPoint());
    component->xFactor = point.x;
    component->yFactor = point.y;
    component->setBreakFlag (point.isBreak);
    component->setPointRole (role);
    component->pointColour = accentColour;
    addAndMakeVisible (component);
    component->setMouseCursor (juce::MouseCursor::NoCursor);
    component->addComponentListener (this);
    component->repaint();
    return component;
}

void KwEnvPointsControlField::deleteAllPoints()
{
    for (auto* point : points)
        point->removeComponentListener (this);

    // drawOrder holds raw pointers to the points, so it is emptied before they are deleted.
    drawOrder.clearQuick();
    points.clear (true);
}

std::vector<KwEnvPointsControlField::Point> KwEnvPointsControlField::getPoints() const
{
    return EnvControlPoint::pointsOf (points);
}

juce::ValueTree KwEnvPointsControlField::createChild (const Point& point) const
{
    // The point is wrapped in a one-point curve and that child is copied, giving a node with no
    // parent that can be added to the shape tree.
    return VeloCurveTree::create ("velocurve", { point }).getChild (0).createCopy();
}

//==============================================================================
void KwEnvPointsControlField::rebuildPoints()
{
    const juce::ScopedLock sl (lock);
    // A queued rebuild is dropped, since this one reads the tree as it is now.
    cancelPendingUpdate();

    const auto reading = VeloCurveTree::read (shapeTree);
    // A tree whose points were not read as stored is rewritten, without undo, in the form that was
    // read back.
    if (shapeTree.isValid() && ! reading.asStored)
    {
        // Only the children: the tree's own properties stay.
        const ScopedTreeWrite writing (writingTree);
        shapeTree.removeAllChildren (nullptr);
        for (const auto& child : VeloCurveTree::create (shapeTree.getType(), reading.points))
            shapeTree.appendChild (child.createCopy(), nullptr);
    }

    deleteAllPoints();
    // The first point becomes the start point, the last the end point and the rest inner points; a
    // single point is only a start point.
    const int last = (int) reading.points.size() - 1;
    for (int i = 0; i <= last; ++i)
        attachPoint (reading.points[(size_t) i], i == 0 ? ControlPoint::startPoint
                                                 : (i == last ? ControlPoint::endPoint : ControlPoint::innerPoint), i);

    resized();
    repaint();
}

void KwEnvPointsControlField::resetToDefault()
{
    const juce::ScopedLock sl (lock);

    if (shapeTree.isValid())
    {
        const ScopedTreeWrite writing (writingTree);
        undoManager.beginNewTransaction();
        // Clearing and refilling happen in one transaction, so a single undo brings the old curve
        // back.
        shapeTree.removeAllChildren (&undoManager);
        shapeTree.copyPropertiesAndChildrenFrom (VeloCurveTree::create (shapeTree.getType(), VeloCurveTree::defaultPoints()),
                                                 &undoManager);
    }

    rebuildPoints();
}

void KwEnvPointsControlField::treeChangedElsewhere()
{
    if (! writingTree)
        triggerAsyncUpdate();
}

void KwEnvPointsControlField::handleAsyncUpdate()
{
    rebuildPoints();
}

//==============================================================================
int KwEnvPointsControlField::findPointAt (juce::Point<int> position) const
{
    for (int i = 0; i < points.size(); ++i)
        if (points.getUnchecked (i)->getBounds().contains (position))
            return i;
    return -1;
}

int KwEnvPointsControlField::indexOfPoint (const juce::Component* component) const
{
    for (int i = 0; i < points.size(); ++i)
        if (points.getUnchecked (i) == component)
            return i;
    return -1;
}

void KwEnvPointsControlField::mouseDown (const juce::MouseEvent& e)
{
    // Only right clicks or popup-menu presses edit points; left drags belong to the points
    // themselves.
    if (! (e.mods.isPopupMenu() || EnvControlPoint::isRightButtonDownNow()))
        return;

    // A press forwarded by a point names that point; the field's own press finds it by place.
    int index = indexOfPoint (e.originalComponent);
    if (index < 0)
        index = findPointAt (e.getPosition());

    if (index >= 0)
        cyclePointAt (index);
    else
        addPointAt (e.getPosition());
}

void KwEnvPointsControlField::mouseUp (const juce::MouseEvent& e)
{
    // Points drag themselves with the left button and forward the release.
    if (e.mods.isLeftButtonDown() && ! e.mods.isPopupMenu())
        if (const int index = indexOfPoint (e.originalComponent); index >= 0)
            commitPoint (index);
}

void KwEnvPointsControlField::addPointAt (juce::Point<int> position)
{
    const int w = getWidth(), h = getHeight();
    // Adding needs a field with a size, at least the start and end points, and room below the
    // maximum.
    if (w <= 0 || h <= 0 || points.size() < 2 || points.size() >= VeloCurveTree::maximumPoints)
        return;

    const Point point { juce::jlimit (0.0f, 1.0f, (float) position.x / (float) w),
                        juce::jlimit (0.0f, 1.0f, (float) position.y / (float) h), true };

    // Before the first point further right, never before the start point, and before the
    // end point when the press lies on the right edge itself.
    int index = points.size() - 1;
    // Example: with points at x 0, 0.3, 0.7 and 1, a press at x 0.5 gives index 2, and a press at
    // x 1 gives index 3, just before the end point.
    for (int i = 1; i < points.size() - 1; ++i)
    {
        if (points.getUnchecked (i)->xFactor > point.x)
        {
            index = i;
            break;
        }
    }

    {
        const ScopedTreeWrite writing (writingTree);
        undoManager.beginNewTransaction();
        // The tree child is added at the same index that the component takes below.
        shapeTree.addChild (createChild (point), index, &undoManager);
    }

    auto* added = attachPoint (point, ControlPoint::innerPoint, index);
    const int half = pointSize / 2;
    added->setBounds (juce::roundToInt ((float) w * point.x) - half, juce::roundToInt ((float) h * point.y) - half, pointSize,
                      pointSize);
    repaint();
}

void KwEnvPointsControlField::cyclePointAt (int index)
{
    if (points.size() < 2 || ! juce::isPositiveAndBelow (index, points.size()))
        return;

    auto* point = points.getUnchecked (index);
    // Start and end points are left unchanged. An inner break point becomes a curve point, and an
    // inner curve point is deleted.
    if (point->getPointRole() == ControlPoint::innerPoint)
    {
        const ScopedTreeWrite writing (writingTree);
        undoManager.beginNewTransaction();

        if (point->isBreakPoint)
        {
            point->setBreakFlag (false);
            shapeTree.getChild (index).setProperty ("breakflag", false, &undoManager);
        }
        else
        {
            point->removeComponentListener (this);
            // The point is taken out of drawOrder before the array deletes it, since drawOrder
            // would otherwise keep a dangling pointer.
            drawOrder.removeAllInstancesOf (point);
            points.remove (index);
            shapeTree.removeChild (index, &undoManager);
        }
    }

    repaint();
}

void KwEnvPointsControlField::commitPoint (int index)
{
    const int w = getWidth(), h = getHeight();
    if (w <= 0 || h <= 0 || ! juce::isPositiveAndBelow (index, points.size()))
        return;

    auto* point = points.getUnchecked (index);
    const int role = point->getPointRole();
    const auto centre = point->getBounds().toFloat().getCentre();

    // Curve points keep x at 0.005 or more while break points may reach 0, and the start and end
    // points stay pinned to the edges.
    float x = juce::jlimit (point->isBreakPoint ? 0.0f : 0.005f, 1.0f, centre.x / (float) w);
    if (role == ControlPoint::startPoint)
        x = 0.0f;
    else if (role == ControlPoint::endPoint)
        x = 1.0f;

    point->xFactor = x;
    point->yFactor = juce::jlimit (0.0f, 1.0f, centre.y / (float) h);

    // Its place in the curve order: after every inner point further left, and after those
    // at the same x that stood before it; ties keep their order.
    int target = index;
    // Example: with points at start, 0.2, 0.6, 0.8 and end, dragging index 2 to x 0.9 counts the
    // points at 0.2 and 0.8 as further left. The target is then 3, so the point moves after the
    // one at 0.8.
    if (role == ControlPoint::innerPoint)
    {
        target = 1;
        for (int i = 1; i < points.size() - 1; ++i)
            if (i != index && (points.getUnchecked (i)->xFactor < x || (points.getUnchecked (i)->xFactor == x && i < index)))
                ++target;
    }

    {
        const ScopedTreeWrite writing (writingTree);
        undoManager.beginNewTransaction();
        auto child = shapeTree.getChild (index);
        // The properties are written at the old index before the move, and the tree and the points
        // move together so their indices stay matched.
        child.setProperty ("xfactor", (double) x, &undoManager);
        child.setProperty ("yfactor", (double) point->yFactor, &undoManager);
        child.setProperty ("breakflag", point->isBreakPoint, &undoManager);

        if (target != index)
        {
            shapeTree.moveChild (index, target, &undoManager);
            points.move (index, target);
        }
    }

    // The component snaps to the committed values, so a pinned start or end point returns to its
    // edge.
    point->placeInEditor (getWidth(), getHeight(), pointSize);
    repaint();
}

void KwEnvPointsControlField::componentMovedOrResized (juce::Component&, bool wasMoved, bool)
{
    // The field repaints while a point is dragged, so the curve follows it.
    if (wasMoved)
        repaint();
}

//==============================================================================
void KwEnvPointsControlField::updateLayout()
{
    const int w = getWidth(), h = getHeight();
    plotRect = { 0.0, 0.0, (double) w, (double) h };
    lineThickness = juce::jmax (1.0f, 0.017f * (float) h);
    // For a height of 200, the points are 21 pixels wide and the line is 3.4 thick.
    pointSize = (int) (0.105f * (float) h);

    for (auto* point : points)
        point->placeInEditor (w, h, pointSize);
}

void KwEnvPointsControlField::resized()
{
    updateLayout();
}

void KwEnvPointsControlField::applyAccentColour()
{
    for (auto* point : points)
    {
        point->pointColour = accentColour;
        point->repaint();
    }

    repaint();
}

void KwEnvPointsControlField::buildCurvePath()
{
    // The drawing order follows the points while one is dragged past another.
    drawOrder.clearQuick();
    drawOrder.addArray (points);
    ControlPointComparator comparator;
    drawOrder.sort (comparator, true);

    // The start point is then moved to the front and the end point to the back, whatever their x.
    for (int role : { (int) ControlPoint::startPoint, (int) ControlPoint::endPoint })
    {
        for (int i = 0; i < drawOrder.size(); ++i)
        {
            if (drawOrder.getUnchecked (i)->getPointRole() == role)
            {
                drawOrder.move (i, role == ControlPoint::startPoint ? 0 : -1);
                break;
            }
        }
    }

    nodes.clearQuick();
    for (auto* point : drawOrder)
    {
        const auto b = point->getBounds().toFloat();
        // Each node is a point's centre together with its kind, and the path runs through the
        // nodes from first to last.
        nodes.add ({ b.getX() + 0.5f * b.getWidth(), b.getY() + 0.5f * b.getHeight(), point->isBreakPoint });
    }

    curvePath.clear();
    const auto& first = nodes.getReference (0);
    const auto& last = nodes.getReference (nodes.size() - 1);
    curvePath.startNewSubPath (first.x, first.y);
    EnvelopeCurvePath::addThrough (curvePath, nodes, { last.x, last.y });
    curvePath = curvePath.createPathWithRoundedCorners (4.0f);
}

void KwEnvPointsControlField::paint (juce::Graphics& g)
{
    if (points.size() < 2)
        return;

    buildCurvePath();
    g.setColour ((*palette)[111].brighter (0.8f));
    g.strokePath (curvePath, juce::PathStrokeType (lineThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    sampledPath = curvePath;
    // Each paint restarts the timer, so a burst of repaints leads to one sampling, sampleDelayMs
    // after the last repaint.
    startTimer (sampleTimer, sampleDelayMs);
}

void KwEnvPointsControlField::timerCallback (int timerId)
{
    if (timerId != sampleTimer)
        return;

    stopTimer (sampleTimer);
    sampleCurve();
}

void KwEnvPointsControlField::sampleCurve()
{
    // The last painted path is sampled across the plot size into curveSamples and passed to the
    // enclosing velocity unit; outside such a unit the table is filled but goes nowhere.
    EnvelopeTableSampler::sample (sampledPath, (float) plotRect.getWidth(), (float) plotRect.getHeight(), curveSamples.data(),
                                  (int) curveSamples.size());

    if (auto* unit = findParentComponentOfClass<KwMidiFX_Velo>())
        unit->setCurveSamples (curveSamples);
}

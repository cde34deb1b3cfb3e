/*
 * Holds the envelope's points as child components, each keeping its position as factors of the
 * field's size, and turns them into the drawn loop, the engine's table and the stored tree. Each
 * paint sorts the points, rebuilds the loop through their centres and restarts the table timer.
 * When that timer fires, the loop is sampled, handed to the unit's record and the store timer is
 * restarted, after which the enclosing page stores its state. Loading runs the other way: a
 * document's points go into the unit's tree under treeLock() and are then laid out as components.
 * pointsLock guards bulk edits of the points.
 */
#include "gui/mod/KwMPE_EnvPointsControlField.h"
#include "gui/mod/ControlPointComparator.h"
#include "gui/mod/EnvelopeCurvePath.h"
#include "gui/mod/EnvelopeTableSampler.h"
#include "gui/mod/KwMod2_MpePanel.h"
#include "plugin/StateChunk.h"

#include <algorithm>

KwMPE_EnvPointsControlField::KwMPE_EnvPointsControlField (ModMpeData* unitData) : mpeData (unitData)
{
    // Seeded here, and again by each randomizePoints() call made without a source.
    random.setSeedRandomly();
    // The table starts as all zeros at the record's table size, so every sampling pass fills
    // exactly that many entries.
    envelopeTable.insertMultiple (0, 0.0f, ModMpeData::tableSize);

    // Without a record the field keeps an invalid tree and its own lock, and storing into the tree
    // does nothing.
    if (mpeData != nullptr)
        pointsTree = mpeData->pointsTree;

    // Only the question of whether points are stored is read under the lock. reloadFromUnitData()
    // takes the lock again for its own copy.
    bool hasStoredPoints = false;
    {
        const juce::ScopedLock sl (treeLock());
        hasStoredPoints = pointsTree.isValid() && pointsTree.getNumChildren() > 0;
    }

    if (hasStoredPoints)
        reloadFromUnitData();

    // A unit with no stored points, or whose tree is not an envelope, starts from the initial
    // point. That point is written back when the tree is valid.
    if (points.isEmpty())
    {
        attachNewPoint (EnvelopePointsFormat::initialPoint());
        storePointsToTree();
    }

    setOpaque (true);
    setBufferedToImage (true);
}

KwMPE_EnvPointsControlField::~KwMPE_EnvPointsControlField()
{
    // Both timers are stopped before the points are deleted, so neither fires while the field is
    // being destroyed.
    stopTimer (tableTimer);
    stopTimer (storeTimer);
    deleteAllPoints();
}

juce::CriticalSection& KwMPE_EnvPointsControlField::treeLock()
{
    // The processor writes and reads the unit's tree under the record's lock.
    return mpeData != nullptr ? mpeData->lock : pointsLock;
}

//==============================================================================
EnvControlPoint* KwMPE_EnvPointsControlField::attachNewPoint (const Point& point)
{
    // The array owns the new component. Deleting it through the array also takes it off the field,
    // because a JUCE component leaves its parent when it is destroyed.
    auto* component = points.add (new EnvControlPoint());
    component->xFactor = point.x;
    component->yFactor = point.y;
    component->isBreakPoint = point.isBreak;
    addAndMakeVisible (component);
    component->setMouseCursor (juce::MouseCursor::NoCursor);
    component->removeComponentListener (this);
    // The field listens for the point's moves, so that a drag repaints the curve.
    component->addComponentListener (this);
    component->pointColour = accentColour;
    component->repaint();
    return component;
}

void KwMPE_EnvPointsControlField::deleteAllPoints()
{
    for (auto* point : points)
        point->removeComponentListener (this);

    points.clear (true);
}

std::vector<KwMPE_EnvPointsControlField::Point> KwMPE_EnvPointsControlField::getPoints() const
{
    return EnvControlPoint::pointsOf (points);
}

void KwMPE_EnvPointsControlField::setPoints (const std::vector<Point>& newPoints)
{
    const juce::ScopedLock sl (pointsLock);
    deleteAllPoints();

    // Extra points are dropped and factors are clamped. For example, 300 incoming points keep only
    // the first 256.
    for (size_t i = 0; i < juce::jmin (newPoints.size(), (size_t) maximumPoints); ++i)
        attachNewPoint ({ juce::jlimit (0.0f, 1.0f, newPoints[i].x), juce::jlimit (0.0f, 1.0f, newPoints[i].y),
                          newPoints[i].isBreak });

    // Empty input still leaves the initial point, so the editor never holds fewer than one.
    if (points.isEmpty())
        attachNewPoint (EnvelopePointsFormat::initialPoint());

    // resized() places the new components from their factors.
    resized();
}

//==============================================================================
void KwMPE_EnvPointsControlField::initialiseEnvelope()
{
    const juce::ScopedLock sl (pointsLock);
    deleteAllPoints();
    attachNewPoint (EnvelopePointsFormat::initialPoint());
    resized();
    presetNameValue = "init*";
}

void KwMPE_EnvPointsControlField::randomizePoints()
{
    random.setSeedRandomly();
    randomizePoints (random);
}

void KwMPE_EnvPointsControlField::randomizePoints (juce::Random& source)
{
    const juce::ScopedLock sl (pointsLock);
    deleteAllPoints();

    // nextInt (12) gives 0..11, raised to at least 2 break points. A draw of 0 still gives one
    // curve point; any other draw is capped at the number of break points. Example: draws of 7 and
    // 9 give 7 break points and 7 curve points.
    const int breakPoints = juce::jmax (2, source.nextInt (12));
    const int draw = source.nextInt (12);
    const int curvePoints = draw < 1 ? 1 : juce::jmin (breakPoints, draw);

    for (int i = 0; i < breakPoints + curvePoints; ++i)
    {
        const float x = source.nextFloat();
        const float y = source.nextFloat();
        // The first breakPoints entries are break points and the rest are curve points. They are
        // added unsorted, because paint() sorts them.
        attachNewPoint ({ x, y, i < breakPoints });
    }

    resized();
}

void KwMPE_EnvPointsControlField::shiftPoints (bool left)
{
    const juce::ScopedLock sl (pointsLock);

    for (auto* point : points)
    {
        // Example moving left: x 0.005 becomes -0.005 and wraps round to 0.995.
        float x = point->xFactor + (left ? -0.01f : 0.01f);
        if (left && x < 0.0f)
            x += 1.0f;
        if (! left && x > 1.0f)
            x -= 1.0f;

        point->xFactor = juce::jlimit (0.0f, 1.0f, x);
        // y is held to 0.00001..0.9999, so a shifted point never rests exactly on the top or
        // bottom edge.
        point->yFactor = juce::jlimit (0.0f, 1.0f, juce::jlimit (0.00001f, 0.9999f, point->yFactor));
    }

    resized();
}

//==============================================================================
void KwMPE_EnvPointsControlField::mouseDown (const juce::MouseEvent& e)
{
    // Only a right-button press acts here. A left-button drag is read back in mouseUp().
    if (EnvControlPoint::isRightButtonDownNow())
        rightClickAt (e.getPosition());
}

void KwMPE_EnvPointsControlField::mouseUp (const juce::MouseEvent& e)
{
    // Every release rereads the point under it. A release over no point changes nothing.
    updatePointAt (e.getPosition());
}

void KwMPE_EnvPointsControlField::rightClickAt (juce::Point<int> position)
{
    const int w = getWidth();
    const int h = getHeight();

    // Points are tested in array order, so where points overlap only the first hit is converted or
    // deleted.
    for (auto* point : points)
    {
        if (! point->getBounds().contains (position))
            continue;

        // The last point stays: the envelope is drawn from its points.
        if (points.size() > 1)
        {
            if (point->isBreakPoint)
                point->isBreakPoint = false;
            else
                points.removeObject (point, true);

            repaint();
        }
        // A hit point ends the search whether or not it changed. A click on a point therefore
        // never also adds one, and a right click on the only point does nothing.
        return;
    }

    // A click on no point adds a break point, unless the field has no size or already holds
    // maximumPoints.
    if (w <= 0 || h <= 0 || points.size() >= maximumPoints)
        return;

    // Example: a click at 100, 50 in a 400 x 200 field adds a break point at factors 0.25, 0.25.
    auto* added = attachNewPoint ({ juce::jlimit (0.0f, 1.0f, (float) position.x / (float) w),
                                    juce::jlimit (0.0f, 1.0f, (float) position.y / (float) h), true });
    // Placed at once, because no resize follows to lay it out.
    added->placeInEditor (getWidth(), getHeight(), pointSize);
    repaint();
}

void KwMPE_EnvPointsControlField::updatePointAt (juce::Point<int> position)
{
    const int w = getWidth();
    const int h = getHeight();
    if (w <= 0 || h <= 0)
        return;

    // A release outside the field is pulled onto its edge before the hit test.
    position = { juce::jlimit (0, w, position.x), juce::jlimit (0, h, position.y) };

    for (auto* point : points)
    {
        if (! point->getBounds().contains (position))
            continue;

        // A curve point keeps off the very left edge, where the loop starts.
        const auto centre = point->getBounds().toFloat().getCentre();
        // The factors come from the point's centre, not from the mouse. For example, a centre at
        // 200, 150 in a 400 x 200 field gives 0.5 and 0.75.
        point->xFactor = juce::jlimit (point->isBreakPoint ? 0.0f : 0.005f, 1.0f, centre.x / (float) w);
        point->yFactor = juce::jlimit (0.0f, 1.0f, centre.y / (float) h);
        return;
    }
}

void KwMPE_EnvPointsControlField::componentMovedOrResized (juce::Component&, bool wasMoved, bool)
{
    // Only moves repaint, and the repaint restarts the table timer through paint().
    if (wasMoved)
        repaint();
}

//==============================================================================
void KwMPE_EnvPointsControlField::storePointsToTree()
{
    if (! pointsTree.isValid())
        return;

    // The new tree is built outside the lock. Only the copy into the tree the processor shares is
    // made under it.
    const auto fresh = EnvelopePointsFormat::createTree (pointsTree.getType(), getPoints());
    const juce::ScopedLock sl (treeLock());
    pointsTree.copyPropertiesAndChildrenFrom (fresh, nullptr);
}

bool KwMPE_EnvPointsControlField::loadPointsFromXml (const juce::XmlElement* xml)
{
    // The tag must name an envelope, or the call changes nothing.
    if (xml == nullptr || ! EnvelopePointsFormat::isEnvelopeType (xml->getTagName()))
        return false;

    const juce::ScopedLock sl (pointsLock);
    auto loaded = EnvelopePointsFormat::readPoints (*xml);
    if (loaded.empty())
        loaded.push_back (EnvelopePointsFormat::initialPoint());

    // The tree takes the document's attributes as text properties beside the points, so a preset's
    // attributes reach the stored state.
    if (pointsTree.isValid())
    {
        auto fresh = EnvelopePointsFormat::createTree (pointsTree.getType(), loaded);
        EnvelopePointsFormat::copyAttributes (*xml, fresh);
        const juce::ScopedLock dataLock (treeLock());
        pointsTree.copyPropertiesAndChildrenFrom (fresh, nullptr);
    }

    // The components are rebuilt from the same list that was written to the tree.
    setPoints (loaded);
    return true;
}

bool KwMPE_EnvPointsControlField::loadPointsFromText (const juce::String& text)
{
    // Text from outside: bounded, and read only by the checked parser (the framework's
    // own never returns on some texts).
    if (text.getNumBytesAsUTF8() > (size_t) maximumTextSize)
        return false;

    const auto document = StateChunk::parseText (text);
    return loadPointsFromXml (document.get());
}

void KwMPE_EnvPointsControlField::reloadFromUnitData()
{
    // The tree is copied to XML while the lock is held, and the points are read only after the
    // lock is released.
    std::unique_ptr<juce::XmlElement> xml;
    {
        const juce::ScopedLock sl (treeLock());
        if (pointsTree.isValid())
            xml = pointsTree.createXml();
    }

    // An invalid tree leaves xml null, so the load answers false and changes nothing.
    loadPointsFromXml (xml.get());
}

std::unique_ptr<juce::XmlElement> KwMPE_EnvPointsControlField::createPresetXml (const juce::String& presetName)
{
    // Writing the points first makes the document hold what the editor shows, not the last stored
    // state.
    storePointsToTree();

    std::unique_ptr<juce::XmlElement> xml;
    {
        const juce::ScopedLock sl (treeLock());
        if (pointsTree.isValid())
            xml = pointsTree.createXml();
    }

    if (xml != nullptr)
        xml->setAttribute ("presetname", presetName);

    return xml;
}

void KwMPE_EnvPointsControlField::getPointsAsText (juce::String& out, const juce::String& presetName)
{
    out.clear();
    // out stays empty when there is no valid tree to copy.
    if (const auto xml = createPresetXml (presetName))
        out = xml->toString();
}

//==============================================================================
void KwMPE_EnvPointsControlField::computeEnvelopeTable()
{
    // The table is sampled from tablePath, the closed loop saved by the last paint, at the field's
    // current size.
    EnvelopeTableSampler::sample (tablePath, (float) getWidth(), (float) getHeight(), envelopeTable.getRawDataPointer(),
                                  envelopeTable.size());

    // Without a record the table is only kept in the field.
    if (mpeData != nullptr)
        mpeData->setTable (envelopeTable.getRawDataPointer(), envelopeTable.size());

    // Each new table restarts the store timer, so a run of edits is stored once, storeDelayMs
    // after the last table.
    startTimer (storeTimer, storeDelayMs);
}

void KwMPE_EnvPointsControlField::timerCallback (int timerId)
{
    if (timerId == tableTimer)
    {
        // Each timer stops itself before doing its work, so it acts once per start.
        stopTimer (tableTimer);
        computeEnvelopeTable();
    }
    else if (timerId == storeTimer)
    {
        stopTimer (storeTimer);
        // Nothing is stored when the field has no enclosing MPE page.
        if (auto* page = findParentComponentOfClass<KwMod2_MpePanel>())
            page->storeEnvelopeState();
    }
}

//==============================================================================
void KwMPE_EnvPointsControlField::updateLayout()
{
    const int w = getWidth();
    const int h = getHeight();
    layoutArea = { 0, 0, w, h };
    layoutAreaD = { 0.0, 0.0, (double) w, (double) h };

    // Example for a 400 x 160 field: the line is 1.92 thick, points are 18 pixels, the quarter
    // lines fall at 0, 100, 200, 300, 400 across and 0, 40, 80, 120, 160 down.
    lineThickness = juce::jlimit (1.0f, 2.0f, (float) h * 0.012f);
    pointSize = (int) ((float) h * 0.115f);

    const float quarterW = juce::jmax ((float) w * 0.25f, 0.0f);
    const float quarterH = juce::jmax ((float) h * 0.25f, 0.0f);
    for (int k = 0; k < 5; ++k)
    {
        gridX[k] = (float) k * quarterW;
        gridY[k] = (float) k * quarterH;
    }

    gridMajorPath.clear();
    // The major grid is an inset border plus the three inner quarter lines in each direction.
    gridMajorPath.addRectangle (1.1f, 1.1f, juce::jmax ((float) w - 2.2f, 0.0f), juce::jmax ((float) h - 2.2f, 0.0f));
    for (int k = 1; k <= 3; ++k)
    {
        gridMajorPath.addLineSegment ({ gridX[k], 0.0f, gridX[k], (float) h }, 0.5f);
        gridMajorPath.addLineSegment ({ 0.0f, gridY[k], (float) w, gridY[k] }, 0.5f);
    }

    // Each quarter is split into four, giving three minor lines per quarter and direction. In the
    // example they fall every 25 pixels across and 10 down, skipping the quarter lines.
    const float sixteenthW = juce::jmax ((float) w * 0.25f * 0.25f, 0.0f);
    const float sixteenthH = juce::jmax ((float) h * 0.25f * 0.25f, 0.0f);
    gridMinorPath.clear();
    for (int q = 0; q < 4; ++q)
    {
        for (int j = 1; j <= 3; ++j)
        {
            const float x = gridX[q] + (float) j * sixteenthW;
            const float y = gridY[q] + (float) j * sixteenthH;
            gridMinorPath.addLineSegment ({ x, 0.0f, x, (float) h }, 0.5f);
            gridMinorPath.addLineSegment ({ 0.0f, y, (float) w, y }, 0.5f);
        }
    }
}

void KwMPE_EnvPointsControlField::resized()
{
    updateLayout();
    for (auto* point : points)
        point->placeInEditor (getWidth(), getHeight(), pointSize);

    // Drawn at the next paint: the field is laid out several times while the editor is
    // built, mostly on a page that is not shown.
    gridImage = {};
}

void KwMPE_EnvPointsControlField::renderGridImage()
{
    // The image is at least 1 x 1, so even a zero-sized field gets a valid image and paint() does
    // not render it again.
    juce::Image image (juce::Image::RGB, juce::jmax (getWidth(), 1), juce::jmax (getHeight(), 1), true);
    juce::Graphics g (image);
    const juce::PathStrokeType stroke (0.5f, juce::PathStrokeType::beveled, juce::PathStrokeType::butt);

    g.fillAll (backgroundColour);
    g.setColour (accentColour.withAlpha ((juce::uint8) 25));
    g.strokePath (gridMinorPath, stroke);
    g.setColour (accentColour.withAlpha ((juce::uint8) 76));
    g.strokePath (gridMajorPath, stroke);

    gridImage = image;
}

void KwMPE_EnvPointsControlField::applyAccentColour()
{
    for (auto* point : points)
    {
        point->pointColour = accentColour;
        point->repaint();
    }

    // The grid is drawn in the accent colour, so it is rendered again at the next paint.
    gridImage = {};
    repaint();
}

void KwMPE_EnvPointsControlField::sortPointsLeftToRight()
{
    ControlPointComparator comparator;
    points.sort (comparator, true);
}

void KwMPE_EnvPointsControlField::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
    g.fillAll (backgroundColour);

    if (! gridImage.isValid())
        renderGridImage();

    if (gridImage.isValid())
        g.drawImage (gridImage, getLocalBounds().toFloat());

    // Sorting at paint keeps the curve and the table in left-to-right order after any drag, add,
    // shift or random fill.
    if (points.size() > 1)
        sortPointsLeftToRight();

    drawEnvelope (g);
}

void KwMPE_EnvPointsControlField::drawEnvelope (juce::Graphics& g)
{
    // centres holds each point's centre and kind in sorted order; EnvelopeCurvePath::addThrough
    // draws the curve through them.
    centres.clearQuick();
    for (auto* point : points)
    {
        const auto b = point->getBounds().toFloat();
        centres.add ({ b.getX() + b.getWidth() * 0.5f, b.getY() + b.getHeight() * 0.5f, point->isBreakPoint });
    }

    g.setColour (accentColour.brighter (0.1f).withAlpha ((juce::uint8) 243));
    envelopePath.clear();

    if (points.isEmpty())
        return;

    const float w = (float) getWidth();
    const float h = (float) getHeight();
    const auto* first = points.getFirst();

    // The loop ends where it starts: at the height of a point on the left edge, or at the bottom.
    const bool startsAtFirstPoint = first->getX() < 2;
    // A first point within 2 pixels of the left edge counts as on it. For example, a point at x 1,
    // y 40 with height 18 gives a start level of 49.
    const float startLevel = startsAtFirstPoint ? (float) (first->getY() + first->getHeight() / 2) : h;

    // The path begins and ends at the bottom edge outside the field, so the filled area and the
    // closed tablePath run along the bottom beyond both sides.
    envelopePath.startNewSubPath (-10.0f, h);
    if (startsAtFirstPoint)
        envelopePath.lineTo ((float) first->getX(), startLevel);
    else
        envelopePath.lineTo (0.0f, h);

    EnvelopeCurvePath::addThrough (envelopePath, centres, { w, startLevel });

    const auto* last = points.getLast();
    // When the last centre falls short of the right edge, a line carries the curve there at the
    // start level, so the loop ends where it began.
    if (last->getX() + last->getWidth() / 2 < getWidth() - 2)
        envelopePath.lineTo (w, startLevel);

    envelopePath.lineTo (w + 20.0f, h);

    g.strokePath (envelopePath, juce::PathStrokeType (lineThickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    g.setColour (accentColour.brighter (0.1f).withAlpha ((juce::uint8) 51));
    g.fillPath (envelopePath);

    tablePath = envelopePath;
    // Closing adds the return along the bottom as the last segment. The sampler, which takes the
    // first crossing in path order, meets it only where nothing earlier crosses.
    tablePath.closeSubPath();

    // Every paint restarts the table timer, so the table is sampled only once the repaints of a
    // drag have stopped for tableDelayMs.
    startTimer (tableTimer, tableDelayMs);
}

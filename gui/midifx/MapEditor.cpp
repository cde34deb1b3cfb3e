/*
 * Shows and edits a scale map as a grid of 12 columns by 13 rows, with one column for each note
 * above the root and one row for each output note. The constructor parses the stored text, or the
 * default text, into scaleMap. Clicks, parseScaleMap and resetMap change the map, rebuild the
 * cached paths that paint fills, write the map text to the tree and publish it to the main panel.
 * resized lays the cells out column by column, so a cell's index is column * 13 + row, and cellAt,
 * toggleCell and the shape builders all rely on that. The paths are rebuilt only when the layout,
 * root or map changes.
 */
#include "gui/midifx/MapEditor.h"

#include "engine/midifx/MidiFxScaleData.h"
#include "gui/main/KwVarnolt2_MainPanel.h"
#include "gui/midifx/KwMidiFX_RackContentPanel.h"
#include "gui/midifx/KwMidiFX_Scaler.h"

MapEditor::MapEditor (juce::ValueTree scaleStateTree, MidiFxScaleData* scaleDataModel)
    : scaleTree (scaleStateTree), scaleData (scaleDataModel)
{
    // When the tree holds no stored map, the default text is used, and parseScaleMap then writes
    // the parsed result back into the tree.
    juce::String text (MidiFxScaleData::defaultScaleText);
    if (scaleTree.hasProperty (scaleMapPropertyId))
        text = scaleTree.getProperty (scaleMapPropertyId).toString();
    parseScaleMap (text);

    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setOpaque (true);

    // The main panel is an ancestor only once the rack is in the editor.
    publishDelay.start (1000, [this] { publishScaleForNoteNames(); });
}

MapEditor::~MapEditor()
{
    // Only the state is written here: the panels above are being taken down.
    storeMapText();
}

void MapEditor::parseScaleMap (const juce::String& text)
{
    if (text.isNotEmpty())
    {
        scaleMap = ScaleMapText::parse (text, scaleMap);
        // What was parsed is what is kept, not the text as it came in.
        const auto parsed = ScaleMapText::write (scaleMap);
        // The effect model is optional; without it, only the tree and the drawing are updated.
        if (scaleData != nullptr)
            scaleData->setScaleTableText (parsed);
        // Before the first resized the cells are empty, so both builders leave empty paths until a
        // layout exists.
        buildKeyShadeShape();
        buildMapShape();
        if (scaleTree.isValid())
            scaleTree.setProperty (scaleMapPropertyId, parsed, nullptr);
    }

    // This also runs for empty text, so the caller still gets a repaint and a fresh publish.
    repaint();
    publishScaleForNoteNames();
}

// The map is rewritten as text from scaleMap itself; an invalid tree is skipped.
void MapEditor::storeMapText()
{
    if (scaleTree.isValid())
        scaleTree.setProperty (scaleMapPropertyId, ScaleMapText::write (scaleMap), nullptr);
}

void MapEditor::writeScaleMap()
{
    storeMapText();
    publishScaleForNoteNames();
}

void MapEditor::setRoot (int newRoot)
{
    // The root is clamped to a pitch class in 0..11 so that the (column + root) % 12 shading stays
    // in range; for example, 14 becomes 11. Only the shading depends on the root.
    root = juce::jlimit (0, 11, newRoot);
    buildKeyShadeShape();
    repaint();
}

void MapEditor::resetMap()
{
    // The identity map is copied in, then written and published the same way a click would be.
    scaleMap = identityMap;
    buildMapShape();
    writeScaleMap();
    repaint();
}

void MapEditor::resized()
{
    cells.clear();
    const juce::Rectangle<double> bounds (0.0, 0.0, (double) getWidth(), (double) getHeight());
    const auto inner = bounds.reduced (1.0);
    // The inner area, one pixel in from each edge, is split into 12 columns and 13 rows. For
    // example, a 122 x 132 component gives cells of 10 x 10.
    const double cellW = inner.getWidth() * (1.0 / 12.0);
    const double cellH = inner.getHeight() * (1.0 / 13.0);

    // Cells are pushed column by column with row 0 first, which gives index = column * 13 + row.
    // Row 0 sits at the bottom because its y uses (12 - row).
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            cells.emplace_back (inner.getX() + column * cellW, inner.getY() + (12 - row) * cellH, cellW, cellH);

    // Each column's right edge is taken from its row-0 cell, for cellAt's quick search by column.
    for (int column = 0; column < columns; ++column)
        columnRightEdges[(size_t) column] = cells[(size_t) (column * rows)].getRight();

    // Shapes are built only when the component has a positive area.
    if (bounds.getWidth() > 0.0 && bounds.getHeight() > 0.0)
    {
        buildGridShape (bounds);
        buildKeyShadeShape();
        buildMapShape();
    }
}

void MapEditor::buildGridShape (const juce::Rectangle<double>& b)
{
    juce::Path path;
    path.addRectangle ((float) b.getX() + 1.0f, (float) b.getY() + 1.0f,
                       (float) juce::jmax (b.getWidth() - 2.0, 0.0), (float) juce::jmax (b.getHeight() - 2.0, 0.0));

    // The indices below assume all 156 cells are present.
    if (cells.size() == (size_t) (columns * rows))
    {
        // The top edges of rows 0..11 give the eleven inner horizontal lines plus one more,
        // spanning from column 0 to column 11; the outer edges come from the frame rectangle.
        for (int row = 0; row < 12; ++row)
        {
            const auto& left = cells[(size_t) row];
            const auto& right = cells[(size_t) (11 * rows + row)];
            path.addLineSegment (juce::Line<float> ((float) left.getX(), (float) left.getY(), (float) right.getRight(), (float) right.getY()), 0.5f);
        }
        // The right edges of columns 0..10 separate the twelve columns, and column 11's right edge
        // is the frame.
        for (int column = 0; column < 11; ++column)
        {
            const auto& bottom = cells[(size_t) (column * rows)];
            const auto& top = cells[(size_t) (column * rows + 12)];
            path.addLineSegment (juce::Line<float> ((float) bottom.getRight(), (float) bottom.getBottom(), (float) top.getRight(), (float) top.getY()), 0.5f);
        }
    }
    gridShape = std::move (path);
}

void MapEditor::buildKeyShadeShape()
{
    juce::Path path;
    if (cells.size() == (size_t) (columns * rows))
        for (int column = 0; column < columns; ++column)
            for (int row = 0; row < rows; ++row)
                if (blackKeys[(size_t) ((column + root) % 12)] && blackKeys[(size_t) ((root + row) % 12)])
                    path.addRectangle (cells[(size_t) (column * rows + row)].toFloat());
    keyShadeShape = std::move (path);
}

void MapEditor::buildMapShape()
{
    juce::Path path;
    if (cells.size() == (size_t) (columns * rows))
        for (int column = 0; column < columns; ++column)
        {
            const int entry = scaleMap[(size_t) column];
            // A negative entry means the column's note is dropped, so no cell is lit in that
            // column.
            if (entry < 0)
                continue;
            // Entries above 12 are drawn in the top row; for example, an entry of 15 lights row
            // 12.
            const auto& c = cells[(size_t) (column * rows + juce::jmin (entry, 12))];
            path.addRectangle ((float) c.getX() + 1.0f, (float) c.getY() + 1.0f,
                               (float) juce::jmax (c.getWidth() - 2.0, 0.0), (float) juce::jmax (c.getHeight() - 2.0, 0.0));
        }
    mapShape = std::move (path);
}

void MapEditor::paint (juce::Graphics& g)
{
    // All three layers derive their colours from this one palette entry, brightened or darkened.
    const auto background = (*palette)[111];
    g.fillAll (background);

    // The layers are drawn in order: grid lines first, then the shaded cells over them, then the
    // lit map cells on top.
    if (! gridShape.isEmpty())
    {
        g.setColour (background.brighter (0.3f));
        g.strokePath (gridShape, juce::PathStrokeType (0.7f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }
    if (! keyShadeShape.isEmpty())
    {
        g.setColour (background.darker (0.8f));
        g.fillPath (keyShadeShape);
    }
    if (! mapShape.isEmpty())
    {
        const auto lit = background.brighter (2.5f);
        // A disabled editor draws its lit cells dimmer.
        g.setColour (isEnabled() ? lit : lit.darker (0.43f));
        g.fillPath (mapShape);
    }
}

int MapEditor::cellAt (juce::Point<double> position) const
{
    if (cells.empty())
        return -1;

    // Column 5's right edge chooses which half of the columns to scan, the left six or the right
    // six.
    const int first = columnRightEdges[5] >= position.x ? 0 : 6;
    for (int column = first; column < first + 6; ++column)
    {
        // The first column whose right edge reaches the point is the only column searched.
        if (columnRightEdges[(size_t) column] < position.x)
            continue;
        // Rows are tested from top to bottom. A point in the column's x range but in no row, such
        // as one in the 1-pixel margin, gives -1.
        for (int row = 12; row >= 0; --row)
        {
            const auto& c = cells[(size_t) (column * rows + row)];
            if (position.x >= c.getX() && position.y >= c.getY() && position.x < c.getRight() && position.y < c.getBottom())
                return column * rows + row;
        }
        return -1;
    }
    // This is reached when the point lies beyond the right edges of all the scanned columns.
    return -1;
}

void MapEditor::toggleCell (int column, int row)
{
    auto& entry = scaleMap[(size_t) column];
    // Clicking the lit row clears the column to -1, and any other row becomes the column's output.
    // Nothing is stored here; mouseDown writes the map afterwards.
    entry = (entry == row) ? -1 : row;
    buildMapShape();
    repaint();
}

void MapEditor::mouseDown (const juce::MouseEvent& event)
{
    if (cells.empty())
        return;

    const int cell = cellAt (event.getPosition().toDouble());
    // cell / 13 and cell % 13 undo cellAt's column * 13 + row; for example, 41 is column 3, row 2.
    if (cell >= 0)
        toggleCell (cell / rows, cell % rows);
    // The map is written and published even when the click missed every cell.
    writeScaleMap();
}

void MapEditor::publishScaleForNoteNames()
{
    // Both panels are found as ancestors, so until the editor sits inside the main panel this
    // returns without publishing.
    auto* rack = findParentComponentOfClass<KwMidiFX_RackContentPanel>();
    auto* mainPanel = findParentComponentOfClass<KwVarnolt2_MainPanel>();
    if (mainPanel == nullptr)
        return;

    // The note names follow the map only when the rack holds a powered-on scale unit; otherwise
    // the main panel gets the identity map, no shift and root 0.
    bool activeScale = false;
    if (rack != nullptr)
        for (auto* unit : rack->units)
            if (unit->unitTypeIndex == KwMidiFX_MainEngine::scale && unit->isPoweredOn())
            {
                activeScale = true;
                break;
            }

    if (! activeScale)
    {
        mainPanel->setScaleDisplayMap (identityMap, false, 0);
        return;
    }

    int shownRoot = 0;
    bool shift = false;
    // The shown root and shift come from the enclosing scaler's controls, not from this editor's
    // root; without a scaler they stay 0 and false.
    if (auto* scaler = findParentComponentOfClass<KwMidiFX_Scaler>())
    {
        shownRoot = juce::jlimit (0, 11, (int) scaler->rootKnob.mainKnob.getValue());
        shift = scaler->rootShiftButton.getToggleState();
    }
    mainPanel->setScaleDisplayMap (scaleMap, shift, shownRoot);
}

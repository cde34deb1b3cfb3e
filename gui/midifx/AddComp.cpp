/*
 * Draws one slot of the MIDI effect rack as a filled panel with a rounded plus sign. A press opens
 * a menu of the unit types. Types already in the rack are disabled, and a chosen type is handed to
 * the enclosing rack panel together with this slot's index. The plus outline is rebuilt and scaled
 * on every resize, and hovering lightens the slot and the plus.
 */
#include "gui/midifx/AddComp.h"

#include "gui/midifx/KwMidiFX_RackContentPanel.h"
#include "gui/midifx/MidiFxPopupOptions.h"

AddComp::AddComp (int index)
    : slotIndex (index)
{
    setTooltip ("Click to insert a midi effect unit here");
    setOpaque (true);
}

juce::Path AddComp::createPlusSign()
{
    // The outline runs clockwise from the top bar's left end; the eight outer
    // corners are rounded, the four where the bars cross stay sharp.
    const juce::Point<float> corners[] = { { 400, 0 },    { 700, 0 },    { 700, 400 },  { 1100, 400 },
                                           { 1100, 700 }, { 700, 700 },  { 700, 1100 }, { 400, 1100 },
                                           { 400, 700 },  { 0, 700 },    { 0, 400 },    { 400, 400 } };
    // Each entry matches the corner at the same index, so (700, 400) at index 2 stays sharp.
    const bool rounded[] = { true, true, false, true, true, false, true, true, false, true, true, false };
    // The radius is in the shape's 1100-unit design space and scales with it.
    constexpr float radius = 50.0f;
    constexpr int count = 12;

    juce::Path path;
    for (int i = 0; i < count; ++i)
    {
        const auto corner = corners[i];
        const auto previous = corners[(i + count - 1) % count];
        const auto next = corners[(i + 1) % count];

        if (! rounded[i])
        {
            path.lineTo (corner);
            continue;
        }

        // Start and end lie 50 units from the corner along each edge. For corner (700, 0), start
        // is (650, 0) and end is (700, 50).
        const auto start = corner + (previous - corner) / previous.getDistanceFrom (corner) * radius;
        const auto end = corner + (next - corner) / next.getDistanceFrom (corner) * radius;
        // This is the curve's point at its halfway mark, (start + 2·corner + end) / 4; for that
        // corner it is (687.5, 12.5).
        const auto middle = (start + corner * 2.0f + end) / 4.0f;

        // Corner 0 is rounded, so the sub-path always begins at its start point.
        if (i == 0)
            path.startNewSubPath (start);
        else
            path.lineTo (start);

        // One rounded corner as its two halves.
        path.quadraticTo ((start + corner) / 2.0f, middle);
        path.quadraticTo ((corner + end) / 2.0f, end);
    }

    // Joins the last sharp corner (400, 400) back to corner 0's start point (400, 50).
    path.closeSubPath();
    path.setUsingNonZeroWinding (true);
    return path;
}

void AddComp::resized()
{
    plusIcon = createPlusSign();
    // Proportions are kept, so the plus stays square and centred in a slot that is not square.
    plusIcon.applyTransform (plusIcon.getTransformToScaleToFit (getLocalBounds().toFloat(), true));
}

void AddComp::paint (juce::Graphics& g)
{
    const auto fill = (*palette)[5];
    // The component is opaque, so the fill must cover every pixel.
    g.fillAll (fill);

    if (hover)
    {
        // Alpha 0x19 is about 10% white over an area inset by one pixel.
        g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x19));
        g.fillRoundedRectangle (1.0f, 1.0f, (float) juce::jmax (0, getWidth() - 2), (float) juce::jmax (0, getHeight() - 2), 2.0f);
    }

    // The plus is brightened by a factor of 2.5 on hover against 0.48 at rest.
    g.setColour (fill.brighter (hover ? 2.5f : 0.48f));
    g.fillPath (plusIcon);
}

void AddComp::mouseEnter (const juce::MouseEvent&)
{
    hover = true;
    repaint();
}

void AddComp::mouseExit (const juce::MouseEvent&)
{
    hover = false;
    repaint();
}

void AddComp::mouseUp (const juce::MouseEvent&)
{
    // Releasing the button clears the hover look even when the pointer is still over the slot.
    hover = false;
    repaint();
}

void AddComp::mouseDown (const juce::MouseEvent&)
{
    showInsertMenu();
}

void AddComp::showInsertMenu()
{
    auto* parent = getParentComponent();
    // A menu needs a parent to open in and a slot size for its item measures.
    if (parent == nullptr || getWidth() < 1 || getHeight() < 1)
        return;

    // Item sizes follow the slot: 400 x 60 gives items at least 30 wide and 7 high.
    const auto options = juce::PopupMenu::Options()
                             .withTargetComponent (this)
                             .withParentComponent (parent)
                             .withMinimumWidth ((int) (0.075f * (float) getWidth()))
                             .withStandardItemHeight ((int) (0.13f * (float) getHeight()))
                             .withMaximumNumColumns (16);

    // The menu answers later; the SafePointer drops the answer if the slot has been deleted by
    // then.
    juce::Component::SafePointer<AddComp> self (this);
    buildInsertMenu().showMenuAsync (options, [self] (int result)
    {
        if (self != nullptr)
            self->handleInsertMenuResult (result);
    });
}

juce::PopupMenu AddComp::buildInsertMenu()
{
    // The flags are refreshed from the rack each time the menu is built.
    if (auto* rack = findParentComponentOfClass<KwMidiFX_RackContentPanel>())
        for (int type = 0; type < MidiFxUnitType::count; ++type)
            presentTypes[(size_t) type] = rack->isInRack (type);

    juce::PopupMenu menu;
    for (int type = 0; type < MidiFxUnitType::count; ++type)
        menu.addItem (firstInsertItem + type, MidiFxUnitType::get (type).insertMenuText, ! presentTypes[(size_t) type], false);
    return menu;
}

void AddComp::handleInsertMenuResult (int result)
{
    // Results below firstInsertItem name no type and insert nothing.
    if (result < firstInsertItem)
        return;

    // Inserting rebuilds the slots, this one included: nothing here runs after it.
    if (auto* rack = findParentComponentOfClass<KwMidiFX_RackContentPanel>())
        rack->insertUnit (result - firstInsertItem, slotIndex);
}

/*
 * Manages the rack strip. The constructor builds one panel per effect type, gives each the preset
 * settings and its parameters, then shows the units named by the state's order text. `units` holds
 * the panels on show in display order, and `insertSlots` always holds one more `AddComp` than
 * that, rebuilt after each change. Each edit (insert, remove, move) lays the rack out again and
 * then writes the order text back. `loadRackTree` runs under `rackLock` and ends in
 * `rebuildFromOrder`, which also rewrites the order when the stored text differs from what the
 * rack shows.
 */
#include "gui/midifx/KwMidiFX_RackContentPanel.h"

#include "gui/midifx/KwMidiFX_MainPanel.h"
#include "gui/midifx/MidiFxUnitFactory.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "gui/kit/LayoutShare.h"

namespace
{
// The order in which the unit panels are built.
constexpr MidiFxUnitType::Index constructionOrder[] = {
    KwMidiFX_MainEngine::octave,     KwMidiFX_MainEngine::transpose, KwMidiFX_MainEngine::harmonizer,
    KwMidiFX_MainEngine::noteChance, KwMidiFX_MainEngine::scale,     KwMidiFX_MainEngine::velocity,
    KwMidiFX_MainEngine::midiCc,     KwMidiFX_MainEngine::midiController, KwMidiFX_MainEngine::noteEcho
};

using LayoutShare::share;
} // namespace

KwMidiFX_RackContentPanel::KwMidiFX_RackContentPanel (Kwvarnolt2_freeAudioProcessor& processor)
    : stateTree (processor.midiFxTree)
{
    defaultRackTree.setProperty (orderPropertyId, defaultOrder, nullptr);

    // The next loop dereferences every slot of `unitPanels`, so each type index must be built
    // here.
    for (int type : constructionOrder)
        unitPanels[(size_t) type] = MidiFxUnitFactory::create (type, processor);

    for (int type = 0; type < MidiFxUnitType::count; ++type)
    {
        auto& unit = getUnitPanel (type);
        unit.setPresetSettings (&processor);
        unit.attachParameters (processor.valueTreeState);
    }

    applyScaleLabel();
    setOpaque (true);
    // The rack is built last, once every panel is attached and the scale label is set.
    rebuildFromOrder();
}

// The order is written when the user changes the rack, never on the way out: a state
// loaded since the rack last read it (its refresh still on the way) keeps its own order.
KwMidiFX_RackContentPanel::~KwMidiFX_RackContentPanel() = default;

KwMidiFxPanelBase& KwMidiFX_RackContentPanel::getUnitPanel (int typeIndex) const
{
    // An out-of-range index is clamped to the nearest valid type rather than rejected: -1 gives
    // type 0.
    return *unitPanels[(size_t) juce::jlimit (0, MidiFxUnitType::count - 1, typeIndex)];
}

bool KwMidiFX_RackContentPanel::isInRack (int typeIndex) const
{
    for (auto* unit : units)
        if (unit->unitTypeIndex == typeIndex)
            return true;
    return false;
}

// Lists the units in rack order with their minimised flags; `MidiFxRackOrderText::write` turns
// this list into the stored order text.
std::vector<MidiFxRackOrderText::Entry> KwMidiFX_RackContentPanel::currentEntries() const
{
    std::vector<MidiFxRackOrderText::Entry> entries;
    for (auto* unit : units)
        entries.push_back ({ unit->unitTypeIndex, unit->isMinimised() });
    return entries;
}

void KwMidiFX_RackContentPanel::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[5]);
}

//==============================================================================
int KwMidiFX_RackContentPanel::layoutUnits (juce::Rectangle<int> bounds)
{
    // The bounds are kept so that `relayoutRack` can repeat the layout when there is no main
    // panel.
    layoutBounds = bounds;
    itemBounds.clearQuick();

    const int w = bounds.getWidth(), h = bounds.getHeight();
    const int g = juce::jmax (2, share (0.03f, h));
    const int slotHeight = juce::jmax (0, h - 2 * g);
    const int slotWidth = juce::jmax (0, share (0.012f, w));

    int edge = 0;
    // If an item's bounds are unchanged, `resized` is called directly so that a unit that was only
    // minimised or expanded still lays out its contents; `edge` follows the right side of the last
    // item placed.
    auto place = [this, &edge] (juce::Component& item, juce::Rectangle<int> r)
    {
        itemBounds.add (r);
        if (item.getBounds() == r)
            item.resized();   // the same place, but perhaps minimised or expanded since
        else
            item.setBounds (r);
        edge = r.getRight();
    };

    // The loop runs one step past the last unit so the slot after it is placed too; slot k sits
    // before unit k, and a minimised unit is 2.8% of the strip width.
    for (int k = 0; k <= units.size(); ++k)
    {
        if (auto* slot = insertSlots[k])
            place (*slot, { k == 0 ? g : edge + g, g, slotWidth, slotHeight });

        if (k < units.size())
        {
            auto* unit = units.getUnchecked (k);
            const float factor = unit->isMinimised() ? minimisedWidthFactor : (float) unit->unitWidthFactor;
            place (*unit, { edge + g, g + 2, juce::jmax (0, (int) ((float) w * factor)), juce::jmax (0, slotHeight - 2) });
        }
    }

    // The width returned is the last right edge plus a trailing margin of at least 5.
    return edge + juce::jmax (5, share (0.015f, w));
}

void KwMidiFX_RackContentPanel::relayoutRack()
{
    // With a main panel, its view position is stored before it lays everything out again; without
    // one, the last strip bounds are reused.
    if (auto* mainPanel = findParentComponentOfClass<KwMidiFX_MainPanel>())
    {
        mainPanel->storeViewPosition();
        mainPanel->resized();
    }
    else
    {
        layoutUnits (layoutBounds);
    }
}

void KwMidiFX_RackContentPanel::rebuildInsertSlots()
{
    // The `OwnedArray` deletes the old slots; each new slot is built with its index.
    insertSlots.clear();
    for (int k = 0; k <= units.size(); ++k)
        addAndMakeVisible (insertSlots.add (new AddComp (k)));
}

bool KwMidiFX_RackContentPanel::takeOutAllUnits (bool initialise)
{
    const bool hadUnits = ! units.isEmpty();

    // The panels are owned by `unitPanels`, so they are only removed as children here, never
    // deleted.
    for (auto* unit : juce::Array<KwMidiFxPanelBase*> (units))
    {
        if (initialise)
            unit->initialiseUnit();
        removeChildComponent (unit);
    }

    units.clear();
    return hadUnits;
}

//==============================================================================
void KwMidiFX_RackContentPanel::insertUnit (int typeIndex, int position)
{
    // An invalid or already-shown type changes nothing, but the order is still written.
    if (typeIndex < 0 || typeIndex >= MidiFxUnitType::count || isInRack (typeIndex))
    {
        writeOrder();
        return;
    }

    auto& unit = getUnitPanel (typeIndex);
    // The position is clamped: 99 with 3 units appends at index 3.
    units.insert (juce::jlimit (0, units.size(), position), &unit);
    addAndMakeVisible (unit);

    rebuildInsertSlots();
    relayoutRack();
    writeOrder();
}

void KwMidiFX_RackContentPanel::removeUnit (int typeIndex)
{
    for (auto* unit : units)
    {
        if (unit->unitTypeIndex != typeIndex)
            continue;

        // The removed unit is initialised, so adding it again later starts from its defaults; the
        // order is written even if the type was not in the rack.
        unit->initialiseUnit();
        removeChildComponent (unit);
        units.removeFirstMatchingValue (unit);
        rebuildInsertSlots();
        relayoutRack();
        break;
    }

    writeOrder();
}

void KwMidiFX_RackContentPanel::removeAllUnits()
{
    if (takeOutAllUnits (true))
    {
        rebuildInsertSlots();
        relayoutRack();
    }

    // The default tree carries only the default order text and no children, so no unit state is
    // loaded from it.
    loadRackTree (defaultRackTree);
}

void KwMidiFX_RackContentPanel::loadRackTree (const juce::ValueTree& tree)
{
    const juce::ScopedLock lock (rackLock);

    if (takeOutAllUnits (true))
    {
        rebuildInsertSlots();
        relayoutRack();
    }

    if (stateTree.isValid())
        stateTree.setProperty (orderPropertyId, tree.getProperty (orderPropertyId, juce::String()).toString(), nullptr);

    for (const auto& child : tree)
    {
        // Children are matched to panels by type name, and unknown names are skipped.
        const int type = MidiFxUnitType::indexOfTreeType (child.getType().toString());
        if (type >= 0)
            getUnitPanel (type).loadUnitState (child);
    }

    rebuildFromOrder();
}

void KwMidiFX_RackContentPanel::rebuildFromOrder()
{
    // Without a valid state the order text is empty.
    const auto text = stateTree.isValid() ? stateTree.getProperty (orderPropertyId, juce::String()).toString() : juce::String();

    // Units are taken out without initialising, so their settings are kept.
    takeOutAllUnits (false);

    const auto entries = MidiFxRackOrderText::read (text);
    for (const auto& entry : entries)
        units.add (&getUnitPanel (entry.typeIndex));

    for (size_t i = 0; i < entries.size(); ++i)
    {
        auto* unit = units.getUnchecked ((int) i);
        addAndMakeVisible (unit);
        // The minimise state is set without notification; the layout that follows reads it.
        unit->minimiseButton.setToggleState (entries[i].minimised, juce::dontSendNotification);
    }

    rebuildInsertSlots();
    relayoutRack();

    // The state holds the order as the rack shows it (a repeated unit once, say), read
    // from this same state just now: what it stores is what the engine plays.
    if (stateTree.isValid() && MidiFxRackOrderText::write (currentEntries()) != text)
        writeOrder();
}

void KwMidiFX_RackContentPanel::writeOrder()
{
    if (stateTree.isValid())
        stateTree.setProperty (orderPropertyId, MidiFxRackOrderText::write (currentEntries()), nullptr);
}

void KwMidiFX_RackContentPanel::refreshFromState()
{
    // Every panel hears about the state load, whether it is in the rack or not, before the order
    // is rebuilt.
    for (auto& unit : unitPanels)
        unit->stateLoaded();

    applyScaleLabel();
    rebuildFromOrder();
}

void KwMidiFX_RackContentPanel::applyScaleLabel()
{
    if (stateTree.isValid())
        getUnitPanel (KwMidiFX_MainEngine::scale).unitLabel.setText (stateTree.getProperty (scaleLabelPropertyId, "Scale").toString(),
                                                    juce::dontSendNotification);
}

bool KwMidiFX_RackContentPanel::moveUnitOnto (int draggedType, int targetType)
{
    // With fewer than two units there is nothing to reorder.
    if (draggedType < 0 || draggedType >= MidiFxUnitType::count || units.size() < 2)
        return false;

    int dragged = -1, target = -1;
    for (int i = 0; i < units.size(); ++i)
    {
        if (units[i]->unitTypeIndex == draggedType)
            dragged = i;
        if (units[i]->unitTypeIndex == targetType)
            target = i;
    }

    // A target that has left the rack takes nothing.
    if (dragged < 0 || target < 0 || dragged == target)
        return false;

    // The move shifts the units in between: with A B C D, dragging A onto C gives B C A D.
    units.move (dragged, juce::jmin (target, units.size() - 1));
    relayoutRack();
    writeOrder();
    return true;
}

void KwMidiFX_RackContentPanel::onOverwriteChoice (int choice)
{
    if (auto* mainPanel = findParentComponentOfClass<KwMidiFX_MainPanel>())
    {
        // Choice 0 saves, 1 saves under a new name, and any other choice does nothing.
        if (choice == 0)
            mainPanel->saveRackPreset (KwMidiFX_MainPanel::saveItem);
        else if (choice == 1)
            mainPanel->saveRackPreset (KwMidiFX_MainPanel::saveAsItem);
    }
}

#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/midifx/AddComp.h"
#include "gui/midifx/KwMidiFxPanelBase.h"
#include "gui/midifx/MidiFxRackOrderText.h"

#include <array>
#include <memory>
#include <vector>

class Kwvarnolt2_freeAudioProcessor;

// The strip of effect units inside the rack's scrolled view. It owns one unit
// panel of every effect type, decides which of them stand in the rack and in what
// order, puts an insert slot before, between and after them, and keeps that order
// in the plug-in state as the rack order text, which the effects engine follows.
// It does not listen to the state: after a state load it is refreshed. It writes the
// order whenever it changes the rack, and only then.
class KwMidiFX_RackContentPanel : public KwVarnolt2_GuiBase,
                                  public juce::DragAndDropContainer
{
public:
    static constexpr float minimisedWidthFactor = 0.028f;
    static constexpr const char* defaultOrder = "MIDIFX:20 10 40";
    static constexpr const char* orderPropertyId = "midifx_order";
    static constexpr const char* scaleLabelPropertyId = "midifx_scalelabel";

    explicit KwMidiFX_RackContentPanel (Kwvarnolt2_freeAudioProcessor& processor);
    ~KwMidiFX_RackContentPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void mouseDown (const juce::MouseEvent&) override {}
    // Wheel steps over the strip and its units go no further.
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    void onOverwriteChoice (int choice) override;

    // Places the slots and units in a strip of the given size (from this panel's
    // own origin) and returns the width they take.
    int layoutUnits (juce::Rectangle<int> bounds);

    void insertUnit (int typeIndex, int position);
    void removeUnit (int typeIndex);
    // Initialises and takes out every unit, then loads the default rack.
    void removeAllUnits();
    // A rack preset or the default rack: units initialised and taken out, the
    // tree's order written, each child loaded into its unit, the rack rebuilt.
    void loadRackTree (const juce::ValueTree& tree);
    // Shows the units the state's order text names; the units keep their settings.
    void rebuildFromOrder();
    void writeOrder();
    void refreshFromState();

    // Moves the unit of one type to the place of the unit of another and writes the
    // order. False (and nothing moves) unless both stand in the rack and they differ.
    bool moveUnitOnto (int draggedType, int targetType);
    // Lays the rack out again through the main panel around it when there is one.
    void relayoutRack();

    bool isInRack (int typeIndex) const;
    KwMidiFxPanelBase& getUnitPanel (int typeIndex) const;
    std::vector<MidiFxRackOrderText::Entry> currentEntries() const;

    juce::Array<juce::Rectangle<int>> itemBounds;
    juce::Array<KwMidiFxPanelBase*> units;
    juce::OwnedArray<AddComp> insertSlots;
    juce::Rectangle<int> layoutBounds;
    std::array<std::unique_ptr<KwMidiFxPanelBase>, MidiFxUnitType::count> unitPanels;
    juce::ValueTree stateTree;
    juce::ValueTree defaultRackTree { "midifx" };
    juce::CriticalSection rackLock;

private:
    // Takes every unit out of the rack, initialising each first when asked.
    // Returns whether there were any.
    bool takeOutAllUnits (bool initialise);
    void rebuildInsertSlots();
    void applyScaleLabel();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_RackContentPanel)
};

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/midifx/MidiFxPresetFiles.h"
#include "gui/midifx/MidiFxUnitType.h"

class KwMidiFX_RackContentPanel;
class MidiFxDataModelBase;
class PluginSettingState;

// The frame of every effect unit in the rack: a header strip along the left edge
// (power, minimise, the unit's name written upwards, "Menu" at the bottom) that is
// also the handle by which the unit is dragged onto another unit's place, the
// unit menu with the unit's presets, and the operations through which the rack
// and the presets talk to a unit. A minimised unit shows only its header.
//
// What a unit panel does (the octave unit is the example to follow):
// - Its constructor calls this one with its type (KwMidiFX_MainEngine::octave ...) and its
//   effect's data model; the header text, width, preset extension and folder come
//   from the type's row in MidiFxUnitType. It adds its own widgets to
//   `contentLayer` (which the frame hides while the unit is minimised) and sets
//   their colours from `palette`.
// - `paint`: paintUnitBackground, its own drawing, then paintDropHighlight.
// - `resized`: layoutHeader first, then its widgets inside `contentArea`; when
//   minimised it leaves them where they are.
// - `attachParameters`: attachPowerButton with its on/off parameter, its controls
//   bound to their parameters, then setPowerState with the power button's state
//   (the frame's own version does the first and the last step).
// - `initialiseUnit`: initialiseHeader, then every control at its default with
//   its modulation cleared, each set with notification so the parameters follow.
// - `loadUnitState`: loadHeaderState, then each control whose property the tree
//   holds (readNumber, loadModulatedControl); a missing property changes nothing.
// - `setPowerState`: enables its controls while on.
// - The unit state tree (appendUnitState, createPresetTree) is the data model's
//   tree plus the header flags: the frame builds it for every unit.
// - `stateLoaded`: only units with state outside their parameters (the velocity
//   curve, the scale map) override it. The scale unit's header name, taken from
//   its loaded presets and kept in the state, is handled by the frame and the rack.
// It joins the rack with one case in MidiFxUnitFactory::create.
class KwMidiFxPanelBase : public KwVarnolt2_GuiBase,
                          public juce::DragAndDropContainer,
                          public juce::DragAndDropTarget
{
public:
    enum MenuItem
    {
        saveItem = MidiFxPresetFiles::saveItem,
        saveAsItem = MidiFxPresetFiles::saveAsItem,
        openFolderItem = MidiFxPresetFiles::openFolderItem,
        setFolderItem = MidiFxPresetFiles::setFolderItem,
        initialiseItem = 1004,
        deleteItem = 1005,
        firstPresetItem = 1006
    };

    static constexpr const char* powerPropertyId = "fx_harm_onoff";   // the power flag in every unit tree
    static constexpr const char* minimisedPropertyId = "minimized";
    static constexpr const char* dragNamePrefix = "midifx";

    KwMidiFxPanelBase (int typeIndex, MidiFxDataModelBase& dataModel);
    ~KwMidiFxPanelBase() override;

    //==============================================================================
    // What each unit fills in (see above). Called on the message thread only.

    // Binds the power button and the unit's controls to their parameters, then
    // applies the power state. Called once, by the rack, right after construction.
    virtual void attachParameters (juce::AudioProcessorValueTreeState& state);
    // Expanded and on, every control at its default without modulation. Called by
    // "Initialize", "Delete This FX", and by the rack for every unit it takes out
    // (remove, remove all, a rack preset).
    virtual void initialiseUnit();
    // After a minimise click, once the rack has been laid out and its order written.
    virtual void unitStateChanged() {}
    // Appends the unit state tree to `parent` as its last child (rack presets).
    virtual void appendUnitState (juce::ValueTree& parent);
    // Header flags first, then every control whose property the tree holds (a unit
    // preset, a rack preset's child). The tree's type is not compared.
    virtual void loadUnitState (const juce::ValueTree& tree);
    // Enables the unit's controls while it is on; called on every power click.
    virtual void setPowerState (bool on) { juce::ignoreUnused (on); }
    // The unit state tree as a preset document named `name` (unit presets).
    virtual std::unique_ptr<juce::XmlElement> createPresetTree (const juce::String& name);
    // After a state load, before the rack is rebuilt from the loaded order: units
    // that keep state outside their parameters (a curve, a scale map) read it again.
    virtual void stateLoaded() {}

    //==============================================================================
    // Frame services.

    void layoutHeader();
    void paintUnitBackground (juce::Graphics& g);
    void paintDropHighlight (juce::Graphics& g);
    // The painting of most units: the frame's background, the plates behind the unit's
    // widget groups (palette entry 112; empty while minimised), the drop highlight.
    void paintUnitWithPlates (juce::Graphics& g, const juce::Path& plates);
    void loadHeaderState (const juce::ValueTree& tree);
    void attachPowerButton (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);
    // Minimise off, then power on, both as clicks.
    void initialiseHeader();
    // A copy of the data model's settings with the power and minimise flags; units
    // with state outside their parameters (the velocity curve) add it.
    virtual juce::ValueTree createUnitState();
    // Adds a label of the unit's content in the frame's label face, opaque.
    void addContentLabel (juce::Label& label, const juce::String& text, juce::Justification justification,
                          juce::Colour background, juce::Colour textColour);

    // A loaded scale preset names the scale unit: its header shows the preset's
    // name, which the rack keeps in the state for the next time it is built.
    void showPresetName (const juce::String& name);

    bool isMinimised() const { return minimiseButton.getToggleState(); }
    bool isPoweredOn() const { return powerButton.getToggleState(); }

    // Where the unit's preset folder is kept (the rack hands in the processor's
    // settings); without it the unit keeps its default folder.
    void setPresetSettings (PluginSettingState* settingsToUse) { settings = settingsToUse; }
    juce::File getPresetFolder() const;

    // A stored number of a unit tree: false when the tree has no such property or
    // its value is no finite number. Text that is no number reads as 0.
    static bool readNumber (const juce::ValueTree& tree, const juce::String& propertyId, double& value);

    // Restores a modulatable control from a unit tree: its value, then for each
    // slot the source before the depth (a depth only counts where a source is).
    template <typename ModulatableControl>
    static void loadModulatedControl (const juce::ValueTree& tree, const juce::String& controlId, ModulatableControl& control)
    {
        double value = 0.0;
        if (readNumber (tree, controlId, value))
            control.setPartValue (0, (float) value);

        for (int slot = 1; slot <= 2; ++slot)
        {
            if (readNumber (tree, controlId + "_modsrc" + juce::String (slot), value))
                control.setPartValue (2 + slot, (float) value);
            if (readNumber (tree, controlId + "_moddep" + juce::String (slot), value))
                control.setPartValue (slot, (float) value);
        }
    }

    //==============================================================================
    // Dragging one unit onto another.

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;

    // Whether a press at this point may start a drag: inside the handle, above a
    // band as tall as the Menu button.
    bool isInDragHandle (juce::Point<int> position) const;
    void startUnitDrag (const juce::MouseEvent& event);
    juce::String dragName() const { return dragNamePrefix + juce::String (unitTypeIndex); }
    // The unit type a drag description names, or -1.
    static int typeOfDragDescription (const juce::var& description);

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;
    bool shouldDrawDragImageWhenOver() override { return true; }
    // Moves the dragged unit to this unit's place in the rack.
    void dropUnitOfType (int draggedType);

    //==============================================================================
    // Menus.

    void showUnitMenu();
    juce::PopupMenu buildUnitMenu();
    void handleUnitMenuResult (int itemId);
    void onOverwriteChoice (int choice) override;

    void showDeleteMenu();
    static juce::PopupMenu buildDeleteMenu();
    void handleDeleteMenuResult (int itemId);

    void onPowerClicked();
    void onMinimiseClicked();

    KwMidiFX_RackContentPanel* findRack() const;

    //==============================================================================
    juce::SharedResourcePointer<KwCLAF_PowerButton2> powerLook;
    juce::SharedResourcePointer<KwCLAF_ShowHideArrowButton> arrowLook;
    juce::SharedResourcePointer<KwCLAF_FxUnitLabel> labelLook;
    juce::SharedResourcePointer<KwCLAF_MenuButton> menuLook;

    juce::Rectangle<int> contentArea;
    juce::Rectangle<double> dragHandleArea;
    juce::Path stripPath, bodyPath;
    juce::TextButton powerButton { "Power" };
    juce::TextButton minimiseButton;
    juce::TextButton menuButton { "Menu" };
    juce::Label unitLabel;
    // Holds the unit's own widgets, in the panel's coordinates; hidden while minimised.
    juce::Component contentLayer;

    double unitWidthFactor = 0.1;
    const int unitTypeIndex;
    juce::StringArray dragSourceNames;
    bool dragHover = false;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> powerAttachment;

    MidiFxDataModelBase& dataModel;
    MidiFxPresetFiles presets;
    juce::File presetFolder;

private:
    PluginSettingState* settings = nullptr;

    JUCE_DECLARE_WEAK_REFERENCEABLE (KwMidiFxPanelBase)
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFxPanelBase)
};

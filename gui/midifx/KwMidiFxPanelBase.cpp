/*
 * Builds and runs the frame shared by every MIDI effect unit panel: the header strip with its
 * power, minimise and menu buttons and the unit's name, the painting of strip and body, the unit
 * menu with its preset files, and dragging one unit onto another. The constructor wires the header
 * buttons and the preset callbacks, while layoutHeader and the paint helpers are called from each
 * unit's own resized and paint. Header flags go into and come out of unit trees through
 * createUnitState and loadHeaderState, which the preset and rack paths use. Rack changes (move,
 * remove, relayout) are reached through the enclosing rack panel.
 */
#include "gui/midifx/KwMidiFxPanelBase.h"

#include "engine/midifx/MidiFxDataModelBase.h"
#include "engine/XmlNumberText.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/midifx/KwMidiFX_MainPanel.h"
#include "gui/midifx/KwMidiFX_RackContentPanel.h"
#include "gui/midifx/MidiFxPopupOptions.h"
#include "gui/midifx/MidiFxUnitType.h"
#include "plugin/PluginSettingState.h"

#include <cmath>
#include "gui/kit/LayoutShare.h"

namespace
{
constexpr float cornerSize = 4.0f;
const juce::Colour dropHighlightColour (0xe6e6e054);

using LayoutShare::share;

// Sets the four colours a header button uses for its on and off fill and for its text in each
// state.
void styleHeaderButton (juce::TextButton& button, juce::Colour on, juce::Colour off, juce::Colour textOff, juce::Colour textOn)
{
    button.setColour (juce::TextButton::buttonOnColourId, on);
    button.setColour (juce::TextButton::buttonColourId, off);
    button.setColour (juce::TextButton::textColourOffId, textOff);
    button.setColour (juce::TextButton::textColourOnId, textOn);
}
} // namespace

KwMidiFxPanelBase::KwMidiFxPanelBase (int typeIndex, MidiFxDataModelBase& model)
    : unitTypeIndex (juce::jlimit (0, MidiFxUnitType::count - 1, typeIndex)),
      dataModel (model),
      presets (MidiFxUnitType::get (typeIndex).presetExtension, firstPresetItem, false)
{
    const auto& type = MidiFxUnitType::get (unitTypeIndex);
    // The same palette entries serve later for the strip (113), the panel fill (5) and the body
    // (111) in paintUnitBackground.
    const auto& colours = *palette;
    const auto strip = colours[113];
    const auto panel = colours[5];
    const auto body = colours[111];

    // The layer spans the whole panel but passes clicks through to its children, so presses on
    // empty content still reach this panel's mouse handlers.
    contentLayer.setInterceptsMouseClicks (false, true);
    addAndMakeVisible (contentLayer);

    addAndMakeVisible (powerButton);
    powerButton.setLookAndFeel (&powerLook.get());
    powerButton.setClickingTogglesState (true);
    powerButton.setTooltip ("Toggles the fx unit on/off");
    styleHeaderButton (powerButton, panel, strip, panel.darker (0.4f), panel.brighter (3.5f));
    powerButton.setOpaque (true);

    addAndMakeVisible (minimiseButton);
    minimiseButton.setLookAndFeel (&arrowLook.get());
    minimiseButton.setTooltip ("Minimizes the unit panel");
    minimiseButton.setClickingTogglesState (true);
    styleHeaderButton (minimiseButton, panel, strip, panel.darker (0.4f), panel.brighter (1.9f));
    minimiseButton.setOpaque (true);

    addAndMakeVisible (menuButton);
    menuButton.setLookAndFeel (&menuLook.get());
    menuButton.setOpaque (true);
    styleHeaderButton (menuButton, body.darker (1.0f), strip, body.brighter (2.0f), body.darker (1.0f));

    addAndMakeVisible (unitLabel);
    unitLabel.setLookAndFeel (&labelLook.get());
    unitLabel.setJustificationType (juce::Justification::centred);
    unitLabel.setColour (juce::Label::backgroundColourId, strip);
    unitLabel.setColour (juce::Label::textColourId, body.brighter (1.3f));
    unitLabel.setInterceptsMouseClicks (false, false);
    unitLabel.setText (type.headerText, juce::dontSendNotification);
    // The name runs the strip's whole length, under the buttons: behind them, so
    // that they stay in sight.
    unitLabel.toBehind (&powerButton);

    // One drag name per unit type, the prefix followed by the index; type 3 gives "midifx3".
    for (int i = 0; i < MidiFxUnitType::count; ++i)
        dragSourceNames.add (dragNamePrefix + juce::String (i));

    unitWidthFactor = type.widthFactor;
    presetFolder = MidiFxUnitType::defaultPresetFolder (unitTypeIndex);

    // The preset files call back into the unit for its state when saving and for loading a tree;
    // only the scale unit also shows the loaded file's name in its header.
    presets.createDocument = [this] (const juce::String& name) { return createPresetTree (name); };
    presets.loadTree = [this] (const juce::ValueTree& tree)
    {
        loadUnitState (tree);
        if (unitTypeIndex == KwMidiFX_MainEngine::scale)
            showPresetName (juce::File (presets.currentPath).getFileNameWithoutExtension());
    };
    // Failures go to the editor when the panel sits inside one, otherwise to the log.
    presets.reportFailure = [this] (const juce::String& text)
    {
        if (auto* editor = findParentComponentOfClass<KwEditorBase>())
            editor->reportFailure (text);
        else
            juce::Logger::writeToLog (text);
    };
    presets.folderNotFound = [this] { showPresetFolderNotFound (menuButton); };

    powerButton.onClick = [this] { onPowerClicked(); };
    minimiseButton.onClick = [this] { onMinimiseClicked(); };
    menuButton.onClick = [this] { showUnitMenu(); };

    setOpaque (true);
}

KwMidiFxPanelBase::~KwMidiFxPanelBase()
{
    // The parameter attachment is dropped first, and each header widget then lets go of its shared
    // look before the members are destroyed.
    powerAttachment.reset();
    powerButton.setLookAndFeel (nullptr);
    minimiseButton.setLookAndFeel (nullptr);
    menuButton.setLookAndFeel (nullptr);
    unitLabel.setLookAndFeel (nullptr);
}

//==============================================================================
void KwMidiFxPanelBase::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    // The attachment sets the button from the parameter's current value, and setPowerState then
    // applies that state to the unit's controls.
    attachPowerButton (state, MidiFxUnitType::get (unitTypeIndex).powerParameterId);
    setPowerState (powerButton.getToggleState());
}

void KwMidiFxPanelBase::initialiseUnit()
{
    initialiseHeader();
}

void KwMidiFxPanelBase::appendUnitState (juce::ValueTree& parent)
{
    parent.appendChild (createUnitState(), nullptr);
}

void KwMidiFxPanelBase::loadUnitState (const juce::ValueTree& tree)
{
    loadHeaderState (tree);
}

std::unique_ptr<juce::XmlElement> KwMidiFxPanelBase::createPresetTree (const juce::String& name)
{
    // createXml gives null for an invalid tree; then no name is set and null is returned.
    auto element = createUnitState().createXml();
    if (element != nullptr)
        element->setAttribute ("presetname", name);
    return element;
}

//==============================================================================
void KwMidiFxPanelBase::layoutHeader()
{
    const int W = getWidth(), H = getHeight();
    stripPath.clear();
    bodyPath.clear();

    // Expanded: a strip about 0.13 of the height wide (never wider than the panel) is rounded on
    // its left corners, and the body to its right is rounded on its right corners. Minimised: the
    // whole panel is the drag handle and one fully rounded body.
    if (! isMinimised())
    {
        const int s = juce::jmin (W, share (0.13f, H));
        dragHandleArea = { 0.0, 0.0, (double) s, (double) H };
        stripPath.addRoundedRectangle (0.0f, 0.0f, (float) s, (float) H, cornerSize, cornerSize, true, false, true, false);
        bodyPath.addRoundedRectangle ((float) s, 0.0f, (float) (W - s), (float) H, cornerSize, cornerSize, false, true, false, true);
        // contentArea is only updated while expanded, so a minimised unit keeps its last content
        // area.
        contentArea = { s, 0, W - s, H };
    }
    else
    {
        dragHandleArea = { 0.0, 0.0, (double) W, (double) H };
        bodyPath.addRoundedRectangle (0.0f, 0.0f, (float) W, (float) H, cornerSize);
    }

    // Buttons are squares as wide as the handle less a margin on each side; power sits a small gap
    // below the top, minimise one button plus gap g below it, and Menu the same gap above the
    // bottom.
    const int hw = (int) dragHandleArea.getWidth();
    const int m = juce::jmin (share (0.1f, hw), 1);
    const int b = juce::jmax (hw - 2 * m, 0);
    const int a = share (0.023f, H);
    const int g = juce::jmax (share (0.035f, H), 2);

    powerButton.setBounds (m, a, b, b);
    minimiseButton.setBounds (m, a + b + g, b, b);
    menuButton.setBounds (m, H - b - a, b, b);

    // The transform is cleared so the bounds are set untransformed, then the label, as long as the
    // panel is high, is turned a quarter turn anticlockwise about (0.075 H, 0.5 H) so its text
    // reads upwards along the strip.
    unitLabel.setTransform ({});
    unitLabel.setBounds (share (-0.49f, H), share (0.433f, H), H, b);
    unitLabel.setTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi,
                                                             0.075f * (float) H, 0.5f * (float) H));

    // The layer covers the whole panel so unit widgets are placed in panel coordinates, and it is
    // hidden while minimised.
    contentLayer.setBounds (getLocalBounds());
    contentLayer.setVisible (! isMinimised());
}

void KwMidiFxPanelBase::paintUnitBackground (juce::Graphics& g)
{
    const auto& colours = *palette;
    // The panel colour first, so the corners outside the rounded paths show it; a minimised unit
    // is then one rounded rectangle in the strip colour.
    g.fillAll (colours[5]);

    if (isMinimised())
    {
        g.setColour (colours[113]);
        g.fillRoundedRectangle (getLocalBounds().toFloat(), cornerSize);
        return;
    }

    if (! stripPath.isEmpty())
    {
        g.setColour (colours[113]);
        g.fillPath (stripPath);
    }

    if (! bodyPath.isEmpty())
    {
        g.setColour (colours[111]);
        g.fillPath (bodyPath);
    }
}

void KwMidiFxPanelBase::paintUnitWithPlates (juce::Graphics& g, const juce::Path& plates)
{
    paintUnitBackground (g);

    if (! plates.isEmpty())
    {
        g.setColour ((*palette)[112]);
        g.fillPath (plates);
    }

    paintDropHighlight (g);
}

void KwMidiFxPanelBase::paintDropHighlight (juce::Graphics& g)
{
    if (! dragHover)
        return;

    g.setColour (dropHighlightColour);
    // A line along the top edge, 3% of the height thick and at least 2 pixels: a 200 pixel high
    // unit gets a 6 pixel line.
    g.drawLine (0.0f, 0.0f, (float) getWidth(), 0.0f, juce::jmax (0.03f * (float) getHeight(), 2.0f));
}

void KwMidiFxPanelBase::loadHeaderState (const juce::ValueTree& tree)
{
    // Values are read as text then as integers, so "1" or a stored true counts as on; setting them
    // with notification runs the button's click handler as a click would.
    if (tree.hasProperty (powerPropertyId))
        powerButton.setToggleState (tree.getProperty (powerPropertyId).toString().getIntValue() != 0, juce::sendNotification);

    if (tree.hasProperty (minimisedPropertyId))
        minimiseButton.setToggleState (tree.getProperty (minimisedPropertyId).toString().getIntValue() != 0, juce::sendNotification);
}

void KwMidiFxPanelBase::attachPowerButton (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    // Any earlier attachment goes first; if the state has no such parameter the button stays
    // unbound.
    powerAttachment.reset();
    if (state.getParameter (parameterId) != nullptr)
        powerAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, parameterId, powerButton);
}

void KwMidiFxPanelBase::initialiseHeader()
{
    minimiseButton.setToggleState (false, juce::sendNotification);
    powerButton.setToggleState (true, juce::sendNotification);
}

juce::ValueTree KwMidiFxPanelBase::createUnitState()
{
    // A data model without a valid state gives a fresh, empty tree of the unit's type; the header
    // flags are then written onto it without undo.
    auto tree = dataModel.getState();
    if (! tree.isValid())
        tree = juce::ValueTree (MidiFxUnitType::get (unitTypeIndex).treeType);

    tree.setProperty (powerPropertyId, powerButton.getToggleState(), nullptr);
    tree.setProperty (minimisedPropertyId, minimiseButton.getToggleState(), nullptr);
    return tree;
}

void KwMidiFxPanelBase::addContentLabel (juce::Label& label, const juce::String& text, juce::Justification justification,
                                         juce::Colour background, juce::Colour textColour)
{
    contentLayer.addAndMakeVisible (label);
    label.setText (text, juce::dontSendNotification);
    label.setLookAndFeel (&labelLook.get());
    label.setJustificationType (justification);
    label.setColour (juce::Label::backgroundColourId, background);
    label.setColour (juce::Label::textColourId, textColour);
    label.setOpaque (true);
}

void KwMidiFxPanelBase::showPresetName (const juce::String& name)
{
    unitLabel.setText (name, juce::dontSendNotification);

    // The name is stored in the main panel's state tree, when one is found and valid, so the rack
    // can show it again when rebuilt.
    if (auto* mainPanel = findParentComponentOfClass<KwMidiFX_MainPanel>())
        if (mainPanel->stateTree.isValid())
            mainPanel->stateTree.setProperty (KwMidiFX_RackContentPanel::scaleLabelPropertyId, unitLabel.getText(), nullptr);
}

juce::File KwMidiFxPanelBase::getPresetFolder() const
{
    // With settings the folder is the one stored for this unit type; without them the default from
    // construction.
    return settings != nullptr ? settings->midiFxPresetFolders[unitTypeIndex] : presetFolder;
}

bool KwMidiFxPanelBase::readNumber (const juce::ValueTree& tree, const juce::String& propertyId, double& value)
{
    const juce::Identifier id (propertyId);
    if (! tree.hasProperty (id))
        return false;

    // Non-finite results (infinity, NaN) are refused, and on any false return `value` is left as
    // it was.
    const double number = XmlNumberText::read (tree.getProperty (id).toString().toRawUTF8());
    if (! std::isfinite (number))
        return false;

    value = number;
    return true;
}

//==============================================================================
void KwMidiFxPanelBase::mouseDown (const juce::MouseEvent& event)
{
    // A right-button press opens the delete menu; any other press may start a drag if it falls
    // inside the handle.
    if (juce::ModifierKeys::currentModifiers.isRightButtonDown())
        showDeleteMenu();
    else
        startUnitDrag (event);
}

void KwMidiFxPanelBase::mouseDrag (const juce::MouseEvent& event)
{
    startUnitDrag (event);
}

void KwMidiFxPanelBase::mouseUp (const juce::MouseEvent&)
{
    // Stops the drag auto-repeat that startUnitDrag starts.
    juce::Desktop::getInstance().beginDragAutoRepeat (0);
}

bool KwMidiFxPanelBase::isInDragHandle (juce::Point<int> position) const
{
    const double x = position.x, y = position.y;
    const auto& area = dragHandleArea;
    // The bottom band as tall as the Menu button is left out, so pressing Menu never starts a
    // drag; with a 200 pixel handle and a 30 pixel button only y below 170 counts.
    const double usableHeight = juce::jmax (area.getHeight() - (double) menuButton.getHeight(), 0.0);

    return x >= area.getX() && x < area.getRight() && y >= area.getY() && y < area.getY() + usableHeight;
}

void KwMidiFxPanelBase::startUnitDrag (const juce::MouseEvent& event)
{
    if (! isInDragHandle (event.getPosition()))
        return;

    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);
    // Returns while a drag is running, so the repeated mouseDrag calls do not start a second one.
    if (container == nullptr || container->isDragAndDropActive())
        return;

    const int W = getWidth(), H = getHeight();
    auto image = createComponentSnapshot (getLocalBounds(), true, 1.0f);
    if (! image.isValid())
        return;

    // The drag image is the panel at 80% of its size with 68% opacity, held so the pointer sits
    // 20% of the width from its left edge and halfway down.
    image = image.rescaled (juce::jmax (1, share (0.8f, W)), juce::jmax (1, share (0.8f, H)));
    image.multiplyAllAlphas (0.68f);

    const juce::Point<int> offset (-share (0.2f, W), -share (0.5f, H));
    container->startDragging (dragName(), this, juce::ScaledImage (image), true, &offset, &event.source);
    // Auto-repeat keeps drag events coming every 2 ms while the pointer rests, so the drag goes on
    // updating.
    juce::Desktop::getInstance().beginDragAutoRepeat (2);
}

int KwMidiFxPanelBase::typeOfDragDescription (const juce::var& description)
{
    const auto text = description.toString();
    // "midifx3" gives 3; any text that matches no type name gives -1.
    for (int i = 0; i < MidiFxUnitType::count; ++i)
        if (text == dragNamePrefix + juce::String (i))
            return i;
    return -1;
}

bool KwMidiFxPanelBase::isInterestedInDragSource (const SourceDetails& details)
{
    const int type = typeOfDragDescription (details.description);
    // Only drags of another unit of this rack's naming are accepted, never the unit itself.
    return type >= 0 && type != unitTypeIndex;
}

void KwMidiFxPanelBase::itemDragEnter (const SourceDetails&)
{
    dragHover = true;
    repaint();
}

void KwMidiFxPanelBase::itemDragExit (const SourceDetails&)
{
    dragHover = false;
    repaint();
}

void KwMidiFxPanelBase::itemDropped (const SourceDetails& details)
{
    dragHover = false;
    repaint();
    // The highlight is cleared before the rack moves units.
    dropUnitOfType (typeOfDragDescription (details.description));
}

void KwMidiFxPanelBase::dropUnitOfType (int draggedType)
{
    if (auto* rack = findRack())
    {
        // After the move the rack writes its new order.
        rack->moveUnitOnto (draggedType, unitTypeIndex);
        rack->writeOrder();
    }
}

//==============================================================================
KwMidiFX_RackContentPanel* KwMidiFxPanelBase::findRack() const
{
    return findParentComponentOfClass<KwMidiFX_RackContentPanel>();
}

void KwMidiFxPanelBase::showUnitMenu()
{
    // The menu result arrives later; the safe pointer stops the handler from reaching a panel
    // deleted in the meantime.
    juce::Component::SafePointer<KwMidiFxPanelBase> self (this);
    MidiFxPopupOptions { 0.05f, 0, 0.023f, 0 }.showFromButton (buildUnitMenu(), menuButton, [self] (int result)
    {
        if (self != nullptr)
            self->handleUnitMenuResult (result);
    });
}

juce::PopupMenu KwMidiFxPanelBase::buildUnitMenu()
{
    // The folder is refreshed from the settings first, so the file list and any later save use the
    // current folder.
    presetFolder = getPresetFolder();

    auto menu = presets.buildFileMenu (presetFolder);
    menu.addItem (initialiseItem, "Initialize");
    menu.addSeparator();
    menu.addItem (deleteItem, "Delete This FX");
    return menu;
}

void KwMidiFxPanelBase::handleUnitMenuResult (int itemId)
{
    juce::Component::SafePointer<KwMidiFxPanelBase> self (this);
    const auto askToOverwrite = [this] { launchOverwritePrompt (menuButton); };
    // A folder chosen through the menu is stored for this unit type and the settings are saved,
    // provided the panel and its settings still exist.
    const auto storeFolder = [self] (const juce::File& chosen)
    {
        if (self == nullptr || self->settings == nullptr)
            return;

        self->settings->midiFxPresetFolders[self->unitTypeIndex] = chosen;
        self->settings->saveSettings();
    };

    // Save, save-as, open-folder and set-folder items are handled by the preset files; the rest
    // falls through here.
    if (presets.handleFileMenuItem (itemId, getPresetFolder(), askToOverwrite, storeFolder))
        return;

    if (itemId == initialiseItem)
    {
        initialiseUnit();
    }
    else if (itemId == deleteItem)
    {
        if (auto* rack = findRack())
        {
            // The unit is reset to its defaults before the rack removes it.
            initialiseUnit();
            rack->removeUnit (unitTypeIndex);
        }
    }
    else if (itemId >= firstPresetItem)
    {
        // Item ids from firstPresetItem up name preset files; a dismissed menu gives 0 and matches
        // no branch.
        presets.loadItem (itemId);
    }
}

void KwMidiFxPanelBase::onOverwriteChoice (int choice)
{
    // 0 saves over the current preset and 1 saves under a new name; any other choice does nothing.
    if (choice == 0)
        presets.saveOver (presetFolder);
    else if (choice == 1)
        presets.saveAs (presetFolder);
}

void KwMidiFxPanelBase::showDeleteMenu()
{
    auto* editor = findParentComponentOfClass<KwEditorBase>();
    if (editor == nullptr)
        return;

    // Needs an editor to place the menu; it is anchored at the minimise button.
    const auto options = MidiFxPopupOptions { 0.08f, 20, 0.027f, 5 }.forEditor (*editor, minimiseButton);
    juce::Component::SafePointer<KwMidiFxPanelBase> self (this);

    buildDeleteMenu().showMenuAsync (options, [self] (int result)
    {
        if (self != nullptr)
            self->handleDeleteMenuResult (result);
    });
}

juce::PopupMenu KwMidiFxPanelBase::buildDeleteMenu()
{
    juce::PopupMenu menu;
    menu.addItem (deleteItem, "Delete This FX");
    return menu;
}

void KwMidiFxPanelBase::handleDeleteMenuResult (int itemId)
{
    // Only the delete item is acted on; a dismissed menu does nothing.
    if (itemId == deleteItem)
        if (auto* rack = findRack())
            rack->removeUnit (unitTypeIndex);
}

void KwMidiFxPanelBase::onPowerClicked()
{
    setPowerState (powerButton.getToggleState());
}

void KwMidiFxPanelBase::onMinimiseClicked()
{
    if (auto* rack = findRack())
    {
        // The rack is laid out again first because a minimised unit takes a different width, then
        // this panel redoes its header for the new state and tells the unit.
        rack->relayoutRack();
        rack->writeOrder();
    }

    resized();
    unitStateChanged();
}

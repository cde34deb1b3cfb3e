/*
 * Drives the plugin's editor at random as a user would, for a soak test. step draws one action
 * from a seeded std::mt19937 and records it in lastAction, so a failing step can be named and the
 * run repeated with the same seed. The editor is created through the processor and owned here.
 * closeEditor tells the processor before the editor is deleted, and the destructor goes through it
 * too. Actions reach their targets either through fixed members of the main panel or by walking
 * the component tree for shown, enabled controls. The preset dialogs are swapped for callbacks
 * that write into the test's own folder.
 */
#include "SoakEditorUser.h"

#include "gui/main/MainMenuItemId.h"
#include "gui/midifx/KwMidiFX_RackContentPanel.h"
#include "gui/midifx/MidiFxUnitType.h"

#include <cstdlib>

namespace
{
// Every control of the editor that a user could reach now: shown and enabled.
template <typename Control>
void collectShown (juce::Component& parent, juce::Array<Control*>& found)
{
    // Only visible, enabled children are entered, so a control under a hidden or disabled parent
    // is never collected.
    for (auto* child : parent.getChildren())
    {
        if (! child->isVisible() || ! child->isEnabled())
            continue;
        if (auto* control = dynamic_cast<Control*> (child))
            found.add (control);
        collectShown (*child, found);
    }
}
} // namespace

// onDesktop is true when DISPLAY is set. Only then is an X error handler installed, for the user's
// lifetime.
SoakEditorUser::SoakEditorUser (Kwvarnolt2_freeAudioProcessor& p, const juce::File& folder, unsigned int seed)
    : processor (p),
      presetFolder (folder),
      random (seed),
      onDesktop (std::getenv ("DISPLAY") != nullptr)
{
    if (onDesktop)
        xErrorHandler.emplace();

    presetFolder.createDirectory();
    // The folder is created first; the processor then saves its presets there.
    processor.presetLocation = presetFolder.getFullPathName();
}

SoakEditorUser::~SoakEditorUser()
{
    // Destruction goes through closeEditor, so the processor forgets the editor before it is
    // deleted.
    closeEditor();
}

void SoakEditorUser::openEditor()
{
    // The unique_ptr takes the editor the processor made; openings counts each creation.
    editor.reset (dynamic_cast<Kwvarnolt2_freeAudioProcessorEditor*> (processor.createEditorIfNeeded()));
    jassert (editor != nullptr);
    ++openings;

    // The save dialog answers with the name of the step; an archive that is there is replaced.
    auto& presets = editor->getPresetOperations();
    // The save dialog answers at once with presetFolder/typedName. usePreset sets typedName before
    // it calls the menu item.
    presets.chooseFileToSave = [this] (const juce::File&, std::function<void (const juce::File&)> done)
    { done (presetFolder.getChildFile (typedName)); };
    presets.confirmReplace = [] (const juce::File&, std::function<void()> confirmed) { confirmed(); };

    if (onDesktop)
    {
        editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
        editor->setVisible (true);
    }
}

void SoakEditorUser::closeEditor()
{
    // As a host does: the processor forgets the editor before it goes.
    if (editor != nullptr)
        processor.editorBeingDeleted (editor.get());
    editor.reset();
}

void SoakEditorUser::step()
{
    ++steps;

    // A closed editor is opened with no random draw, so this step takes nothing from the sequence.
    if (editor == nullptr)
    {
        lastAction = "open the editor";
        openEditor();
        return;
    }

    // Sixteen equal outcomes weight the actions. Moving a shown control takes 4 of 16, closing the
    // editor 1, and the window scaling only value 15.
    switch (pick (16))
    {
        case 0:
            lastAction = "close the editor";
            closeEditor();
            break;
        case 1: case 2: switchMode(); break;
        case 3: switchBottomPage(); break;
        case 4: toggleUnitWindow(); break;
        case 5: switchUnitKind(); break;
        case 6: toggleMidiMapWindow(); break;
        case 7: case 8: case 9: case 10: moveShownControl(); break;
        case 11: case 12: rearrangeRack(); break;
        case 13: usePreset(); break;
        case 14: saveOrLoadState(); break;
        default: scaleWindow(); break;
    }
}

void SoakEditorUser::switchMode()
{
    auto& strip = sequencerArea().modeStrip;
    // pick takes a remainder of count, so the strip must have at least one button.
    const int mode = pick (strip.getNumButtons());
    lastAction = "click mode " + juce::String (mode);
    strip.getButton (mode).triggerClick();
}

void SoakEditorUser::switchBottomPage()
{
    const int page = pick (KwVarn2_SeqModeMainPanel::numBottomPages);
    lastAction = "click bottom page " + juce::String (page);
    sequencerArea().bottomSelector.buttons[page].triggerClick();
}

void SoakEditorUser::toggleUnitWindow()
{
    auto& area = sequencerArea();
    const int unit = pick (KwVarn2_ModMainPanel::numUnits);
    auto& button = area.modulationArea.unitTiles[unit].windowButton;

    // One time in four, with the floating window open, it is closed. Otherwise the unit's button
    // is clicked if shown, or the area opens the window directly.
    if (pick (4) == 0 && area.floatingWindow.getParentComponent() != nullptr)
    {
        lastAction = "close the unit window";
        area.floatingWindow.closeButtonPressed();
    }
    else if (button.isShowing())
    {
        lastAction = "click the window button of unit " + juce::String (unit);
        button.triggerClick();
    }
    else
    {
        lastAction = "show the window of unit " + juce::String (unit);
        area.showModUnitWindow (unit);
    }
}

void SoakEditorUser::switchUnitKind()
{
    auto& content = sequencerArea().floatingContent;
    const int unit = pick (content.unitEditors.size());
    const int kind = pick (KwModUnitPanel::numKinds);
    lastAction = "unit " + juce::String (unit) + " kind " + juce::String (kind);
    content.unitEditors[unit]->tabs.setCurrentTabIndex (kind);
}

void SoakEditorUser::toggleMidiMapWindow()
{
    // The && skips the pick(2) draw while the window is closed, which shifts every later draw of
    // the run.
    if (editor->getMidiMapWindow().getParentComponent() != nullptr && pick (2) == 0)
    {
        lastAction = "close the MIDI map window";
        editor->getMidiMapWindow().closeButtonPressed();
    }
    else
    {
        lastAction = "open the MIDI map window";
        editor->showMidiMapWindow();
    }
}

template <typename Control>
Control* SoakEditorUser::pickShown (bool (*usable) (Control&))
{
    // The control is picked from the shown ones that pass usable; nullptr when none does.
    juce::Array<Control*> found;
    collectShown (*editor, found);
    found.removeIf ([usable] (Control* c) { return ! usable (*c); });
    return found.isEmpty() ? nullptr : found[pick (found.size())];
}

void SoakEditorUser::moveShownControl()
{
    // A control is named by its component ID, or by its name when it has none.
    const auto describe = [] (juce::Component& c) { return c.getComponentID().isNotEmpty() ? c.getComponentID() : c.getName(); };

    switch (pick (3))
    {
        case 0:
            if (auto* slider = pickShown<juce::Slider> ([] (juce::Slider&) { return true; }))
            {
                // value = min + range * k / 1000 for k in 0..1000. On a 0..127 slider, k = 500
                // gives 63.5, which the slider may then snap to its interval.
                const double value = slider->getMinimum() + (slider->getMaximum() - slider->getMinimum()) * pick (1001) / 1000.0;
                lastAction = "slider " + describe (*slider) + " to " + juce::String (value);
                slider->setValue (value, juce::sendNotificationSync);
            }
            break;
        case 1:
            // Boxes with no items are left out, since pick(0) would take a remainder of zero.
            if (auto* box = pickShown<juce::ComboBox> ([] (juce::ComboBox& b) { return b.getNumItems() > 0; }))
            {
                const int item = pick (box->getNumItems());
                lastAction = "combo box " + describe (*box) + " to item " + juce::String (item);
                box->setSelectedItemIndex (item, juce::sendNotificationSync);
            }
            break;
        default:
            // Buttons that switch something; the others open menus, dialogs or the desktop.
            if (auto* button = pickShown<juce::Button> ([] (juce::Button& b) { return b.getClickingTogglesState(); }))
            {
                lastAction = "click " + describe (*button);
                button->triggerClick();
            }
            break;
    }
}

void SoakEditorUser::rearrangeRack()
{
    auto& rack = *editor->getMainPanel()->fxPanel.rackContent;
    const int type = pick (MidiFxUnitType::count);

    if (! rack.isInRack (type))
    {
        // Position runs from 0 to units.size(); the last value inserts at the end.
        const int position = pick (rack.units.size() + 1);
        lastAction = "insert effect " + juce::String (type) + " at " + juce::String (position);
        rack.insertUnit (type, position);
    }
    else if (pick (2) == 0)
    {
        lastAction = "remove effect " + juce::String (type);
        rack.removeUnit (type);
    }
    else
    {
        // A type already in the rack is either removed or moved onto the type of a randomly chosen
        // unit.
        const int target = rack.units.isEmpty() ? type : rack.units[pick (rack.units.size())]->unitTypeIndex;
        lastAction = "move effect " + juce::String (type) + " onto " + juce::String (target);
        rack.moveUnitOnto (type, target);
    }
}

void SoakEditorUser::usePreset()
{
    const auto archives = presetFolder.findChildFiles (juce::File::findFiles, false, "*.zip");

    // With no archive yet, only save-as runs, since the other cases need one; otherwise five cases
    // share the draw.
    switch (archives.isEmpty() ? 0 : pick (5))
    {
        case 0:
            // A few names, so that saves also replace archives.
            typedName = "Soak " + juce::String (pick (6));
            lastAction = "save the preset as " + typedName;
            editor->handleMenuResult (savePresetAsItemId);
            break;
        case 1:
            lastAction = "save the preset";
            editor->handleMenuResult (savePresetItemId);
            break;
        case 2:
        {
            const auto& archive = archives[pick (archives.size())];
            lastAction = "drop " + archive.getFileName();
            // The archive is dropped on the editor as a file at point (10, 10).
            editor->filesDropped ({ archive.getFullPathName() }, 10, 10);
            break;
        }
        case 3:
        {
            const bool next = pick (2) == 0;
            lastAction = next ? "next preset" : "previous preset";
            editor->selectAdjacentPreset (next);
            break;
        }
        default:
            lastAction = "initialise all";
            editor->handleMenuResult (initialiseAllItemId);
            break;
    }
}

void SoakEditorUser::saveOrLoadState()
{
    // The first call always saves; a load follows only once a state has been saved.
    if (savedState.isEmpty() || pick (2) == 0)
    {
        lastAction = "save the state";
        processor.getStateInformation (savedState);
    }
    else
    {
        lastAction = "load the state";
        processor.setStateInformation (savedState.getData(), (int) savedState.getSize());
    }
}

void SoakEditorUser::scaleWindow()
{
    if (pick (3) == 0)
    {
        lastAction = "switch the bottom panel";
        // One time in three the bottom panel is switched instead of resizing.
        editor->getMainPanel()->menuPanel.getButton (KwVarnolt2_MenuPanel::bottomButton).triggerClick();
        return;
    }

    // item runs from firstResizeItemId to lastResizeItemId inclusive; lastAction gives its offset
    // from the first.
    const int item = firstResizeItemId + pick (lastResizeItemId - firstResizeItemId + 1);
    lastAction = "resize item " + juce::String (item - firstResizeItemId);
    editor->handleMenuResult (item);
}

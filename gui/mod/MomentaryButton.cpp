/*
 * Overrides mouseDown and mouseUp without calling the base, so the state follows press and release
 * directly: a left press sets or flips it, a release clears it only in momentary mode. A right
 * press opens an asynchronous mode menu, whose result changes isMomentary and is stored through
 * the enclosing macro button panel. Every state change goes through setStateWithClick.
 */
#include "gui/mod/MomentaryButton.h"
#include "gui/mod/KwVarn2_MacroButtonPanel.h"
#include "gui/kit/KwEditorBase.h"

MomentaryButton::MomentaryButton (int index) : buttonIndex (index)
{
}

void MomentaryButton::setStateWithClick (bool on)
{
    // The synchronous notification lets listeners such as the parameter attachment see the new
    // state before this call returns.
    setToggleState (on, juce::sendNotificationSync);
}

void MomentaryButton::press()
{
    // Momentary and off switches on; anything else flips, so a momentary button already on turns
    // off when pressed.
    if (isMomentary && ! getToggleState())
        setStateWithClick (true);
    else
        setStateWithClick (! getToggleState());
}

void MomentaryButton::release()
{
    // Only a momentary button reacts to a release; a toggle keeps whatever its press set.
    if (isMomentary && getToggleState())
        setStateWithClick (false);
}

void MomentaryButton::mouseDown (const juce::MouseEvent& event)
{
    // A right press opens the menu instead of pressing.
    if (event.mods.isRightButtonDown())
        showModeMenu();
    else
        press();
}

void MomentaryButton::mouseUp (const juce::MouseEvent&)
{
    release();
}

juce::PopupMenu MomentaryButton::buildModeMenu (bool momentary)
{
    juce::PopupMenu menu;
    menu.addItem (momentaryItem, "Momentary", true, momentary);
    menu.addItem (toggleItem, "Toggle", true, ! momentary);
    return menu;
}

void MomentaryButton::applyModeMenuResult (int result)
{
    // Any other ID, including 0 from a dismissed menu, is ignored.
    if (result != momentaryItem && result != toggleItem)
        return;

    isMomentary = (result == momentaryItem);

    // Switching to momentary while on turns the button off, since no press is holding it.
    if (isMomentary && getToggleState())
        setStateWithClick (false);

    // The mode is stored only when a KwVarn2_MacroButtonPanel encloses the button.
    if (auto* panel = findParentComponentOfClass<KwVarn2_MacroButtonPanel>())
        panel->storeButtonMode (buttonIndex, isMomentary);
}

void MomentaryButton::showModeMenu()
{
    auto* editor = findParentComponentOfClass<KwEditorBase>();

    // The menu places itself on a screen: without one (a headless run) it cannot open.
    if (editor == nullptr || juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        return;

    // Modal loops are off: the choice arrives in a callback, which a button deleted in
    // the meantime ignores.
    juce::Component::SafePointer<MomentaryButton> safeThis (this);
    // Width and item height scale with the editor, e.g. 1000 pixels wide gives a minimum width of
    // 75 and items 26 high.
    buildModeMenu (isMomentary)
        .showMenuAsync (juce::PopupMenu::Options()
                            .withTargetComponent (this)
                            .withParentComponent (editor)
                            .withMinimumWidth ((int) ((float) editor->getWidth() * 0.075f))
                            .withStandardItemHeight ((int) ((float) editor->getWidth() * 0.026f)),
                        [safeThis] (int result)
                        {
                            if (safeThis != nullptr)
                                safeThis->applyModeMenuResult (result);
                        });
}

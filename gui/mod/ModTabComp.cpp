/*
 * Forwards each tab change to the nearest enclosing KwModUnitPanel; without one it is ignored.
 */
#include "gui/mod/ModTabComp.h"
#include "gui/mod/KwModUnitPanel.h"

ModTabComp::ModTabComp() : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop)
{
}

void ModTabComp::currentTabChanged (int, const juce::String&)
{
    if (auto* unitEditor = findParentComponentOfClass<KwModUnitPanel>())
        unitEditor->showSelectedKind();
}

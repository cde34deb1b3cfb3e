#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The unit editor's tab component: every tab change, by a click or by the type
// parameter, goes to the enclosing unit editor.
class ModTabComp : public juce::TabbedComponent
{
public:
    ModTabComp();

    void currentTabChanged (int newCurrentTabIndex, const juce::String& newCurrentTabName) override;
};

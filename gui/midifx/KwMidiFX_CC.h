#pragma once

#include "gui/kit/KwCLAF_TabbedComp.h"
#include "gui/midifx/CcPageButton.h"
#include "gui/midifx/CcPageUnit.h"
#include "gui/midifx/KwMidiFxPanelBase.h"

class MidiFxCcData;

// The CC unit: eight controllers that send control changes, on two pages of
// four with a page selector above them.
class KwMidiFX_CC : public KwMidiFxPanelBase
{
public:
    static constexpr int typeIndex = KwMidiFX_MainEngine::midiCc;

    explicit KwMidiFX_CC (MidiFxCcData& ccData);
    ~KwMidiFX_CC() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void layoutContent();

    void attachParameters (juce::AudioProcessorValueTreeState& state) override;
    void initialiseUnit() override;
    void loadUnitState (const juce::ValueTree& tree) override;
    void setPowerState (bool on) override;

    // Shows page p (0 or 1) and lights its button.
    void showPage (int page);
    int shownPage() const { return pageTabs.getCurrentTabIndex(); }
    CcCtrlUnit& controller (int index) { return pageUnits[juce::jlimit (0, 7, index) / 4].ctrlUnits[juce::jlimit (0, 7, index) % 4]; }

    juce::SharedResourcePointer<KwCLAF_TabbedComp> tabLook;
    CcPageButton pageSelector;
    CcPageUnit pageUnits[2];
    juce::TabbedComponent pageTabs { juce::TabbedButtonBar::TabsAtBottom };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMidiFX_CC)
};

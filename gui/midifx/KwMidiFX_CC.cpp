/*
 * Builds the CC unit's panel: two page units of four controllers each, shown as the tabs of a tab
 * component whose tab bar is hidden, with a page selector above them. The constructor numbers the
 * controllers across both pages. attachParameters binds the power button and both pages, and
 * showPage keeps the selector and the current tab in step. Initialising and loading go through the
 * header first and then every controller, and the power state enables the selector and both pages
 * together.
 */
#include "gui/midifx/KwMidiFX_CC.h"

#include "engine/midifx/MidiFxCcData.h"

KwMidiFX_CC::KwMidiFX_CC (MidiFxCcData& ccData)
    : KwMidiFxPanelBase (typeIndex, ccData)
{
    const auto& colours = *palette;
    // Controller indices run across the pages: page 1, slot 2 gets 4 * 1 + 2 = 6, the same split
    // that controller() undoes with / 4 and % 4.
    for (int p = 0; p < 2; ++p)
    {
        pageUnits[p].pageIndex = p;
        for (int i = 0; i < 4; ++i)
            pageUnits[p].ctrlUnits[i].setIndex (4 * p + i);
    }

    // The last argument is false because the pages are members of this panel, so the tab component
    // must not delete them.
    pageTabs.addTab ("Page 1", colours[111], &pageUnits[0], false);
    pageTabs.addTab ("Page 2", colours[111], &pageUnits[1], false);
    pageTabs.setOutline (0);
    // A depth of 0 hides the tab bar, so pages are switched only through pageSelector.
    pageTabs.setTabBarDepth (0);
    contentLayer.addAndMakeVisible (pageTabs);
    pageTabs.setLookAndFeel (&tabLook.get());

    contentLayer.addAndMakeVisible (pageSelector);
    setOpaque (true);
}

KwMidiFX_CC::~KwMidiFX_CC()
{
    // Detaches the shared look and feel and drops the tabs before the members go, so pageTabs
    // keeps no pointers into pageUnits.
    pageTabs.setLookAndFeel (nullptr);
    pageTabs.clearTabs();
}

void KwMidiFX_CC::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    // The page is the panel's own: no parameter carries it.
    attachPowerButton (state, "fx_ccctrl_onoff");
    // The selector follows whichever tab is current, since no parameter restores the page.
    pageSelector.showPage (shownPage());
    for (auto& page : pageUnits)
        page.attachParameters (state);
    setPowerState (powerButton.getToggleState());
}

void KwMidiFX_CC::showPage (int page)
{
    // Out-of-range pages are clamped: -1 shows page 0 and 5 shows page 1.
    const int p = juce::jlimit (0, 1, page);
    pageSelector.showPage (p);
    if (pageTabs.getCurrentTabIndex() != p)
        pageTabs.setCurrentTabIndex (p);
}

void KwMidiFX_CC::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[111]);
    paintUnitBackground (g);
    paintDropHighlight (g);
}

void KwMidiFX_CC::resized()
{
    layoutHeader();
    layoutContent();
}

void KwMidiFX_CC::layoutContent()
{
    if (pageTabs.getTabBarDepth() != 0)
        pageTabs.setTabBarDepth (0);
    if (isMinimised())
        return;

    const int cx = contentArea.getX(), cy = contentArea.getY();
    const int cw = contentArea.getWidth(), ch = contentArea.getHeight();
    // With ch = 200: e = 1 + 24 = 25 for the selector strip, d = 200 - 25 - 2 = 173, and the tabs
    // get 173 - 8 = 165 px of height.
    const int e = juce::jmin (ch, 1 + (int) (0.12f * (float) ch));
    const int d = juce::jmax (0, ch - e - 2);
    const int m = (int) (0.1f * (float) cw);

    pageTabs.setBounds (cx + 2, cy + e + 1, juce::jmax (0, cw - 4), d - juce::jmin (d, (int) (0.05f * (float) d)));
    // m keeps the selector 10% of the width in from each side.
    pageSelector.setBounds (cx + m, cy + 2, juce::jmax (0, cw - 2 * m), juce::jmax (0, e - 4));
}

void KwMidiFX_CC::initialiseUnit()
{
    initialiseHeader();
    showPage (0);
    for (auto& page : pageUnits)
        for (auto& unit : page.ctrlUnits)
            unit.resetControls();
}

void KwMidiFX_CC::loadUnitState (const juce::ValueTree& tree)
{
    loadHeaderState (tree);
    for (auto& page : pageUnits)
        for (auto& unit : page.ctrlUnits)
            unit.loadState (tree);
}

void KwMidiFX_CC::setPowerState (bool on)
{
    pageSelector.setEnabled (on);
    for (auto& page : pageUnits)
        page.setEnabled (on);
}

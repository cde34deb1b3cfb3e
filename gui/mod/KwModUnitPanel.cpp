/*
 * Builds one unit's editor: five kind pages placed in tabs by kind, with the selected tab kept
 * equal to the unit's type parameter through typeSlider, which is attached to it. A parameter
 * change selects the tab through selectTabOfType. showSelectedKind writes the tab back to the
 * slider, then shows and enables only that page. Refresh, reload and initialise requests are
 * passed on to the LFO and MPE pages.
 */
#include "gui/mod/KwModUnitPanel.h"

KwModUnitPanel::KwModUnitPanel (int index, ModLfoData& lfoData, ModProbLfoData& probLfoData, ModStepLfoData& stepLfoData,
                                ModMpeData& mpeData, ModSahData& sahData)
    : unitIndex (index), lfoPage (lfoData), probLfoPage (probLfoData), sahPage (sahData), mpePage (mpeData),
      stepLfoPage (stepLfoData)
{
    // Pages are stored by kind, not by declaration order: the S&H page goes to slot sahKind and
    // the step LFO to stepLfoKind.
    kindPages[lfoKind] = &lfoPage;
    kindPages[probLfoKind] = &probLfoPage;
    kindPages[sahKind] = &sahPage;
    kindPages[mpeKind] = &mpePage;
    kindPages[stepLfoKind] = &stepLfoPage;

    for (auto* page : kindPages)
        if (page != nullptr)
            page->setVisible (false);

    const auto darkPanel = (*palette)[KwColourPalette::modulatorPanelFill];
    const auto names = kindTabNames();

    // Tab index equals kind, and kindTabNames lists the names in kind order. Passing false leaves
    // the pages owned by this panel.
    for (int kind = 0; kind < numKinds; ++kind)
        tabs.addTab (names[kind], darkPanel, kindPages[(size_t) kind], false);

    tabs.setOutline (0);
    addAndMakeVisible (tabs);
    tabs.setLookAndFeel (&tabLookAndFeel);

    const auto unitColour = getUnitColour();
    tabLookAndFeel.setColour (juce::TabbedButtonBar::tabOutlineColourId, darkPanel);
    auto& bar = tabs.getTabbedButtonBar();
    bar.setColour (juce::TabbedButtonBar::frontTextColourId, unitColour);
    bar.setColour (juce::TabbedButtonBar::tabTextColourId, unitColour);

    const auto tabButtonColour = (*palette)[KwColourPalette::modUnitColours].darker (0.57f);
    for (int kind = 0; kind < numKinds; ++kind)
        if (auto* button = bar.getTabButton (kind))
            button->setColour (juce::TextButton::buttonColourId, tabButtonColour);

    setOpaque (true);
}

KwModUnitPanel::~KwModUnitPanel()
{
    // The type attachment goes first. The pages are then taken out of the tabs before the page
    // members are destroyed.
    typeAttachment.reset();
    tabs.setLookAndFeel (nullptr);
    tabs.clearTabs();
}

juce::StringArray KwModUnitPanel::kindTabNames()
{
    return { "LFO", "PLFO", "SLFO", "MPE", "S&H" };
}

juce::Colour KwModUnitPanel::getUnitColour() const
{
    return (*palette)[KwColourPalette::modUnitColours + unitIndex];
}

juce::Component* KwModUnitPanel::getPage (int kind) const
{
    // Any kind outside 0 to numKinds - 1, such as -1 for no tab, gives nullptr.
    return juce::isPositiveAndBelow (kind, (int) numKinds) ? kindPages[(size_t) kind] : nullptr;
}

void KwModUnitPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    const auto typeId = "mod_unit" + juce::String (unitIndex + 1) + "_type";

    if (state.getParameter (typeId) != nullptr)
    {
        auto attachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, typeId, typeSlider);
        typeAttachment = std::move (attachment);
        // onValueChange is set only after the attachment has given the slider its value, so the
        // call at the end selects the initial tab by hand.
        typeSlider.onValueChange = [this] { selectTabOfType(); };
    }

    lfoPage.attachParameters (state, unitIndex);
    probLfoPage.attachParameters (state, unitIndex);
    sahPage.attachParameters (state, unitIndex);
    mpePage.attachParameters (state, unitIndex);
    stepLfoPage.attachParameters (state, unitIndex);

    selectTabOfType();
}

void KwModUnitPanel::selectTabOfType()
{
    // The slider's value is cast to an int, so a type of 3 selects the MPE tab.
    tabs.setCurrentTabIndex ((int) typeSlider.getValue());
}

void KwModUnitPanel::showSelectedKind()
{
    const int selected = tabs.getCurrentTabIndex();

    // The attachment writes the type; its callback then selects the tab already selected.
    typeSlider.setValue ((double) selected, juce::sendNotificationSync);

    for (int kind = 0; kind < numKinds; ++kind)
    {
        if (auto* page = kindPages[(size_t) kind])
        {
            page->setVisible (kind == selected);
            page->setEnabled (kind == selected);
        }
    }

    // The LFO page polls its phase only while its tab is selected; any other tab stops that timer.
    if (selected == lfoKind)
        lfoPage.updatePhasePolling();
    else
        lfoPage.stopTimer (LfoUnitPanel::phasePollTimer);
}

void KwModUnitPanel::prepareForShow()
{
    lfoPage.requestDisplayRefresh();
    reloadEnvelopePoints();
}

void KwModUnitPanel::reloadEnvelopePoints()
{
    mpePage.envelopePanel.pointsEditor.reloadFromUnitData();
}

void KwModUnitPanel::initialiseEnvelope()
{
    mpePage.envelopePanel.pointsEditor.initialiseEnvelope();
}

void KwModUnitPanel::visibilityChanged()
{
    // All pages hide first, and the selected page shows again only while this panel is visible.
    for (auto* page : kindPages)
        if (page != nullptr)
            page->setVisible (false);

    if (isVisible())
        if (auto* selected = getPage (tabs.getCurrentTabIndex()))
            selected->setVisible (true);
}

void KwModUnitPanel::paint (juce::Graphics& g)
{
    g.fillAll (getUnitColour());
}

void KwModUnitPanel::updateLayout()
{
    // The tab bar gets 10.5 percent of the height: a panel 200 high gives a bar 21 deep.
    tabs.setTabBarDepth ((int) ((float) getHeight() * 0.105f));
}

void KwModUnitPanel::resized()
{
    updateLayout();
    // The 1-pixel border left around the tabs shows the unit colour painted underneath.
    tabs.setBounds (1, 1, juce::jmax (getWidth() - 2, 0), juce::jmax (getHeight() - 2, 0));
}

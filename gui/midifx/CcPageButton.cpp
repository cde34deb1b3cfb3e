/*
 * Two radio-grouped toggle buttons choose a page of the CC unit. A click that lights a button
 * finds its page from the button's text and tells the enclosing KwMidiFX_CC to show it. showPage
 * lights a button from outside without calling back.
 */
#include "gui/midifx/CcPageButton.h"

#include "gui/midifx/KwMidiFX_CC.h"

CcPageButton::CcPageButton()
{
    const auto& colours = *palette;
    for (int i = 0; i < 2; ++i)
    {
        auto& button = pageButtons[i];
        addAndMakeVisible (button);
        button.setRadioGroupId (1000);
        button.setLookAndFeel (&buttonLook.get());
        button.setClickingTogglesState (true);
        button.setTooltip ("Page Button: Changes window panel page");
        button.setOpaque (true);
        button.setColour (juce::TextButton::buttonOnColourId, colours[115]);
        button.setColour (juce::TextButton::buttonColourId, colours[111]);
        button.setColour (juce::TextButton::textColourOffId, colours[115].darker (0.2f));
        button.setColour (juce::TextButton::textColourOnId, colours[114]);
        button.setButtonText (pageNames[i]);
        // The facing edges are marked as connected so the pair draws as one control.
        button.setConnectedEdges (i == 0 ? juce::Button::ConnectedOnRight : juce::Button::ConnectedOnLeft);
        button.onClick = [this, &button] { onPageButtonClicked (button); };
    }
    pageButtons[0].setToggleState (true, juce::dontSendNotification);
    setOpaque (true);
}

CcPageButton::~CcPageButton()
{
    for (auto& button : pageButtons)
        button.setLookAndFeel (nullptr);
}

void CcPageButton::paint (juce::Graphics& g) { g.fillAll ((*palette)[111]); }

void CcPageButton::updateLayout()
{
    const int w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);
    const int bw = (int) (0.49f * (float) w);
    // This centres the pair. For a width of 102, w is 100, each button is 49 wide and x0 is 1, so
    // the buttons start at x 2 and x 51.
    const int x0 = (int) ((double) (w - 2 * bw) * 0.5);
    pageButtons[0].setBounds (x0 + 1, 1, juce::jmax (0, bw), h);
    pageButtons[1].setBounds (pageButtons[0].getBounds().withX (pageButtons[0].getRight()));
}

void CcPageButton::onPageButtonClicked (juce::TextButton& button)
{
    // The radio group also turns the other button off; only the button that is now lit goes on to
    // change the page.
    if (! button.getToggleState())
        return;

    const int page = pageNames.indexOf (button.getButtonText());
    if (page < 0)
        return;
    currentPage = page;

    if (auto* unit = findParentComponentOfClass<KwMidiFX_CC>())
        unit->showPage (page);
}

void CcPageButton::showPage (int page)
{
    currentPage = juce::jlimit (0, 1, page);
    pageButtons[currentPage].setToggleState (true, juce::dontSendNotification);
}

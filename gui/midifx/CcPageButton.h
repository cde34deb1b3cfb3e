#pragma once

#include "gui/kit/KwCLAF_TextButtons.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"

// The CC unit's page selector: two touching buttons "1" and "2", one lit. The
// page lives here only; it is no parameter and is not stored with the state.
class CcPageButton : public KwVarnolt2_GuiBase
{
public:
    CcPageButton();
    ~CcPageButton() override;

    void paint (juce::Graphics& g) override;
    void resized() override { updateLayout(); }
    void updateLayout() override;

    void onPageButtonClicked (juce::TextButton& button);
    // Lights the button of page p (held to 0..1) without a click.
    void showPage (int page);

    juce::SharedResourcePointer<KwCLAF_PageButton> buttonLook;
    int currentPage = 0;
    juce::TextButton pageButtons[2];
    const juce::StringArray pageNames { "1", "2", "3", "4" };

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CcPageButton)
};

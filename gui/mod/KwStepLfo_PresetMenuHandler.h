#pragma once

#include "gui/kit/KwMod2_CLAF_Menus.h"
#include "gui/mod/KwStepLfo_ControlPanel.h"
#include "gui/mod/KwStepLfo_LockButtonPanel.h"
#include "gui/mod/KwStepLfo_StepOnOffPanel.h"
#include "gui/mod/KwStepLfo_StepPanel.h"
#include "gui/mod/KwStepLfo_StepRatePanel.h"
#include "gui/mod/ModPagePresets.h"
#include "gui/mod/StepLfoDocument.h"

#include <array>

class KwMod_StepLfoPanel;

// The step-LFO page's five pattern parts and its presets: the whole pattern goes to a
// ".kwtndl3" file in the step-LFO preset folder (root "tindle3") or to the clipboard as
// text (root "steplfo"), one child per part, and comes back from either. A document
// that is not a step-LFO pattern changes nothing.
class KwStepLfo_PresetMenuHandler
{
public:
    explicit KwStepLfo_PresetMenuHandler (KwMod_StepLfoPanel& owner);
    virtual ~KwStepLfo_PresetMenuHandler();

    virtual void presetLoaded (const juce::String&) {}
    virtual void presetStateChanged() {}

    juce::PopupMenu buildPresetMenu();
    void handleMenuResult (int itemId);

    // The pattern as the clipboard carries it.
    juce::String createClipboardText();

    // The document of the pattern with the given root type and name.
    std::unique_ptr<juce::XmlElement> createDocument (const juce::String& rootType, const juce::String& name);
    // Applies a step-LFO document to the five parts; anything else changes nothing.
    juce::Result applyDocument (const juce::XmlElement& document);

    juce::SharedResourcePointer<KwMod2_CLAF_FlatMenu> menuLookAndFeel;
    ModPagePresets presets { ".kwtndl3" };

    KwStepLfo_StepPanel stepPanel;
    KwStepLfo_LockButtonPanel lockPanel;
    KwStepLfo_StepRatePanel stepRatePanel;
    KwStepLfo_StepOnOffPanel onOffPanel;
    KwStepLfo_ControlPanel controlPanel;

    // The five parts in document order.
    std::array<StepLfoDocumentPart*, StepLfoDocument::numChildren> documentParts();

protected:
    KwMod_StepLfoPanel& ownerPanel;

private:
    JUCE_DECLARE_NON_COPYABLE (KwStepLfo_PresetMenuHandler)
};

#pragma once

#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/kit/KwMod2_CLAF_Menus.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "gui/mod/KwMPE_EnvPanel.h"
#include "gui/mod/KwMPE_PresetPanel.h"
#include "gui/mod/ModPagePresets.h"

class KwMod2_MpePanel;

// The envelope presets of an MPE-envelope page (".kwmpe" files in the settings' MPE preset
// folder) and its clipboard copy and paste, with the page's envelope editor, preset strip
// and loop-speed controls whose values every saved preset carries. A file holds the
// envelope's points with the name and the loop speed; the clipboard holds the points and
// the name. Loading a file takes its points and name; pasting takes the points only.
// "Save" over a loaded file names it after itself and reports a folder that has gone
// away; "Save as..." always starts in the preset folder.
class KwMPE_PresetMenuHandler
{
public:
    KwMPE_PresetMenuHandler (KwMod2_MpePanel& owner, ModMpeData& unitData);
    virtual ~KwMPE_PresetMenuHandler();

    juce::PopupMenu buildPresetMenu();
    void handleMenuResult (int itemId);

    // The preset document; the clipboard form leaves out the loop speed.
    std::unique_ptr<juce::XmlElement> createPresetDocument (const juce::String& name, bool withLoopSpeed);
    // Applies an envelope document; anything else changes nothing.
    juce::Result applyPresetDocument (const juce::XmlElement& document, ModPagePresets::Destination from);

    juce::SharedResourcePointer<KwMod2_CLAF_FlatMenu> flatMenuLaf;
    juce::SharedResourcePointer<KwMod2_CLAF_NumbBoxSlider2> numbBoxLaf;
    juce::SharedResourcePointer<KwMod2_CLAF_FlatButton> flatButtonLaf;
    KwMPE_EnvPanel envelopePanel;
    KwMPE_PresetPanel presetStrip;
    juce::ComboBox rateList;
    juce::Slider rateKnob;
    juce::TextButton syncButton;
    ModPagePresets presets { ".kwmpe" };
    KwMod2_MpePanel& ownerPanel;

private:
    JUCE_DECLARE_NON_COPYABLE (KwMPE_PresetMenuHandler)
};

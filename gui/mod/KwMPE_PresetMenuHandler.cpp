/*
 * Ties the shared preset machinery to one envelope page. It installs callbacks that build a preset
 * document from the page's point editor and apply a loaded or pasted document back to it, and it
 * passes menu building and menu results through to that machinery.
 */
#include "gui/mod/KwMPE_PresetMenuHandler.h"
#include "gui/mod/KwMod2_MpePanel.h"
#include "plugin/PluginSettingState.h"

KwMPE_PresetMenuHandler::KwMPE_PresetMenuHandler (KwMod2_MpePanel& owner, ModMpeData& unitData)
    : envelopePanel (&unitData), ownerPanel (owner)
{
    using Destination = ModPagePresets::Destination;

    // Presets are kept in the folder that the plug-in settings name for MPE presets.
    presets.useEditorOf (ownerPanel, &PluginSettingState::mpePresetFolder);
    // Only documents saved to a file carry the loop-speed attributes; any other destination gets
    // the points alone.
    presets.createDocument = [this] (Destination destination, const juce::String& name)
    { return createPresetDocument (name, destination == Destination::file); };
    presets.applyDocument = [this] (const juce::XmlElement& document, Destination from)
    { return applyPresetDocument (document, from); };
    presets.folderNotFound = [this] { ownerPanel.showPresetFolderNotFound (presetStrip.presetButton); };
    presets.menuLook = &flatMenuLaf.get();

    presets.saveOverNamesAfterFile = true;
    presets.saveOverMakesFolders = false;
    presets.saveAsStartsInLastFolder = false;
}

KwMPE_PresetMenuHandler::~KwMPE_PresetMenuHandler() = default;

juce::PopupMenu KwMPE_PresetMenuHandler::buildPresetMenu()
{
    return presets.buildMenu();
}

void KwMPE_PresetMenuHandler::handleMenuResult (int itemId)
{
    presets.handleMenuResult (itemId);
}

std::unique_ptr<juce::XmlElement> KwMPE_PresetMenuHandler::createPresetDocument (const juce::String& name, bool withLoopSpeed)
{
    auto document = envelopePanel.pointsEditor.createPresetXml (name);

    // The rate knob's value, the index selected in the rate list and the sync state as 1 or 0 are
    // added to the document.
    if (document != nullptr && withLoopSpeed)
    {
        document->setAttribute ("loopspd_free", rateKnob.getValue());
        document->setAttribute ("loopspd_sync", rateList.getSelectedItemIndex());
        document->setAttribute ("syncstate", syncButton.getToggleState() ? 1 : 0);
    }

    return document;
}

juce::Result KwMPE_PresetMenuHandler::applyPresetDocument (const juce::XmlElement& document, ModPagePresets::Destination from)
{
    // A document that is not an envelope fails with a message and leaves the page unchanged. A
    // loaded file without "presetname" sets an empty name.
    if (! envelopePanel.pointsEditor.loadPointsFromXml (&document))
        return juce::Result::fail ("holds no envelope.");

    // A pasted envelope keeps the page's name; a loaded file brings its own.
    if (from == ModPagePresets::Destination::file)
        presets.presetName = document.getStringAttribute ("presetname");

    return juce::Result::ok();
}

/*
 * Connects the page's preset menu to the five pattern parts. The constructor installs callbacks on
 * ModPagePresets, which picks the destination and the file. createDocument asks each part to write
 * its state and collects one copy per part under a root. applyDocument checks the root, then hands
 * each child to the part at the same position. The name is stored afterwards, and presetLoaded is
 * called.
 */
#include "gui/mod/KwStepLfo_PresetMenuHandler.h"
#include "gui/kit/DocumentTree.h"
#include "gui/mod/KwMod_StepLfoPanel.h"
#include "gui/mod/StepLfoDocument.h"
#include "plugin/PluginSettingState.h"

KwStepLfo_PresetMenuHandler::KwStepLfo_PresetMenuHandler (KwMod_StepLfoPanel& owner) : ownerPanel (owner)
{
    using Destination = ModPagePresets::Destination;

    presets.useEditorOf (ownerPanel, &PluginSettingState::stepLfoPresetFolder);
    // File saves get the file root, and every other destination gets the clipboard root, so only
    // the root type tells the two apart.
    presets.createDocument = [this] (Destination destination, const juce::String& name)
    {
        return createDocument (destination == Destination::file ? StepLfoDocument::fileRoot : StepLfoDocument::clipboardRoot,
                               name);
    };
    presets.applyDocument = [this] (const juce::XmlElement& document, Destination) { return applyDocument (document); };
    // The missing-folder notice is anchored at the control panel's menu button.
    presets.folderNotFound = [this] { ownerPanel.showPresetFolderNotFound (controlPanel.menuButton); };
    presets.menuLook = &menuLookAndFeel.get();
}

KwStepLfo_PresetMenuHandler::~KwStepLfo_PresetMenuHandler() = default;

std::array<StepLfoDocumentPart*, StepLfoDocument::numChildren> KwStepLfo_PresetMenuHandler::documentParts()
{
    // This order must match the child order of StepLfoDocument, because applyDocument gives child
    // k to part k.
    return { &stepPanel, &lockPanel, &stepRatePanel, &onOffPanel, &controlPanel };
}

juce::PopupMenu KwStepLfo_PresetMenuHandler::buildPresetMenu()
{
    return presets.buildMenu();
}

void KwStepLfo_PresetMenuHandler::handleMenuResult (int itemId)
{
    presets.handleMenuResult (itemId);
}

juce::String KwStepLfo_PresetMenuHandler::createClipboardText()
{
    const auto document = createDocument (StepLfoDocument::clipboardRoot, presets.presetName.toString());
    return document->toString();
}

std::unique_ptr<juce::XmlElement> KwStepLfo_PresetMenuHandler::createDocument (const juce::String& rootType,
                                                                             const juce::String& name)
{
    juce::ValueTree root (rootType);

    for (auto* part : documentParts())
    {
        // Each part first copies its controls into its state tree. A deep copy is then appended,
        // so the document shares no nodes with the live part.
        part->writeState();
        root.appendChild (part->stateTree.createCopy(), nullptr);
    }

    auto document = root.createXml();
    document->setAttribute (StepLfoDocument::presetNameAttribute, name);
    return document;
}

juce::Result KwStepLfo_PresetMenuHandler::applyDocument (const juce::XmlElement& document)
{
    const auto tree = DocumentTree::fromXml (document);

    if (! StepLfoDocument::isDocument (tree))
        return juce::Result::fail ("holds no step LFO pattern.");

    // Children are taken by position; a shorter document changes only the parts it has.
    const auto parts = documentParts();
    // Example: a document with three children updates the step, lock and step-rate parts and
    // leaves on/off and control as they were.
    for (int k = 0; k < StepLfoDocument::numChildren; ++k)
        if (tree.getChild (k).isValid())
            parts[(size_t) k]->readState (tree.getChild (k));

    const auto name = document.getStringAttribute (StepLfoDocument::presetNameAttribute);
    // The name is kept for the next clipboard copy and is only announced after every part has been
    // read.
    presets.presetName = name;
    presetLoaded (name);
    return juce::Result::ok();
}

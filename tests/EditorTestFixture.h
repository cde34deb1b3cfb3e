#pragma once

#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/PlatformPaths.h"

#include "MessageLoop.h"

#include <memory>

// A processor with user folders of its own (so a fresh settings file) and its editor, opened
// with the scale and bottom-panel state the test chooses.
struct EditorFixture
{
    explicit EditorFixture (float scale = 1.0f, bool bottomPanelShown = true)
    {
        processor.windowScaleFactor = scale;
        processor.uiStateTree.setProperty ("bottompanel", bottomPanelShown, nullptr);
        open();
    }

    ~EditorFixture()
    {
        editor.reset();
        folder.getFile().deleteRecursively();
    }

    void open()
    {
        editor.reset();
        editor = std::make_unique<Kwvarnolt2_freeAudioProcessorEditor> (processor);
    }

    KwVarnolt2_MainPanel& mainPanel() { return *editor->getMainPanel(); }
    KwVarnolt2_MenuPanel& menuBar() { return mainPanel().menuPanel; }

    juce::File settingsFile() const
    {
        return folder.getFile().getChildFile ("AppData/Corvalen/KW-Varnolt2 free.ini");
    }

    // A value as the settings file on disk holds it, or empty.
    juce::String savedSetting (const juce::String& key) const
    {
        if (auto xml = juce::XmlDocument::parse (settingsFile()))
            for (auto* entry : xml->getChildIterator())
                if (entry->getStringAttribute ("name") == key)
                    return entry->getStringAttribute ("val");

        return {};
    }

    juce::TemporaryFile folder;
    PlatformPaths::ScopedOverride paths { folder.getFile() };
    Kwvarnolt2_freeAudioProcessor processor;
    std::unique_ptr<Kwvarnolt2_freeAudioProcessorEditor> editor;
};

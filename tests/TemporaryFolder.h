#pragma once

#include <juce_core/juce_core.h>

// A folder of a test's own below its temporary folder, removed with everything in it.
struct TemporaryFolder
{
    TemporaryFolder() { root.createDirectory(); }
    ~TemporaryFolder() { root.deleteRecursively(); }

    // A file (and any folders on its way) holding the text.
    juce::File add (const juce::String& path, const juce::String& text = "x")
    {
        const auto file = root.getChildFile (path);
        file.getParentDirectory().createDirectory();
        file.replaceWithText (text);
        return file;
    }

    juce::String path (const juce::String& relative) const { return root.getChildFile (relative).getFullPathName(); }

    // The names of what stands directly in the folder, sorted.
    juce::StringArray names() const
    {
        juce::StringArray result;
        for (const auto& f : root.findChildFiles (juce::File::findFilesAndDirectories, false, "*"))
            result.add (f.getFileName());
        result.sort (false);
        return result;
    }

    juce::TemporaryFile temporary;
    juce::File root { temporary.getFile() };
};

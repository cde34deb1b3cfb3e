#pragma once

#include <juce_core/juce_core.h>

#include <functional>

// Writes a preset file as one step: the content goes to a hidden temporary file
// beside the target, which then takes the target's place in a single rename. A
// write that fails anywhere leaves an existing file exactly as it was and says
// why, so no preset is ever lost to a full disk or a missing folder.
class PresetFileWriter
{
public:
    // Writes the content into `target`. `writeContent` writes to the stream and
    // answers whether it could; missing parent folders are created when asked.
    static juce::Result write (const juce::File& target,
                               const std::function<bool (juce::OutputStream&)>& writeContent,
                               bool createParentFolders = true);

    // Writes an XML document in the framework's default text format.
    static juce::Result writeXml (const juce::File& target, const juce::XmlElement& document,
                                  bool createParentFolders = true);
};

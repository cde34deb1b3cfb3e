#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// A whole-plug-in preset on disk: a ZIP archive "<name>.zip" holding one entry
// "<name>.kwpreset", deflated at level 1, whose bytes are the state document in
// the framework's default XML text format (declaration with "UTF-8", an empty
// line, indented elements, attributes wrapped at 60 characters, "\r\n" lines).
class PresetArchive
{
public:
    // Preset documents are a few hundred kilobytes; an entry that unpacks to more
    // than this is not read (a small archive can unpack to gigabytes).
    static constexpr int maximumEntrySize = 8 * 1024 * 1024;
    static constexpr const char* archiveExtension = ".zip";
    static constexpr const char* entryExtension = ".kwpreset";

    // The archive's bytes: one entry named after the preset, stamped with `time`.
    static bool writeToStream (juce::OutputStream& out, const juce::XmlElement& document,
                               const juce::String& presetName, juce::Time time);

    // Writes the archive atomically (see PresetFileWriter): a failed write leaves
    // an existing file as it was. The entry is named after the archive's file name.
    static juce::Result write (const juce::File& archive, const juce::XmlElement& document,
                               bool createParentFolders);

    struct ReadResult
    {
        std::unique_ptr<juce::XmlElement> document;   // null when the archive was refused
        juce::String problem;                          // why, for the user
    };

    // Reads the document of the archive's first entry. Refuses (and says why)
    // anything that is no archive, an empty one, an entry that is too large, is
    // no well-formed UTF-8 or no XML, or a document whose root is not `rootTag`.
    static ReadResult read (const juce::File& archive, const juce::String& rootTag);

    // Whether a dropped file's name ends in ".zip" (exactly this case).
    static bool hasArchiveExtension (const juce::File& file);
};

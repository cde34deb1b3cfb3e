#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Reads the XML document of a preset file with the care any file from outside
// needs: only an existing file of bounded size, only well-formed text (UTF-8, or
// UTF-16 with its byte-order mark), only XML the framework's parser can be given.
class PresetFileReader
{
public:
    struct Result
    {
        std::unique_ptr<juce::XmlElement> document;   // null when the file was refused
        juce::String problem;                          // why, for the user
    };

    static Result readXml (const juce::File& file, int maximumSize);

    // The text of a preset's bytes; `readable` tells whether they were well-formed.
    static juce::String textOf (const juce::MemoryBlock& bytes, bool& readable);
};

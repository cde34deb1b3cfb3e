#pragma once

#include <juce_core/juce_core.h>

// How messages name a file: its name in double quotes.
namespace FileNameText
{
inline juce::String quoted (const juce::File& file)
{
    return "\"" + file.getFileName() + "\"";
}
} // namespace FileNameText

#pragma once

#include <juce_core/juce_core.h>

// Input from outside (chunks, presets, settings, host values) that is refused or
// mended is reported here, in release builds too, so a user's report can say why.
// Never call it from the audio thread.
inline void logRefusal (const juce::String& message)
{
    juce::Logger::writeToLog ("KW-Varnolt2: " + message);
}

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Displays poll what the processor publishes only while the user can see them: the
// component sits in the editor and it and every parent below the editor are visible. A
// floating window that has been closed has left the editor; the editor itself lives
// exactly as long as the host shows it.
namespace ModPollingGate
{
bool isOnScreen (const juce::Component& component);

// Runs the timer with the given interval while the component is on screen, stops it
// otherwise; a running timer keeps its phase. Call whenever visibility or parents change.
void update (juce::MultiTimer& timer, int timerId, int intervalMs, const juce::Component& component);
} // namespace ModPollingGate

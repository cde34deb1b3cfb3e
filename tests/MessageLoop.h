#pragma once

#include <juce_events/juce_events.h>

namespace juce
{
// The framework's own step of its dispatch loop (modal loops are off in this build).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

// Lets timers and posted messages run on this (the message) thread for a while: for tests that
// show something does not happen in that time, or that let other threads run meanwhile.
inline void runMessageLoopFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;
    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}

// Delivers every message already posted to this thread (button clicks, async updates such as
// a Value's listeners, calls posted with callAsync) and those they post in turn. Exact for what
// the test itself set off on this thread; timers and other threads' posts need
// runMessageLoopUntil.
inline void dispatchPendingMessages()
{
    for (int i = 0; i < 10000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

// Lets the message thread run until the condition holds or the time is up (a loaded
// machine delays timers well past their interval); answers whether it held.
template <typename Condition>
bool runMessageLoopUntil (Condition&& condition, int timeoutMilliseconds = 10000)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMilliseconds;
    while (! condition())
    {
        if (juce::Time::getMillisecondCounter() >= end)
            return false;
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
    }
    return true;
}

#pragma once

#include "engine/mod/ModHandlerRecords.h"

#include <juce_events/juce_events.h>

// The modulator engines publish their display values (LFO phase, probability-LFO
// peak, playing step, MPE loop position) through atomics of their records, since a
// juce::Value must not be set from the audio thread. This timer, on the message
// thread, copies every changed atomic into the record's juce::Value, whose
// listeners (the modulator panels) then run as before.
class ModDisplayRelay : private juce::Timer
{
public:
    static constexpr int intervalMs = 30;

    explicit ModDisplayRelay (const ModHandlerRecords& records);
    ~ModDisplayRelay() override;

    // Copies what changed since the last call. Message thread.
    void relay();

private:
    void timerCallback() override { relay(); }

    struct Last
    {
        double lfoPhase = -1.0, probLfoOutput = -1.0, mpePosition = -1.0;
        int step = -1;
    };

    ModHandlerRecords records;
    Last last[ModHandlerRecords::numUnits];
};

/*
 * Relays the modulator engines' atomic display values into juce::Values on a timer. The relay
 * keeps a copy of the record pointers and starts its timer only if they are complete. On each
 * tick, relay compares every atomic with the last value it sent for that unit, so a Value, and
 * with it its listeners, changes only when the published value does.
 */
#include "engine/mod/ModDisplayRelay.h"

namespace
{
template <typename Type>
void relayIfChanged (const std::atomic<Type>& published, Type& last, juce::Value& value)
{
    const Type current = published.load();
    // Last starts at -1, so the first tick sends any published value other than -1.
    if (current != last)
    {
        last = current;
        value = current;
    }
}
} // namespace

ModDisplayRelay::ModDisplayRelay (const ModHandlerRecords& given) : records (given)
{
    if (records.isComplete())
        startTimer (intervalMs);
}

ModDisplayRelay::~ModDisplayRelay()
{
    // Stopping first keeps a tick from running while the members are destroyed.
    stopTimer();
}

void ModDisplayRelay::relay()
{
    if (! records.isComplete())
        return;

    for (size_t u = 0; u < (size_t) ModHandlerRecords::numUnits; ++u)
    {
        auto& seen = last[u];
        relayIfChanged (records.lfo[u]->displayPhase, seen.lfoPhase, records.lfo[u]->phaseValue);
        relayIfChanged (records.probLfo[u]->displayOutput, seen.probLfoOutput, records.probLfo[u]->outputValue);
        relayIfChanged (records.stepLfo[u]->displayStep, seen.step, records.stepLfo[u]->currentStepValue);
        relayIfChanged (records.mpe[u]->displayPosition, seen.mpePosition, records.mpe[u]->positionValue);
    }
}

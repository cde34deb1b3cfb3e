#pragma once

#include "engine/ParameterIdRecord.h"

// The MIDI trigger: its switch, its mode (0..2) and the trigger key, which the
// processor sets from the MIDI-map settings (129 = no key).
class MidiTrigData : public ParameterIdRecord
{
public:
    // Fills "miditrig_onoff", "miditrig_mode".
    void buildParameterIds();

    std::atomic<bool> on { false };
    std::atomic<int> mode { 0 };
    std::atomic<int> triggerNote { 129 };

private:
    void storeValue (int index, float value) override;
};

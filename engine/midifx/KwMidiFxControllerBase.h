#pragma once

#include "engine/midifx/ControllerSendClock.h"
#include "engine/midifx/KwMidiFxProcBase.h"

// What the two controller effects share: the send cadence and the mapping of a
// modulated 0..1 value into its output range.
class KwMidiFxControllerBase : public KwMidiFxProcBase
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec) override { clock.prepare (spec.sampleRate); }

    const ControllerSendClock& getClock() const noexcept { return clock; }

protected:
    // The value (plus its modulation, held within 0..1) mapped onto
    // minimum .. minimum + (1 - minimum) x maximum: maximum scales the span above
    // the minimum, it is no absolute upper limit.
    float rangedOutput (const ModulatedValue& control, float minimum, float maximum,
                        const ModBlock& modBlock, int32_t sampleIndex) const noexcept
    {
        float v = control.value.load();
        if (control.modulationActive.load())
            v = juce::jlimit (0.0f, 1.0f, v + sumModulation (modBlock, control, sampleIndex));

        return minimum + (1.0f - minimum) * v * maximum;
    }

    ControllerSendClock clock;
};

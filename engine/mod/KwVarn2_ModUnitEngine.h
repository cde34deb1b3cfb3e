#pragma once

#include "engine/KwProcBase.h"
#include "engine/mod/KwMod2_EngineBase.h"
#include "engine/mod/ModHandlerRecords.h"

#include <array>
#include <memory>

// One modulation unit: owns one engine of each modulator kind; the unit's type
// chooses which of them renders the unit's channel.
template <typename FloatType>
class KwVarn2_ModUnitEngine : public KwProcBase
{
public:
    // The unit types, in the order of the engines.
    enum Type { lfo = 0, probabilityLfo, stepLfo, mpeEnvelope, sampleAndHold, numTypes };

    KwVarn2_ModUnitEngine (int unitIndex, const ModHandlerRecords& records);

    void prepare (const juce::dsp::ProcessSpec& newSpec) override;
    // Restarts the step LFO; the other kinds keep their phase across transport restarts.
    void reset() override;
    void setBpm (float tempo);

    // The engine of a unit type; a type outside 0..4 (a corrupt document) selects the LFO.
    KwMod2_EngineBase<FloatType>& getEngine (int type) noexcept;

    const int unitIndex;

private:
    std::array<std::unique_ptr<KwMod2_EngineBase<FloatType>>, numTypes> engines;
};

#pragma once

#include "engine/KwProcBase.h"
#include "engine/mod/KwMod_MacroEngine.h"
#include "engine/mod/KwVarn2_ModUnitEngine.h"
#include "engine/mod/ModHandlerRecords.h"

#include <array>
#include <memory>

// Fills the twelve modulation channels once per block: channels 0 to 3 from the
// four modulation units (each rendering the engine its type selects, or zeros while
// off), channels 4 to 11 from the eight macros. About every 40 ms it publishes one
// display value 0..1 per unit (the channel's block peak) for the editor.
template <typename FloatType>
class KwVarn2_ModHandler : public KwProcBase
{
public:
    static constexpr int numUnits = ModHandlerRecords::numUnits;
    static constexpr int numChannels = numUnits + ModMacroData::numMacros;

    // Records that are missing (a stand-alone engine) are replaced by a set of the
    // handler's own.
    explicit KwVarn2_ModHandler (const ModHandlerRecords& records = {});
    ~KwVarn2_ModHandler() override;

    void prepare (const juce::dsp::ProcessSpec& newSpec) override;
    // Restarts the step LFOs of all units.
    void reset() override;

    // channels: the twelve channels of this block. Samples beyond the prepared block
    // size (which the main engine never sends) hold the last rendered value.
    void renderBlock (float ppq, juce::dsp::AudioBlock<FloatType> channels, bool running,
                      int32_t wrapSample, bool loopWrapArmed, int32_t numSamples);

    // The host tempo, for every modulator engine of every unit (not the macros).
    void setBpm (float bpm);

    KwVarn2_ModUnitEngine<FloatType>& getUnit (int unit) noexcept { return *units[(size_t) unit]; }
    const ModHandlerRecords& getRecords() const noexcept { return records; }
    int getDisplayInterval() const noexcept { return displayInterval; }
    int getDisplayCountdown() const noexcept { return displayCountdown; }

private:
    void publishDisplayValues (const juce::dsp::AudioBlock<FloatType>& channels, int numSamples) noexcept;

    std::unique_ptr<ModRecordSet> ownRecords;
    ModHandlerRecords records;
    std::array<std::unique_ptr<KwVarn2_ModUnitEngine<FloatType>>, numUnits> units;
    KwMod_MacroEngine<FloatType> macroEngine;
    int displayCountdown = 0;
    int displayInterval = 10000;
    int preparedCapacity = 0;
    juce::Random random;
};

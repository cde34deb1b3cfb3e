#pragma once

#include "engine/mod/KwMod2_EngineBase.h"
#include "engine/mod/ModMacroData.h"

// The eight macros as modulation channels: knob macros 1 to 4 glide to a new value
// over 10 ms, button macros 5 to 8 switch at the block boundary.
template <typename FloatType>
class KwMod_MacroEngine : public KwMod2_EngineBase<FloatType>
{
public:
    static constexpr int numMacros = ModMacroData::numMacros;
    static constexpr int numKnobs = 4;

    explicit KwMod_MacroEngine (ModMacroData& record) : macroData (record) {}

    void prepare (const juce::dsp::ProcessSpec& newSpec) override;
    void setBpm (float) override {}

    // view: the eight macro channels; only the view's own length is used.
    void renderBlock (const juce::dsp::AudioBlock<FloatType>& view, float hostPositionQn, bool transportRunning,
                      int loopEndSample, bool loopEndArmed, int numSamples) override;

private:
    ModMacroData& macroData;
    juce::SmoothedValue<FloatType, juce::ValueSmoothingTypes::Linear> smoothers[numKnobs];
};

/*
 * Holds one engine of each modulator kind for one unit, each built on that unit's record of its
 * kind. prepare and setBpm reach every engine, so a type switched mid-run finds its engine
 * prepared and at the current tempo. reset reaches only the step LFO.
 */
#include "engine/mod/KwVarn2_ModUnitEngine.h"

#include "engine/mod/KwMod_LfoEngine.h"
#include "engine/mod/KwMod_MpeEngine.h"
#include "engine/mod/KwMod_ProbLfoEngine.h"
#include "engine/mod/KwMod_SahEngine.h"
#include "engine/mod/KwMod_StepLfoEngine.h"

template <typename FloatType>
KwVarn2_ModUnitEngine<FloatType>::KwVarn2_ModUnitEngine (int index, const ModHandlerRecords& records)
    : unitIndex (index)
{
    const auto u = (size_t) index;
    // The slots follow the Type order, which getEngine indexes by.
    engines[lfo] = std::make_unique<KwMod_LfoEngine<FloatType>> (*records.lfo[u], index);
    engines[probabilityLfo] = std::make_unique<KwMod_ProbLfoEngine<FloatType>> (*records.probLfo[u], index);
    engines[stepLfo] = std::make_unique<KwMod_StepLfoEngine<FloatType>> (*records.stepLfo[u], index);
    engines[mpeEnvelope] = std::make_unique<KwMod_MpeEngine<FloatType>> (*records.mpe[u], index);
    engines[sampleAndHold] = std::make_unique<KwMod_SahEngine<FloatType>> (*records.sah[u], index);
}

template <typename FloatType>
void KwVarn2_ModUnitEngine<FloatType>::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    for (auto& engine : engines)
        engine->prepare (newSpec);
}

template <typename FloatType>
void KwVarn2_ModUnitEngine<FloatType>::reset()
{
    engines[stepLfo]->reset();
}

template <typename FloatType>
void KwVarn2_ModUnitEngine<FloatType>::setBpm (float tempo)
{
    for (auto& engine : engines)
        engine->setBpm (tempo);
}

template <typename FloatType>
KwMod2_EngineBase<FloatType>& KwVarn2_ModUnitEngine<FloatType>::getEngine (int type) noexcept
{
    // An out-of-range type falls back to the LFO: type 7 or -1 gives slot 0.
    return *engines[(size_t) (juce::isPositiveAndBelow (type, (int) numTypes) ? type : lfo)];
}

template class KwVarn2_ModUnitEngine<float>;

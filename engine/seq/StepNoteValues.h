#pragma once

#include "engine/KwSeqEngBase.h"
#include "engine/seq/SeqModulation.h"

// The values of a note of the sixteen-step engines (Step16, M5816), read from the
// step and the shared controls and moved by their modulation: velocity and gate from
// the step or from the shared controls (the "Global/Step" switches), pitch 0..12 with
// two slots, octave -2..2 and the shared pitch shift.
struct StepNoteValues
{
    float velocity = 0.0f;
    float gate = 0.0f;
    float pitch = 0.0f;
    float octave = 0.0f;
    float shift = 0.0f;

    // 48 + pitch + octave x 12 + pitch shift, each held to its range.
    int noteNumber() const noexcept
    {
        using SeqModulation::truncateWithin;
        const int n = truncateWithin (shift, -1000, 1000) + juce::jlimit (-24, 24, truncateWithin (octave * 12.0, -1000, 1000))
                    + 48 + juce::jlimit (0, 12, truncateWithin (pitch, -1000, 1000));
        return juce::jlimit (0, 127, n);
    }

    // Snapshot has per-step pitch[], pitchModSource[][2], pitchModDepth[][2],
    // pitchModActive[], octave[], velocity[], gate[] and the one-slot groups
    // octaveMod, velocityMod and gateMod.
    template <typename Snapshot>
    static StepNoteValues read (const KwSeqEngBase& engine, const Snapshot& s, const SeqCtrlSnapshot& ctrl,
                                const juce::dsp::AudioBlock<float>& view, int step, int32_t position) noexcept
    {
        using namespace SeqModulation;
        StepNoteValues v;
        const bool stepVelocity = ctrl.velocityGlobalStep.load();
        const bool stepGate = ctrl.gateGlobalStep.load();
        v.velocity = finiteOr (stepVelocity ? s.velocity[step].load() : ctrl.velocity.value.load(), 0.0f);
        v.gate = finiteOr (stepGate ? s.gate[step].load() : ctrl.gate.value.load(), 0.0f);
        v.pitch = finiteOr (s.pitch[step].load(), 0.0f);
        v.octave = finiteOr (s.octave[step].load(), 0.0f);
        v.shift = finiteOr (ctrl.pitchShift.value.load(), 0.0f);

        auto twoSlots = [&] (const std::atomic<int32_t>* sources, const std::atomic<float>* depths)
        {
            return engine.sumModulation (view, sources[0].load(), sources[1].load(), position, depths[0].load(), depths[1].load());
        };
        auto oneSlot = [&] (const auto& g)
        {
            return engine.sumModulation (view, g.modSource[step].load(), 0, position, g.modDepth[step].load(), 0.0);
        };

        if (s.pitchModActive[step].load())
            v.pitch = (float) juce::jlimit (0.0, 12.0, nearest (v.pitch + 12.0 * twoSlots (s.pitchModSource[step], s.pitchModDepth[step])));
        if (ctrl.pitchShift.modActive.load())
            v.shift = (float) juce::jlimit (-24.0, 24.0, nearest (v.shift + 24.0 * twoSlots (ctrl.pitchShift.modSource, ctrl.pitchShift.modDepth)));
        if (s.octaveMod.modActive[step].load())
            v.octave = (float) juce::jlimit (-2.0, 2.0, nearest (v.octave + 2.0 * oneSlot (s.octaveMod)));

        auto modulateLevel = [&] (float& level, bool fromStep, const SeqCtrlValue& shared, const auto& group)
        {
            if (! fromStep && shared.modActive.load())
                level = juce::jlimit (0.0f, 1.0f, level + (float) twoSlots (shared.modSource, shared.modDepth));
            else if (fromStep && group.modActive[step].load())
                level = juce::jlimit (0.0f, 1.0f, level + (float) oneSlot (group));
        };
        modulateLevel (v.velocity, stepVelocity, ctrl.velocity, s.velocityMod);
        modulateLevel (v.gate, stepGate, ctrl.gate, s.gateMod);
        return v;
    }
};

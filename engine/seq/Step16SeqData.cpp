/*
 * Holds and converts the Step16 pattern data. The constructor fills the model's default tree from
 * a reset snapshot. buildParameterIds maps each parameter ID to the atomic cell it sets.
 * writeSnapshot and readSnapshot turn one snapshot into named properties and back. The three
 * one-slot controls share one table, so the IDs, the written properties and the read-back all
 * visit octave, velocity and gate in the same order.
 */
#include "engine/seq/Step16SeqData.h"

#include "engine/seq/SnapshotTreeIO.h"
#include "engine/seq/StepNoteParameterIds.h"

namespace
{
using S = Step16SeqSnapshot;
using Map = SnapshotParameterMap<S>;
using Kind = Map::Kind;
using Cells = Map::Cells;

juce::String num (int n) { return juce::String (n); }

// The three controls with one modulation slot, in ID and tree order.
struct OneSlotControl
{
    const char* stem;
    // Pointer to the member array of step values, applied as snap.*value, so one loop serves all
    // three controls.
    std::atomic<float> (S::*value)[S::numSteps];
    // Pointer to the control's modulation group, which holds its per-step source, depth and active
    // flag.
    S::OneSlotGroup S::*group;
    // The value readSnapshot falls back on when the property is missing or is no finite number.
    float resetValue;
};

const OneSlotControl oneSlotControls[] = {
    { "step16_oct", &S::octave, &S::octaveMod, 0.0f },
    { "step16_velo", &S::velocity, &S::velocityMod, S::defaultVelocity },
    { "step16_gate", &S::gate, &S::gateMod, 0.5f },
};
} // namespace

Step16SeqData::Step16SeqData()
    : SeqSnapshotModel ("Step16_Snapshot")
{
    resetSnapshots();

    const Step16SeqSnapshot initial (0);
    // The default tree receives the properties of a freshly reset snapshot; readSnapshots uses it
    // for any snapshot child that is missing.
    SnapshotTreeIO::writeProperties (defaultTree, [&initial] (SnapshotPropertySink& out) { writeSnapshot (initial, out); });
    // Values as doubles; the step actions and switches stay integers.
    for (int i = 0; i < defaultTree.getNumProperties(); ++i)
    {
        // The prefix also matches step16_stepactdivmul, so both step arrays keep integer values;
        // every other property, sources and active states included, is stored as a double.
        const auto name = defaultTree.getPropertyName (i).toString();
        if (! name.startsWith ("step16_stepact"))
            defaultTree.setProperty (name, (double) defaultTree.getProperty (name), nullptr);
    }
}

void Step16SeqData::buildParameterIds()
{
    auto& m = parameterMap;
    // Clearing first lets the IDs be rebuilt without duplicates; the shared note IDs come first,
    // then actions, switches and probabilities.
    m.clear();

    addStepNoteParameterIds (m, "step16", oneSlotControls);

    for (int s = 1; s <= S::numSteps; ++s)
        m.add ("step16_stepact" + num (s), Kind::wholeNumber, [s] (S& snap) { Cells c; c.i = &snap.stepAction[s - 1]; return c; });
    for (int s = 1; s <= S::numSteps; ++s)
        m.add ("step16_stepactdivmul" + num (s), Kind::wholeNumber, [s] (S& snap) { Cells c; c.i = &snap.stepActionDivMul[s - 1]; return c; });
    for (int s = 1; s <= S::numSteps; ++s)
        m.add ("step16_prob" + num (s), Kind::value, [s] (S& snap) { Cells c; c.f = &snap.probability[s - 1]; return c; });
}

void Step16SeqData::writeSnapshot (const S& snap, SnapshotPropertySink& out)
{
    auto set = [&out] (const SnapshotPropertyName& name, const juce::var& v) { out.set (name, v); };

    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        set ({ "step16_pitch", s }, (double) snap.pitch[i].load());
        // The active states are written out, but readSnapshot never reads them back; it derives
        // them from the sources and depths instead.
        set ({ "step16_pitch_modactivestate", s }, snap.pitchModActive[i].load());
        for (const auto& control : oneSlotControls)
        {
            // Value and active state of octave, velocity and gate for this step, in table order.
            set ({ control.stem, s }, (double) (snap.*(control.value))[i].load());
            set ({ control.stem, "_modactivestate", s }, (snap.*(control.group)).modActive[i].load());
        }
        for (int j = 1; j <= S::numSlots; ++j)
        {
            set ({ "step16_pitch", s, "_modsrc", j }, (int) snap.pitchModSource[i][j - 1].load());
            set ({ "step16_pitch", s, "_moddep", j }, (double) snap.pitchModDepth[i][j - 1].load());
        }
        for (const auto& control : oneSlotControls)
        {
            const auto& group = snap.*(control.group);
            set ({ control.stem, s, "_modsrc1" }, (int) group.modSource[i].load());
            set ({ control.stem, s, "_moddep1" }, (double) group.modDepth[i].load());
        }
        set ({ "step16_stepact", s }, (int) snap.stepAction[i].load());
        set ({ "step16_stepactdivmul", s }, (int) snap.stepActionDivMul[i].load());
        set ({ "step16_prob", s }, (double) snap.probability[i].load());
    }
}

void Step16SeqData::readSnapshot (S& snap, const SnapshotPropertySource& tree)
{
    using namespace SnapshotTreeIO;

    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        snap.pitch[i].exchange ((float) readValue (tree, { "step16_pitch", s }, 0.0));
        for (int j = 1; j <= S::numSlots; ++j)
        {
            snap.pitchModSource[i][j - 1].exchange (readSource (tree, { "step16_pitch", s, "_modsrc", j }));
            snap.pitchModDepth[i][j - 1].exchange (readDepth (tree, { "step16_pitch", s, "_moddep", j }));
        }
        for (const auto& control : oneSlotControls)
        {
            (snap.*(control.value))[i].exchange ((float) readValue (tree, { control.stem, s }, (double) control.resetValue));
            auto& group = snap.*(control.group);
            group.modSource[i].exchange (readSource (tree, { control.stem, s, "_modsrc1" }));
            group.modDepth[i].exchange (readDepth (tree, { control.stem, s, "_moddep1" }));
        }
        // Actions outside 0..7 and switches outside 0..1 are held to their range.
        snap.stepAction[i].exchange (readWhole (tree, { "step16_stepact", s }, 0, 0, 7));
        snap.stepActionDivMul[i].exchange (readWhole (tree, { "step16_stepactdivmul", s }, 0, 0, 1));
        // A missing probability reads as 1.0, the reset value, so the step always plays.
        snap.probability[i].exchange ((float) readValue (tree, { "step16_prob", s }, 1.0));
    }

    // Flags are rebuilt last because they depend on the sources and depths stored above; done
    // earlier, they would still describe the previous snapshot.
    snap.updateAllFlags();
}

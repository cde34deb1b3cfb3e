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
    std::atomic<float> (S::*value)[S::numSteps];
    S::OneSlotGroup S::*group;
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
    writeSnapshot (initial, defaultTree);
    // Values as doubles; the step actions and switches stay integers.
    for (int i = 0; i < defaultTree.getNumProperties(); ++i)
    {
        const auto name = defaultTree.getPropertyName (i).toString();
        if (! name.startsWith ("step16_stepact"))
            defaultTree.setProperty (name, (double) defaultTree.getProperty (name), nullptr);
    }
}

void Step16SeqData::buildParameterIds()
{
    auto& m = parameterMap;
    m.clear();

    addStepNoteParameterIds (m, "step16", oneSlotControls);

    for (int s = 1; s <= S::numSteps; ++s)
        m.add ("step16_stepact" + num (s), Kind::wholeNumber, [s] (S& snap) { Cells c; c.i = &snap.stepAction[s - 1]; return c; });
    for (int s = 1; s <= S::numSteps; ++s)
        m.add ("step16_stepactdivmul" + num (s), Kind::wholeNumber, [s] (S& snap) { Cells c; c.i = &snap.stepActionDivMul[s - 1]; return c; });
    for (int s = 1; s <= S::numSteps; ++s)
        m.add ("step16_prob" + num (s), Kind::value, [s] (S& snap) { Cells c; c.f = &snap.probability[s - 1]; return c; });
}

void Step16SeqData::writeSnapshot (const S& snap, juce::ValueTree& tree)
{
    auto set = [&tree] (const juce::String& name, const juce::var& v) { tree.setProperty (name, v, nullptr); };

    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        set ("step16_pitch" + num (s), (double) snap.pitch[i].load());
        set ("step16_pitch_modactivestate" + num (s), snap.pitchModActive[i].load());
        for (const auto& control : oneSlotControls)
        {
            set (control.stem + num (s), (double) (snap.*(control.value))[i].load());
            set (juce::String (control.stem) + "_modactivestate" + num (s), (snap.*(control.group)).modActive[i].load());
        }
        for (int j = 1; j <= S::numSlots; ++j)
        {
            set ("step16_pitch" + num (s) + "_modsrc" + num (j), (int) snap.pitchModSource[i][j - 1].load());
            set ("step16_pitch" + num (s) + "_moddep" + num (j), (double) snap.pitchModDepth[i][j - 1].load());
        }
        for (const auto& control : oneSlotControls)
        {
            const auto& group = snap.*(control.group);
            set (control.stem + num (s) + "_modsrc1", (int) group.modSource[i].load());
            set (control.stem + num (s) + "_moddep1", (double) group.modDepth[i].load());
        }
        set ("step16_stepact" + num (s), (int) snap.stepAction[i].load());
        set ("step16_stepactdivmul" + num (s), (int) snap.stepActionDivMul[i].load());
        set ("step16_prob" + num (s), (double) snap.probability[i].load());
    }
}

void Step16SeqData::readSnapshot (S& snap, const juce::ValueTree& tree)
{
    using namespace SnapshotTreeIO;

    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        snap.pitch[i].exchange ((float) readValue (tree, "step16_pitch" + num (s), 0.0));
        for (int j = 1; j <= S::numSlots; ++j)
        {
            snap.pitchModSource[i][j - 1].exchange (readSource (tree, "step16_pitch" + num (s) + "_modsrc" + num (j)));
            snap.pitchModDepth[i][j - 1].exchange (readDepth (tree, "step16_pitch" + num (s) + "_moddep" + num (j)));
        }
        for (const auto& control : oneSlotControls)
        {
            (snap.*(control.value))[i].exchange ((float) readValue (tree, control.stem + num (s), (double) control.resetValue));
            auto& group = snap.*(control.group);
            group.modSource[i].exchange (readSource (tree, control.stem + num (s) + "_modsrc1"));
            group.modDepth[i].exchange (readDepth (tree, control.stem + num (s) + "_moddep1"));
        }
        // Actions outside 0..7 and switches outside 0..1 are held to their range.
        snap.stepAction[i].exchange (readWhole (tree, "step16_stepact" + num (s), 0, 0, 7));
        snap.stepActionDivMul[i].exchange (readWhole (tree, "step16_stepactdivmul" + num (s), 0, 0, 1));
        snap.probability[i].exchange ((float) readValue (tree, "step16_prob" + num (s), 1.0));
    }

    snap.updateAllFlags();
}

/*
 * Builds the Acid model's parameter map and its tree reading and writing on top of
 * SeqSnapshotModel. The stepControls table drives all three, so the IDs, the tree names and the
 * snapshot fields stay in line. For each control, buildParameterIds registers 16 step values, then
 * 16 x 2 sources and 16 x 2 depths, and finally the 16 probabilities. Each entry holds a lambda
 * that finds its cell in whichever snapshot it is handed. writeSnapshot and readSnapshot walk the
 * same fields step by step, and reading rebuilds the modulation flags afterwards.
 */
#include "engine/seq/AcidSeqData.h"

#include "engine/seq/SnapshotTreeIO.h"

namespace
{
using S = AcidSeqSnapshot;
using Map = SnapshotParameterMap<S>;
using Kind = Map::Kind;
using Cells = Map::Cells;

juce::String num (int n) { return juce::String (n); }

// The five modulatable step controls in ID order, with the tree's and the IDs' stem.
struct StepControl
{
    const char* stem;
    // Member pointer to the control's float array; null for the on switch, whose cells are the
    // booleans in S::on.
    std::atomic<float> (S::*floatValue)[S::numSteps];
    // Member pointer to the control's StepGroup, which holds its sources, depths and active flags.
    S::StepGroup S::*group;
};

// The order of this table fixes the order of the IDs: everything for pitch comes first, then
// octave, and so on.
const StepControl stepControls[] = {
    { "seq_pitch", &S::pitch, &S::pitchMod },
    { "seq_oct", &S::octave, &S::octaveMod },
    { "seq_acc", &S::accent, &S::accentMod },
    { "seq_sld", &S::slide, &S::slideMod },
    { "seq_on", nullptr, &S::onMod },
};
} // namespace

AcidSeqData::AcidSeqData()
    : SeqSnapshotModel ("Acid_Snapshot")
{
    resetSnapshots();

    // The default tree is written from a fresh snapshot, so its values are exactly those that
    // resetToDefaults sets.
    const AcidSeqSnapshot initial (0);
    SnapshotTreeIO::writeProperties (defaultTree, [&initial] (SnapshotPropertySink& out) { writeSnapshot (initial, out); });
    // The default tree keeps its values as doubles; only the on switch stays a boolean.
    for (int i = 0; i < defaultTree.getNumProperties(); ++i)
    {
        const auto name = defaultTree.getPropertyName (i);
        // Sources, written as ints, become doubles here too, as do the active flags that
        // writeSnapshot wrote as booleans.
        if (! defaultTree.getProperty (name).isBool() || name.toString().contains ("_modactivestate"))
            defaultTree.setProperty (name, (double) defaultTree.getProperty (name), nullptr);
    }
}

void AcidSeqData::buildParameterIds()
{
    parameterMap.clear();

    for (const auto& c : stepControls)
    {
        for (int s = 1; s <= S::numSteps; ++s)
        {
            if (c.floatValue != nullptr)
            {
                const auto field = c.floatValue;
                // The lambda captures the member pointer and the 1-based step, so "seq_pitch3"
                // resolves to pitch[2] in whatever snapshot is passed in.
                parameterMap.add (c.stem + num (s), Kind::value, [field, s] (S& snap) { Cells cells; cells.f = &(snap.*field)[s - 1]; return cells; });
            }
            else
            {
                // The on switch fills the bool cell instead of the float cell of Cells.
                parameterMap.add (c.stem + num (s), Kind::onSwitch, [s] (S& snap) { Cells cells; cells.b = &snap.on[s - 1]; return cells; });
            }
        }

        const auto group = c.group;
        for (int s = 1; s <= S::numSteps; ++s)
            for (int j = 1; j <= S::numSlots; ++j)
                parameterMap.add (c.stem + num (s) + "_modsrc" + num (j), Kind::source,
                                  [group, s, j] (S& snap) { Cells cells; cells.i = &(snap.*group).modSource[s - 1][j - 1]; return cells; },
                                  [group, s] (S& snap) { (snap.*group).updateFlag (s - 1); });
        for (int s = 1; s <= S::numSteps; ++s)
            for (int j = 1; j <= S::numSlots; ++j)
                parameterMap.add (c.stem + num (s) + "_moddep" + num (j), Kind::depth,
                                  [group, s, j] (S& snap) { Cells cells; cells.f = &(snap.*group).modDepth[s - 1][j - 1]; return cells; },
                                  [group, s] (S& snap) { (snap.*group).updateFlag (s - 1); });
    }

    // The probabilities come last in the map, after every ID of the five step controls.
    for (int s = 1; s <= S::numSteps; ++s)
        parameterMap.add ("seq_prob" + num (s), Kind::value, [s] (S& snap) { Cells cells; cells.f = &snap.probability[s - 1]; return cells; });
}

void AcidSeqData::writeSnapshot (const S& snap, SnapshotPropertySink& out)
{
    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        for (const auto& c : stepControls)
        {
            if (c.floatValue != nullptr)
                out.set ({ c.stem, s }, (double) (snap.*(c.floatValue))[i].load());
            else
                out.set ({ c.stem, s }, snap.on[i].load());
            // The active flag is written but never read back; readSnapshot derives it instead.
            out.set ({ c.stem, "_modactivestate", s }, (snap.*(c.group)).modActive[i].load());
        }
        out.set ({ "seq_prob", s }, (double) snap.probability[i].load());

        for (int j = 1; j <= S::numSlots; ++j)
        {
            for (const auto& c : stepControls)
            {
                const auto& group = snap.*(c.group);
                out.set ({ c.stem, s, "_modsrc", j }, (int) group.modSource[i][j - 1].load());
                out.set ({ c.stem, s, "_moddep", j }, (double) group.modDepth[i][j - 1].load());
            }
        }
    }
}

void AcidSeqData::readSnapshot (S& snap, const SnapshotPropertySource& tree)
{
    using namespace SnapshotTreeIO;

    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        for (const auto& c : stepControls)
        {
            if (c.floatValue != nullptr)
                (snap.*(c.floatValue))[i].exchange ((float) readValue (tree, { c.stem, s }, 0.0));
            else
                snap.on[i].exchange (readFlag (tree, { c.stem, s }, true));

            auto& group = snap.*(c.group);
            for (int j = 1; j <= S::numSlots; ++j)
            {
                // Sources and depths go through readSource and readDepth, the same helpers that
                // the Dark model uses.
                group.modSource[i][j - 1].exchange (readSource (tree, { c.stem, s, "_modsrc", j }));
                group.modDepth[i][j - 1].exchange (readDepth (tree, { c.stem, s, "_moddep", j }));
            }
        }
        snap.probability[i].exchange ((float) readValue (tree, { "seq_prob", s }, 1.0));
    }

    // Flags follow from the sources and depths just read, whatever the tree says.
    snap.updateAllFlags();
}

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
    std::atomic<float> (S::*floatValue)[S::numSteps];
    S::StepGroup S::*group;
};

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

    const AcidSeqSnapshot initial (0);
    writeSnapshot (initial, defaultTree);
    // The default tree keeps its values as doubles; only the on switch stays a boolean.
    for (int i = 0; i < defaultTree.getNumProperties(); ++i)
    {
        const auto name = defaultTree.getPropertyName (i);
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
                parameterMap.add (c.stem + num (s), Kind::value, [field, s] (S& snap) { Cells cells; cells.f = &(snap.*field)[s - 1]; return cells; });
            }
            else
            {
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

    for (int s = 1; s <= S::numSteps; ++s)
        parameterMap.add ("seq_prob" + num (s), Kind::value, [s] (S& snap) { Cells cells; cells.f = &snap.probability[s - 1]; return cells; });
}

void AcidSeqData::writeSnapshot (const S& snap, juce::ValueTree& tree)
{
    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        for (const auto& c : stepControls)
        {
            if (c.floatValue != nullptr)
                tree.setProperty (c.stem + num (s), (double) (snap.*(c.floatValue))[i].load(), nullptr);
            else
                tree.setProperty (c.stem + num (s), snap.on[i].load(), nullptr);
            tree.setProperty (juce::String (c.stem) + "_modactivestate" + num (s), (snap.*(c.group)).modActive[i].load(), nullptr);
        }
        tree.setProperty ("seq_prob" + num (s), (double) snap.probability[i].load(), nullptr);

        for (int j = 1; j <= S::numSlots; ++j)
        {
            for (const auto& c : stepControls)
            {
                const auto& group = snap.*(c.group);
                tree.setProperty (c.stem + num (s) + "_modsrc" + num (j), (int) group.modSource[i][j - 1].load(), nullptr);
                tree.setProperty (c.stem + num (s) + "_moddep" + num (j), (double) group.modDepth[i][j - 1].load(), nullptr);
            }
        }
    }
}

void AcidSeqData::readSnapshot (S& snap, const juce::ValueTree& tree)
{
    using namespace SnapshotTreeIO;

    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        for (const auto& c : stepControls)
        {
            if (c.floatValue != nullptr)
                (snap.*(c.floatValue))[i].exchange ((float) readValue (tree, c.stem + num (s), 0.0));
            else
                snap.on[i].exchange (readFlag (tree, c.stem + num (s), true));

            auto& group = snap.*(c.group);
            for (int j = 1; j <= S::numSlots; ++j)
            {
                group.modSource[i][j - 1].exchange (readSource (tree, c.stem + num (s) + "_modsrc" + num (j)));
                group.modDepth[i][j - 1].exchange (readDepth (tree, c.stem + num (s) + "_moddep" + num (j)));
            }
        }
        snap.probability[i].exchange ((float) readValue (tree, "seq_prob" + num (s), 1.0));
    }

    // Flags follow from the sources and depths just read, whatever the tree says.
    snap.updateAllFlags();
}

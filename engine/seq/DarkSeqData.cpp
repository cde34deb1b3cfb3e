/*
 * Builds the Dark model's parameter map and its tree reading and writing. The IDs run as 16
 * pitches, 32 pitch sources, 32 pitch depths, 16 trigger states and 16 flow states. Pitch sources
 * and depths carry an update that rederives the step's modulation flag, and flow states carry one
 * that rebuilds the jump summary. Reading a tree rebuilds both kinds of derived state instead of
 * taking the stored copies.
 */
#include "engine/seq/DarkSeqData.h"

#include "engine/seq/SnapshotTreeIO.h"

namespace
{
using S = DarkSeqSnapshot;
using Map = SnapshotParameterMap<S>;
using Kind = Map::Kind;
using Cells = Map::Cells;

juce::String num (int n) { return juce::String (n); }
} // namespace

DarkSeqData::DarkSeqData()
    : SeqSnapshotModel ("Dark_Snapshot")
{
    resetSnapshots();

    const DarkSeqSnapshot initial (0);
    SnapshotTreeIO::writeProperties (defaultTree, [&initial] (SnapshotPropertySink& out) { writeSnapshot (initial, out); });
    // The step properties as doubles; the summary stays whole numbers.
    for (int i = 0; i < defaultTree.getNumProperties(); ++i)
    {
        const auto name = defaultTree.getPropertyName (i);
        // Only the "darkseq_" step properties become doubles; the four summary properties keep the
        // ints that writeSnapshot gave them.
        if (name.toString().startsWith ("darkseq_"))
            defaultTree.setProperty (name, (double) defaultTree.getProperty (name), nullptr);
    }
}

void DarkSeqData::buildParameterIds()
{
    auto& m = parameterMap;
    m.clear();

    for (int s = 1; s <= S::numSteps; ++s)
        m.add ("darkseq_pitch" + num (s), Kind::value, [s] (S& snap) { Cells c; c.f = &snap.pitch[s - 1]; return c; });
    for (int s = 1; s <= S::numSteps; ++s)
        for (int j = 1; j <= S::numSlots; ++j)
            m.add ("darkseq_pitch" + num (s) + "_modsrc" + num (j), Kind::source,
                   [s, j] (S& snap) { Cells c; c.i = &snap.pitchModSource[s - 1][j - 1]; return c; },
                   [s] (S& snap) { snap.updatePitchFlag (s - 1); });
    for (int s = 1; s <= S::numSteps; ++s)
        for (int j = 1; j <= S::numSlots; ++j)
            m.add ("darkseq_pitch" + num (s) + "_moddep" + num (j), Kind::depth,
                   [s, j] (S& snap) { Cells c; c.d = &snap.pitchModDepth[s - 1][j - 1]; return c; },
                   [s] (S& snap) { snap.updatePitchFlag (s - 1); });
    for (int s = 1; s <= S::numSteps; ++s)
        m.add ("darkseq_buttona" + num (s), Kind::wholeNumber, [s] (S& snap) { Cells c; c.i = &snap.buttonA[s - 1]; return c; });
    for (int s = 1; s <= S::numSteps; ++s)
        m.add ("darkseq_buttonb" + num (s), Kind::wholeNumber, [s] (S& snap) { Cells c; c.i = &snap.buttonB[s - 1]; return c; },
               [] (S& snap) { snap.updateJumpSummary(); });
}

void DarkSeqData::writeSnapshot (const S& snap, SnapshotPropertySink& out)
{
    auto set = [&out] (const SnapshotPropertyName& name, const juce::var& v) { out.set (name, v); };

    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        set ({ "darkseq_pitch", s }, (double) snap.pitch[i].load());
        set ({ "darkseq_pitch_modactivestate", s }, snap.pitchModActive[i].load());
        set ({ "darkseq_buttona", s }, (int) snap.buttonA[i].load());
        set ({ "darkseq_buttonb", s }, (int) snap.buttonB[i].load());
        for (int j = 1; j <= S::numSlots; ++j)
        {
            set ({ "darkseq_pitch", s, "_modsrc", j }, (int) snap.pitchModSource[i][j - 1].load());
            set ({ "darkseq_pitch", s, "_moddep", j }, snap.pitchModDepth[i][j - 1].load());
        }
    }

    // These names are what saved documents hold, so renaming one changes the stored format.
    set ("numbjumps", (int) snap.numJumps.load());
    set ("firstjump", (int) snap.firstJump.load());
    set ("lastjumps", (int) snap.lastJump.load());
    set ("stoppos", (int) snap.stopPosition.load());
}

void DarkSeqData::readSnapshot (S& snap, const SnapshotPropertySource& tree)
{
    using namespace SnapshotTreeIO;

    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        // A missing pitch reads as 0, the same as resetToDefaults.
        snap.pitch[i].exchange ((float) readValue (tree, { "darkseq_pitch", s }, 0.0));
        // Trigger and flow states outside 0..2 are held to their range.
        snap.buttonA[i].exchange (readWhole (tree, { "darkseq_buttona", s }, 0, 0, 2));
        snap.buttonB[i].exchange (readWhole (tree, { "darkseq_buttonb", s }, 0, 0, 2));
        for (int j = 1; j <= S::numSlots; ++j)
        {
            snap.pitchModSource[i][j - 1].exchange (readSource (tree, { "darkseq_pitch", s, "_modsrc", j }));
            // A depth is stored as a double to match the snapshot's cells.
            snap.pitchModDepth[i][j - 1].exchange ((double) readDepth (tree, { "darkseq_pitch", s, "_moddep", j }));
        }
        // The flag is rederived only after both slots of the step are read.
        snap.updatePitchFlag (i);
    }

    // The stored summary ("numbjumps", "firstjump", "lastjumps", "stoppos") is not
    // read: a damaged or edited document could name jumps the steps do not have.
    snap.updateJumpSummary();
}

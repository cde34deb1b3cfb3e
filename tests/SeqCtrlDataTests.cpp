// The shared sequencer controls: parameter storage, modulation flags, snapshot copy,
// reset and the "SeqCtrl_Snapshot" tree.
#include "engine/SeqCtrlData.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

namespace
{
struct SeqCtrlFixture : ::testing::Test
{
    // Without buildParameterIds every parameterChanged returns false, as the fresh object shows
    // below.
    SeqCtrlFixture() { data.buildParameterIds(); }
    SeqCtrlData data;
};

void fillDistinctValues (SeqCtrlData& data, int snapshotIndex)
{
    const auto& ids = data.getParameterIds();
    for (int i = 0; i < ids.size(); ++i)
    {
        const auto& id = ids[i];
        // These six ids are skipped; snapshot_snap would switch the current snapshot, and the
        // clock ids raise clockChanged.
        if (id == "seq_mode" || id == "seq_clock" || id == "seq_clktype" || id == "snapshot_snap"
            || id == "seq_clkstrthostsync" || id == "seq_midich")
            continue;

        double value = 0.1 + i * 0.01 + snapshotIndex;
        if (id.contains ("_modsrc")) value = 1 + (i + snapshotIndex) % 12;
        if (id.contains ("_moddep")) value = -0.9 + (i % 17) * 0.1;
        if (id.contains ("globalstep")) value = (i + snapshotIndex) % 2;
        data.parameterChanged (id, value, snapshotIndex);
    }
}

// Compares value, mod flag and both source and depth slots of every control, plus the two
// global-step flags; the snapshot's index is left out on purpose, as copies keep their own.
void expectSnapshotsEqual (const SeqCtrlSnapshot& a, const SeqCtrlSnapshot& b, const juce::String& where)
{
    for (int c = 0; c < SeqCtrlSnapshot::numControls; ++c)
    {
        const auto& x = a.control ((SeqCtrlSnapshot::Control) c);
        const auto& y = b.control ((SeqCtrlSnapshot::Control) c);
        EXPECT_EQ (x.value.load(), y.value.load()) << where << " control " << c;
        EXPECT_EQ (x.modActive.load(), y.modActive.load()) << where << " control " << c;
        for (int slot = 0; slot < 2; ++slot)
        {
            EXPECT_EQ (x.modSource[slot].load(), y.modSource[slot].load()) << where << " control " << c;
            EXPECT_EQ (x.modDepth[slot].load(), y.modDepth[slot].load()) << where << " control " << c;
        }
    }
    EXPECT_EQ (a.velocityGlobalStep.load(), b.velocityGlobalStep.load()) << where;
    EXPECT_EQ (a.gateGlobalStep.load(), b.gateGlobalStep.load()) << where;
}
} // namespace

TEST_F (SeqCtrlFixture, OwnsItsEightyThreeIdsInOrder)
{
    const auto& ids = data.getParameterIds();
    ASSERT_EQ (ids.size(), 83);
    EXPECT_EQ (ids[0], "seq_dir");
    EXPECT_EQ (ids[3], "seq_dir_moddep1");
    EXPECT_EQ (ids[64], "darkseq_knobrng_moddep2");
    EXPECT_EQ (ids[65], "seqctrl_velo_globalstep");
    EXPECT_EQ (ids[67], "seq_reset");
    EXPECT_EQ (ids[75], "snapshot_snap");
    EXPECT_EQ (ids[80], "seq_pshift_moddep2");
    EXPECT_EQ (ids[82], "seq_midich");

    // Rebuilding the ids does not add them twice.
    data.buildParameterIds();
    EXPECT_EQ (data.getParameterIds().size(), 83);

    SeqCtrlData fresh;
    // A fresh object without ids refuses a known id, and an id outside the list is refused too.
    EXPECT_FALSE (fresh.parameterChanged ("seq_dir", 3.0f));
    EXPECT_FALSE (data.parameterChanged ("snapshot_chainer_onoff", 1.0f));
}

TEST_F (SeqCtrlFixture, StoresValuesWithTheirConversions)
{
    EXPECT_TRUE (data.parameterChanged ("seq_dir_moddep1", 0.5, 0));
    // Direction's depth is stored shaped, 0.5 becoming about 0.4061, while size keeps 0.5
    // unchanged.
    EXPECT_NEAR (data.snapshots[0].direction.modDepth[0].load(), 0.4061f, 2e-4);
    data.parameterChanged ("seq_size_moddep1", 0.5, 0);
    EXPECT_EQ (data.snapshots[0].size.modDepth[0].load(), 0.5f);
    data.parameterChanged ("seq_shuffle_moddep2", -1.0, 0);
    EXPECT_EQ (data.snapshots[0].shuffle.modDepth[1].load(), -1.0f);

    data.parameterChanged ("seq_midich", 0.0, 0);
    // The MIDI channel parameter is zero-based: 0 is stored as channel 1 and 15 as channel 16.
    EXPECT_EQ (data.midiChannel.load(), 1);
    data.parameterChanged ("seq_midich", 15.0, 0);
    EXPECT_EQ (data.midiChannel.load(), 16);
    data.parameterChanged ("seq_clock", 3.9, 0);
    // The clock index is truncated, 3.9 giving 3.
    EXPECT_EQ (data.clockIndex.load(), 3);
    data.parameterChanged ("seqctrl_velo_globalstep", 0.5, 2);
    // The global-step flag turns on only above 0.5: 0.5 reads off and 0.51 on.
    EXPECT_FALSE (data.snapshots[2].velocityGlobalStep.load());
    data.parameterChanged ("seqctrl_velo_globalstep", 0.51, 2);
    EXPECT_TRUE (data.snapshots[2].velocityGlobalStep.load());

    data.clockChanged = false;
    data.parameterChanged ("seq_velo", 0.8, 0);
    EXPECT_FALSE (data.clockChanged.load());
    // snapshot_snap is the one write here that moves currentSnapshot and raises clockChanged; a
    // value write such as seq_velo does neither.
    EXPECT_EQ (data.currentSnapshot.load(), 0);
    data.parameterChanged ("snapshot_snap", 4.0, 0);
    EXPECT_TRUE (data.clockChanged.load());
    EXPECT_EQ (data.currentSnapshot.load(), 4);
}

TEST_F (SeqCtrlFixture, TwoArgumentChangesGoToTheSnapshotChosenBySnapshotSnap)
{
    data.parameterChanged ("seq_velo", 0.8f);
    EXPECT_EQ (data.snapshots[0].velocity.value.load(), 0.8f);

    data.parameterChanged ("snapshot_snap", 6.0f);
    data.parameterChanged ("seq_velo", 0.3f);
    EXPECT_EQ (data.snapshots[6].velocity.value.load(), 0.3f);
    EXPECT_EQ (data.snapshots[0].velocity.value.load(), 0.8f);

    // An index from outside the range cannot reach past the twelve snapshots.
    data.parameterChanged ("seq_velo", 0.2, 40);
    EXPECT_EQ (data.snapshots[11].velocity.value.load(), 0.2f);
}

TEST_F (SeqCtrlFixture, ModulationFlagFollowsEverySlotOfEveryControl)
{
    for (const char* id : { "seq_dir", "seq_acc", "seq_reset", "seq_pshift", "darkseq_knobrng" })
    {
        for (int slot = 1; slot <= 2; ++slot)
        {
            const juce::String src = juce::String (id) + "_modsrc" + juce::String (slot);
            const juce::String dep = juce::String (id) + "_moddep" + juce::String (slot);
            // The flag needs both a source and a non-zero depth: source 3 with depth 0 stays off,
            // depth 0.2 turns it on, and source 0 turns it off again.
            data.parameterChanged (src, 3.0, 1);
            data.parameterChanged (dep, 0.0, 1);
            auto flag = [&] {
                for (int c = 0; c < SeqCtrlSnapshot::numControls; ++c)
                    if (data.snapshots[1].controls[(size_t) c].modActive.load())
                        return true;
                return false;
            };
            EXPECT_FALSE (flag()) << src;
            data.parameterChanged (dep, 0.2, 1);
            EXPECT_TRUE (flag()) << src;
            data.parameterChanged (src, 0.0, 1);
            EXPECT_FALSE (flag()) << src;
            // The depth is reset to 0 so the next slot and id start with the flag off.
            data.parameterChanged (dep, 0.0, 1);
        }
    }
}

TEST_F (SeqCtrlFixture, CopyAndResetKeepTheSlotIndex)
{
    fillDistinctValues (data, 2);
    // Self-assignment must leave the snapshot intact before it is copied.
    data.snapshots[2] = data.snapshots[2];
    data.snapshots[7] = data.snapshots[2];
    expectSnapshotsEqual (data.snapshots[7], data.snapshots[2], "copy");
    // Assignment copies the content but keeps the target's own index, 7.
    EXPECT_EQ (data.snapshots[7].index, 7);
    EXPECT_EQ (data.snapshots[7].accent.modSource[1].load(), data.snapshots[2].accent.modSource[1].load());

    data.resetSnapshots();
    const SeqCtrlSnapshot initial (0);
    for (int s = 0; s < 12; ++s)
    {
        // After a reset every snapshot matches a new snapshot's content while keeping its own
        // index.
        expectSnapshotsEqual (data.snapshots[s], initial, "reset " + juce::String (s));
        EXPECT_EQ (data.snapshots[s].index, s);
    }
    // A new snapshot's size is 15 and its darkOctave2 is 1.
    EXPECT_EQ (data.snapshots[3].size.value.load(), 15.0f);
    EXPECT_EQ (data.snapshots[3].darkOctave2.value.load(), 1.0f);
}

TEST_F (SeqCtrlFixture, SnapshotTreeRoundTripsThroughXml)
{
    for (int s = 0; s < 12; ++s)
        fillDistinctValues (data, s);

    data.writeSnapshotsToTree();
    // Children are named snap1 to snap12, one-based for snapshots 0 to 11.
    ASSERT_EQ (data.snapshotTree.getNumChildren(), 12);
    const auto first = data.snapshotTree.getChild (0);
    EXPECT_EQ (first.getType().toString(), "snap1");
    // Each child holds 92 properties, more than the ids a snapshot takes, since it also stores a
    // modactivestate entry for each control, placed between the values and the source/depth pairs.
    EXPECT_EQ (first.getNumProperties(), 92);
    EXPECT_EQ (first.getPropertyName (0).toString(), "seq_dir");
    EXPECT_EQ (first.getPropertyName (28).toString(), "seqctrl_velo_globalstep");
    EXPECT_EQ (first.getPropertyName (31).toString(), "seq_pshift_modactivestate");
    EXPECT_EQ (first.getPropertyName (32).toString(), "seq_dir_modsrc1");
    EXPECT_EQ (first.getPropertyName (91).toString(), "seq_pshift_moddep2");

    const auto xml = data.snapshotTree.toXmlString();
    SeqCtrlData restored;
    restored.readSnapshotsFromTree (juce::ValueTree::fromXml (xml));

    for (int s = 0; s < 12; ++s)
        expectSnapshotsEqual (restored.snapshots[s], data.snapshots[s], "snapshot " + juce::String (s));
}

TEST_F (SeqCtrlFixture, MissingChildrenAndPropertiesReadAsInitialContent)
{
    for (int s = 0; s < 12; ++s)
        fillDistinctValues (data, s);
    data.writeSnapshotsToTree();

    auto tree = data.snapshotTree.createCopy();
    // snap5 is snapshots[4], snap2 is snapshots[1] and snap3 is snapshots[2].
    tree.removeChild (tree.getChildWithName ("snap5"), nullptr);
    tree.getChildWithName ("snap2").removeProperty ("seq_size", nullptr);
    tree.getChildWithName ("snap2").removeProperty ("seq_clkmul", nullptr);
    tree.getChildWithName ("snap3").setProperty ("seq_velo", "nonsense", nullptr);

    SeqCtrlData restored;
    // restored is filled first, so the missing child must reset snapshot 4 to a new snapshot's
    // content rather than keep what it had.
    fillDistinctValues (restored, 4);
    restored.readSnapshotsFromTree (tree);

    expectSnapshotsEqual (restored.snapshots[4], SeqCtrlSnapshot (4), "missing child");
    EXPECT_EQ (restored.snapshots[1].size.value.load(), 15.0f);
    EXPECT_EQ (restored.snapshots[1].clockMultiplier.value.load(), 0.5f);
    // Text that is not a number reads as 0.
    EXPECT_EQ (restored.snapshots[2].velocity.value.load(), 0.0f);
    expectSnapshotsEqual (restored.snapshots[6], data.snapshots[6], "present child");

    // An invalid tree changes nothing.
    restored.readSnapshotsFromTree (juce::ValueTree());
    // An invalid tree is ignored as a whole, leaving the snapshots as they were.
    expectSnapshotsEqual (restored.snapshots[6], data.snapshots[6], "after invalid tree");
}

TEST_F (SeqCtrlFixture, SnapshotParametersReportTheDepthsAsSetAndTreesAreChecked)
{
    data.parameterChanged ("seq_dir_moddep1", 0.5, 2);
    data.parameterChanged ("seq_size_moddep2", -0.3, 2);

    std::map<juce::String, float> shown;
    data.forEachSnapshotParameter (2, [&shown] (const juce::String& id, float value) { shown[id] = value; });
    // The callback is given 77 of the 83 ids, with the depths as they were set, 0.5 and -0.3, not
    // their shaped forms.
    EXPECT_EQ (shown.size(), 77u);
    EXPECT_FLOAT_EQ (shown.at ("seq_dir_moddep1"), 0.5f);
    EXPECT_FLOAT_EQ (shown.at ("seq_size_moddep2"), -0.3f);
    EXPECT_FLOAT_EQ (shown.at ("seq_size"), 15.0f);

    // Read back from a tree the plain depth is found again from the shaped one.
    data.writeSnapshotsToTree();
    auto tree = data.snapshotTree.createCopy();
    auto snap3 = tree.getChildWithName ("snap3");
    // A stored modactivestate of 1 is not trusted: with no source the flag is worked out again as
    // off.
    snap3.setProperty ("seq_velo_modactivestate", 1.0, nullptr);   // no source: the flag stays off
    // Source 99 is out of range and reads as 0, so depth 0.4 leaves the flag off.
    snap3.setProperty ("seq_gate_modsrc1", 99, nullptr);
    snap3.setProperty ("seq_gate_moddep1", 0.4, nullptr);
    // The text "nan" is refused, leaving accent at 0.5.
    snap3.setProperty ("seq_acc", "nan", nullptr);
    data.readSnapshotsFromTree (tree);

    const auto& s = data.snapshots[2];
    // plainDepth is worked back from the shaped depth in the tree, giving 0.5 within 1e-4.
    EXPECT_NEAR (s.direction.plainDepth[0].load(), 0.5f, 1.0e-4f);
    EXPECT_FALSE (s.velocity.modActive.load());
    EXPECT_EQ (s.gate.modSource[0].load(), 0);
    EXPECT_FALSE (s.gate.modActive.load());
    EXPECT_EQ (s.accent.value.load(), 0.5f);
    EXPECT_NEAR (s.size.modDepth[1].load(), -0.3f, 1.0e-6f);

    // Values that are no numbers are refused when they arrive as parameters, too.
    data.parameterChanged ("seq_velo", std::numeric_limits<double>::quiet_NaN(), 2);
    // A NaN parameter value is refused and velocity keeps 0.5.
    EXPECT_EQ (s.velocity.value.load(), 0.5f);
}

// The engine models' snapshots in the plug-in state: round trips through the host
// chunk, snapshot switching that keeps what the user set, and damaged trees.
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace
{
using Processor = Kwvarnolt2_freeAudioProcessor;

// Writes go through the processor's parameters, so they land in whichever snapshot snapshot_snap
// currently selects.
void set (Processor& p, const juce::String& id, float value) { p.setParameterValue (id, value); }

// Every per-snapshot parameter of every snapshot of the three engine models.
std::map<juce::String, float> snapshotParameters (Processor& p)
{
    // Keys are "snapshot:id", so the same parameter id in different snapshots stays a separate
    // entry; all six models write into one map.
    std::map<juce::String, float> all;
    for (int s = 0; s < 12; ++s)
    {
        auto collect = [&all, s] (const juce::String& id, float value) { all[juce::String (s) + ":" + id] = value; };
        p.acidSeqData.forEachSnapshotParameter (s, collect);
        p.step16SeqData.forEachSnapshotParameter (s, collect);
        p.hexaSeqData.forEachSnapshotParameter (s, collect);
        p.darkSeqData.forEachSnapshotParameter (s, collect);
        p.m5816SeqData.forEachSnapshotParameter (s, collect);
        p.euclidSeqData.forEachSnapshotParameter (s, collect);
    }
    return all;
}

// Setting snapshot_snap to 3 sends the edits that follow into snapshots[3]; the later switch to 11
// sends the rest into snapshots[11], the last of twelve.
void fillSomeSnapshots (Processor& p)
{
    set (p, "snapshot_snap", 3.0f);
    set (p, "hexa_pitch2", 7.0f);
    set (p, "hexa_pitch2_modsrc1", 4.0f);
    set (p, "hexa_pitch2_moddep1", 0.5f);
    set (p, "hexa_trigprob", 0.25f);
    set (p, "seq_pitch3", 9.0f);
    set (p, "seq_on4", 0.0f);
    set (p, "seq_oct3_modsrc2", 6.0f);
    set (p, "seq_oct3_moddep2", -0.75f);
    set (p, "snapshot_snap", 11.0f);
    set (p, "step16_stepact6", 6.0f);
    set (p, "step16_velo2", 0.1f);
    set (p, "step16_gate9_modsrc1", 12.0f);
    set (p, "step16_gate9_moddep1", 0.3f);
    set (p, "darkseq_pitch7", 0.4f);
    set (p, "darkseq_buttonb4", 1.0f);
    // Two B buttons, on steps 4 and 10, are what the loaded model reports as numJumps 2, firstJump
    // 3 and lastJump 9 (zero-based).
    set (p, "darkseq_buttonb10", 1.0f);
    set (p, "darkseq_pitch7_modsrc2", 3.0f);
    set (p, "darkseq_pitch7_moddep2", -0.25f);
    set (p, "m5816_scount3", 1.0f);
    // Step 3 has index 2: sub-step 2 switched off reads back as subStepPlay[2][1] false, and
    // connect1 as subStepTie[2][0] true.
    set (p, "m5816_step3_subonoff2", 0.0f);
    set (p, "m5816_step3_subconnect1", 1.0f);
    set (p, "m5816_oct5_modsrc1", 2.0f);
    set (p, "m5816_oct5_moddep1", 0.5f);
    set (p, "euclid_trk2_steps", 11.0f);
    set (p, "euclid_trk3_prelmode", 1.0f);
    set (p, "euclid_trk4_rot_modsrc2", 9.0f);
    set (p, "euclid_trk4_rot_moddep2", 0.125f);
}
} // namespace

TEST (EngineSnapshotTrees, AllTwelveSnapshotsSurviveTheHostChunk)
{
    Processor source;
    fillSomeSnapshots (source);

    juce::MemoryBlock chunk;
    source.getStateInformation (chunk);

    Processor restored;
    restored.setStateInformation (chunk.getData(), (int) chunk.getSize());

    // Each snapshot parameter must come back with the same value. Depths get a 1e-4 tolerance;
    // every other value must match exactly.
    const auto before = snapshotParameters (source), after = snapshotParameters (restored);
    ASSERT_EQ (before.size(), after.size());
    for (const auto& [key, value] : before)
        EXPECT_NEAR (after.at (key), value, key.contains ("moddep") ? 1.0e-4f : 0.0f) << key;

    // The shaped depth the engine reads comes back exactly, and its flag with it.
    const auto& hexa = restored.hexaSeqData.snapshots[3];
    // The depth the model stores differs from the 0.5 the parameter holds (it is below 0.45, as
    // the next test shows); it must still come back bit for bit, together with its active flag.
    EXPECT_EQ (hexa.pitchModDepth[1][0].load(), source.hexaSeqData.snapshots[3].pitchModDepth[1][0].load());
    EXPECT_TRUE (hexa.pitchModActive[1].load());
    EXPECT_TRUE (restored.acidSeqData.snapshots[3].octaveMod.modActive[2].load());
    EXPECT_FALSE (restored.acidSeqData.snapshots[3].on[3].load());
    EXPECT_TRUE (restored.step16SeqData.snapshots[11].gateMod.modActive[8].load());
    EXPECT_EQ (restored.step16SeqData.snapshots[11].stepAction[5].load(), 6);

    const auto& dark = restored.darkSeqData.snapshots[11];
    EXPECT_TRUE (dark.pitchModActive[6].load());
    EXPECT_EQ (dark.numJumps.load(), 2);
    EXPECT_EQ (dark.firstJump.load(), 3);
    EXPECT_EQ (dark.lastJump.load(), 9);
    const auto& m5816 = restored.m5816SeqData.snapshots[11];
    EXPECT_EQ (m5816.countCode[2].load(), 1);
    EXPECT_FALSE (m5816.subStepPlay[2][1].load());
    EXPECT_TRUE (m5816.subStepTie[2][0].load());
    EXPECT_TRUE (m5816.octaveMod.modActive[4].load());
    const auto& euclid = restored.euclidSeqData.snapshots[11];
    EXPECT_EQ (euclid.tracks[1].controls[EuclidTrack::steps].value.load(), 11.0f);
    EXPECT_TRUE (euclid.tracks[2].relativePitch.load());
    EXPECT_TRUE (euclid.tracks[3].controls[EuclidTrack::rotation].modActive.load());
    // After a load, every euclid rebuild flag is set.
    for (const auto& flag : restored.euclidSeqData.rebuildPattern)
        EXPECT_TRUE (flag.load());
}

TEST (EngineSnapshotTrees, SwitchingSnapshotsKeepsTheDepthsTheUserSet)
{
    // Mode 4 is selected before the edits, which then go into snapshot 3 of both hexa and the
    // shared controls.
    Processor p;
    set (p, "seq_mode", 4.0f);
    set (p, "snapshot_snap", 3.0f);
    set (p, "hexa_pitch2_modsrc1", 4.0f);
    set (p, "hexa_pitch2_moddep1", 0.5f);
    set (p, "seq_dir_modsrc1", 2.0f);
    set (p, "seq_dir_moddep1", 0.5f);
    // The stored depths are captured once here; after five round trips between snapshots 4 and 3
    // they must be identical, so any change per switch would have added up and shown.
    const float shapedHexa = p.hexaSeqData.snapshots[3].pitchModDepth[1][0].load();
    const float shapedDirection = p.getMainEngine()->getSeqCtrl().snapshots[3].direction.modDepth[0].load();
    EXPECT_LT (shapedHexa, 0.45f);

    for (int i = 0; i < 5; ++i)
    {
        set (p, "snapshot_snap", 4.0f);
        set (p, "snapshot_snap", 3.0f);
    }

    // The user-facing parameters must still read the 0.5 that was set, not the stored shaped
    // value.
    EXPECT_FLOAT_EQ (p.getParameterValue (p.getParameterIndex ("hexa_pitch2_moddep1")), 0.5f);
    EXPECT_FLOAT_EQ (p.getParameterValue (p.getParameterIndex ("seq_dir_moddep1")), 0.5f);
    EXPECT_EQ (p.hexaSeqData.snapshots[3].pitchModDepth[1][0].load(), shapedHexa);
    EXPECT_EQ (p.getMainEngine()->getSeqCtrl().snapshots[3].direction.modDepth[0].load(), shapedDirection);
}

TEST (EngineSnapshotTrees, DamagedTreesLoadDefaultsOrClampedValues)
{
    Processor source;
    fillSomeSnapshots (source);
    // The state document has one child per model, each holding one element per snapshot.
    auto document = source.createStateXml();

    auto* hexa = document->getChildByName ("Hexa_Snapshot");
    auto* acid = document->getChildByName ("Acid_Snapshot");
    auto* step16 = document->getChildByName ("Step16_Snapshot");
    auto* dark = document->getChildByName ("Dark_Snapshot");
    auto* m5816 = document->getChildByName ("M5816_Snapshot");
    auto* euclid = document->getChildByName ("Euclid_Snapshot");
    ASSERT_TRUE (hexa != nullptr && acid != nullptr && step16 != nullptr);
    ASSERT_TRUE (dark != nullptr && m5816 != nullptr && euclid != nullptr);

    // Snapshot 4 (index 3) goes missing in all three trees.
    for (auto* tree : { hexa, acid, step16, dark, m5816, euclid })
        tree->removeChildElement (tree->getChildByName ("snap4"), true);

    struct Damage { juce::XmlElement* tree; const char* attribute; const char* text; };
    // All damage goes into snap1 (snapshots[0]): sources out of range, NaN and infinite numbers,
    // text that is not a number, oversized codes, and flags or counts that contradict the step
    // data.
    const Damage damage[] = {
        { hexa, "hexa_pitch1_modsrc1", "99" },
        { hexa, "hexa_pitch1_moddep1", "nan" },
        { hexa, "hexa_pitch_modactivestate1", "1" },
        { hexa, "hexa_trigprob", "inf" },
        { hexa, "hexa_stepact1", "-nan" },
        { acid, "seq_pitch1", "1e400" },
        { acid, "seq_on1_modsrc2", "-3" },
        { acid, "seq_on1_moddep2", "0.5" },
        { acid, "seq_acc_modactivestate1", "1" },
        { step16, "step16_stepact1", "42" },
        { step16, "step16_stepactdivmul1", "-7" },
        { step16, "step16_prob1", "abc" },
        { step16, "step16_velo1_moddep1", "1e30" },
        { dark, "darkseq_buttonb1", "7" },
        { dark, "numbjumps", "5" },
        { dark, "firstjump", "99" },
        { m5816, "m5816_scount1", "42" },
        { m5816, "m5816_step1_subonoff1", "0" },
        { euclid, "euclid_trk1_steps", "nan" },
        { euclid, "euclid_trk1_pulse_modsrc1", "13" },
    };
    for (const auto& d : damage)
        d.tree->getChildByName ("snap1")->setAttribute (d.attribute, d.text);

    Processor restored;
    // The load still reports success; damaged values fall back to defaults or are clamped instead
    // of rejecting the document.
    ASSERT_TRUE (restored.readStateFromXml (document.get()));

    // The missing snapshot has its reset content.
    EXPECT_EQ (restored.hexaSeqData.snapshots[3].pitch[1].load(), 0.0f);
    // Snapshot index 3 was removed from every tree, so it takes reset values: trigger probability
    // 1, octave 1, steps on, velocity 0.63.
    EXPECT_EQ (restored.hexaSeqData.snapshots[3].triggerProbability.load(), 1.0);
    EXPECT_EQ (restored.hexaSeqData.snapshots[3].stepOctave[2].load(), 1.0f);
    EXPECT_EQ (restored.acidSeqData.snapshots[3].pitch[2].load(), 0.0f);
    EXPECT_TRUE (restored.acidSeqData.snapshots[3].on[3].load());
    EXPECT_EQ (restored.step16SeqData.snapshots[3].velocity[0].load(), 0.63f);

    const auto& h = restored.hexaSeqData.snapshots[0];
    // Source 99 reads as 0, and the NaN depth as 0. With no valid source, the stored active flag
    // of 1 is not kept, and both infinite and NaN values read as the default 1.
    EXPECT_EQ (h.pitchModSource[0][0].load(), 0);
    EXPECT_EQ (h.pitchModDepth[0][0].load(), 0.0f);
    EXPECT_FALSE (h.pitchModActive[0].load());
    EXPECT_EQ (h.triggerProbability.load(), 1.0);
    EXPECT_EQ (h.stepAction[0].load(), 1.0f);

    const auto& a = restored.acidSeqData.snapshots[0];
    EXPECT_EQ (a.pitch[0].load(), 0.0f);
    EXPECT_EQ (a.onMod.modSource[0][1].load(), 0);
    EXPECT_FALSE (a.onMod.modActive[0].load());
    EXPECT_FALSE (a.accentMod.modActive[0].load());

    const auto& s = restored.step16SeqData.snapshots[0];
    // Step action 42 is clamped to 7 and -7 to 0. "abc" reads as 0 probability. A depth of 1e30 is
    // held to 1.
    EXPECT_EQ (s.stepAction[0].load(), 7);
    EXPECT_EQ (s.stepActionDivMul[0].load(), 0);
    EXPECT_EQ (s.probability[0].load(), 0.0f);
    EXPECT_EQ (s.velocityMod.modDepth[0].load(), 1.0f);

    // Flow and count codes are held to their ranges; the jump summary follows the steps.
    EXPECT_EQ (restored.darkSeqData.snapshots[0].buttonB[0].load(), 2);
    // The stored jump count 5 and first jump 99 are ignored; they are rebuilt from the buttons,
    // which give no jumps, a first jump of -1 and stop position 0.
    EXPECT_EQ (restored.darkSeqData.snapshots[0].numJumps.load(), 0);
    EXPECT_EQ (restored.darkSeqData.snapshots[0].firstJump.load(), -1);
    EXPECT_EQ (restored.darkSeqData.snapshots[0].stopPosition.load(), 0);
    EXPECT_EQ (restored.darkSeqData.snapshots[3].pitch[6].load(), 0.0f);
    // Count code 42 becomes 6. In the removed snapshot index 3, count code 3 is the reset value,
    // not the 1 that was written to snapshot 11.
    EXPECT_EQ (restored.m5816SeqData.snapshots[0].countCode[0].load(), 6);
    EXPECT_FALSE (restored.m5816SeqData.snapshots[0].subStepPlay[0][0].load());
    EXPECT_EQ (restored.m5816SeqData.snapshots[3].countCode[2].load(), 3);
    // A NaN step count reads as 15 and source 13 as 0; track 2 of the removed snapshot has the
    // reset step count 7, not the 11 set in snapshot 11.
    EXPECT_EQ (restored.euclidSeqData.snapshots[0].tracks[0].controls[EuclidTrack::steps].value.load(), 15.0f);
    EXPECT_EQ (restored.euclidSeqData.snapshots[0].tracks[0].controls[EuclidTrack::pulses].modSource[0].load(), 0);
    EXPECT_EQ (restored.euclidSeqData.snapshots[3].tracks[1].controls[EuclidTrack::steps].value.load(), 7.0f);

    // The snapshots the damage did not reach read as written.
    EXPECT_EQ (restored.step16SeqData.snapshots[11].stepAction[5].load(), 6);

    // An invalid tree changes nothing.
    restored.hexaSeqData.readSnapshotsFromTree ({});
    EXPECT_EQ (restored.step16SeqData.snapshots[11].stepAction[5].load(), 6);
}

TEST (EngineSnapshotTrees, TreesHoldTwelveChildrenWithEveryProperty)
{
    Processor p;
    // Building the state three times first shows that repeated builds add no extra children or
    // attributes.
    for (int i = 0; i < 3; ++i)
        p.createStateXml();

    const auto document = p.createStateXml();
    // Attribute counts per child element: hexa 131, acid 496, step16 336, dark 132, m5816 480,
    // euclid 172.
    const std::pair<const char*, int> trees[] = { { "Hexa_Snapshot", 131 }, { "Acid_Snapshot", 16 * 31 }, { "Step16_Snapshot", 16 * 21 },
                                                   { "Dark_Snapshot", 132 }, { "M5816_Snapshot", 16 * 30 }, { "Euclid_Snapshot", 172 } };
    for (const auto& [type, properties] : trees)
    {
        auto* tree = document->getChildByName (type);
        ASSERT_NE (tree, nullptr) << type;
        EXPECT_EQ (tree->getNumChildElements(), 12) << type;
        EXPECT_EQ (tree->getChildElement (11)->getTagName(), "snap12");
        EXPECT_EQ (tree->getChildElement (0)->getNumAttributes(), properties) << type;
    }

    // The hexa default tree holds 128 properties against 131 per snapshot element, and m5816 holds
    // 368 against 480; dark and euclid hold the same number in both places.
    EXPECT_EQ (p.hexaSeqData.defaultTree.getNumProperties(), 128);
    EXPECT_EQ (p.darkSeqData.defaultTree.getNumProperties(), 132);
    EXPECT_EQ (p.m5816SeqData.defaultTree.getNumProperties(), 16 * 23);
    EXPECT_EQ (p.euclidSeqData.defaultTree.getNumProperties(), 172);
}

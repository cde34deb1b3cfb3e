// Routing of parameter changes to the data models that own them, and the
// snapshot operations through the interface the snapshot models plug into.
#include "MessageLoop.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/SnapshotModelAdapter.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <thread>

namespace
{
using Processor = Kwvarnolt2_freeAudioProcessor;

// One row of the routing table: the ID and plain value handed to the processor, a reader that
// pulls the owning record's field back out as a float (booleans as 0 or 1, integers cast), and the
// value that field must then hold. The expected value can differ from the value sent when the
// record maps it, as the step-rate rows do.
struct RoutingCase
{
    const char* id;
    float value;
    std::function<float (Processor&)> field;
    float expected;
};

// A snapshot model over a few IDs, keeping one value per snapshot.
struct FakeSnapshotModel : SnapshotModel
{
    // Only the IDs given here are accepted, and the tree type is what getSnapshotTreeType reports,
    // so two fakes in one test can be told apart by both.
    FakeSnapshotModel (juce::StringArray ownedIds, juce::String type) : ids (std::move (ownedIds)), treeType (std::move (type)) {}

    // Empty because the owned IDs are fixed at construction.
    void buildParameterIds() override {}
    // Returns false for an ID outside its list, so the caller sees the change as not owned here.
    // Otherwise the value is stored under its (snapshot, ID) key and the snapshot number is kept,
    // so a test can see which snapshot the processor routed the change to.
    bool parameterChanged (const juce::String& id, float value, int snapshot) override
    {
        if (! ids.contains (id))
            return false;
        values[{ snapshot, id }] = value;
        lastSnapshotStored = snapshot;
        return true;
    }
    // Visits only IDs that have a stored value for that snapshot, so a snapshot never written
    // produces no calls at all.
    void forEachSnapshotParameter (int snapshot, const std::function<void (const juce::String&, float)>& visit) const override
    {
        for (const auto& id : ids)
            if (values.count ({ snapshot, id }) != 0)
                visit (id, values.at ({ snapshot, id }));
    }
    // Copies only the values the source has. A destination value whose ID is missing in the source
    // is left as it was.
    void copySnapshot (int source, int destination) override
    {
        for (const auto& id : ids)
            if (values.count ({ source, id }) != 0)
                values[{ destination, id }] = values[{ source, id }];
    }
    // Counts the calls so a test can check that a processor-wide reset reached this model exactly
    // once.
    void resetSnapshots() override { values.clear(); ++resets; }
    // Writes one property per stored value, named after the ID and the snapshot. For example,
    // seq_velo stored in snapshot 2 becomes the property "seq_velo_2".
    juce::ValueTree writeSnapshotsToTree() override
    {
        juce::ValueTree tree (treeType);
        for (const auto& [key, value] : values)
            tree.setProperty (key.second + "_" + juce::String (key.first), value, nullptr);
        return tree;
    }
    juce::Identifier getSnapshotTreeType() const override { return treeType; }
    // Keeps a deep copy of whatever tree it receives rather than parsing it, so a test can inspect
    // exactly what was handed over.
    void readSnapshotsFromTree (const juce::ValueTree& tree) override { readTree = tree.createCopy(); }

    juce::StringArray ids;
    juce::String treeType;
    // Keyed by (snapshot, ID). A std::map gives writeSnapshotsToTree a fixed property order.
    std::map<std::pair<int, juce::String>, float> values;
    // lastSnapshotStored stays -1 until the first accepted change.
    int lastSnapshotStored = -1, resets = 0;
    juce::ValueTree readTree;
};

// Every ID a record of the processor owns, with how many records own it.
std::map<juce::String, int> ownership (Processor& p)
{
    // Counts rather than collects, so an ID that two records both claim shows up as 2 and fails
    // the exactly-one check.
    std::map<juce::String, int> owners;
    auto count = [&owners] (const juce::StringArray& ids) { for (const auto& id : ids) ++owners[id]; };

    // Each modulation unit has its own set of records, and every unit's IDs are counted.
    for (int unit = 0; unit < Processor::numUnits; ++unit)
    {
        count (p.modLfoData[unit].parameterIds);
        count (p.modProbLfoData[unit].parameterIds);
        count (p.modStepLfoData[unit].parameterIds);
        count (p.modMpeData[unit].parameterIds);
        count (p.modSahData[unit].parameterIds);
    }
    count (p.modUnitData.parameterIds);
    count (p.modMacroData.parameterIds);
    count (p.seqCtrlData.getParameterIds());
    count (p.snapshotChainerData.getParameterIds());
    count (p.midiTrigData.parameterIds);
    // The MIDI FX records are reached through their common base so one loop can read each record's
    // parameterIds.
    for (MidiFxDataModelBase* model : { (MidiFxDataModelBase*) &p.midiFxOctData, (MidiFxDataModelBase*) &p.midiFxHarmonizerData,
                                        (MidiFxDataModelBase*) &p.midiFxCcData, (MidiFxDataModelBase*) &p.midiFxMidiCtrlData,
                                        (MidiFxDataModelBase*) &p.midiFxNoteChanceData, (MidiFxDataModelBase*) &p.midiFxNoteEchoData,
                                        (MidiFxDataModelBase*) &p.midiFxScaleData, (MidiFxDataModelBase*) &p.midiFxTranspData,
                                        (MidiFxDataModelBase*) &p.midiFxVeloData, (MidiFxDataModelBase*) &p.midiRecData })
        count (model->parameterIds);
    // The sequencer engines expose their IDs through getParameterIds rather than a public member.
    count (p.acidSeqData.getParameterIds());
    count (p.darkSeqData.getParameterIds());
    count (p.m5816SeqData.getParameterIds());
    count (p.step16SeqData.getParameterIds());
    count (p.hexaSeqData.getParameterIds());
    count (p.euclidSeqData.getParameterIds());
    return owners;
}

// IDs that are expected to have no owner. The wildcard's "?" matches exactly one character and
// false makes the match case-insensitive, so "mod3_slfo_lk2" and "MOD1_SLFO_WAVE" both qualify.
bool ownedByNoModel (const juce::String& id)
{
    return id.startsWith ("rnd_button") || id.matchesWildcard ("mod?_slfo_wave", false)
        || id.matchesWildcard ("mod?_slfo_lk*", false);
}
} // namespace

// Checks each host parameter against the ownership counts: IDs listed by ownedByNoModel need a
// count of 0, all others exactly 1.
TEST (ParameterRouting, EveryParameterHasExactlyOneOwnerOrIsKnownToHaveNone)
{
    Processor processor;
    const auto owners = ownership (processor);

    for (const auto& id : processor.parameterIds)
    {
        const auto found = owners.find (id);
        // An ID no record lists is absent from the map and counts as 0.
        const int count = found == owners.end() ? 0 : found->second;

        if (ownedByNoModel (id))
            EXPECT_EQ (count, 0) << id;
        else
            EXPECT_EQ (count, 1) << id;
    }

    // And no record owns an ID the host does not know.
    for (const auto& [id, count] : owners)
        EXPECT_TRUE (processor.parameterIds.contains (id)) << id;
}

// Each row goes through the processor's own setParameterValue and is then read straight from the
// record that owns it. Most rows read back the value sent. The step-rate rows show a mapping
// instead: a plain 1.0 reads back as 20, and 0.0 reads back as 0.1.
TEST (ParameterRouting, EachOwnerStoresWhatItOwns)
{
    const RoutingCase cases[] = {
        { "mod1_lfo_wave", 5.0f, [] (Processor& p) { return (float) p.modLfoData[0].wave.load(); }, 5.0f },
        { "mod3_lfo_offst", 1.0f, [] (Processor& p) { return p.modLfoData[2].offset.load(); }, 1.0f },
        { "mod4_lfo_inv", 1.0f, [] (Processor& p) { return p.modLfoData[3].invert.load() ? 1.0f : 0.0f; }, 1.0f },
        { "mod2_plfo_wp8", 0.75f, [] (Processor& p) { return p.modProbLfoData[1].waveWeights[7].load(); }, 0.75f },
        { "mod1_plfo_sat", 1.0f, [] (Processor& p) { return p.modProbLfoData[0].sat.load() ? 1.0f : 0.0f; }, 1.0f },
        { "mod2_slfo_spd", 17.0f, [] (Processor& p) { return (float) p.modStepLfoData[1].speed.load(); }, 17.0f },
        { "mod1_slfo_m2_r16", 1.0f, [] (Processor& p) { return p.modStepLfoData[0].stepRateFactor[15].load(); }, 20.0f },
        { "mod1_slfo_m2_r3", 0.0f, [] (Processor& p) { return p.modStepLfoData[0].stepRateFactor[2].load(); }, 0.1f },
        { "mod4_slfo_on9", 0.0f, [] (Processor& p) { return p.modStepLfoData[3].stepOn[8].load(); }, 0.0f },
        { "mod3_orvex_srate", 20.0f, [] (Processor& p) { return p.modMpeData[2].syncRate.load(); }, 20.0f },
        { "mod2_sah_srcwave", 2.0f, [] (Processor& p) { return (float) p.modSahData[1].sourceWave.load(); }, 2.0f },
        { "mod_unit3_type", 4.0f, [] (Processor& p) { return (float) p.modUnitData.type[2].load(); }, 4.0f },
        { "mod_unit4_onoff", 1.0f, [] (Processor& p) { return p.modUnitData.on[3].load() ? 1.0f : 0.0f; }, 1.0f },
        { "mod_macro7", 1.0f, [] (Processor& p) { return p.modMacroData.value[6].load(); }, 1.0f },
        { "miditrig_mode", 2.0f, [] (Processor& p) { return (float) p.midiTrigData.mode.load(); }, 2.0f },
        { "snapshot_snapmidi", 1.0f, [] (Processor& p) { return p.snapshotChainerData.snapMidi.load() ? 1.0f : 0.0f; }, 1.0f },
        { "fx_oct", -2.0f, [] (Processor& p) { return p.midiFxOctData.octave.value.load(); }, -2.0f },
        { "fx_tp_midictrl", 1.0f, [] (Processor& p) { return p.midiFxTranspData.midiControl.load() ? 1.0f : 0.0f; }, 1.0f },
        { "fx_scale_root_modsrc2", 9.0f, [] (Processor& p) { return (float) p.midiFxScaleData.root.source2.load(); }, 9.0f },
        { "fx_harm_vel6_moddep2", -0.5f, [] (Processor& p) { return p.midiFxHarmonizerData.voiceVelocity[5].depth2.load(); }, -0.5f },
        { "fx_harm_pshift2_modsrc2", 3.0f, [] (Processor& p) { return (float) p.midiFxHarmonizerData.pitchShift[1].source2.load(); }, 3.0f },
        { "fx_vel_rnglo", 0.25f, [] (Processor& p) { return p.midiFxVeloData.rangeLow.value.load(); }, 0.25f },
        { "fx_chance_tarkey12", 0.0f, [] (Processor& p) { return p.midiFxNoteChanceData.targetKeys[11].load() ? 1.0f : 0.0f; }, 0.0f },
        { "fx_necho_delayt_modsrc1", 7.0f, [] (Processor& p) { return (float) p.midiFxNoteEchoData.delaySlot.source.load(); }, 7.0f },
        { "fx_necho_delay_moddep1", 0.5f, [] (Processor& p) { return p.midiFxNoteEchoData.delaySlot.depth.load(); }, 0.5f },
        { "fx_necho_stepshift8", -1.0f, [] (Processor& p) { return p.midiFxNoteEchoData.stepShift[7].load(); }, -1.0f },
        { "fx_necho_delay_sync", 0.0f, [] (Processor& p) { return p.midiFxNoteEchoData.syncToHost.load() ? 1.0f : 0.0f; }, 0.0f },
        { "fx_midictrl_pbmax", 0.5f, [] (Processor& p) { return p.midiFxMidiCtrlData.pitchBendMax.load(); }, 0.5f },
        { "fx_midictrl_at_modsrc1", 12.0f, [] (Processor& p) { return (float) p.midiFxMidiCtrlData.aftertouch.source1.load(); }, 12.0f },
        { "fx_ccctrl_target8", 128.0f, [] (Processor& p) { return (float) p.midiFxCcData.slots[7].ccTarget.load(); }, 128.0f },
        { "fx_ccctrl_val3min", 0.25f, [] (Processor& p) { return p.midiFxCcData.slots[2].ccMin.load(); }, 0.25f },
        { "fx_ccctrl_val3max", 0.75f, [] (Processor& p) { return p.midiFxCcData.slots[2].ccMax.load(); }, 0.75f },
        { "record_leng", 4.0f, [] (Processor& p) { return (float) p.midiRecData.recordLength.load(); }, 4.0f },
    };

    // One processor serves every row; each row reads a different field, so earlier rows do not
    // disturb later checks.
    Processor processor;
    for (const auto& c : cases)
    {
        processor.setParameterValue (c.id, c.value);
        // The ID is streamed into the failure message so a failing row names itself.
        EXPECT_FLOAT_EQ (c.field (processor), c.expected) << c.id;
    }
}

// Construction alone must push each parameter's default into its record, with no setParameterValue
// call.
TEST (ParameterRouting, DefaultsReachTheRecordsDuringConstruction)
{
    Processor processor;
    // Only the first modulation unit is on by default; the second is off.
    EXPECT_TRUE (processor.modUnitData.on[0].load());
    EXPECT_FALSE (processor.modUnitData.on[1].load());
    EXPECT_EQ (processor.modStepLfoData[2].stepWave[4].load(), 12);     // default 12, record starts at 0
    EXPECT_FLOAT_EQ (processor.modLfoData[1].offset.load(), 0.0f);      // 0.5 stored as 0
    EXPECT_EQ (processor.modSahData[3].sourceWave.load(), 4);
    EXPECT_FLOAT_EQ (processor.midiFxHarmonizerData.voiceVelocity[0].value.load(), 1.0f);
    EXPECT_TRUE (processor.midiFxNoteEchoData.syncToHost.load());
}

// modulationActive needs both a source and a non-zero depth. Source 3 with depth 0 stays inactive,
// depth 0.5 turns it on, and depth 0 turns it off again.
TEST (ParameterRouting, ModulationFlagFollowsSourcesAndDepths)
{
    Processor processor;
    auto& octave = processor.midiFxOctData.octave;

    processor.setParameterValue ("fx_oct_modsrc1", 3.0f);
    EXPECT_FALSE (octave.modulationActive.load());
    processor.setParameterValue ("fx_oct_moddep1", 0.5f);
    EXPECT_TRUE (octave.modulationActive.load());
    processor.setParameterValue ("fx_oct_moddep1", 0.0f);
    EXPECT_FALSE (octave.modulationActive.load());

    // Directly at the records: sources truncate toward zero, switches need more than 0.5.
    processor.midiFxOctData.parameterChanged ("fx_oct_modsrc2", 2.9f);
    // 2.9 is truncated to 2.
    EXPECT_EQ (octave.source2.load(), 2);
    processor.midiFxOctData.parameterChanged ("fx_oct_modsrc2", -0.5f);
    // -0.5 truncates toward zero, giving 0 rather than -1.
    EXPECT_EQ (octave.source2.load(), 0);
    processor.midiFxOctData.parameterChanged ("fx_oct_onoff", 0.5f);
    // Exactly 0.5 is not enough to switch the unit on.
    EXPECT_FALSE (processor.midiFxOctData.enabled.load());
    processor.midiFxOctData.parameterChanged ("fx_oct_onoff", 0.51f);
    EXPECT_TRUE (processor.midiFxOctData.enabled.load());
    // A record reports false for an ID belonging to another record and stores nothing.
    EXPECT_FALSE (processor.midiFxOctData.parameterChanged ("fx_tp", 1.0f));
    // The MIDI trigger record follows the same truncation: 1.9 is owned and stored as mode 1.
    EXPECT_TRUE (processor.midiTrigData.parameterChanged ("miditrig_mode", 1.9f));
    EXPECT_EQ (processor.midiTrigData.mode.load(), 1);

    // A value that is not a number is owned but never stored.
    EXPECT_TRUE (processor.modLfoData[0].parameterChanged ("mod1_lfo_rate", std::numeric_limits<float>::quiet_NaN()));
    // The NaN is accepted as owned, but the rate keeps a finite value, so the record's earlier
    // value survives.
    EXPECT_TRUE (std::isfinite (processor.modLfoData[0].rate.load()));
}

TEST (ParameterRouting, SnapshotSelectionAppliesTheModelsThroughTheirInterface)
{
    Processor processor;
    // The shared model covers the seq_velo IDs. The engine model is registered at index 4, and
    // setting seq_mode to 4 makes it the one that receives the hexa IDs.
    FakeSnapshotModel shared ({ "seq_velo", "seq_velo_moddep1" }, "SeqCtrl_Snapshot");
    FakeSnapshotModel hexa ({ "hexa_pitch1" }, "Hexa_Snapshot");
    processor.setSharedControlsModel (&shared);
    processor.setEngineModel (4, &hexa);
    processor.setParameterValue ("seq_mode", 4.0f);

    processor.setParameterValue ("snapshot_snap", 2.0f);
    processor.setParameterValue ("seq_velo", 0.8f);
    processor.setParameterValue ("seq_velo_moddep1", -0.4f);
    processor.setParameterValue ("hexa_pitch1", 9.0f);
    EXPECT_EQ (shared.lastSnapshotStored, 2);
    EXPECT_EQ (hexa.lastSnapshotStored, 2);

    // Different values go into snapshot 5, so going back to 2 has something to overwrite.
    processor.setParameterValue ("snapshot_snap", 5.0f);
    processor.setParameterValue ("seq_velo", 0.1f);
    processor.setParameterValue ("hexa_pitch1", 1.0f);

    // Selecting snapshot 2 again writes its stored values back into the host parameters: 0.8, -0.4
    // and 9 replace what snapshot 5 left.
    processor.setParameterValue ("snapshot_snap", 2.0f);
    EXPECT_EQ (processor.currentSnapshot.load(), 2);
    EXPECT_FLOAT_EQ (processor.getParameterValue (processor.getParameterIndex ("seq_velo")), 0.8f);
    EXPECT_FLOAT_EQ (processor.getParameterValue (processor.getParameterIndex ("seq_velo_moddep1")), -0.4f);
    EXPECT_FLOAT_EQ (processor.getParameterValue (processor.getParameterIndex ("hexa_pitch1")), 9.0f);

    // Copying into another slot leaves the host parameters alone.
    processor.copySnapshot (2, 5);
    // The copy is checked inside the model, since the host parameters stay as they were.
    EXPECT_FLOAT_EQ (hexa.values.at ({ 5, "hexa_pitch1" }), 9.0f);
    processor.copySnapshot (2, 12);   // out of range: refused
    EXPECT_EQ (hexa.values.count ({ 12, "hexa_pitch1" }), 0u);

    // resetDataModels calls resetSnapshots once on each registered model.
    processor.resetDataModels();
    EXPECT_EQ (shared.resets, 1);
    EXPECT_EQ (hexa.resets, 1);
}

TEST (ParameterRouting, ChangesMarkThePresetModifiedOnceTheyStop)
{
    Processor processor;
    processor.setPresetName ("Bass");

    processor.setParameterValue ("rnd_button3", 1.0f);   // owned by no model, still a change
    // Right after the change the name is still unmarked; the star is added only later, on the
    // message thread.
    EXPECT_EQ (processor.presetName.toString(), "Bass");

    // Pumps the message loop until the star appears, or until the helper gives up.
    runMessageLoopUntil ([&] { return processor.presetName.toString() == "*Bass"; });
    EXPECT_EQ (processor.presetName.toString(), "*Bass");
}

TEST (ParameterRouting, AutomationOffTheMessageThreadLeavesSnapshotWorkToIt)
{
    Processor processor;
    FakeSnapshotModel shared ({ "seq_velo" }, "SeqCtrl_Snapshot");
    processor.setSharedControlsModel (&shared);
    // Snapshot 3's value is put straight into the fake, so only applying the snapshot can bring
    // 0.9 into the parameter.
    shared.values[{ 3, "seq_velo" }] = 0.9f;

    // As a host's audio thread would: only the records change there.
    std::thread automation ([&processor] { processor.getParameters()[ParameterList::snapshotIndex]->setValueNotifyingHost (3.0f / 11.0f); });
    // Joining guarantees the automation call has finished before the checks run.
    automation.join();

    // The snapshot number itself changes at once on the automation thread.
    EXPECT_EQ (processor.currentSnapshot.load(), 3);
    // The stored 0.9 has not been applied yet; the parameter still reads 0.5.
    EXPECT_FLOAT_EQ (processor.getParameterValue (processor.getParameterIndex ("seq_velo")), 0.5f);

    // Once the message loop runs, snapshot 3's stored value reaches the host parameter.
    runMessageLoopUntil ([&] { return processor.getParameterValue (processor.getParameterIndex ("seq_velo")) != 0.5f; });
    EXPECT_FLOAT_EQ (processor.getParameterValue (processor.getParameterIndex ("seq_velo")), 0.9f);
}

namespace
{
// The members a snapshot data model has, as the adapter expects them.
struct ModelWithSnapshots
{
    // One value per snapshot; assignment copies that value.
    struct Snapshot
    {
        float value = 0.0f;
        Snapshot& operator= (const Snapshot& other) { value = other.value; return *this; }
    };

    void buildParameterIds() { ids = { "hexa_trigprob" }; }
    // Takes a double where SnapshotModel takes a float; the adapter sits between the two
    // signatures.
    bool parameterChanged (const juce::String& id, double value, int snapshot)
    {
        if (! ids.contains (id))
            return false;
        snapshots[snapshot].value = (float) value;
        return true;
    }
    // Visits its single ID for every snapshot, whether or not it was ever set.
    void forEachSnapshotParameter (int snapshot, const std::function<void (const juce::String&, float)>& visit) const
    {
        visit ("hexa_trigprob", snapshots[snapshot].value);
    }
    // A reset puts all 12 snapshots at 1.0.
    void resetSnapshots() { for (auto& s : snapshots) s.value = 1.0f; }
    // Writes only snapshot 0, as the property "snap1", into the member tree and returns nothing.
    // readSnapshotsFromTree reads that same property back into snapshot 0.
    void writeSnapshotsToTree() { snapshotTree.setProperty ("snap1", snapshots[0].value, nullptr); }
    void readSnapshotsFromTree (juce::ValueTree tree) { snapshots[0].value = (float) tree["snap1"]; }
    // The XML stream forms are built on the tree forms, so both routes carry the same single
    // property.
    void writeSnapshots (XmlTextWriter& out) { writeSnapshotsToTree(); out.element (*snapshotTree.createXml()); }
    void readSnapshots (const XmlView& tree) { readSnapshotsFromTree (tree.toValueTree()); }

    juce::StringArray ids;
    Snapshot snapshots[12];
    juce::ValueTree snapshotTree { "Hexa_Snapshot" };
};
} // namespace

TEST (ParameterRouting, AdaptedModelsPlugInThroughTheirOwnMembers)
{
    ModelWithSnapshots model;
    // The adapter gives the processor a SnapshotModel view of a model that only has matching
    // members.
    SnapshotModelAdapter<ModelWithSnapshots> adapter (model);
    Processor processor;
    adapter.buildParameterIds();
    processor.setEngineModel (4, &adapter);
    processor.setParameterValue ("seq_mode", 4.0f);

    // No snapshot has been chosen, so the value lands in snapshot 0.
    processor.setParameterValue ("hexa_trigprob", 0.25f);
    EXPECT_FLOAT_EQ (model.snapshots[0].value, 0.25f);

    processor.copySnapshot (0, 7);
    EXPECT_FLOAT_EQ (model.snapshots[7].value, 0.25f);

    // The state document carries the model's tree. After 0.9 overwrites snapshot 0, reading the
    // document back restores 0.25 from "snap1".
    const auto document = processor.createStateXml();
    ASSERT_NE (document->getChildByName ("Hexa_Snapshot"), nullptr);
    model.snapshots[0].value = 0.9f;
    processor.readStateFromXml (document.get());
    EXPECT_FLOAT_EQ (model.snapshots[0].value, 0.25f);
}

TEST (ParameterRouting, ModeChangesApplyTheNewEngineButRestoresApplyNothing)
{
    Processor processor;
    FakeSnapshotModel acid ({ "hexa_slurprob" }, "Acid_Snapshot");
    FakeSnapshotModel hexa ({ "hexa_accprob" }, "Hexa_Snapshot");
    // Two engines are registered, at indexes 0 and 4. The value seeded into the Hexa model's
    // snapshot 0 is what a switch to mode 4 must apply.
    processor.setEngineModel (0, &acid);
    processor.setEngineModel (4, &hexa);
    hexa.values[{ 0, "hexa_accprob" }] = 0.7f;

    // Switching seq_mode to 4 applies the Hexa model's current snapshot 0, so the host parameter
    // reads 0.7.
    processor.setParameterValue ("seq_mode", 4.0f);
    EXPECT_FLOAT_EQ (processor.getParameterValue (processor.getParameterIndex ("hexa_accprob")), 0.7f);

    // A restore moves the snapshot but applies nothing, and passes the Acid model over.
    hexa.values[{ 6, "hexa_accprob" }] = 0.2f;
    auto document = processor.createStateXml();
    // The document is edited to point at snapshot 6 and to carry a value for the ID the Acid model
    // owns.
    document->setAttribute ("snapshot_snap", 6.0);
    document->setAttribute ("hexa_slurprob", 0.9);
    processor.readStateFromXml (document.get());

    // The snapshot moved to 6, but the parameter keeps 0.7 rather than taking snapshot 6's 0.2.
    EXPECT_EQ (processor.currentSnapshot.load(), 6);
    EXPECT_FLOAT_EQ (processor.getParameterValue (processor.getParameterIndex ("hexa_accprob")), 0.7f);
    // The Acid model received nothing for snapshot 6 during the restore.
    EXPECT_EQ (acid.values.count ({ 6, "hexa_slurprob" }), 0u);
}

TEST (ParameterRouting, SharedControlSnapshotsKeepTheDepthsTheUserSet)
{
    // The first four shared controls store their depths through a response curve;
    // switching snapshots writes the depths back through the parameters, which
    // must give back what the user set, not the curve applied once more.
    Processor processor;
    // Reads a parameter's plain value by its ID.
    auto depthOf = [&processor] (const char* id) { return processor.getParameterValue (processor.getParameterIndex (id)); };

    processor.setParameterValue ("seq_shuffle_moddep1", 0.5f);
    processor.setParameterValue ("seq_dir_moddep2", -0.3f);
    processor.setParameterValue ("seq_velo_moddep1", 0.7f);

    // Three round trips: if the curve were applied again on each switch, the depth would drift
    // further with every round.
    for (int round = 0; round < 3; ++round)
    {
        processor.setParameterValue ("snapshot_snap", 1.0f);
        // Snapshot 1 was never edited, so its depth reads 0 there.
        EXPECT_FLOAT_EQ (depthOf ("seq_shuffle_moddep1"), 0.0f);
        processor.setParameterValue ("snapshot_snap", 0.0f);
    }

    // A small tolerance absorbs the rounding of the curve and its inverse.
    EXPECT_NEAR (depthOf ("seq_shuffle_moddep1"), 0.5f, 1.0e-5f);
    EXPECT_NEAR (depthOf ("seq_dir_moddep2"), -0.3f, 1.0e-5f);
    EXPECT_NEAR (depthOf ("seq_velo_moddep1"), 0.7f, 1.0e-5f);

    // The same after the snapshots travel through the state document.
    Processor restored;
    // The second processor starts from the first one's document. Switching away and back makes the
    // depths pass through snapshot application after the read, and the looser tolerance allows for
    // the values' trip through text.
    const auto document = processor.createStateXml();
    ASSERT_TRUE (restored.readStateFromXml (document.get()));
    restored.setParameterValue ("snapshot_snap", 1.0f);
    restored.setParameterValue ("snapshot_snap", 0.0f);
    EXPECT_NEAR (restored.getParameterValue (restored.getParameterIndex ("seq_shuffle_moddep1")), 0.5f, 1.0e-4f);
}

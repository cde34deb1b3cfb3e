/*
 * Holds the sequencer controls for each snapshot and routes every parameter change to its field by
 * the change's position in a fixed ID list built by buildParameterIds: five entries per control,
 * with per-snapshot switches and global settings placed between controls. setParameterValue writes
 * into the given snapshot, or the one parameterSnapshot names, stores shaped depths through
 * curve1, and raises clockChanged when a global setting moves. writeSnapshot and readSnapshot map
 * one snapshot to tree properties and back, and the tree and XML routines apply them snapshot by
 * snapshot through SnapshotTreeIO. forEachSnapshotParameter reports a snapshot's values to a
 * visitor.
 */
#include "engine/SeqCtrlData.h"

#include "engine/seq/ShapedDepth.h"
#include "engine/seq/SnapshotTreeIO.h"

#include <cmath>

namespace
{
using Control = SeqCtrlSnapshot::Control;

// The controls in the order of their parameter IDs, which is also the order of the
// snapshot tree's properties. The first four store their depths through the response curve.
struct ControlId
{
    // The base parameter ID, from which the source, depth and flag property names are built.
    const char* id;
    Control control;
    // True when the stored depth is the plain depth passed through curve1, so reading must invert
    // it with ShapedDepth::plainFor.
    bool shapedDepth;
};

// An entry's index here is the idOrderIndex that buildParameterIds and setParameterValue use, so
// reordering shifts every parameter's dispatch position.
constexpr ControlId controlsInIdOrder[] = {
    { "seq_dir", SeqCtrlSnapshot::directionControl, true },
    { "seq_clkmul", SeqCtrlSnapshot::clockMultiplierControl, true },
    { "seq_shuffle", SeqCtrlSnapshot::shuffleControl, true },
    { "seq_strt", SeqCtrlSnapshot::startControl, true },
    { "seq_size", SeqCtrlSnapshot::sizeControl, false },
    { "seq_velo", SeqCtrlSnapshot::velocityControl, false },
    { "seq_gate", SeqCtrlSnapshot::gateControl, false },
    { "seq_acc", SeqCtrlSnapshot::accentControl, false },
    { "darkseq_dir1", SeqCtrlSnapshot::darkDirection1Control, false },
    { "darkseq_dir2", SeqCtrlSnapshot::darkDirection2Control, false },
    { "darkseq_oct1", SeqCtrlSnapshot::darkOctave1Control, false },
    { "darkseq_oct2", SeqCtrlSnapshot::darkOctave2Control, false },
    { "darkseq_knobrng", SeqCtrlSnapshot::darkKnobRangeControl, false },
    { "seq_reset", SeqCtrlSnapshot::resetCountControl, false },
    { "seq_pshift", SeqCtrlSnapshot::pitchShiftControl, false },
};

// 15 controls; bounds writeSnapshot's value loop.
constexpr int numControlIds = (int) std::size (controlsInIdOrder);

// Slots are numbered from 1 in the names, so slot 0 builds its name with the number 1.
SnapshotPropertyName sourceId (const char* id, int slot) { return { id, "_modsrc", slot + 1 }; }
SnapshotPropertyName depthId (const char* id, int slot) { return { id, "_moddep", slot + 1 }; }
// The flag property carries no slot number.
SnapshotPropertyName flagId (const char* id) { return { id, "_modactivestate" }; }

const juce::Identifier velocityGlobalStepId { "seqctrl_velo_globalstep" };
const juce::Identifier gateGlobalStepId { "seqctrl_gate_globalstep" };

// Every snapshot index from outside is clamped before it indexes snapshots.
int clampSnapshot (int index) noexcept { return juce::jlimit (0, SeqCtrlData::numSnapshots - 1, index); }
} // namespace

SeqCtrlData::SeqCtrlData()
{
    resetSnapshots();

    // The initial content of a snapshot, read in place of a snapshot that a state lacks.
    const SeqCtrlSnapshot initial (0);
    // defaultTree gets the same properties that writeSnapshot gives any snapshot, taken from a
    // freshly constructed one.
    SnapshotTreeIO::writeProperties (defaultTree, [&initial] (SnapshotPropertySink& out) { writeSnapshot (initial, out); });
}

void SeqCtrlData::buildParameterIds()
{
    // clearQuick keeps the allocated storage, so a rebuild starts empty without freeing it.
    parameterIds.clearQuick();

    // Adds a control's five entries in the order setParameterValue decodes them: value, source 1,
    // source 2, depth 1, depth 2.
    auto addControl = [this] (int idOrderIndex)
    {
        const auto* id = controlsInIdOrder[idOrderIndex].id;
        parameterIds.add (id);
        parameterIds.add (sourceId (id, 0).toString());
        parameterIds.add (sourceId (id, 1).toString());
        parameterIds.add (depthId (id, 0).toString());
        parameterIds.add (depthId (id, 1).toString());
    };

    // Controls 0..12 take positions 0..64.
    for (int i = 0; i < 13; ++i)     // "seq_dir" .. "darkseq_knobrng"
        addControl (i);

    // Positions 65 and 66 hold the per-snapshot velocity and gate global-step switches.
    parameterIds.add (velocityGlobalStepId.toString());
    parameterIds.add (gateGlobalStepId.toString());
    // Positions 67..71.
    addControl (13);                 // "seq_reset"
    // Positions 72..75.
    parameterIds.addArray ({ "seq_mode", "seq_clock", "seq_clktype", "snapshot_snap" });
    // Positions 76..80.
    addControl (14);                 // "seq_pshift"
    // Positions 81 and 82; the list holds 83 IDs in all.
    parameterIds.addArray ({ "seq_clkstrthostsync", "seq_midich" });
}

bool SeqCtrlData::parameterChanged (const juce::String& id, float value)
{
    // Host changes go to the snapshot that parameterSnapshot currently names.
    return parameterChanged (id, (double) value, parameterSnapshot.load());
}

bool SeqCtrlData::parameterChanged (const juce::String& id, double value, int snapshotIndex)
{
    // Any listed ID returns true, even when a non-finite value stores nothing, so no other record
    // claims it.
    if (! parameterIds.contains (id))
        return false;

    setParameterValue (id, value, snapshotIndex);
    return true;
}

void SeqCtrlData::setParameterValue (const juce::String& id, double value, int snapshotIndex)
{
    // The position in the ID list decides the target: five entries per control
    // (value, two sources, two depths), with the switches and the global settings
    // between the controls.
    const int position = parameterIds.indexOf (id);
    // Unknown IDs and NaN or infinite values store nothing.
    if (position < 0 || ! std::isfinite (value))
        return;

    // An out-of-range snapshot index writes into the nearest valid snapshot, so 99 goes into the
    // last one.
    auto& snapshot = snapshots[clampSnapshot (snapshotIndex)];

    auto storeControl = [&] (int idOrderIndex, int entry)
    {
        const auto& c = controlsInIdOrder[idOrderIndex];
        auto& control = snapshot.control (c.control);

        if (entry == 0)
        {
            control.value.exchange ((float) value);
            return;
        }

        // Entries 1..numSlots set sources and the rest set depths; with two slots, entry 4 is
        // depth slot (4 - 1) % 2 = 1.
        const int slot = (entry - 1) % SeqCtrlValue::numSlots;

        if (entry <= SeqCtrlValue::numSlots)
        {
            // The source is truncated toward zero, so 2.7 stores 2.
            control.modSource[slot].exchange ((int32_t) value);
        }
        else
        {
            // plainDepth keeps the value as received, which forEachSnapshotParameter reports back;
            // modDepth holds it after curve1 for controls marked shapedDepth.
            control.plainDepth[slot].exchange ((float) value);
            control.modDepth[slot].exchange ((float) (c.shapedDepth ? curveLookupSignedDouble (curveTables->curve1, value) : value));
        }

        // Recomputed after every source or depth change so that the active flag follows the slots.
        control.updateModActive();
    };

    // Global settings are not per-snapshot; each change raises clockChanged, which SeqClock clears
    // when it recomputes its rate.
    auto storeGlobal = [&] (std::atomic<int32_t>& target)
    {
        target.exchange ((int32_t) value);
        clockChanged.exchange (true);
    };

    // position / 5 picks the control and position % 5 the entry; 12 is control 2 ("seq_shuffle"),
    // entry 2, its second source.
    if (position < 65)              storeControl (position / 5, position % 5);
    else if (position == 65)        snapshot.velocityGlobalStep.exchange (value > 0.5);
    else if (position == 66)        snapshot.gateGlobalStep.exchange (value > 0.5);
    else if (position < 72)         storeControl (13, position - 67);
    else if (position == 72)        storeGlobal (sequencerMode);
    else if (position == 73)        storeGlobal (clockIndex);
    else if (position == 74)        storeGlobal (clockType);
    else if (position == 75)
    {
        // The snapshot switch also retargets later host changes that name no snapshot, clamped
        // into range.
        parameterSnapshot.exchange (clampSnapshot ((int) value));
        // currentSnapshot keeps the raw value; readers clamp it through getCurrentSnapshotClamped.
        storeGlobal (currentSnapshot);
    }
    else if (position < 81)         storeControl (14, position - 76);
    else if (position == 81)        hostStartSync.exchange (value > 0.5);
    else                            midiChannel.exchange ((int32_t) (value + 1.0));
}

void SeqCtrlData::updateModActiveFlags (SeqCtrlSnapshot::Control control, int snapshotIndex)
{
    // Recomputes one control's active flag in the clamped snapshot.
    snapshots[clampSnapshot (snapshotIndex)].control (control).updateModActive();
}

void SeqCtrlData::resetSnapshots()
{
    for (auto& snapshot : snapshots)
        snapshot.resetToInitial();
}

//==============================================================================
void SeqCtrlData::writeSnapshot (const SeqCtrlSnapshot& snapshot, SnapshotPropertySink& tree)
{
    // Switches are written as 1.0 or 0.0.
    auto flagAsNumber = [] (bool flag) { return flag ? 1.0 : 0.0; };

    // Values and flags come first, control by control; sources and depths follow slot by slot.
    for (int i = 0; i < numControlIds; ++i)
    {
        const auto& c = controlsInIdOrder[i];
        const auto& control = snapshot.control (c.control);
        const bool isPitchShift = c.control == SeqCtrlSnapshot::pitchShiftControl;

        // The two global-step switches are written just ahead of the pitch-shift control's
        // properties.
        if (isPitchShift)
        {
            tree.set (velocityGlobalStepId, flagAsNumber (snapshot.velocityGlobalStep.load()));
            tree.set (gateGlobalStepId, flagAsNumber (snapshot.gateGlobalStep.load()));
        }

        tree.set (c.id, (double) control.value.load());

        // Pitch shift's flag is passed as the bool itself, and every other flag as 1.0 or 0.0.
        if (isPitchShift)
            tree.set (flagId (c.id), control.modActive.load());
        else
            tree.set (flagId (c.id), flagAsNumber (control.modActive.load()));
    }

    for (int slot = 0; slot < SeqCtrlValue::numSlots; ++slot)
    {
        for (const auto& c : controlsInIdOrder)
        {
            const auto& control = snapshot.control (c.control);
            tree.set (sourceId (c.id, slot), (int) control.modSource[slot].load());
            // The depth written is modDepth, the shaped one for the first four controls;
            // readSnapshot rebuilds the plain depth from it.
            tree.set (depthId (c.id, slot), (double) control.modDepth[slot].load());
        }
    }
}

void SeqCtrlData::readSnapshot (SeqCtrlSnapshot& snapshot, const SnapshotPropertySource& tree)
{
    using namespace SnapshotTreeIO;

    for (const auto& c : controlsInIdOrder)
    {
        auto& control = snapshot.control (c.control);
        // A missing value reads as the control's initial value; for the clock
        // multiplier that keeps it inside 0..1, which the clock expects.
        const auto initial = (double) SeqCtrlSnapshot::initialValue (c.control);
        control.value.exchange ((float) readValue (tree, c.id, initial));

        for (int slot = 0; slot < SeqCtrlValue::numSlots; ++slot)
        {
            const auto depth = readDepth (tree, depthId (c.id, slot));
            control.modSource[slot].exchange ((int32_t) readSource (tree, sourceId (c.id, slot)));
            control.modDepth[slot].exchange (depth);
            // Shaped controls invert curve1 to rebuild the plain depth; the others store the depth
            // as read in both fields.
            control.plainDepth[slot].exchange (c.shapedDepth ? (float) ShapedDepth::plainFor (curveTables->curve1, (double) depth)
                                                             : depth);
        }

        // The flag follows from the sources and depths just read, whatever the tree says.
        control.updateModActive();
    }

    // Missing switches read as off.
    snapshot.velocityGlobalStep.exchange (readFlag (tree, velocityGlobalStepId, false));
    snapshot.gateGlobalStep.exchange (readFlag (tree, gateGlobalStepId, false));
}

void SeqCtrlData::writeSnapshotsToTree()
{
    // snapshotCount decides how many snapshots the tree receives.
    SnapshotTreeIO::writeSnapshots (snapshotTree, snapshotCount,
                                    [this] (int i, SnapshotPropertySink& properties) { writeSnapshot (snapshots[i], properties); });
}

void SeqCtrlData::readSnapshotsFromTree (juce::ValueTree tree)
{
    // defaultTree supplies the values of any snapshot the given tree lacks.
    SnapshotTreeIO::readSnapshots (tree, defaultTree,
                                   [this] (int i, const SnapshotPropertySource& properties) { readSnapshot (snapshots[i], properties); });
}

void SeqCtrlData::writeSnapshots (XmlTextWriter& out) const
{
    // The same properties as writeSnapshotsToTree, written as XML under the snapshot tree's type
    // name.
    SnapshotTreeIO::writeSnapshots (out, snapshotTree.getType(), snapshotCount,
                                    [this] (int i, SnapshotPropertySink& properties) { writeSnapshot (snapshots[i], properties); });
}

void SeqCtrlData::readSnapshots (const XmlView& tree)
{
    SnapshotTreeIO::readSnapshots (tree, defaultTree,
                                   [this] (int i, const SnapshotPropertySource& properties) { readSnapshot (snapshots[i], properties); });
}

//==============================================================================
int SeqCtrlData::getCurrentSnapshotClamped() const noexcept { return clampSnapshot (currentSnapshot.load()); }
// Mode is held in 0..5 and clock index in 0..9, the range of SeqClock's cycleBars.
int SeqCtrlData::getSequencerModeClamped() const noexcept { return juce::jlimit (0, 5, (int) sequencerMode.load()); }
int SeqCtrlData::getClockIndexClamped() const noexcept { return juce::jlimit (0, 9, (int) clockIndex.load()); }

//==============================================================================
void SeqCtrlData::forEachSnapshotParameter (int snapshotIndex,
                                            const std::function<void (const juce::String&, float)>& visit) const
{
    // Unlike the ID order, the reset count comes right after accent here, before the dark
    // controls, and visitors see values in this order.
    static constexpr Control snapshotOrder[] = {
        SeqCtrlSnapshot::directionControl, SeqCtrlSnapshot::clockMultiplierControl, SeqCtrlSnapshot::shuffleControl,
        SeqCtrlSnapshot::startControl, SeqCtrlSnapshot::sizeControl, SeqCtrlSnapshot::velocityControl,
        SeqCtrlSnapshot::gateControl, SeqCtrlSnapshot::accentControl, SeqCtrlSnapshot::resetCountControl,
        SeqCtrlSnapshot::darkDirection1Control, SeqCtrlSnapshot::darkDirection2Control,
        SeqCtrlSnapshot::darkOctave1Control, SeqCtrlSnapshot::darkOctave2Control,
        SeqCtrlSnapshot::darkKnobRangeControl, SeqCtrlSnapshot::pitchShiftControl
    };

    // Linear search over the 15 entries; an unlisted control asserts in debug builds and yields an
    // empty ID.
    auto idOf = [] (Control control)
    {
        for (const auto& c : controlsInIdOrder)
            if (c.control == control)
                return c.id;
        jassertfalse;
        return "";
    };

    const auto& snapshot = snapshots[clampSnapshot (snapshotIndex)];

    for (auto control : snapshotOrder)
        visit (idOf (control), snapshot.control (control).value.load());

    // The switches follow all values, as 1 or 0.
    visit (velocityGlobalStepId.toString(), snapshot.velocityGlobalStep.load() ? 1.0f : 0.0f);
    visit (gateGlobalStepId.toString(), snapshot.gateGlobalStep.load() ? 1.0f : 0.0f);

    for (int slot = 0; slot < SeqCtrlValue::numSlots; ++slot)
    {
        for (auto control : snapshotOrder)
        {
            const auto& value = snapshot.control (control);
            visit (sourceId (idOf (control), slot).toString(), (float) value.modSource[slot].load());
            // Depths are reported as plainDepth, the value as set, rather than the shaped one.
            visit (depthId (idOf (control), slot).toString(), value.plainDepth[slot].load());
        }
    }
}

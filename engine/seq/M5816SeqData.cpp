/*
 * Maps M5816 snapshots to parameter IDs and property trees and reads them back. Two tables list
 * the per-step controls that share one layout, so writeProperties, buildParameterIds and
 * readSnapshot walk the same stems in the same order. The constructor stores a default tree built
 * from a fresh snapshot, and writeSnapshot writes every property, including the play and tie
 * switches. readSnapshot fills each cell from the tree, using each value's reset value as its
 * default, then calls updateAllFlags.
 */
#include "engine/seq/M5816SeqData.h"

#include "engine/seq/SnapshotTreeIO.h"
#include "engine/seq/StepNoteParameterIds.h"

namespace
{
using S = M5816SeqSnapshot;
using Map = SnapshotParameterMap<S>;
using Kind = Map::Kind;
using Cells = Map::Cells;

juce::String num (int n) { return juce::String (n); }

// The three controls with one modulation slot, in ID and tree order.
struct OneSlotControl
{
    const char* stem;
    // A pointer to the per-step value array, applied to a snapshot with .*, so one loop can serve
    // every control in the table.
    std::atomic<float> (S::*value)[S::numSteps];
    // The control's one-slot modulation group, holding per-step active flags, sources and depths.
    S::OneSlotGroup S::*group;
    // The value readSnapshot uses when the tree has no entry for this control.
    float resetValue;
};

const OneSlotControl oneSlotControls[] = {
    { "m5816_oct", &S::octave, &S::octaveMod, 0.0f },
    { "m5816_velo", &S::velocity, &S::velocityMod, S::defaultVelocity },
    { "m5816_gate", &S::gate, &S::gateMod, 0.5f },
};

// The plain per-step switches and values after the count code in the ID list.
struct PlainControl
{
    const char* stem;
    std::atomic<float> (S::*value)[S::numSteps];
    float resetValue;
};

const PlainControl plainControls[] = {
    { "m5816_sld", &S::slide, 0.0f },
    { "m5816_skip", &S::skip, 0.0f },
    { "m5816_on", &S::on, 1.0f },
    { "m5816_prob", &S::probability, 1.0f },
};

// Step and sub-step numbers in these names count from 1.
SnapshotPropertyName subPlayId (int s, int j) { return { "m5816_step", s, "_subonoff", j }; }
SnapshotPropertyName subTieId (int s, int j) { return { "m5816_step", s, "_subconnect", j }; }

// One snapshot's properties; the default tree leaves out the play and tie switches.
void writeProperties (const S& snap, SnapshotPropertySink& out, bool withSwitches)
{
    auto set = [&out] (const SnapshotPropertyName& name, const juce::var& v) { out.set (name, v); };

    // Names count steps from 1 while the arrays count from 0, so step s is stored at index i = s -
    // 1.
    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        set ({ "m5816_pitch", s }, (double) snap.pitch[i].load());
        set ({ "m5816_pitch_modactivestate", s }, snap.pitchModActive[i].load());
        for (const auto& control : oneSlotControls)
        {
            set ({ control.stem, s }, (double) (snap.*(control.value))[i].load());
            set ({ control.stem, "_modactivestate", s }, (snap.*(control.group)).modActive[i].load());
        }
        for (const auto& control : plainControls)
            set ({ control.stem, s }, (double) (snap.*(control.value))[i].load());
        // Pitch has numSlots modulation slots, each with its own source and depth names, while the
        // table controls have only slot 1.
        for (int j = 1; j <= S::numSlots; ++j)
        {
            set ({ "m5816_pitch", s, "_modsrc", j }, (int) snap.pitchModSource[i][j - 1].load());
            set ({ "m5816_pitch", s, "_moddep", j }, (double) snap.pitchModDepth[i][j - 1].load());
        }
        for (const auto& control : oneSlotControls)
        {
            const auto& group = snap.*(control.group);
            set ({ control.stem, s, "_modsrc1" }, (int) group.modSource[i].load());
            set ({ control.stem, s, "_moddep1" }, (double) group.modDepth[i].load());
        }
        set ({ "m5816_scount", s }, (int) snap.countCode[i].load());

        if (withSwitches)
        {
            for (int j = 1; j <= S::numSubSteps; ++j)
                set (subPlayId (s, j), snap.subStepPlay[i][j - 1].load());
            for (int j = 1; j <= S::numTies; ++j)
                set (subTieId (s, j), snap.subStepTie[i][j - 1].load());
        }
    }
}
} // namespace

M5816SeqData::M5816SeqData()
    : SeqSnapshotModel ("M5816_Snapshot")
{
    resetSnapshots();

    // A fresh snapshot, so the default tree holds the snapshot's initial values.
    const M5816SeqSnapshot initial (0);
    SnapshotTreeIO::writeProperties (defaultTree, [&initial] (SnapshotPropertySink& out) { writeProperties (initial, out, false); });
    // Every default property is stored again as a double, so switches and source numbers in the
    // default tree become numbers too.
    for (int i = 0; i < defaultTree.getNumProperties(); ++i)
    {
        const auto name = defaultTree.getPropertyName (i);
        defaultTree.setProperty (name, (double) defaultTree.getProperty (name), nullptr);
    }
}

void M5816SeqData::buildParameterIds()
{
    auto& m = parameterMap;
    m.clear();

    // addStepNoteParameterIds receives the stem and the one-slot table, so the table's order also
    // sets the order of those IDs.
    addStepNoteParameterIds (m, "m5816", oneSlotControls);

    for (int s = 1; s <= S::numSteps; ++s)
        m.add ("m5816_scount" + num (s), Kind::wholeNumber, [s] (S& snap) { Cells c; c.i = &snap.countCode[s - 1]; return c; });
    for (int s = 1; s <= S::numSteps; ++s)
        for (int j = 1; j <= S::numSubSteps; ++j)
            m.add (subPlayId (s, j).toString(), Kind::onSwitch, [s, j] (S& snap) { Cells c; c.b = &snap.subStepPlay[s - 1][j - 1]; return c; });
    for (int s = 1; s <= S::numSteps; ++s)
        for (int j = 1; j <= S::numTies; ++j)
            m.add (subTieId (s, j).toString(), Kind::onSwitch, [s, j] (S& snap) { Cells c; c.b = &snap.subStepTie[s - 1][j - 1]; return c; });

    // The plain controls come last, each as sixteen value IDs.
    for (const auto& control : plainControls)
    {
        const auto value = control.value;
        for (int s = 1; s <= S::numSteps; ++s)
            m.add (control.stem + num (s), Kind::value, [value, s] (S& snap) { Cells c; c.f = &(snap.*value)[s - 1]; return c; });
    }
}

void M5816SeqData::writeSnapshot (const S& snap, SnapshotPropertySink& out)
{
    writeProperties (snap, out, true);
}

void M5816SeqData::readSnapshot (S& snap, const SnapshotPropertySource& tree)
{
    using namespace SnapshotTreeIO;

    for (int s = 1; s <= S::numSteps; ++s)
    {
        const int i = s - 1;
        snap.pitch[i].exchange ((float) readValue (tree, { "m5816_pitch", s }, 0.0));
        for (int j = 1; j <= S::numSlots; ++j)
        {
            snap.pitchModSource[i][j - 1].exchange (readSource (tree, { "m5816_pitch", s, "_modsrc", j }));
            snap.pitchModDepth[i][j - 1].exchange (readDepth (tree, { "m5816_pitch", s, "_moddep", j }));
        }
        for (const auto& control : oneSlotControls)
        {
            (snap.*(control.value))[i].exchange ((float) readValue (tree, { control.stem, s }, (double) control.resetValue));
            auto& group = snap.*(control.group);
            group.modSource[i].exchange (readSource (tree, { control.stem, s, "_modsrc1" }));
            group.modDepth[i].exchange (readDepth (tree, { control.stem, s, "_moddep1" }));
        }
        for (const auto& control : plainControls)
            (snap.*(control.value))[i].exchange ((float) readValue (tree, { control.stem, s }, (double) control.resetValue));

        // Count codes outside the seven known ones are held to 0..6.
        snap.countCode[i].exchange (readWhole (tree, { "m5816_scount", s }, S::plainCountCode, 0, 6));
        for (int j = 1; j <= S::numSubSteps; ++j)
            snap.subStepPlay[i][j - 1].exchange (readFlag (tree, subPlayId (s, j), true));
        for (int j = 1; j <= S::numTies; ++j)
            snap.subStepTie[i][j - 1].exchange (readFlag (tree, subTieId (s, j), false));
    }

    // Runs once, after every cell of the snapshot has been stored.
    snap.updateAllFlags();
}

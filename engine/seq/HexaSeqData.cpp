/*
 * Binds every Hexa snapshot field to a parameter ID and to tree properties. buildParameterIds
 * registers each ID with an accessor to its atomic cell. Sources and depths also get a hook that
 * recomputes the modulation flags of their set. Depths are of the shapedDepth kind and carry both
 * a depth cell and a plain cell, under a shaper built on curve1 of the shared curve tables.
 * writeSnapshot and readSnapshot use the same property names; the read derives each plain depth
 * from the stored depth through that curve and then recomputes every flag, ignoring the stored
 * flag properties. The constructor builds the default tree from a freshly reset snapshot.
 */
#include "engine/seq/HexaSeqData.h"

#include "engine/seq/ShapedDepth.h"
#include "engine/seq/SnapshotTreeIO.h"

namespace
{
using Map = SnapshotParameterMap<HexaSeqSnapshot>;
using Kind = Map::Kind;
using Cells = Map::Cells;
using S = HexaSeqSnapshot;

juce::String num (int n) { return juce::String (n); }

} // namespace

HexaSeqData::HexaSeqData()
    : SeqSnapshotModel ("Hexa_Snapshot")
{
    // Snapshots are reset first, so they hold the same start pattern the default tree is built
    // from.
    resetSnapshots();

    // Every stored property at its reset value, as doubles, for snapshots a tree lacks.
    const HexaSeqSnapshot initial (0);
    // writeSnapshot is a const member, so the lambda captures this; the initial snapshot's own
    // constructor has already reset its pattern.
    SnapshotTreeIO::writeProperties (defaultTree, [this, &initial] (SnapshotPropertySink& out) { writeSnapshot (initial, out); });
    // The walk runs from the end because removing a property shifts the indices of the ones after
    // it.
    for (int i = defaultTree.getNumProperties(); --i >= 0;)
    {
        const auto name = defaultTree.getPropertyName (i);
        // This drops the three probability flags, such as "hexa_trigprob_modactivestate". The
        // pitch, step and octave flags and the unprefixed "is...modactive" flags stay and are
        // turned into doubles.
        if (name.toString().startsWith ("hexa_") && name.toString().contains ("prob_modactivestate"))
            defaultTree.removeProperty (name, nullptr);
        else
            defaultTree.setProperty (name, (double) defaultTree.getProperty (name), nullptr);
    }
}

void HexaSeqData::buildParameterIds()
{
    parameterMap.clear();
    // The shaper does a signed lookup in curve1, the same table readSnapshot uses to recover plain
    // depths.
    parameterMap.setShaper ([this] (float v) { return curveLookupSigned (curveTables->curve1, v); });

    auto& m = parameterMap;

    // Cells are numbered from 1 in IDs and from 0 in arrays, so "hexa_pitch1" is pitch[0]. Values
    // get no hook because the flags depend only on sources and depths.
    for (int n = 1; n <= S::numCells; ++n)
        m.add ("hexa_pitch" + num (n), Kind::value, [n] (S& s) { Cells c; c.f = &s.pitch[n - 1]; return c; });

    // A pitch source or depth refreshes only its own cell's flag; for example,
    // "hexa_pitch3_modsrc2" updates the cell at index 2.
    for (int n = 1; n <= S::numCells; ++n)
        for (int j = 1; j <= S::numSlots; ++j)
            m.add ("hexa_pitch" + num (n) + "_modsrc" + num (j), Kind::source,
                   [n, j] (S& s) { Cells c; c.i = &s.pitchModSource[n - 1][j - 1]; return c; },
                   [n] (S& s) { s.updatePitchFlag (n - 1); });

    // Each depth entry points at both the depth cell and the plain cell of the same slot.
    for (int n = 1; n <= S::numCells; ++n)
        for (int j = 1; j <= S::numSlots; ++j)
            m.add ("hexa_pitch" + num (n) + "_moddep" + num (j), Kind::shapedDepth,
                   [n, j] (S& s) { Cells c; c.f = &s.pitchModDepth[n - 1][j - 1]; c.plain = &s.pitchModDepthPlain[n - 1][j - 1]; return c; },
                   [n] (S& s) { s.updatePitchFlag (n - 1); });

    // The three weight sets, each as values, sources and depths of one slot.
    auto addWeights = [&m] (const char* stem, int count, auto valueOf, auto sourceOf, auto depthOf, auto plainOf, void (S::*update)())
    {
        for (int k = 1; k <= count; ++k)
            m.add (stem + num (k), Kind::value, [=] (S& s) { Cells c; c.f = &(s.*valueOf)[k - 1]; return c; });
        for (int k = 1; k <= count; ++k)
            m.add (stem + num (k) + "_modsrc1", Kind::source, [=] (S& s) { Cells c; c.i = &(s.*sourceOf)[k - 1]; return c; },
                   [update] (S& s) { (s.*update)(); });
        for (int k = 1; k <= count; ++k)
            m.add (stem + num (k) + "_moddep1", Kind::shapedDepth,
                   [=] (S& s) { Cells c; c.f = &(s.*depthOf)[k - 1]; c.plain = &(s.*plainOf)[k - 1]; return c; },
                   [update] (S& s) { (s.*update)(); });
    };

    addWeights ("hexa_stepact", S::numStepActions, &S::stepAction, &S::stepActionModSource, &S::stepActionModDepth,
                &S::stepActionModDepthPlain, &S::updateStepActionFlags);
    // Center step actions have one entry per cell, so their count is numCells.
    addWeights ("hexa_centerstepact", S::numCells, &S::centerStepAction, &S::centerStepActionModSource,
                &S::centerStepActionModDepth, &S::centerStepActionModDepthPlain, &S::updateCenterFlags);
    addWeights ("hexa_stepoct", S::numOctaves, &S::stepOctave, &S::stepOctaveModSource, &S::stepOctaveModDepth,
                &S::stepOctaveModDepthPlain, &S::updateOctaveFlags);

    auto updateProbabilities = [] (S& s) { s.updateProbabilityFlags(); };

    // The trigger probability uses a double cell (c.d), and so do its depths, unlike the float
    // slur and accent probabilities.
    m.add ("hexa_trigprob", Kind::value, [] (S& s) { Cells c; c.d = &s.triggerProbability; return c; });
    // Each probability takes two slots, and a store to any of their sources or depths reruns
    // updateProbabilityFlags for all three.
    for (int j = 1; j <= 2; ++j)
        m.add ("hexa_trigprob_modsrc" + num (j), Kind::source, [j] (S& s) { Cells c; c.i = &s.triggerProbabilityModSource[j - 1]; return c; }, updateProbabilities);
    for (int j = 1; j <= 2; ++j)
        m.add ("hexa_trigprob_moddep" + num (j), Kind::shapedDepth,
               [j] (S& s) { Cells c; c.d = &s.triggerProbabilityModDepth[j - 1]; c.plain = &s.triggerProbabilityModDepthPlain[j - 1]; return c; },
               updateProbabilities);

    // The accessors registered here copy the member pointers and the slot number j into
    // themselves.
    auto addProbability = [&] (const char* stem, auto valueOf, auto sourceOf, auto depthOf, auto plainOf)
    {
        // Made a juce::String so the suffix and number concatenations below build Strings.
        const juce::String id (stem);
        m.add (id, Kind::value, [=] (S& s) { Cells c; c.f = &(s.*valueOf); return c; });
        for (int j = 1; j <= 2; ++j)
            m.add (id + "_modsrc" + num (j), Kind::source, [=] (S& s) { Cells c; c.i = &(s.*sourceOf)[j - 1]; return c; }, updateProbabilities);
        for (int j = 1; j <= 2; ++j)
            m.add (id + "_moddep" + num (j), Kind::shapedDepth,
                   [=] (S& s) { Cells c; c.f = &(s.*depthOf)[j - 1]; c.plain = &(s.*plainOf)[j - 1]; return c; }, updateProbabilities);
    };

    addProbability ("hexa_slurprob", &S::slurProbability, &S::slurProbabilityModSource, &S::slurProbabilityModDepth, &S::slurProbabilityModDepthPlain);
    addProbability ("hexa_accprob", &S::accentProbability, &S::accentProbabilityModSource, &S::accentProbabilityModDepth, &S::accentProbabilityModDepthPlain);
}

// Takes its parameters in a different order from parameterChanged, and drops its return value.
void HexaSeqData::setParameterValue (const juce::String& id, int snapshotIndex, double value)
{
    parameterChanged (id, value, snapshotIndex);
}

// resetPattern leaves the three probability values as they are; they survive a reset.
void HexaSeqData::resetSnapshots()
{
    for (auto& s : snapshots)
    {
        s.resetPattern();
        // The flags are derived: with every source back at none they all clear.
        s.updateAllFlags();
    }
}

//==============================================================================
void HexaSeqData::writeSnapshot (const HexaSeqSnapshot& s, SnapshotPropertySink& out) const
{
    auto set = [&out] (const SnapshotPropertyName& name, const juce::var& v) { out.set (name, v); };

    for (int n = 1; n <= S::numCells; ++n)
    {
        const int i = n - 1;
        set ({ "hexa_pitch", n }, (double) s.pitch[i].load());
        // Flag properties are written out, but readSnapshot never reads them back; it recomputes
        // them instead.
        set ({ "hexa_pitch_modactivestate", n }, s.pitchModActive[i].load());
        // Pitch has two slots per cell, while the center, step and octave sets have one each,
        // named with suffix 1.
        for (int j = 1; j <= 2; ++j)
        {
            set ({ "hexa_pitch", n, "_modsrc", j }, (int) s.pitchModSource[i][j - 1].load());
            set ({ "hexa_pitch", n, "_moddep", j }, (double) s.pitchModDepth[i][j - 1].load());
        }
        set ({ "hexa_centerstepact", n }, (double) s.centerStepAction[i].load());
        set ({ "hexa_centerstepact_modactivestate", n }, s.centerStepActionModActive[i].load());
        set ({ "hexa_centerstepact", n, "_modsrc1" }, (int) s.centerStepActionModSource[i].load());
        set ({ "hexa_centerstepact", n, "_moddep1" }, (double) s.centerStepActionModDepth[i].load());
    }

    // Step actions and octaves are written in one pass, entry k of each, for k up to
    // numStepActions.
    for (int k = 1; k <= S::numStepActions; ++k)
    {
        const int i = k - 1;
        set ({ "hexa_stepact", k }, (double) s.stepAction[i].load());
        set ({ "hexa_stepact_modactivestate", k }, s.stepActionModActive[i].load());
        set ({ "hexa_stepact", k, "_modsrc1" }, (int) s.stepActionModSource[i].load());
        set ({ "hexa_stepact", k, "_moddep1" }, (double) s.stepActionModDepth[i].load());
        set ({ "hexa_stepoct", k }, (double) s.stepOctave[i].load());
        set ({ "hexa_stepoct_modactivestate", k }, s.stepOctaveModActive[i].load());
        set ({ "hexa_stepoct", k, "_modsrc1" }, (int) s.stepOctaveModSource[i].load());
        set ({ "hexa_stepoct", k, "_moddep1" }, (double) s.stepOctaveModDepth[i].load());
    }

    // The trigger probability and its depths are written in their double type directly; the float
    // fields are widened.
    set ("hexa_trigprob", s.triggerProbability.load());
    set ("hexa_slurprob", (double) s.slurProbability.load());
    set ("hexa_accprob", (double) s.accentProbability.load());
    set ("hexa_trigprob_modactivestate", s.triggerProbabilityModActive.load());
    set ("hexa_slurprob_modactivestate", s.slurProbabilityModActive.load());
    set ("hexa_accprob_modactivestate", s.accentProbabilityModActive.load());

    for (int j = 1; j <= 2; ++j)
    {
        set ({ "hexa_trigprob_modsrc", j }, (int) s.triggerProbabilityModSource[j - 1].load());
        set ({ "hexa_trigprob_moddep", j }, s.triggerProbabilityModDepth[j - 1].load());
        set ({ "hexa_slurprob_modsrc", j }, (int) s.slurProbabilityModSource[j - 1].load());
        set ({ "hexa_slurprob_moddep", j }, (double) s.slurProbabilityModDepth[j - 1].load());
        set ({ "hexa_accprob_modsrc", j }, (int) s.accentProbabilityModSource[j - 1].load());
        set ({ "hexa_accprob_moddep", j }, (double) s.accentProbabilityModDepth[j - 1].load());
    }

    // These summary flags have no "hexa_" prefix, so the constructor's filter keeps them in the
    // default tree.
    set ("isstepactmodactive", s.stepActionAnyModActive.load());
    set ("iscenterstepmodactive", s.centerStepActionAnyModActive.load());
    set ("isstepoctmodactive", s.stepOctaveAnyModActive.load());
}

// A missing value falls back to its resetPattern value. centerstepact 2 (index 1), stepact 1
// (index 0) and stepoct 3 (index 2) default to 1.0, all others to 0.0, and the trigger probability
// to 1.0.
void HexaSeqData::readSnapshot (HexaSeqSnapshot& s, const SnapshotPropertySource& tree) const
{
    using namespace SnapshotTreeIO;
    const auto& curve = curveTables->curve1;

    auto readValueInto = [&tree] (std::atomic<float>& cell, const SnapshotPropertyName& name, double reset)
    {
        cell.exchange ((float) readValue (tree, name, reset));
    };
    // Sources and depths fall back through readSource and readDepth; the plain depth is always
    // derived from the depth, never read.
    auto readSlot = [&] (std::atomic<int32_t>& source, std::atomic<float>& depth, std::atomic<float>& plain,
                         const SnapshotPropertyName& sourceName, const SnapshotPropertyName& depthName)
    {
        source.exchange (readSource (tree, sourceName));
        const auto d = readDepth (tree, depthName);
        depth.exchange (d);
        // plainFor works with curve1, the same table the parameter map's shaper uses.
        plain.exchange (ShapedDepth::plainFor (curve, d));
    };

    for (int n = 1; n <= S::numCells; ++n)
    {
        const int i = n - 1;
        readValueInto (s.pitch[i], { "hexa_pitch", n }, 0.0);
        for (int j = 1; j <= 2; ++j)
            readSlot (s.pitchModSource[i][j - 1], s.pitchModDepth[i][j - 1], s.pitchModDepthPlain[i][j - 1], { "hexa_pitch", n, "_modsrc", j }, { "hexa_pitch", n, "_moddep", j });
        readValueInto (s.centerStepAction[i], { "hexa_centerstepact", n }, n == 2 ? 1.0 : 0.0);
        readSlot (s.centerStepActionModSource[i], s.centerStepActionModDepth[i], s.centerStepActionModDepthPlain[i], { "hexa_centerstepact", n, "_modsrc1" }, { "hexa_centerstepact", n, "_moddep1" });
    }

    for (int k = 1; k <= S::numStepActions; ++k)
    {
        const int i = k - 1;
        readValueInto (s.stepAction[i], { "hexa_stepact", k }, k == 1 ? 1.0 : 0.0);
        readSlot (s.stepActionModSource[i], s.stepActionModDepth[i], s.stepActionModDepthPlain[i], { "hexa_stepact", k, "_modsrc1" }, { "hexa_stepact", k, "_moddep1" });
        // Octave entries are read in the step-action loop, so both use numStepActions as their
        // count.
        readValueInto (s.stepOctave[i], { "hexa_stepoct", k }, k == 3 ? 1.0 : 0.0);
        readSlot (s.stepOctaveModSource[i], s.stepOctaveModDepth[i], s.stepOctaveModDepthPlain[i], { "hexa_stepoct", k, "_modsrc1" }, { "hexa_stepoct", k, "_moddep1" });
    }

    // Read without a float cast, since triggerProbability is a double cell.
    s.triggerProbability.exchange (readValue (tree, "hexa_trigprob", 1.0));
    readValueInto (s.slurProbability, "hexa_slurprob", 0.0);
    readValueInto (s.accentProbability, "hexa_accprob", 0.0);

    for (int j = 1; j <= 2; ++j)
    {
        s.triggerProbabilityModSource[j - 1].exchange (readSource (tree, { "hexa_trigprob_modsrc", j }));
        // The trigger depth is read by hand because its depth cell is a double, while readSlot
        // takes float cells.
        const auto d = readDepth (tree, { "hexa_trigprob_moddep", j });
        s.triggerProbabilityModDepth[j - 1].exchange ((double) d);
        s.triggerProbabilityModDepthPlain[j - 1].exchange (ShapedDepth::plainFor (curve, d));
        readSlot (s.slurProbabilityModSource[j - 1], s.slurProbabilityModDepth[j - 1], s.slurProbabilityModDepthPlain[j - 1], { "hexa_slurprob_modsrc", j }, { "hexa_slurprob_moddep", j });
        readSlot (s.accentProbabilityModSource[j - 1], s.accentProbabilityModDepth[j - 1], s.accentProbabilityModDepthPlain[j - 1], { "hexa_accprob_modsrc", j }, { "hexa_accprob_moddep", j });
    }

    // Every flag follows from the sources and depths just read, whatever the tree says.
    s.updateAllFlags();
}

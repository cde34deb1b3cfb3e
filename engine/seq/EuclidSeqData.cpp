/*
 * Binds the Euclid engine's four tracks per snapshot to parameter IDs and to tree properties.
 * buildParameterIds registers each ID with an accessor to one atomic cell of a snapshot. It also
 * gives each control a hook that refreshes that control's modulation flag and, for step and pulse
 * controls, raises that track's rebuildPattern flag. writeTrack emits one track's properties in a
 * fixed order, both for the all-double default tree and for each stored snapshot, and readSnapshot
 * reads the same names back with per-track defaults and recomputes the flags. resetSnapshots and
 * afterSnapshotsRead both end by asking for every track's rhythm to be rebuilt.
 */
#include "engine/seq/EuclidSeqData.h"

#include "engine/seq/SnapshotTreeIO.h"

namespace
{
using S = EuclidSeqSnapshot;
using Map = SnapshotParameterMap<S>;
using Kind = Map::Kind;
using Cells = Map::Cells;

juce::String num (int n) { return juce::String (n); }

// The controls' ID suffixes in the order of EuclidTrack::Control.
const char* const controlSuffixes[EuclidTrack::numControls] = { "_steps", "_pulse", "_rot", "_pitch", "_velo", "_gate", "_acc", "_pshift" };

// Track t's IDs and properties start with the prefix and the track number (1..4).
constexpr const char* trackPrefix = "euclid_trk";
// Tracks are numbered from 1 in IDs: t = 0 gives "euclid_trk1" and t = 3 gives "euclid_trk4".
juce::String trackStem (int t) { return trackPrefix + num (t + 1); }

// One track's properties in tree order; the default tree stores every one as a double.
void writeTrack (const EuclidTrack& track, int t, SnapshotPropertySink& out, bool allDoubles)
{
    // In the default tree a switch becomes 1.0 or 0.0 and a source index becomes a double; a
    // stored snapshot keeps its bools and ints as they are.
    auto flag = [allDoubles] (bool b) { return allDoubles ? juce::var (b ? 1.0 : 0.0) : juce::var (b); };
    auto whole = [allDoubles] (int i) { return allDoubles ? juce::var ((double) i) : juce::var (i); };
    const char* const stem = trackPrefix;
    const int number = t + 1;

    out.set ({ stem, number, "_onoff" }, flag (track.on.load()));
    out.set ({ stem, number, "_pmodrng" }, (double) track.pitchModRange.load());
    out.set ({ stem, number, "_prelmode" }, flag (track.relativePitch.load()));
    for (int c = 0; c < EuclidTrack::numControls; ++c)
        out.set ({ stem, number, controlSuffixes[c] }, (double) track.controls[c].value.load());
    // Slots are the outer loop, so every control's slot-1 source and depth are written before any
    // slot-2 entry.
    for (int j = 0; j < SeqCtrlValue::numSlots; ++j)
        for (int c = 0; c < EuclidTrack::numControls; ++c)
        {
            out.set ({ stem, number, controlSuffixes[c], "_modsrc", j + 1 }, whole (track.controls[c].modSource[j].load()));
            out.set ({ stem, number, controlSuffixes[c], "_moddep", j + 1 }, (double) track.controls[c].modDepth[j].load());
        }
}
} // namespace

EuclidSeqData::EuclidSeqData()
    : SeqSnapshotModel ("Euclid_Snapshot")
{
    // This constructor has already run resetToDefaults, so each track holds its own defaultValue
    // row, and the default tree is filled from it with doubles only.
    const EuclidSeqSnapshot initial (0);
    SnapshotTreeIO::writeProperties (defaultTree, [&initial] (SnapshotPropertySink& out)
                                     {
                                         for (int t = 0; t < numTracks; ++t)
                                             writeTrack (initial.tracks[t], t, out, true);
                                     });
}

void EuclidSeqData::requestRebuildAll() noexcept
{
    for (auto& flag : rebuildPattern)
        flag.store (true);
}

void EuclidSeqData::buildParameterIds()
{
    auto& m = parameterMap;
    // The map starts empty, so calling this again yields the same set of IDs rather than adding to
    // the old one.
    m.clear();

    for (int t = 0; t < numTracks; ++t)
    {
        const auto stem = trackStem (t);
        m.add (stem + "_onoff", Kind::onSwitch, [t] (S& s) { Cells c; c.b = &s.tracks[t].on; return c; });
        m.add (stem + "_pmodrng", Kind::value, [t] (S& s) { Cells c; c.f = &s.tracks[t].pitchModRange; return c; });
        m.add (stem + "_prelmode", Kind::onSwitch, [t] (S& s) { Cells c; c.b = &s.tracks[t].relativePitch; return c; });

        for (int c = 0; c < EuclidTrack::numControls; ++c)
        {
            const auto id = stem + controlSuffixes[c];
            // Only steps and pulses shape the rhythm; rotation, pitch and the other controls only
            // refresh their modulation flag.
            const bool shapesRhythm = c == EuclidTrack::steps || c == EuclidTrack::pulses;
            // One hook serves the control's value, every source and every depth, so storing any of
            // them reruns updateModActive for that control.
            auto after = [this, t, c, shapesRhythm] (S& s)
            {
                s.tracks[t].controls[c].updateModActive();
                if (shapesRhythm)
                    rebuildPattern[t].store (true);
            };

            m.add (id, Kind::value, [t, c] (S& s) { Cells cells; cells.f = &s.tracks[t].controls[c].value; return cells; }, after);
            // Per track this registers 3 + 8 × (1 + 2 × numSlots) + 1 IDs; with numSlots at 2 that
            // is 3 + 40 + 1 = 44, the header's idsPerTrack.
            for (int j = 0; j < SeqCtrlValue::numSlots; ++j)
                m.add (id + "_modsrc" + num (j + 1), Kind::source,
                       [t, c, j] (S& s) { Cells cells; cells.i = &s.tracks[t].controls[c].modSource[j]; return cells; }, after);
            for (int j = 0; j < SeqCtrlValue::numSlots; ++j)
                m.add (id + "_moddep" + num (j + 1), Kind::depth,
                       [t, c, j] (S& s) { Cells cells; cells.f = &s.tracks[t].controls[c].modDepth[j]; return cells; }, after);
        }

        // The accessor returns empty Cells, so this ID is known to the map but bound to no
        // snapshot field.
        m.add (stem + "_prob", Kind::ignored, [] (S&) { return Cells {}; });
    }
}

// For example, 0.3 sent for "euclid_trk2_prelmode" is stored as 1.0 and 0.0 stays 0.0. A NaN or an
// infinity is passed on unchanged for the base class to handle.
bool EuclidSeqData::parameterChanged (const juce::String& id, double value, int snapshotIndex)
{
    // The relative-mode switch is on for any value other than 0, not only above 0.5.
    if (id.startsWith ("euclid_trk") && id.endsWith ("_prelmode") && std::isfinite (value) && value != 0.0)
        value = 1.0;
    return SeqSnapshotModel::parameterChanged (id, value, snapshotIndex);
}

// Only steps, pulses, rotation and pitch go back to defaultValue. The on switch, pitchModRange,
// relativePitch and the values of velocity, gate, accent and pitch shift keep what they had.
void EuclidSeqData::resetSnapshots()
{
    for (auto& snap : snapshots)
        for (int t = 0; t < numTracks; ++t)
        {
            auto& track = snap.tracks[t];
            for (auto c : { EuclidTrack::steps, EuclidTrack::pulses, EuclidTrack::rotation, EuclidTrack::pitch })
                track.controls[c].value.exchange (EuclidTrack::defaultValue (t, c));
            for (auto& control : track.controls)
                for (int j = 0; j < SeqCtrlValue::numSlots; ++j)
                {
                    control.modSource[j].exchange (0);
                    control.modDepth[j].exchange (0.0f);
                    // plainDepth is cleared together with modDepth, so the two stay equal, as
                    // readSnapshot also keeps them.
                    control.plainDepth[j].exchange (0.0f);
                }
            // Without sources no control modulates any more.
            track.updateAllFlags();
        }

    // Steps and pulses may have changed, so every track's rhythm is marked for a rebuild.
    requestRebuildAll();
}

// Stored snapshots keep bools and source indices in their own types; only the default tree turns
// them into doubles.
void EuclidSeqData::writeSnapshot (const S& snap, SnapshotPropertySink& out)
{
    for (int t = 0; t < numTracks; ++t)
        writeTrack (snap.tracks[t], t, out, false);
}

// A missing property falls back to the value resetToDefaults gives: on, range 0, absolute pitch,
// and each control's defaultValue for its track.
void EuclidSeqData::readSnapshot (S& snap, const SnapshotPropertySource& tree)
{
    using namespace SnapshotTreeIO;
    const char* const stem = trackPrefix;

    for (int t = 0; t < numTracks; ++t)
    {
        auto& track = snap.tracks[t];
        const int number = t + 1;
        track.on.exchange (readFlag (tree, { stem, number, "_onoff" }, true));
        track.pitchModRange.exchange ((float) readValue (tree, { stem, number, "_pmodrng" }, 0.0));
        track.relativePitch.exchange (readFlag (tree, { stem, number, "_prelmode" }, false));

        for (int c = 0; c < EuclidTrack::numControls; ++c)
        {
            auto& control = track.controls[c];
            const auto* suffix = controlSuffixes[c];
            control.value.exchange ((float) readValue (tree, { stem, number, suffix }, (double) EuclidTrack::defaultValue (t, (EuclidTrack::Control) c)));
            for (int j = 0; j < SeqCtrlValue::numSlots; ++j)
            {
                control.modSource[j].exchange (readSource (tree, { stem, number, suffix, "_modsrc", j + 1 }));
                control.modDepth[j].exchange (readDepth (tree, { stem, number, suffix, "_moddep", j + 1 }));
                // No response curve is applied here: the plain depth is simply the depth just
                // read.
                control.plainDepth[j].exchange (control.modDepth[j].load());
            }
        }

        // Flags are recomputed from the sources and depths just read, not taken from the tree.
        track.updateAllFlags();
    }
}

void EuclidSeqData::afterSnapshotsRead()
{
    // Steps and pulses may differ in the snapshots just read, so all four tracks are marked for a
    // rebuild.
    requestRebuildAll();
}

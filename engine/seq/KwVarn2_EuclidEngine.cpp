/*
 * Plays four Euclidean tracks from one shared step position. On each triggered step a track whose
 * step or pulse count changed is rebuilt. Each track's rotated pattern is tested at the position
 * taken modulo its length, and every track that sounds adds a note. Track 0 runs first, so the
 * note it makes, or its plain pitch when silent, is ready for tracks with a relative pitch. After
 * any pattern or rotation change, the rotated patterns and lengths are published once at the end
 * of the step.
 */
#include "engine/seq/KwVarn2_EuclidEngine.h"

#include "engine/seq/SeqModulation.h"

#include <algorithm>

using namespace SeqModulation;

KwVarn2_EuclidEngine::KwVarn2_EuclidEngine (EuclidSeqData* data)
    : model (data)
{
    // Sixteen rests until the first step builds the real rhythms.
    for (auto& p : patterns)
    {
        p.length = EuclidRhythm::maximumSteps;
        p.entries.fill (0);
    }
}

double KwVarn2_EuclidEngine::modulation (const StepContext& context, const SeqCtrlValue& control) const noexcept
{
    return sumModulation (context.view, control.modSource[0].load(), control.modSource[1].load(), context.position,
                          control.modDepth[0].load(), control.modDepth[1].load());
}

// The rotation value is modulated in place for the caller. Steps are modulated unrounded, pulses
// rounded; non-finite values fall back to 15 steps and 0 pulses.
void KwVarn2_EuclidEngine::updateTrackPattern (const StepContext& context, const EuclidTrack& track, int t, double& r) noexcept
{
    const auto& stepsControl = track.controls[EuclidTrack::steps];
    const auto& pulsesControl = track.controls[EuclidTrack::pulses];
    const auto& rotationControl = track.controls[EuclidTrack::rotation];

    double s = finiteOr ((double) stepsControl.value.load(), 15.0);
    double p = finiteOr ((double) pulsesControl.value.load(), 0.0);
    if (stepsControl.modActive.load())    s = juce::jlimit (0.0, 15.0, s + 15.0 * modulation (context, stepsControl));
    if (pulsesControl.modActive.load())   p = juce::jlimit (0.0, 15.0, nearest (p + 15.0 * modulation (context, pulsesControl)));
    if (rotationControl.modActive.load()) r = juce::jlimit (0.0, 15.0, r + 15.0 * modulation (context, rotationControl));

    const int n = EuclidRhythm::stepsForValue (s);
    const int k = EuclidRhythm::pulsesForValue (p, n);

    // The rhythm follows the snapshot that plays, however it changed (a parameter,
    // a snapshot chosen by MIDI note or by the chainer, a copy or a restore): a track
    // is rebuilt whenever its step or pulse count differs from the one it was built
    // from, besides when the model asks for it.
    const bool requested = model->rebuildPattern[t].exchange (false);
    const auto& current = patterns[(size_t) t];
    // The built pulse count is the number of ones among the pattern's first length entries.
    const int builtPulses = (int) std::count (current.entries.begin(), current.entries.begin() + current.length, (uint8_t) 1);
    if (requested || current.length != n || builtPulses != k)
    {
        const auto rebuilt = EuclidRhythm::make (n, k);
        // Only a rebuild that differs from the old pattern marks the display for publishing.
        if (! (rebuilt == current))
            patternsChanged = true;
        patterns[(size_t) t] = rebuilt;
    }
}

void KwVarn2_EuclidEngine::makeTrackNote (const StepContext& context, const EuclidTrack& track, int t, std::vector<SeqNote>& notes) noexcept
{
    const auto& ctrl = *context.ctrl;
    const auto& pitchControl = track.controls[EuclidTrack::pitch];
    const auto& velocityControl = track.controls[EuclidTrack::velocity];
    const auto& gateControl = track.controls[EuclidTrack::gate];

    float vt = finiteOr (velocityControl.value.load(), 0.0f);
    float gt = finiteOr (gateControl.value.load(), 0.0f);
    double pitch = finiteOr ((double) pitchControl.value.load(), 0.0);
    double shift = finiteOr ((double) ctrl.pitchShift.value.load(), 0.0);

    // A relative track takes track 0's value from earlier in this step and adds its own pitch
    // shift control.
    if (t >= 1 && track.relativePitch.load())
        pitch = (double) track1Note + finiteOr ((double) track.controls[EuclidTrack::pitchShift].value.load(), 0.0);

    if (pitchControl.modActive.load())
    {
        // The range sets how far a full modulation reaches: range 0 gives 12 semitones, range 4
        // gives 60.
        const double range = juce::jlimit (0.0, 4.0, finiteOr ((double) track.pitchModRange.load(), 0.0));
        pitch = juce::jlimit (0.0, 127.0, nearest (pitch + (range + 1.0) * 12.0 * modulation (context, pitchControl)));
    }
    if (ctrl.pitchShift.modActive.load())
        shift = juce::jlimit (-24.0, 24.0, nearest (shift + 24.0 * modulation (context, ctrl.pitchShift)));
    if (velocityControl.modActive.load())
        vt = juce::jlimit (0.0f, 1.0f, vt + (float) modulation (context, velocityControl));
    if (gateControl.modActive.load())
        gt = juce::jlimit (0.0f, 1.0f, gt + (float) modulation (context, gateControl));

    // With the flag set the track's own value is used, otherwise the shared one prepared in
    // generateNotes.
    const float velocity = ctrl.velocityGlobalStep.load() ? vt : context.sharedVelocity;
    const float gate = ctrl.gateGlobalStep.load() ? gt : context.sharedGate;

    const auto length = (int32_t) juce::jlimit (-2147483520.0, 2147483520.0, context.samplesPerTick * context.ticksPerStep * (double) gate);
    const int note = juce::jlimit (0, 127, truncateWithin (shift, -1000, 1000) + truncateWithin (pitch, -1000, 1000));

    // Track 0 records its note before the velocity and length test, so even a silent note feeds
    // the relative tracks.
    if (t == 0)
        track1Note = note;

    if (velocity > 0.0f && length > 0)
    {
        SeqNote n;
        n.sampleOffset = context.position;
        n.legato = false;
        n.lengthSamples = length;
        n.velocity = juce::jmin (1.0f, velocity);
        n.noteNumber = note;
        notes.push_back (n);
    }
}

void KwVarn2_EuclidEngine::publishPatterns() noexcept
{
    std::array<uint32_t, numTracks> bits {};
    std::array<int, numTracks> lengths {};
    for (int t = 0; t < numTracks; ++t)
    {
        bits[(size_t) t] = patterns[(size_t) t].rotatedBits (rotations[(size_t) t]);
        lengths[(size_t) t] = patterns[(size_t) t].length;
    }
    model->displayPatterns.publish (bits, lengths);
}

void KwVarn2_EuclidEngine::generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool&,
                                          int32_t, double samplesPerTick, int32_t,
                                          std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                                          int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                                          int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples)
{
    // Once past this check, a step on which no track sounds adds nothing to notes.
    if (! stepTriggered || model == nullptr || ctrl == nullptr)
    {
        notes.push_back (SeqNote::empty());
        return;
    }

    if (resetInterval > 0 && stepCounter % resetInterval == 0)
        stepPosition = 0;
    // Clamping lifts the initial -1 to 0, so the first step plays position 0.
    stepPosition = juce::jmax (0, (int) stepPosition);

    stepDisplay.store (stepPosition);

    StepContext context { ctrl, modBlock, stepSampleOffset, 0.0f, 0.0f, samplesPerTick, ticksPerStep };
    if (numSamples > 0 && (size_t) numSamples <= modBlock.getNumSamples())
        context.view = modBlock.getSubBlock (0, (size_t) numSamples);

    float v = finiteOr (ctrl->velocity.value.load(), 0.0f);
    float g = finiteOr (ctrl->gate.value.load(), 0.0f);
    // The shared velocity and gate are modulated only when some track uses them, that is when
    // either flag is off.
    if (! ctrl->velocityGlobalStep.load() || ! ctrl->gateGlobalStep.load())
    {
        if (ctrl->velocity.modActive.load()) v = juce::jlimit (0.0f, 1.0f, v + (float) modulation (context, ctrl->velocity));
        if (ctrl->gate.modActive.load())     g = juce::jlimit (0.0f, 1.0f, g + (float) modulation (context, ctrl->gate));
    }
    context.sharedVelocity = v;
    context.sharedGate = g;

    const auto& s = model->snapshots[juce::jlimit (0, EuclidSeqData::numSnapshots - 1, (int) snapshotIndex)];

    for (int t = 0; t < numTracks; ++t)
    {
        const auto& track = s.tracks[t];
        double r = finiteOr ((double) track.controls[EuclidTrack::rotation].value.load(), 0.0);
        updateTrackPattern (context, track, t, r);

        const int rot = EuclidRhythm::rotationForValue (r);
        if (rot != rotations[(size_t) t])
        {
            rotations[(size_t) t] = rot;
            patternsChanged = true;
        }

        const auto& pattern = patterns[(size_t) t];
        // Each track reads the position modulo its own length, at least 1: position 21 is step 5
        // of a 16-step track and step 1 of a 5-step one.
        const bool sounds = track.on.load() && pattern.isPulse (stepPosition % juce::jmax (1, pattern.length), rot);

        if (sounds)
            makeTrackNote (context, track, t, notes);
        else if (t == 0)
            track1Note = truncateWithin (finiteOr ((double) track.controls[EuclidTrack::pitch].value.load(), 0.0), -1000, 1000);
    }

    // Publishing happens at most once per step, only after a change.
    if (patternsChanged)
    {
        publishPatterns();
        patternsChanged = false;
    }

    // Every track length divides this count, so wrapping there keeps the tracks'
    // alignment and the position can never overflow.
    stepPosition = (stepPosition + 1) % positionCycle;
}

/*
 * Turns each audio block into sequenced MIDI. processMidiBlock reads the host transport and picks
 * the snapshot, then renders modulation and per-sample clock positions, bent by the shuffle table.
 * From these it derives which step starts in the block and lets the trigger settings gate or
 * replace that step. It asks the engine of the current sequencer mode for notes, numbers them, and
 * passes them through the effects rack to note-on and note-off writing and the recorder. Stopped
 * blocks go to runStoppedBlock, which counts down to an all-notes-off. currentStep, stepCounter,
 * cycleCount and the wrap and start flags carry across blocks; reset(), which prepare() calls
 * last, clears them.
 */
#include "engine/KwVarn2_MainEngine.h"

#include "engine/NoteOffWriter.h"
#include "engine/seq/KwVarn2_StandInEngine.h"

#include <cmath>

namespace
{
// Samples a stopped transport waits after the last triggered step before every note is released.
// With 256-sample stopped blocks the count goes 768, 512, 256, 0 and reaches -256 on the fifth
// block, where the release happens.
constexpr int32_t noteOffCountdownSamples = 1024;
// Note ids run from 0 to 4097: a counter that would reach this value is written as 0 instead.
constexpr int32_t noteIdWrap = 4098;
constexpr size_t reservedNotes = 100;
constexpr size_t reservedNoteOffs = 128;

// Maps a position in 0..1 to a step 0..15: 0.5 gives floor(7.999) = 7 and 1.0 gives floor(15.998)
// = 15, and the jmin caps anything above 1 at 15.
int stepOfPosition (double position) noexcept
{
    return juce::jmin ((int) std::floor (position * 15.998), 15);
}
} // namespace

// Default models for the stand-alone form.
struct KwVarn2_MainEngine::OwnedModels
{
    SeqCtrlData seqCtrl;
    SnapshotChainerData chainer;
    std::atomic<bool> triggerOn { false };
    std::atomic<int32_t> triggerMode { 0 };
    std::atomic<int32_t> recordLength { 0 };
    std::atomic<bool> recordArmed { false };
    std::atomic<bool> takeReady { false };

    // Points the connections at this object's own fields; modulation and effects are left
    // default-constructed.
    Connections connections()
    {
        Connections c;
        c.seqCtrl = &seqCtrl;
        c.chainer = &chainer;
        c.trigger = { &triggerOn, &triggerMode };
        c.recorder = { &recordLength, &recordArmed, &takeReady };
        return c;
    }
};

KwVarn2_MainEngine::KwVarn2_MainEngine()
    : KwVarn2_MainEngine (std::make_unique<OwnedModels>())
{
}

// The connections are read from the models before delegation. The pointers stay valid because the
// same heap object is then moved into ownedModels and lives as long as the engine.
KwVarn2_MainEngine::KwVarn2_MainEngine (std::unique_ptr<OwnedModels> models)
    : KwVarn2_MainEngine (models->connections(), createStandInEngines())
{
    ownedModels = std::move (models);
}

KwVarn2_MainEngine::KwVarn2_MainEngine (const Connections& connections, EngineList engineList)
    : seqCtrl (connections.seqCtrl),
      chainer (connections.chainer),
      trigger (connections.trigger),
      clock (connections.seqCtrl),
      engines (std::move (engineList)),
      modHandler (connections.modulation),
      rack (connections.effects),
      recorder (connections.recorder)
{
    jassert (seqCtrl != nullptr && chainer != nullptr);

    // The shuffle response is sampled at 128 points over 0..1, so the audio thread reads a table
    // instead of calling the curve.
    shuffleCurve.initialise ([] (double x) { return shuffleResponseCurve (x); }, 0.0, 1.0, 128);
    notes.reserve (reservedNotes);
    noteOffs.reserve (reservedNoteOffs);
    tailEvents.reserve (reservedNoteOffs);

    // Until prepare() runs: 1000 Hz, 4-sample blocks, 2 channels.
    spec = { 1000.0, 4, 2 };
    // Blocks that arrive before the host prepares are as long as this.
    ensureBuffers (spec.maximumBlockSize);
}

KwVarn2_MainEngine::~KwVarn2_MainEngine() = default;

KwVarn2_MainEngine::EngineList KwVarn2_MainEngine::createStandInEngines()
{
    EngineList list;
    // Fills every one of the numEngines slots, so each sequencer mode has an engine in the
    // stand-alone form.
    for (auto& engine : list)
        engine = std::make_unique<KwVarn2_StandInEngine>();
    return list;
}

void KwVarn2_MainEngine::ensureBuffers (juce::uint32 newCapacity)
{
    // Buffers only grow: a smaller or equal request leaves them and their contents as they are.
    if (newCapacity <= bufferCapacity)
        return;

    bufferCapacity = newCapacity;
    modBuffer.setSize (modulationChannels, (int) newCapacity);
    modBuffer.clear();
    positionBuffer.setSize (1, (int) newCapacity);
    positionBuffer.clear();
}

//==============================================================================
void KwVarn2_MainEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec.sampleRate = newSpec.sampleRate;

    // The buffers keep their largest size. The spec handed to the modulation handler, clock and
    // recorder reports that capacity rather than the host's block size, while the rack and engines
    // get newSpec as given.
    if (newSpec.maximumBlockSize > bufferCapacity)
        ensureBuffers (newSpec.maximumBlockSize);
    spec.maximumBlockSize = bufferCapacity;

    rack.prepare (newSpec);

    // Each engine first gets the whole modulation buffer; processMidiBlock later hands it the
    // sub-block for the current block length.
    juce::dsp::AudioBlock<float> modulation (modBuffer);
    for (auto& engine : engines)
    {
        if (engine == nullptr)
            continue;
        engine->prepare (newSpec);
        engine->setModulationBlock (modulation);
    }

    modHandler.prepare (spec);
    clock.prepare (spec);
    recorder.prepare (spec);
    reset();
}

void KwVarn2_MainEngine::reset()
{
    // Counted so that getResetCount shows that a reset happened.
    ++resetCount;

    rack.reset();
    modHandler.reset();

    wasStopped = false;
    // A currentStep of -1 makes the next detected step count as new, so the first running block
    // after a reset triggers.
    currentStep = -1;
    cycleCount = 0;
    stepCounter = 0;
    triggerRunning = false;

    clock.reset();
    clock.markRateDirty();
    // The host-start pre-roll is armed from the current setting on every reset, including the one
    // at each restart after a stop.
    hostStartSyncPending = seqCtrl->hostStartSync.load();

    for (auto& engine : engines)
        if (engine != nullptr)
            engine->reset();

    // Starts a take only if the recorder is armed; otherwise it just marks the transport as
    // running.
    recorder.startTake();
}

//==============================================================================
double KwVarn2_MainEngine::ticksPerStep() const noexcept
{
    // Ticks come from the clock index and are then scaled by clock type. Index 4 gives 960; type 1
    // makes it floor(643.2) = 643, type 2 makes it 1440, and other types keep 960.
    double ticks = tickTable[seqCtrl->getClockIndexClamped()];
    const int type = seqCtrl->clockType.load();

    if (type == 1)
        ticks = std::floor (ticks * 0.67);
    else if (type == 2)
        ticks = std::floor (ticks * 1.5);

    return ticks;
}

void KwVarn2_MainEngine::processMidiBlock (juce::MidiBuffer& hostMidi, juce::MidiBuffer& out,
                                           const std::vector<MidiMapEvent>& events, int numSamples)
{
    jassert (numSamples > 0 && (juce::uint32) numSamples <= bufferCapacity);
    // The assert catches bad sizes while debugging; the clamp and early return keep a release
    // build inside the buffers.
    numSamples = juce::jmin (numSamples, (int) bufferCapacity);
    if (numSamples <= 0)
        return;

    noteOutput.channel = juce::jlimit (1, 16, (int) seqCtrl->midiChannel.load());

    // Snapshot: a MIDI snapshot note selects (and keeps) its snapshot; the chainer
    // overrides the choice for this block only.
    int snapshot = seqCtrl->getCurrentSnapshotClamped();
    for (const auto& event : events)
    {
        if (event.kind != MidiMapEvent::snapshotSelect)
            continue;

        // The note's offset from the zone base picks the snapshot, clamped to 0..11. Notes below
        // the zone select 0, and when several select events arrive, the last one stays in effect.
        const int index = juce::jlimit (0, 11, (int) event.noteNumber - (int) chainer->snapshotZoneBase.load());
        if (index != snapshot)
        {
            snapshot = index;
            seqCtrl->currentSnapshot.exchange (index);
        }
    }

    int chainPosition = -1;
    if (chainer->on.load())
    {
        // The chain position follows stepCounter: with 4 steps per chain step and a chain of 3,
        // stepCounter 10 gives (10 / 4) % 3 = 2.
        chainPosition = (juce::jmax (0, stepCounter) / chainer->getStepsPerChainStep()) % chainer->getChainLength();
        snapshot = chainer->getSnapshotOfChainStep (chainPosition);
    }

    const double stepTicks = ticksPerStep();

    // Transport.
    auto* hostPlayHead = getPlayHead();
    const auto position = hostPlayHead != nullptr ? hostPlayHead->getPosition() : juce::Optional<juce::AudioPlayHead::PositionInfo>();

    // No play head, a stopped transport or a missing song position all take the stopped path.
    if (! position.hasValue() || ! position->getIsPlaying() || ! position->getPpqPosition().hasValue())
    {
        runStoppedBlock (out, numSamples);
        return;
    }

    const double ppq = *position->getPpqPosition();
    bool looping = position->getIsLooping();
    double loopStart = 0.0, loopEnd = 0.0;
    // Looping counts only when the host reports loop points and the position lies between them.
    if (const auto loop = position->getLoopPoints())
    {
        loopStart = loop->ppqStart;
        loopEnd = loop->ppqEnd;
    }
    else
    {
        looping = false;
    }
    if (ppq < loopStart || ppq > loopEnd)
        looping = false;

    // A tempo that is not a positive number would stop the clock's arithmetic; it is ignored.
    if (const auto hostBpm = position->getBpm())
    {
        if (std::isfinite (*hostBpm) && *hostBpm > 0.0 && *hostBpm != bpm)
        {
            bpm = *hostBpm;
            clock.setBpm (bpm);
            recorder.setBpm (bpm);
            modHandler.setBpm ((float) bpm);
        }
    }

    if (! std::isfinite (ppq) || ppq < 0.0 || ! startAlignmentAllows (ppq))
    {
        runStoppedBlock (out, numSamples);
        return;
    }

    clock.setPhaseFromPpq (ppq);
    if (wasStopped)
    {
        // reset() clears the clock, so after a stop the phase is set again from the same ppq.
        reset();
        clock.setPhaseFromPpq (ppq);
    }

    int32_t wrapSample = -1;
    bool wrapSoon = false;
    if (looping)
        applyLoopWrap (ppq, loopStart, loopEnd, numSamples, wrapSample, wrapSoon);

    auto modulation = juce::dsp::AudioBlock<float> (modBuffer).getSubBlock (0, (size_t) numSamples);
    modHandler.renderBlock ((float) ppq, modulation, true, wrapSample, loopWrapArmed, numSamples);

    const auto& ctrl = seqCtrl->snapshots[snapshot];
    double shuffle = (double) ctrl.shuffle.value.load();
    // Shuffle modulation is read from this block's freshly rendered modulation, before positions
    // are rendered.
    modulateShuffle (modulation, snapshot, shuffle);

    auto positions = juce::dsp::AudioBlock<double> (positionBuffer).getSubBlock (0, (size_t) numSamples);
    clock.renderPositions (positions, snapshot, ppq, numSamples);

    // 0.5 leaves positions untouched. Otherwise the curve value c becomes c * 0.54 + 0.23, so c =
    // 0.5 gives 0.5.
    if (shuffle != 0.5)
    {
        shuffleTable.setAmountAndRebuild (shuffleCurve (shuffle) * 0.54 + 0.23);
        shuffleTable.process (positions, numSamples);
    }

    auto step = detectStep (wrapSample, wrapSoon, numSamples);

    const int mode = seqCtrl->getSequencerModeClamped();
    auto* engine = engines[(size_t) mode].get();

    // Moving to a different chained snapshot resets the engine.
    if (chainer->on.load() && snapshot != lastChainSnapshot)
    {
        lastChainSnapshot = snapshot;
        if (engine != nullptr)
            engine->reset();
    }

    bool repeatNote = false;
    const auto resetInterval = (int32_t) ctrl.resetCount.value.load();

    auto generate = [&] (bool& triggered, bool& repeat, int32_t& offset)
    {
        // Each call clears notes first, so only the last generate call of the block leaves notes
        // to output.
        notes.clear();
        if (engine == nullptr)
            return;
        engine->setModulationBlock (modulation);
        engine->generateNotes (notes, triggered, repeat, step.lastStep, clock.samplesPerTick, cycleCount,
                               stepDisplay, stepTicks, offset, stepCounter, resetInterval, snapshot, &ctrl, numSamples);
    };

    if (trigger.isOn())
    {
        applyTrigger (step, events, numSamples);
    }
    else if (hostStartSyncPending)
    {
        // Bring the pattern to where the host starts: the steps before it are
        // generated silently, once per start.
        hostStartSyncPending = false;
        for (int i = 0; i < step.lastStep; ++i)
        {
            bool triggered = step.stepTriggered, repeat = false;
            int32_t offset = step.stepSampleOffset;
            generate (triggered, repeat, offset);
        }
        // stepCounter is set to the host's starting step, e.g. 5 when the host starts inside step
        // 5.
        stepCounter = step.lastStep;
    }

    generate (step.stepTriggered, repeatNote, step.stepSampleOffset);

    if (step.stepTriggered)
    {
        chainPositionDisplay.store (chainPosition);
        // Each triggered step rearms the note-off countdown that runStoppedBlock uses after the
        // transport stops.
        noteOffCountdownArmed = true;
        noteOffCountdown = noteOffCountdownSamples;
        // A repeated note does not advance stepCounter, and finishing step 15 counts one more
        // cycle.
        if (! repeatNote)
            ++stepCounter;
        if (step.lastStep == 15)
            ++cycleCount;
    }

    // The minimum length handed to noteOutput is one tick plus one sample.
    noteOutput.minimumLength = (int32_t) clock.samplesPerTick + 1;
    for (auto& note : notes)
    {
        int32_t counter = noteOutput.noteCounter + 1;
        if (counter == noteIdWrap)
            counter = 0;
        note.noteId = counter;
        noteOutput.noteCounter = counter;
    }

    // The order matters. The rack sees the notes before note-ons are written, note-offs are
    // gathered afterwards, and the recorder reads out only once all of the block's MIDI is in it.
    rack.processRack (hostMidi, out, &noteOutput, notes, modulation, events, noteOutput.channel, clock.samplesPerBeat, numSamples);
    noteOutput.writeNoteOns (out, notes, trigger, clock.samplesPerTick, triggerRunning, numSamples);

    noteOffs.clear();
    tailEvents.clear();
    noteOutput.collectNoteOffs (noteOffs, numSamples);
    rack.processTail (out, noteOffs, tailEvents, noteOutput.channel, numSamples);
    for (const auto& off : noteOffs)
        NoteOffWriter::write (out, off.channel, off.noteNumber, off.samplePosition, off.noteOnSample);

    recorder.recordBlock (out, positions, ppq, numSamples);

    // exchange clears the request, so one request is served by one block. Everything written
    // earlier in that block is discarded before the releases.
    if (stopRequest.exchange (false))
    {
        out.clear();
        noteOutput.allNotesOff (out);
        rack.releaseAll (out);
    }
}

void KwVarn2_MainEngine::runStoppedBlock (juce::MidiBuffer& out, int numSamples)
{
    // Makes the next running block reset and repeat the start alignment check.
    wasStopped = true;
    firstPlayPending = true;
    chainPositionDisplay.store (-1);

    if (noteOffCountdownArmed)
    {
        noteOffCountdown -= numSamples;
        if (noteOffCountdown < 0)
        {
            recorder.stop();
            noteOutput.allNotesOff (out);
            rack.releaseAll (out);
            noteOutput.dropActiveNotes();
            noteOffCountdownArmed = false;
        }
    }

    // Runs on every stopped block, so a take whose hand-over failed is retried.
    recorder.markStopped();
}

bool KwVarn2_MainEngine::startAlignmentAllows (double ppq)
{
    if (! beatAlignedStart)
        return true;

    // The start decision is made once per start and then held. A start that misses the window
    // returns false for every block until the transport stops and starts again.
    if (! firstPlayPending)
        return beatSynced;

    firstPlayPending = false;
    beatSynced = false;

    // The first aligned start must fall within 0.09 quarters after a multiple of 4, e.g. ppq 8.05.
    // After one such success, any start within 0.09 after a whole beat, e.g. 3.02, is enough.
    if (waitForBar)
    {
        if (std::fmod (ppq, 4.0) < 0.09)
        {
            waitForBar = false;
            beatSynced = true;
        }
    }
    else if (ppq - std::floor ((float) ppq) < 0.09)
    {
        beatSynced = true;
    }

    return beatSynced;
}

void KwVarn2_MainEngine::applyLoopWrap (double ppq, double loopStart, double loopEnd, int numSamples,
                                        int32_t& wrapSample, bool& wrapSoon)
{
    // At 120 bpm and 48000 Hz a sample is 1/24000 quarter, so a 512-sample block ends 511/24000,
    // about 0.021 quarters, after ppq.
    const double quartersPerSample = 1.0 / (spec.sampleRate / (bpm / 60.0));
    const double blockEnd = ppq + (numSamples - 1) * quartersPerSample;

    // Set when the block ends less than 0.05 quarters before the loop end; it arms the wrap search
    // for this block and the following ones.
    wrapSoon = loopEnd - blockEnd < 0.05;
    if (wrapSoon)
        loopWrapArmed = true;

    if (! loopWrapArmed)
        return;

    // Past the loop end, the wrap sample is the first one whose next sample lies beyond loopEnd,
    // defaulting to the last sample.
    if (blockEnd > loopEnd)
    {
        wrapSample = numSamples - 1;
        for (int i = 0; i < numSamples; ++i)
        {
            if (ppq + (i + 1) * quartersPerSample > loopEnd)
            {
                wrapSample = i;
                break;
            }
        }
        loopWrapArmed = false;
    }

    // Within half a quarter of the loop start the arm is dropped, so blocks just after the jump do
    // not search again.
    if (ppq == loopStart || ppq - loopStart < 0.5)
        loopWrapArmed = false;
}

KwVarn2_MainEngine::StepState KwVarn2_MainEngine::detectStep (int32_t wrapSample, bool wrapSoon, int numSamples)
{
    const auto* p = positionBuffer.getReadPointer (0);
    StepState state;

    // A negative position means no step yet. When the loop wraps soon, the current step is kept so
    // no new step starts just before the jump.
    state.lastStep = p[numSamples - 1] >= 0.0 ? stepOfPosition (p[numSamples - 1]) : -1;
    if (wrapSoon)
        state.lastStep = currentStep;

    if (state.lastStep == -1)
        return state;

    // An unchanged step triggers nothing unless the loop wrapped inside this block.
    if (state.lastStep == currentStep)
    {
        if (wrapSample != -1)
            resyncAtWrap (state, wrapSample, numSamples);
        return state;
    }

    if (wrapSample != -1)
    {
        resyncAtWrap (state, wrapSample, numSamples);
        return state;
    }

    // Only one step starts per block: the last one, at its first sample.
    for (int i = 0; i < numSamples; ++i)
    {
        if (p[i] >= 0.0 && stepOfPosition (p[i]) == state.lastStep)
        {
            state.stepSampleOffset = i;
            break;
        }
    }

    currentStep = state.lastStep;
    state.stepTriggered = true;
    return state;
}

void KwVarn2_MainEngine::resyncAtWrap (StepState& state, int32_t wrapSample, int numSamples)
{
    // The step nearest to the position after the jump is retriggered when the jump
    // lands shortly after (or just before) a step boundary.
    const double x = (double) std::fmod ((float) (clock.phase + 0.015), 1.0f) * 15.998;
    double f = std::fmod (x, 1.0);
    if (f > 0.9)
        f = 1.0 - f;

    int s = (int) std::floor (x + 0.5);
    if (s > 15)
        s = 0;

    state.lastStep = s;
    currentStep = s;
    // cycleCount restarts from 0 at every wrap.
    cycleCount = 0;

    if (f < 0.35)
    {
        state.stepTriggered = true;
        state.stepSampleOffset = juce::jmin (wrapSample, (int32_t) numSamples - 1);
    }
    else
    {
        state.stepTriggered = false;
        state.stepSampleOffset = -1;
    }
}

void KwVarn2_MainEngine::applyTrigger (StepState& state, const std::vector<MidiMapEvent>& events, int numSamples)
{
    const int mode = juce::jlimit (0, 2, trigger.getMode());

    // Only the last trigger event of the block counts.
    const MidiMapEvent* last = nullptr;
    for (const auto& event : events)
        if (event.kind == MidiMapEvent::trigger)
            last = &event;

    if (last != nullptr)
    {
        // In mode 0 each note-on toggles running; in mode 1 running follows the held note. Mode 2
        // sets running on note-on but ignores it below, since steps come from the notes
        // themselves.
        if (last->noteOn)
            triggerRunning = mode == 0 ? ! triggerRunning : true;
        else if (mode == 1)
            triggerRunning = false;
    }

    if (mode == 2)
    {
        // Steps come from the trigger notes alone.
        state.stepTriggered = last != nullptr && last->noteOn && last->samplePosition >= 0;
        if (state.stepTriggered)
            state.stepSampleOffset = juce::jmin ((int32_t) last->samplePosition, (int32_t) numSamples - 1);
    }
    else if (! triggerRunning)
    {
        state.stepTriggered = false;
    }
}

void KwVarn2_MainEngine::modulateShuffle (const juce::dsp::AudioBlock<float>& modulation, int snapshotIndex, double& shuffle) const noexcept
{
    const auto& control = seqCtrl->snapshots[juce::jlimit (0, 11, snapshotIndex)].shuffle;
    if (! control.modActive.load())
        return;

    float m = 0.0f;
    // Each slot with a valid source and a non-zero depth adds its source value, weighted by the
    // depth curve.
    for (int slot = 0; slot < SeqCtrlValue::numSlots; ++slot)
    {
        const auto source = control.modSource[slot].load();
        const auto depth = control.modDepth[slot].load();
        if (! isValidModulationSource (source) || depth == 0.0f)
            continue;

        m += curveLookupSigned (curveTables->curve1, depth) * readModulationSource (modulation, source, -1);
    }
    m = juce::jlimit (-0.999999f, 0.999999f, m);

    // The summed amount bends shuffle on a 0..1 scale. Shuffle 0.5 is x = 0.75; m = 0.5 gives y =
    // 0.875 and shuffle 0.75, while m = -0.5 gives y = 0.375 and shuffle -0.25.
    const double x = shuffle * 0.5 + 0.5;
    const double y = m >= 0.0f ? x + (1.0 - x) * m : x + x * m;
    shuffle = juce::jlimit (-0.99999999, 0.99999999, (y - 0.5) * 2.0);
}

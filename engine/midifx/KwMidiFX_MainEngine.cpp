/*
 * Runs the nine effect engines in the order last handed over from another thread. It then sends
 * note-ons for the harmony and echo notes they added and keeps each one as sounding, so that it
 * can be ended later. processRack must run before processTail in each block. processRack remembers
 * the block's generated notes; processTail checks whether the note output played them, adds the
 * ends of those it did not, lets the echo engine work out echo ends, and sends the note-offs of
 * sounding extras and echoes whose note ended. Note-offs owed after a reset wait in
 * pendingReleases until the next block or releaseAll.
 */
#include "engine/midifx/KwMidiFX_MainEngine.h"

#include "engine/NoteOffWriter.h"
#include "engine/NoteOutput.h"
#include "engine/midifx/KwMidiFX_CCEngine.h"
#include "engine/midifx/KwMidiFX_HarmonizerEngine.h"
#include "engine/midifx/KwMidiFX_MidiCtrlEngine.h"
#include "engine/midifx/KwMidiFX_NoteEchoEngine.h"
#include "engine/midifx/KwMidiFX_OctEngine.h"
#include "engine/midifx/KwMidiFX_ScalerEngine.h"
#include "engine/midifx/KwMidiFX_TranspEngine.h"
#include "engine/midifx/KwMidiFX_TrigChanceEngine.h"
#include "engine/midifx/KwMidiFX_VeloEngine.h"

#include <algorithm>
#include <cmath>

// If the atomic were not lock-free, loading pendingOrder on the audio thread could take a lock.
static_assert (std::atomic<uint64_t>::is_always_lock_free, "the rack order must cross threads without a lock");

namespace
{
// Room the per-block and sounding lists keep, so the block path does not allocate:
// six harmonies and up to eight echoes per note leave plenty of room.
constexpr size_t reservedFxNotes = 1024;
constexpr size_t reservedSoundingNotes = 1024;
// Sources are the block's generated notes; the velocity, source and tail lists are sized by this.
constexpr size_t reservedSources = 256;

// Channels 1..16 map to status nibbles 0..15, and others are clamped; channel 10 gives 9.
int channelStatus (int32_t channel) noexcept { return juce::jlimit (0, 15, (int) channel - 1); }

void addNoteOff (juce::MidiBuffer& out, const SoundingNote& note, int32_t sample)
{
    // Passes the note-on sample as well; processTail sets it to -1 once the block the note started
    // in is over.
    NoteOffWriter::write (out, note.channel, note.noteNumber, sample, note.noteOnSample);
}
} // namespace

// Default models, built only when some model is left out of Models; the rack owns them through
// defaults.
struct KwMidiFX_MainEngine::DefaultModels
{
    DefaultModels()
    {
        // Each default model builds its parameter IDs once, when the defaults are first created.
        for (MidiFxDataModelBase* model : std::initializer_list<MidiFxDataModelBase*> { &octave, &transpose, &harmonizer, &scale, &velocity,
                                                                                       &noteChance, &noteEcho, &midiController, &midiCc })
            model->buildParameterIds();
    }

    MidiFxOctData octave;
    MidiFxTranspData transpose;
    MidiFxHarmonizerData harmonizer;
    MidiFxScaleData scale;
    MidiFxVeloData velocity;
    MidiFxNoteChanceData noteChance;
    MidiFxNoteEchoData noteEcho;
    MidiFxMidiCtrlData midiController;
    MidiFxCcData midiCc;
    juce::Value rackOrder;
};

KwMidiFX_MainEngine::KwMidiFX_MainEngine() : KwMidiFX_MainEngine (Models {})
{
}

KwMidiFX_MainEngine::KwMidiFX_MainEngine (const Models& models)
{
    // Returns the model the processor gave, or else the matching member of a DefaultModels created
    // on first need.
    auto model = [this] (auto* given, auto DefaultModels::*member) -> auto&
    {
        if (given != nullptr)
            return *given;
        if (defaults == nullptr)
            defaults = std::make_unique<DefaultModels>();
        return (*defaults).*member;
    };

    effects[octave] = std::make_unique<KwMidiFX_OctEngine> (model (models.octave, &DefaultModels::octave));
    effects[transpose] = std::make_unique<KwMidiFX_TranspEngine> (model (models.transpose, &DefaultModels::transpose));
    effects[harmonizer] = std::make_unique<KwMidiFX_HarmonizerEngine> (model (models.harmonizer, &DefaultModels::harmonizer));
    effects[scale] = std::make_unique<KwMidiFX_ScalerEngine> (model (models.scale, &DefaultModels::scale));
    effects[velocity] = std::make_unique<KwMidiFX_VeloEngine> (model (models.velocity, &DefaultModels::velocity));
    effects[noteChance] = std::make_unique<KwMidiFX_TrigChanceEngine> (model (models.noteChance, &DefaultModels::noteChance));
    auto echo = std::make_unique<KwMidiFX_NoteEchoEngine> (model (models.noteEcho, &DefaultModels::noteEcho));
    // Kept as a raw pointer because the rack calls echo-only methods on it; the effects array owns
    // it.
    echoEngine = echo.get();
    effects[noteEcho] = std::move (echo);
    effects[midiController] = std::make_unique<KwMidiFX_MidiCtrlEngine> (model (models.midiController, &DefaultModels::midiController));
    effects[midiCc] = std::make_unique<KwMidiFX_CCEngine> (model (models.midiCc, &DefaultModels::midiCc));

    extraNotes.reserve (reservedFxNotes);
    echoNotes.reserve (reservedFxNotes);
    soundingExtraNotes.reserve (reservedSoundingNotes);
    soundingEchoNotes.reserve (reservedSoundingNotes);
    // A reset can move both sounding lists into pendingReleases at once, hence twice the room.
    pendingReleases.reserve (2 * reservedSoundingNotes);
    velocitiesBeforeEffects.reserve (reservedSources);
    blockSources.reserve (reservedSources);
    removedNoteEnds.reserve (reservedSources);
    tailNoteOffs.reserve (reservedSources);

    // Registered only after referring to the value, so construction runs no effect:
    // the rack waits for the first order text.
    orderValue.referTo (model (models.rackOrder, &DefaultModels::rackOrder));
    orderValue.addListener (this);
}

KwMidiFX_MainEngine::~KwMidiFX_MainEngine()
{
    // Stops listening before the members the listener callback uses are destroyed.
    orderValue.removeListener (this);
}

//==============================================================================
void KwMidiFX_MainEngine::valueChanged (juce::Value&)
{
    setOrderText (orderValue.toString());
}

void KwMidiFX_MainEngine::setOrderText (const juce::String& text)
{
    // Parsing and packing run on the caller's thread; the audio thread only loads the finished
    // word.
    pendingOrder.store (RackOrder::parse (text).pack());
}

void KwMidiFX_MainEngine::takeNewOrder() noexcept
{
    const auto word = pendingOrder.load();
    // The order is unpacked only when the word changed, so an unchanged order costs one atomic
    // load per block.
    if (word != runningOrderWord)
    {
        runningOrderWord = word;
        order = RackOrder::unpack (word);
    }
}

//==============================================================================
void KwMidiFX_MainEngine::prepare (const juce::dsp::ProcessSpec& spec)
{
    for (auto& effect : effects)
        effect->prepare (spec);
}

void KwMidiFX_MainEngine::reset()
{
    for (auto index : { harmonizer, noteEcho, midiController, midiCc })
        effects[(size_t) index]->reset();

    for (auto* sounding : { &soundingExtraNotes, &soundingEchoNotes })
    {
        for (const auto& note : *sounding)
            if (pendingReleases.size() < pendingReleases.capacity())
                pendingReleases.push_back (note);
        sounding->clear();
    }

    blockSources.clear();
    removedNoteEnds.clear();
}

void KwMidiFX_MainEngine::releaseAll (juce::MidiBuffer& outputBuffer)
{
    // Releases left by an earlier reset go out first, all at sample 0.
    sendPendingReleases (outputBuffer);

    for (auto* sounding : { &soundingExtraNotes, &soundingEchoNotes })
    {
        for (const auto& note : *sounding)
            addNoteOff (outputBuffer, note, 0);
        sounding->clear();
    }

    // Resetting the echo engine forgets its sources and pending ends, so no later echo or echo
    // note-off comes from notes played before.
    echoEngine->reset();
    blockSources.clear();
    removedNoteEnds.clear();
}

void KwMidiFX_MainEngine::sendPendingReleases (juce::MidiBuffer& outputBuffer)
{
    for (const auto& note : pendingReleases)
        addNoteOff (outputBuffer, note, 0);
    pendingReleases.clear();
}

//==============================================================================
void KwMidiFX_MainEngine::processRack (juce::MidiBuffer&, juce::MidiBuffer& outputBuffer, NoteOutput* output,
                                       std::vector<SeqNote>& notes, const ModBlock& modBlock,
                                       const std::vector<MidiMapEvent>& midiMapEvents, int32_t channel,
                                       double samplesPerQuarter, int32_t numSamples)
{
    noteOutput = output;
    // Taken once per block before any effect runs, so a block never mixes two orders.
    takeNewOrder();
    // Note-offs owed since a reset go out at sample 0, ahead of this block's note-ons.
    sendPendingReleases (outputBuffer);

    extraNotes.clear();
    echoNotes.clear();

    velocitiesBeforeEffects.clear();
    // Velocities are saved by index before the effects run, for dropMutedNotes; notes past the
    // reserved room are not saved and so are never dropped.
    for (const auto& note : notes)
        if (velocitiesBeforeEffects.size() < velocitiesBeforeEffects.capacity())
            velocitiesBeforeEffects.push_back (note.velocity);

    // All effects share the same lists, so each one sees the notes and the added extras and echoes
    // that the effects before it in the order left.
    for (int i = 0; i < order.count; ++i)
        effects[(size_t) order.indices[(size_t) i]]->processEffect (outputBuffer, notes, extraNotes, echoNotes, modBlock,
                                                                   midiMapEvents, samplesPerQuarter, channel, numSamples);

    // Muting is judged after all effects, so a note one effect silenced and a later one raised
    // again still sounds.
    dropMutedNotes (notes);
    // Extras and echoes are kept apart because extras end by the ID of the note they came from and
    // echoes by their own echo ID.
    sendNoteOns (outputBuffer, extraNotes, soundingExtraNotes, channel, numSamples);
    sendNoteOns (outputBuffer, echoNotes, soundingEchoNotes, channel, numSamples);
    // Runs after dropMutedNotes, so notes removed there are remembered as not playable.
    rememberBlockSources (notes);
}

void KwMidiFX_MainEngine::dropMutedNotes (std::vector<SeqNote>& notes) noexcept
{
    // A note an effect muted would go out as a note-on with velocity 0, which
    // receivers take for a note-off of whatever sounds on that key: it is removed
    // instead. Notes generated with velocity 0 are left as they are.
    auto isSilent = [] (float v) { return juce::roundToInt (v * 127.0f) <= 0; };

    // Notes are paired with saved velocities by index. Velocity 0.003 gives 0.381, which rounds to
    // 0 and counts as silent.
    for (size_t i = 0; i < notes.size() && i < velocitiesBeforeEffects.size(); ++i)
        if (isLive (notes[i]) && isSilent (notes[i].velocity) && ! isSilent (velocitiesBeforeEffects[i]))
            notes[i].noteNumber = -1;
}

void KwMidiFX_MainEngine::sendNoteOns (juce::MidiBuffer& outputBuffer, const std::vector<FxNote>& fxNotes,
                                       std::vector<SoundingNote>& sounding, int32_t channel, int32_t numSamples)
{
    for (const auto& note : fxNotes)
    {
        // Notes outside the MIDI range are dropped, never wrapped onto another key;
        // a note that rounds to velocity 0 is silent and is not sent either. A note
        // the rack could not remember would never end, so it is not sent.
        if (note.noteNumber < 0 || note.noteNumber > 127 || note.sampleOffset < 0 || note.noteId < 0)
            continue;

        // Rounded to the nearest step: velocity 0.5 gives 63.5 and byte 64, and velocity 0.003
        // gives 0, which is skipped below.
        const auto velocityByte = (int) juce::jlimit (0.0f, 127.0f, std::nearbyint (note.velocity * 127.0f));
        // When the sounding list is full the note is dropped, rather than sending a note-on that
        // could not be ended.
        if (velocityByte <= 0 || sounding.size() >= sounding.capacity())
            continue;

        // Offsets past the block are pinned to its last sample.
        const int32_t sample = juce::jmin (note.sampleOffset, numSamples - 1);
        const juce::uint8 bytes[] = { (juce::uint8) (0x90 | channelStatus (channel)), (juce::uint8) note.noteNumber, (juce::uint8) velocityByte };
        outputBuffer.addEvent (bytes, 3, sample);
        // Stores the channel as 1..16 and the clamped sample, so the note-off matches the
        // note-on's channel and cannot come before it.
        sounding.push_back ({ note.noteId, note.noteNumber, channelStatus (channel) + 1, sample });
    }
}

void KwMidiFX_MainEngine::rememberBlockSources (const std::vector<SeqNote>& notes)
{
    blockSources.clear();
    for (const auto& note : notes)
    {
        // Notes with no ID or with a negative offset are not remembered, nor are notes beyond the
        // reserved room.
        if (note.noteId < 0 || note.sampleOffset < 0 || blockSources.size() >= blockSources.capacity())
            continue;

        const bool playable = note.noteNumber >= 0 && note.noteNumber <= 127 && note.lengthSamples >= 0;
        // A length of zero or less counts as one sample, and the 64-bit sum is clamped to the
        // int32 range: offset 100 with length 0 gives end 101.
        const auto end = (int64_t) note.sampleOffset + juce::jmax (1, note.lengthSamples);
        blockSources.push_back ({ note.noteId, (int32_t) juce::jmin<int64_t> (end, std::numeric_limits<int32_t>::max()), playable });
    }
}

//==============================================================================
bool KwMidiFX_MainEngine::isPlayedByNoteOutput (const BlockSource& source, const std::vector<NoteOffEvent>& noteOffs) const noexcept
{
    if (! source.playable)
        return false;

    // With no note output, every playable note counts as played.
    if (noteOutput == nullptr)
        return true;

    auto hasId = [&source] (const auto& note) { return note.noteId == source.noteId; };
    // A note counts as played when its ID is among the block's note-offs or among the output's
    // active notes.
    return std::any_of (noteOffs.begin(), noteOffs.end(), hasId)
        || std::any_of (noteOutput->getActiveNotes().begin(), noteOutput->getActiveNotes().end(), hasId);
}

bool KwMidiFX_MainEngine::hasDependents (int32_t noteId) const noexcept
{
    return std::any_of (soundingExtraNotes.begin(), soundingExtraNotes.end(), [noteId] (const SoundingNote& n) { return n.noteId == noteId; })
        || echoEngine->isAwaited (noteId);
}

void KwMidiFX_MainEngine::collectRemovedNoteEnds (const std::vector<NoteOffEvent>& noteOffs, int32_t numSamples)
{
    for (const auto& source : blockSources)
        if (! isPlayedByNoteOutput (source, noteOffs) && hasDependents (source.noteId)
            && removedNoteEnds.size() < removedNoteEnds.capacity())
            removedNoteEnds.push_back ({ source.noteId, source.endSample });
    blockSources.clear();

    // Their ends join the block's note-offs for the rack's own bookkeeping only;
    // nothing is sent for the removed notes themselves.
    tailNoteOffs.assign (noteOffs.begin(), noteOffs.end());
    for (auto it = removedNoteEnds.begin(); it != removedNoteEnds.end();)
    {
        // An end 300 samples ahead in a 256-sample block leaves 44 remaining for the next block,
        // which then yields a note-off at sample 43.
        if (it->remaining <= numSamples)
        {
            // Placed one sample before the note's end and clamped into the block.
            tailNoteOffs.push_back ({ 0, juce::jlimit (0, numSamples - 1, it->remaining - 1), it->noteId, 1 });
            it = removedNoteEnds.erase (it);
        }
        else
        {
            it->remaining -= numSamples;
            ++it;
        }
    }
}

void KwMidiFX_MainEngine::endSoundingNotes (juce::MidiBuffer& outputBuffer, std::vector<SoundingNote>& sounding,
                                            int32_t noteId, int32_t offSample)
{
    for (auto it = sounding.begin(); it != sounding.end();)
    {
        if (it->noteId != noteId)
        {
            ++it;
            continue;
        }

        // One sample before the note it belongs to ends, but never before its own note-on.
        addNoteOff (outputBuffer, *it, juce::jmax (offSample, it->noteOnSample));
        // The loop goes on after erasing, so every extra with this ID ends, such as all the
        // harmonies of one note.
        it = sounding.erase (it);
    }
}

void KwMidiFX_MainEngine::processTail (juce::MidiBuffer& outputBuffer, const std::vector<NoteOffEvent>& noteOffs,
                                       std::vector<EchoNoteOff>& echoNoteOffs, int32_t channel, int32_t numSamples)
{
    collectRemovedNoteEnds (noteOffs, numSamples);

    // The echo engine sees the ends of removed notes too, so their echoes get lengths and end.
    echoEngine->processTail (outputBuffer, tailNoteOffs, echoNoteOffs, channel, numSamples);

    // Note-offs land one sample before the position, clamped into the block: position 100 gives
    // 99, and position 0 gives 0.
    auto offSample = [numSamples] (int32_t position) { return juce::jlimit (0, numSamples - 1, position - 1); };

    // Extras are matched by the ID of the note they came from, echoes by their own echo ID.
    if (! soundingExtraNotes.empty())
        for (const auto& off : tailNoteOffs)
            endSoundingNotes (outputBuffer, soundingExtraNotes, off.noteId, offSample (off.samplePosition));

    if (! soundingEchoNotes.empty())
        for (const auto& off : echoNoteOffs)
            endSoundingNotes (outputBuffer, soundingEchoNotes, off.noteId, offSample (off.sampleOffset));

    // Once the block is over, -1 means the jmax in endSoundingNotes no longer holds a later
    // note-off back to an old note-on position.
    for (auto* sounding : { &soundingExtraNotes, &soundingEchoNotes })
        for (auto& note : *sounding)
            note.noteOnSample = -1;
}

#include "engine/midifx/KwMidiFX_NoteEchoEngine.h"

#include <algorithm>
#include <cmath>

KwMidiFX_NoteEchoEngine::KwMidiFX_NoteEchoEngine (MidiFxNoteEchoData& model) : data (model)
{
    sources.reserve (sourceCapacity);
    pendingOffs.reserve (pendingCapacity);
    awaitedOffs.reserve (awaitedCapacity);
}

void KwMidiFX_NoteEchoEngine::reset()
{
    sources.clear();
    pendingOffs.clear();
    awaitedOffs.clear();
    echoIdCounter = 0;
}

int32_t KwMidiFX_NoteEchoEngine::baseDelay (double samplesPerQuarter) const noexcept
{
    double delay = 0.0;

    if (data.syncToHost.load())
    {
        const double sixteenths = (double) data.syncedTime.load() + 1.0;
        delay = sixteenths * (samplesPerQuarter * 0.25) * (1.0 + (double) data.timeOffset.load() * 0.3333);
    }
    else
    {
        // 30 ms at 0, about one second at 1, on an exponential curve.
        const float x = std::log (20.0f) * juce::jlimit (0.0f, 1.0f, data.freeTime.load());
        const float p = juce::dsp::FastMathApproximations::exp (x);
        const float seconds = ((p - 1.0f) / 19.0f * 9711.0f + 300.0f) * 0.0001f;
        delay = (double) seconds * spec.sampleRate;
    }

    // Also keeps a delay that is not a number or out of range from reaching the
    // integer conversion.
    if (! (delay >= (double) minimumDelay))
        return minimumDelay;

    return (int32_t) juce::jmin (delay, (double) std::numeric_limits<int32_t>::max() / 4);
}

int32_t KwMidiFX_NoteEchoEngine::repeatsPerSource() const noexcept
{
    // The per-repeat tables hold eight entries.
    return (int32_t) juce::jlimit (0.0f, (float) (maxRepeats - 1), data.repeatCount.load()) + 1;
}

bool KwMidiFX_NoteEchoEngine::isAwaited (int32_t sourceId) const noexcept
{
    return std::any_of (awaitedOffs.begin(), awaitedOffs.end(), [sourceId] (const AwaitedNoteOff& a) { return a.sourceId == sourceId; });
}

void KwMidiFX_NoteEchoEngine::addSource (int32_t noteId, float velocity, int32_t noteNumber, int32_t sampleOffset, bool awaitNoteOff)
{
    // An echo whose end could not be tracked must not start: the lists stay within
    // the room reserved for them.
    if (sources.size() >= sourceCapacity || (awaitNoteOff && awaitedOffs.size() >= awaitedCapacity))
        return;

    EchoSource source;
    source.sourceId = noteId;
    source.velocity = velocity;
    source.currentNote = noteNumber;
    source.elapsed = -sampleOffset;

    sources.push_back (source);

    if (awaitNoteOff)
        awaitedOffs.push_back ({ -sampleOffset, noteId });
}

void KwMidiFX_NoteEchoEngine::processEffect (juce::MidiBuffer&, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                                             std::vector<FxNote>& echoNotes, const ModBlock&, const std::vector<MidiMapEvent>&,
                                             double samplesPerQuarter, int32_t, int32_t numSamples)
{
    if (! data.enabled.load())
        return;

    for (const auto& note : notes)
        if (isLive (note))
            addSource (note.noteId, note.velocity, note.noteNumber, note.sampleOffset, true);

    // An extra note ends with the generated note it was made from. When that note was
    // removed after it (so no record waits for its note-off yet), one is added: the
    // rack reports the end of removed notes too.
    for (const auto& extra : extraNotes)
        if (extra.isLive() && extra.sampleOffset >= 0)
            addSource (extra.noteId, extra.velocity, extra.noteNumber, extra.sampleOffset, ! isAwaited (extra.noteId));

    if (! sources.empty())
    {
        const int32_t delay = baseDelay (samplesPerQuarter);
        const int32_t repeats = repeatsPerSource();
        const auto pitchStep = (int32_t) juce::jlimit (-127.0f, 127.0f, data.pitchStep.load());

        for (auto& source : sources)
        {
            source.elapsed += numSamples;

            if (source.repeatIndex >= repeats)
                continue;

            const auto k = (size_t) source.repeatIndex;
            const float scaledDelay = (float) delay * (1.0f + data.stepShift[k].load() * 0.3333f);

            if ((float) source.elapsed < scaledDelay)
                continue;

            if (data.stepOn[k].load() && pendingOffs.size() < pendingCapacity)
            {
                source.currentNote = juce::jlimit (0, 127, source.currentNote + pitchStep);
                const int32_t echoId = ++echoIdCounter;
                const auto position = (int32_t) ((float) numSamples - ((float) source.elapsed - scaledDelay));
                const float velocity = juce::jlimit (0.001f, 1.0f, source.velocity * data.stepVelocity[k].load());

                echoNotes.push_back ({ echoId, juce::jlimit (0, numSamples - 1, position), velocity, source.currentNote });
                pendingOffs.push_back ({ source.sourceId, source.length, echoId, -position });
            }

            ++source.repeatIndex;
            source.elapsed -= delay;
        }

        sources.erase (std::remove_if (sources.begin(), sources.end(),
                                       [repeats] (const EchoSource& s) { return s.repeatIndex >= repeats; }),
                       sources.end());
    }

    if (echoIdCounter >= echoIdWrap)
        echoIdCounter = 0;
}

void KwMidiFX_NoteEchoEngine::learnLength (int32_t sourceId, int32_t length) noexcept
{
    for (auto& pending : pendingOffs)
        if (pending.sourceId == sourceId)
            pending.length = length;

    for (auto& source : sources)
        if (source.sourceId == sourceId)
            source.length = length;
}

void KwMidiFX_NoteEchoEngine::processTail (juce::MidiBuffer&, const std::vector<NoteOffEvent>& noteOffs,
                                           std::vector<EchoNoteOff>& echoNoteOffs, int32_t, int32_t numSamples)
{
    // The clocks of the notes that wait for an end run on whether or not the effect
    // processed this block, so lengths stay true and echoes end on time even while
    // the effect is out of the rack.
    for (auto& awaited : awaitedOffs)
        awaited.elapsed += numSamples;
    for (auto& pending : pendingOffs)
        pending.elapsed += numSamples;

    if (! awaitedOffs.empty())
    {
        for (const auto& off : noteOffs)
        {
            for (auto it = awaitedOffs.begin(); it != awaitedOffs.end();)
            {
                if (it->sourceId != off.noteId)
                {
                    ++it;
                    continue;
                }

                // A note cut before its own note-on position still ends its echoes.
                learnLength (off.noteId, juce::jmax (0, it->elapsed - numSamples + off.samplePosition));
                it = awaitedOffs.erase (it);
            }
        }
    }

    for (auto it = pendingOffs.begin(); it != pendingOffs.end();)
    {
        if (it->length >= 0 && it->elapsed >= it->length)
        {
            echoNoteOffs.push_back ({ juce::jlimit (0, numSamples - 1, numSamples + it->length - it->elapsed), it->echoId });
            it = pendingOffs.erase (it);
        }
        else
        {
            ++it;
        }
    }

    // Switched off: every echo still sounding ends at the start of the block.
    if (! data.enabled.load())
    {
        for (const auto& pending : pendingOffs)
            echoNoteOffs.push_back ({ 0, pending.echoId });
        pendingOffs.clear();
    }
}

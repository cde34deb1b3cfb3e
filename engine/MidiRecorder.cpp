/*
 * Records the MIDI the engine writes into a take timed in ticks and hands finished takes to a
 * reader. startTake opens a take when armed, and recordBlock converts each block's events into
 * ticks until the take's end. stop or the end closes the take. handOver swaps it into finishedTake
 * under a try-lock, so the audio thread never waits, while copyFinishedTake and writeFinishedTake
 * read under the same lock. A hand-over that misses the lock leaves takeClosed set and is retried
 * by markStopped or recordBlock.
 */
#include "engine/MidiRecorder.h"
#include "engine/MidiTakeFile.h"

#include <cmath>
#include <cstring>

MidiRecorder::MidiRecorder (Settings settingsToUse)
    : settings (settingsToUse)
{
    jassert (settings.recordLength != nullptr && settings.armed != nullptr && settings.takeReady != nullptr);
    // Both takes are reserved to takeCapacity, and addEvent refuses events beyond it, so recording
    // stays within the reserved storage.
    take.events.reserve (takeCapacity);
    finishedTake.events.reserve (takeCapacity);
}

MidiRecorder::~MidiRecorder() = default;

void MidiRecorder::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    updateTickRate();
}

void MidiRecorder::setBpm (double newBpm)
{
    bpm = newBpm;
    updateTickRate();
}

void MidiRecorder::updateTickRate()
{
    // At 120 bpm and 48000 Hz a quarter lasts 24000 samples, so each sample is ticksPerQuarterNote
    // / 24000 ticks; tempo and rate are clamped to at least 10 bpm and 1000 Hz.
    ticksPerSample = ticksPerQuarterNote / (60.0 / juce::jmax (bpm, 10.0) * juce::jmax (spec.sampleRate, 1000.0));
}

void MidiRecorder::clearOpenNotes() noexcept
{
    for (auto& channel : openNotes)
        channel.fill (0);
    openNoteCount = 0;
}

void MidiRecorder::startTake()
{
    if (settings.armed->load())
    {
        settings.takeReady->store (false);
        samplePosition = 0;
        take.events.clear();
        // 120 bpm gives 500000 microseconds per quarter.
        take.tempoMicroseconds = (int) (60000.0 / juce::jmax (bpm, 10.0) * 1000.0);
        clearOpenNotes();

        const double bar = ticksPerBar;
        const int bars = (int) settings.recordLength->load();
        // A length of 0 or less records 128 bars. With 4 bars, note-ons stop at 3.9945 bars and
        // the take ends at 3.9997 bars, both in ticks.
        if (bars <= 0)
        {
            noteOnCutoffTick = 127.0 * bar + 0.9945 * bar;
            endTick = 127.9999 * bar;
        }
        else
        {
            noteOnCutoffTick = (bars - 1) * bar + 0.9945 * bar;
            endTick = (bars - 1) * bar + 0.9997 * bar;
        }

        recording = true;
        takeClosed = false;
    }

    runState.store (1);
}

void MidiRecorder::stop()
{
    // Only a take that was started is handed over; an arming made while the
    // transport ran stays for the next start.
    if (recording || takeClosed)
    {
        recording = false;
        takeClosed = true;
        handOver();
    }
}

void MidiRecorder::markStopped()
{
    runState.store (0);

    if (takeClosed)
        handOver();
}

void MidiRecorder::handOver()
{
    if (! settings.armed->load())
    {
        // Disarmed while recording: the take is dropped.
        takeClosed = false;
        return;
    }

    const juce::ScopedTryLock tryLock (lock);
    if (! tryLock.isLocked())
        return;   // the editor is reading the last take; try again next block

    // The swap keeps both vectors' reserved storage, and arming is consumed, so the next take
    // needs a new arm.
    std::swap (take, finishedTake);
    take.events.clear();
    takeClosed = false;
    runState.store (0);
    settings.takeReady->store (true);
    settings.armed->store (false);
}

bool MidiRecorder::addEvent (const juce::MidiMessage& message, double tick) noexcept
{
    const int size = message.getRawDataSize();
    if (size <= 0 || size > 3)
        return false;

    const bool isNoteOn = message.isNoteOn();
    const bool isNoteOff = message.isNoteOff();
    const int channel = juce::jlimit (1, 16, message.getChannel()) - 1;
    const int note = (isNoteOn || isNoteOff) ? message.getNoteNumber() : 0;
    const bool endsOpenNote = isNoteOff && openNotes[(size_t) channel][(size_t) note] > 0;

    // Room stays for a note-off of every open note, so a full take still closes cleanly.
    const size_t needed = (isNoteOn ? 2u : (endsOpenNote ? 0u : 1u));
    if (take.events.size() + openNoteCount + needed > takeCapacity)
        return false;

    RecordedEvent event;
    event.tick = tick;
    event.size = (juce::uint8) size;
    std::memcpy (event.bytes, message.getRawData(), (size_t) size);
    take.events.push_back (event);

    if (isNoteOn)
    {
        ++openNotes[(size_t) channel][(size_t) note];
        openNoteTicks[(size_t) channel][(size_t) note] = tick;
        ++openNoteCount;
    }
    else if (endsOpenNote)
    {
        --openNotes[(size_t) channel][(size_t) note];
        --openNoteCount;
    }

    return true;
}

void MidiRecorder::closeTake() noexcept
{
    // Every note still open gets its note-off just before the end, or right after
    // its note-on when that is later.
    const double closeTick = std::floor (endTick) - 10.0;

    for (int channel = 0; channel < 16; ++channel)
    {
        for (int note = 0; note < 128; ++note)
        {
            for (auto open = openNotes[(size_t) channel][(size_t) note]; open > 0; --open)
            {
                RecordedEvent event;
                event.tick = juce::jmax (closeTick, openNoteTicks[(size_t) channel][(size_t) note] + 0.05);
                event.size = 3;
                event.bytes[0] = (juce::uint8) (0x80 | channel);
                event.bytes[1] = (juce::uint8) note;
                event.bytes[2] = 0;
                take.events.push_back (event);
            }
        }
    }

    clearOpenNotes();
    recording = false;
    takeClosed = true;
}

void MidiRecorder::recordBlock (juce::MidiBuffer& out, const juce::dsp::AudioBlock<double>& positions, double ppq, int32_t numSamples)
{
    if (! recording)
    {
        if (takeClosed)
            handOver();
        return;
    }

    const auto* position = positions.getChannelPointer (0);
    // A block whose last position is negative is skipped. Otherwise ticks count from the first
    // sample with a non-negative position.
    if (numSamples <= 0 || position[numSamples - 1] < 0.0)
        return;

    int first = 0;
    while (first < numSamples && position[first] < 0.0)
        ++first;

    const double fraction = ppq - std::floor (ppq);
    // Mid-beat positions realign samplePosition to the host: 24000 samples per quarter,
    // samplePosition 50100 and fraction 0.25 give 2 * 24000 + 6000 = 54000. Fractions near a beat
    // boundary are left alone.
    if (fraction > 0.1 && fraction < 0.9)
        syncToHostPosition (ppq);

    for (const auto metadata : out)
    {
        const double tick = juce::jmax (0.0, (double) (metadata.samplePosition - first + samplePosition) * ticksPerSample);

        // Reaching the end closes the take and drops the rest of the block. Note-ons past the
        // cutoff are skipped, so no note starts in the take's last sliver.
        if (tick >= endTick)
        {
            closeTake();
            break;
        }

        const auto message = metadata.getMessage();
        if (message.isNoteOn() && tick >= noteOnCutoffTick)
            continue;

        addEvent (message, tick);
    }

    if (numSamples - first > 0)
        samplePosition += numSamples - first;
}

void MidiRecorder::syncToHostPosition (double ppq)
{
    const double samplesPerQuarter = juce::jmax (spec.sampleRate, 1000.0) / (juce::jmax (bpm, 1.0) / 60.0);
    const double fraction = ppq - std::floor (ppq);
    samplePosition = (int32_t) std::llround (std::floor (samplePosition / samplesPerQuarter) * samplesPerQuarter
                                             + fraction * samplesPerQuarter);
}

//==============================================================================
bool MidiRecorder::copyFinishedTake (juce::MidiMessageSequence& destination) const
{
    // This is the lock handOver tries, so reading a take holds off the hand-over rather than
    // racing it.
    const juce::ScopedLock scopedLock (lock);

    if (! settings.takeReady->load())
        return false;

    destination.clear();
    destination.addEvent (juce::MidiMessage::tempoMetaEvent (finishedTake.tempoMicroseconds), 0.0);

    for (const auto& event : finishedTake.events)
        destination.addEvent (juce::MidiMessage (event.bytes, (int) event.size, event.tick));

    // Links each note-on to its note-off within the sequence.
    destination.updateMatchedPairs();
    return true;
}

bool MidiRecorder::writeFinishedTake (juce::OutputStream& stream) const
{
    juce::MidiMessageSequence finished;
    return copyFinishedTake (finished) && MidiTakeFile::write (finished, stream);
}

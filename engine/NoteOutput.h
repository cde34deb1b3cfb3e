#pragma once

#include "engine/NoteOffEvent.h"
#include "engine/SeqNote.h"
#include "engine/TriggerSettings.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

// Turns the block's generated notes into note-ons and schedules their note-offs,
// with the system's monophonic phrasing: a new note ends the sounding ones just before
// its own note-on, a tied note of the same pitch continues instead of retriggering
// (ending where the continuing note would), a tied note of another pitch overlaps the
// new note by a quarter of its length from the new note-on, and a tied note is held
// across blocks that play nothing while the sequencer runs.
// Notes that start at the same sample sound together as a chord (an engine with
// several tracks): they do not end each other, a repeated pitch in a chord starts
// once, and no note ever ends before its own note-on.
class NoteOutput
{
public:
    struct ActiveNote
    {
        int32_t noteNumber = -1;
        float velocity = 0.0f;
        int32_t remainingSamples = 0;   // from the start of the current block to the note's end
        bool legato = false;
        int32_t channel = 1;
        int32_t noteId = 0;
        int32_t lengthSamples = 0;      // the length the note was given, bounds how far a tie holds it
        int32_t startOffset = -1;       // its note-on position in the current block, -1 when it began earlier
    };

    static constexpr size_t reservedActiveNotes = 64;
    // How many of its own lengths (at least a sixteenth each) a tie may hold a note ahead.
    static constexpr int64_t tiedHoldLengths = 4;

    NoteOutput();

    // 128 note-offs at sample 0 on the output channel, and on every other channel on
    // which notes have started since the last call. The sounding list stays.
    void allNotesOff (juce::MidiBuffer& out);

    void writeNoteOns (juce::MidiBuffer& out, const std::vector<SeqNote>& notes, const TriggerSettings& trig,
                       double samplesPerTick, bool triggerRunning, int32_t numSamples);

    // Counts the sounding notes down by one block and moves those ending in it to offs.
    void collectNoteOffs (std::vector<NoteOffEvent>& offs, int32_t numSamples);

    // Forgets every sounding note and restarts the numbering.
    void dropActiveNotes() noexcept;

    const std::vector<ActiveNote>& getActiveNotes() const noexcept { return activeNotes; }

    int32_t channel = 1;
    int32_t noteCounter = 0;
    int32_t minimumLength = 1;

private:
    // The remaining samples, from the block's start, of a note of this length at this offset.
    int32_t endOfNote (int32_t offset, int32_t length) const noexcept;
    void extendTiedNote (double samplesPerTick, int32_t numSamples) noexcept;

    std::vector<ActiveNote> activeNotes;
    uint32_t channelsSinceAllNotesOff = 0;
};

#include "engine/NoteOutput.h"

#include <algorithm>
#include <limits>

namespace
{
int32_t clampToInt (int64_t value) noexcept
{
    return (int32_t) juce::jlimit<int64_t> (std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), value);
}

int channelIndex (int32_t channel) noexcept { return juce::jlimit (0, 15, (int) channel - 1); }
} // namespace

NoteOutput::NoteOutput()
{
    activeNotes.reserve (reservedActiveNotes);
}

void NoteOutput::allNotesOff (juce::MidiBuffer& out)
{
    const int current = channelIndex (channel);
    uint32_t channels = channelsSinceAllNotesOff | (1u << current);

    // The output channel first, as before any change of channel.
    for (int c = current, n = 0; n < 16; ++n, c = (c + 1) % 16)
    {
        if ((channels & (1u << c)) == 0)
            continue;

        for (int note = 0; note < 128; ++note)
            out.addEvent (juce::MidiMessage::noteOff (c + 1, note, (juce::uint8) 0), 0);
    }

    channelsSinceAllNotesOff = 0;
}

void NoteOutput::writeNoteOns (juce::MidiBuffer& out, const std::vector<SeqNote>& notes, const TriggerSettings& trig,
                               double samplesPerTick, bool triggerRunning, int32_t numSamples)
{
    for (const auto& note : notes)
    {
        const int32_t offset = juce::jlimit (0, juce::jmax (0, numSamples - 1), note.sampleOffset);
        int32_t pitch = note.noteNumber;
        const int32_t length = note.lengthSamples;

        if (pitch < 0 || length < 0)
        {
            const int mode = trig.activeMode();
            if ((mode < 0 || (mode != 2 && triggerRunning)) && ! activeNotes.empty() && activeNotes.back().legato)
                extendTiedNote (samplesPerTick, numSamples);
            continue;
        }

        for (auto& active : activeNotes)
        {
            // A note cut short by a following one never ends before its own note-on
            // earlier in this block: a note-off ahead of its note-on leaves it hanging.
            const int32_t earliestEnd = active.startOffset >= 0 ? active.startOffset + 2 : 0;

            if (active.startOffset == offset && active.channel == channelIndex (channel) + 1)
            {
                // Part of the same chord: keeps sounding; the same pitch again only
                // lengthens it.
                if (active.noteNumber == pitch)
                {
                    active.remainingSamples = juce::jmax (active.remainingSamples, endOfNote (offset, length));
                    active.lengthSamples = juce::jmax (active.lengthSamples, length);
                    pitch = -1;
                }
            }
            else if (! active.legato)
            {
                // Ended just before the new note.
                active.remainingSamples = juce::jmin (active.remainingSamples, juce::jmax (offset - 8, earliestEnd));
            }
            else if (active.noteNumber == pitch)
            {
                // Continued: it ends where the new note would have ended, counted from
                // the new note's sample, wherever that falls in the block.
                active.remainingSamples = endOfNote (offset, length);
                active.lengthSamples = length;
                active.legato = note.legato;
                pitch = -1;
            }
            else if ((int64_t) active.remainingSamples >= (int64_t) offset + length)
            {
                // A slide: overlaps the new note by a quarter of its length from its
                // note-on, so a synth still glides whatever the new note's place in the block.
                const auto overlapEnd = clampToInt ((int64_t) offset + (int64_t) ((double) length * 0.25));
                active.remainingSamples = juce::jmax (overlapEnd, earliestEnd);
            }
        }

        if (pitch < 0 || pitch > 127)
            continue;

        const int velocityByte = juce::jlimit (0, 127, juce::roundToInt (note.velocity * 127.0f));
        const int channelNumber = channelIndex (channel) + 1;
        out.addEvent (juce::MidiMessage::noteOn (channelNumber, pitch, (juce::uint8) velocityByte), offset);
        channelsSinceAllNotesOff |= 1u << (channelNumber - 1);

        ActiveNote active;
        active.noteNumber = pitch;
        active.velocity = note.velocity;
        active.remainingSamples = endOfNote (offset, length);
        active.legato = note.legato;
        active.channel = channelNumber;
        active.noteId = note.noteId;
        active.lengthSamples = length;
        active.startOffset = offset;
        activeNotes.push_back (active);
    }
}

int32_t NoteOutput::endOfNote (int32_t offset, int32_t length) const noexcept
{
    // Its note-off falls at offset + length - 6, but at least minimumLength - 1 after its start.
    return clampToInt (juce::jmax ((int64_t) minimumLength + offset, (int64_t) length + offset - 5));
}

void NoteOutput::extendTiedNote (double samplesPerTick, int32_t numSamples) noexcept
{
    // Every empty block adds a sixteenth note, so a tie holds until the next note
    // arrives. Blocks are usually shorter than a sixteenth, so without a bound the
    // note would ring on for as long as the sequencer had run once the trigger stops
    // it. The bound (a few of its own lengths ahead) stays beyond the end of a
    // following note, so that the overlap with it is still a quarter of that note.
    auto& tied = activeNotes.back();
    const auto sixteenth = (int64_t) (samplesPerTick * 120.0);
    const auto bound = (int64_t) numSamples + tiedHoldLengths * juce::jmax (sixteenth, (int64_t) tied.lengthSamples);
    const auto extended = juce::jmin ((int64_t) tied.remainingSamples + sixteenth, bound);
    tied.remainingSamples = clampToInt (juce::jmax ((int64_t) tied.remainingSamples, extended));
}

void NoteOutput::collectNoteOffs (std::vector<NoteOffEvent>& offs, int32_t numSamples)
{
    for (auto& active : activeNotes)
    {
        const int32_t noteOnSample = active.startOffset;
        active.startOffset = -1;
        const int32_t remaining = active.remainingSamples;
        active.remainingSamples = clampToInt ((int64_t) remaining - numSamples);

        if ((int64_t) remaining - numSamples <= 0)
        {
            const int32_t position = remaining - 1 < 0 ? 0 : juce::jmin (remaining, numSamples) - 1;
            offs.push_back ({ active.noteNumber, position, active.noteId, active.channel, noteOnSample });
        }
    }

    activeNotes.erase (std::remove_if (activeNotes.begin(), activeNotes.end(),
                                       [] (const ActiveNote& a) { return a.remainingSamples <= 0; }),
                       activeNotes.end());
}

void NoteOutput::dropActiveNotes() noexcept
{
    activeNotes.clear();
    noteCounter = 0;
}

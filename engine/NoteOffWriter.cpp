#include "engine/NoteOffWriter.h"

#include <algorithm>

void NoteOffWriter::write (juce::MidiBuffer& out, int channel, int noteNumber, int sample, int noteOnSample)
{
    const int channelIndex = juce::jlimit (0, 15, channel - 1);
    const juce::uint8 bytes[] = { (juce::uint8) (0x80 | channelIndex), (juce::uint8) (noteNumber & 0x7f), 0 };
    out.addEvent (bytes, 3, sample);

    if (noteOnSample < sample)
        moveAheadOfNoteOn (out, channelIndex, noteNumber & 0x7f, sample);
}

void NoteOffWriter::moveAheadOfNoteOn (juce::MidiBuffer& out, int channelIndex, int noteNumber, int sample)
{
    // The buffer keeps each event as its sample position and size followed by its bytes;
    // the first event's bytes sit right after that header, which gives its length.
    const auto* base = out.data.begin();
    const auto headerSize = (*out.cbegin()).data - base;

    const juce::uint8* noteOn = nullptr;
    const juce::uint8* last = nullptr;
    int lastSize = 0;

    for (auto it = out.findNextSamplePosition (sample); it != out.cend(); ++it)
    {
        const auto event = *it;
        if (event.samplePosition != sample)
            break;

        const bool isNoteOn = event.numBytes == 3 && event.data[0] == (0x90 | channelIndex)
                           && event.data[1] == noteNumber && event.data[2] > 0;
        if (isNoteOn && noteOn == nullptr)
            noteOn = event.data;

        last = event.data;
        lastSize = event.numBytes;
    }

    if (noteOn == nullptr)
        return;

    // Events at one sample may stand in any order: rotating the last one to the
    // place of the note-on keeps the buffer sorted.
    auto* bytes = out.data.begin();
    std::rotate (bytes + (noteOn - base) - headerSize, bytes + (last - base) - headerSize, bytes + (last - base) + lastSize);
}

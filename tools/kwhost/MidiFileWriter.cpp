/*
 * Builds a Standard MIDI File in memory and can save it to disk. add collects events in any order
 * with their ticks. toBytes sorts a copy and encodes one track: an optional track name, a tempo, a
 * 4/4 time signature, then each event as a delta-time and its bytes, and finally end-of-track.
 * writeTo saves those bytes. Header numbers are big-endian, and delta-times and meta lengths use
 * the format's variable-length encoding.
 */
#include "MidiFileWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace
{
// Writes the low numBytes bytes of value, most significant first: 6 in four bytes gives 00 00 00
// 06.
void putBigEndian (std::vector<uint8_t>& out, uint32_t value, int numBytes)
{
    for (int i = numBytes - 1; i >= 0; --i)
        out.push_back ((uint8_t) ((value >> (8 * i)) & 0xff));
}

// Splits the value into groups of seven bits, most significant group first, with the top bit set
// on every byte but the last. For example, 200 gives 0x81 0x48.
void putVariableLength (std::vector<uint8_t>& out, uint32_t value)
{
    // A 32-bit value needs at most five seven-bit groups, so five bytes always suffice.
    uint8_t buffer[5];
    int count = 0;
    buffer[count++] = (uint8_t) (value & 0x7f);

    while ((value >>= 7) != 0)
        buffer[count++] = (uint8_t) ((value & 0x7f) | 0x80);

    while (count > 0)
        out.push_back (buffer[--count]);
}
} // namespace

MidiFileWriter::MidiFileWriter (int ticksPerQuarterNote, double tempoBpm)
    : ticksPerQuarter (ticksPerQuarterNote), tempo (tempoBpm)
{
}

void MidiFileWriter::add (uint32_t tick, const uint8_t* data, size_t size)
{
    events.push_back ({ tick, std::vector<uint8_t> (data, data + size) });
}

std::vector<uint8_t> MidiFileWriter::toBytes() const
{
    // Sorting a copy keeps toBytes const. A stable sort keeps events with equal ticks in the order
    // they were added, such as a note-off given before a note-on at the same tick.
    auto sorted = events;
    std::stable_sort (sorted.begin(), sorted.end(),
                      [] (const Event& a, const Event& b) { return a.tick < b.tick; });

    std::vector<uint8_t> track;

    // 0xff 0x03 is the track-name meta event, at delta-time 0.
    if (! trackName.empty())
    {
        track.insert (track.end(), { 0x00, 0xff, 0x03 });
        putVariableLength (track, (uint32_t) trackName.size());
        track.insert (track.end(), trackName.begin(), trackName.end());
    }

    // At 120 bpm this is 60000000 / 120 = 500000 microseconds per quarter, written as three bytes
    // of the tempo meta event.
    const auto microsPerQuarter = (uint32_t) std::lround (60000000.0 / tempo);
    track.insert (track.end(), { 0x00, 0xff, 0x51, 0x03 });
    putBigEndian (track, microsPerQuarter, 3);
    track.insert (track.end(), { 0x00, 0xff, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08 });

    uint32_t lastTick = 0;
    for (const auto& event : sorted)
    {
        // The events are sorted, so the unsigned difference from the previous tick is never
        // negative.
        putVariableLength (track, event.tick - lastTick);
        lastTick = event.tick;

        if (event.bytes.size() >= 2 && event.bytes[0] == 0xff)
        {
            // Meta event: type, then its length as a variable-length number.
            const size_t declared = event.bytes.size() >= 3 ? event.bytes[2] : 0;
            const size_t available = event.bytes.size() >= 3 ? event.bytes.size() - 3 : 0;
            // The written length is capped at the bytes actually present. FF 01 05 'a' 'b' is
            // written with length 2, so the track never claims more than it holds.
            const size_t length = std::min (declared, available);
            track.push_back (0xff);
            track.push_back (event.bytes[1]);
            putVariableLength (track, (uint32_t) length);
            track.insert (track.end(), event.bytes.begin() + 3, event.bytes.begin() + 3 + (long) length);
        }
        else
        {
            // Channel messages are copied as given, with no running status applied.
            track.insert (track.end(), event.bytes.begin(), event.bytes.end());
        }
    }

    // The end-of-track meta event closes the chunk; it is counted in track.size() below.
    track.insert (track.end(), { 0x00, 0xff, 0x2f, 0x00 });

    std::vector<uint8_t> file { 'M', 'T', 'h', 'd' };
    // The header chunk always holds six bytes: format, track count and division.
    putBigEndian (file, 6, 4);
    putBigEndian (file, 1, 2);   // type 1
    putBigEndian (file, 1, 2);   // one track
    // The division is ticks per quarter note, written in two bytes.
    putBigEndian (file, (uint32_t) ticksPerQuarter, 2);
    file.insert (file.end(), { 'M', 'T', 'r', 'k' });
    // The track chunk's length counts only the track's bytes, not its own eight-byte header.
    putBigEndian (file, (uint32_t) track.size(), 4);
    file.insert (file.end(), track.begin(), track.end());
    return file;
}

bool MidiFileWriter::writeTo (const std::string& path) const
{
    const auto bytes = toBytes();
    std::ofstream stream (path, std::ios::binary);
    stream.write (reinterpret_cast<const char*> (bytes.data()), (std::streamsize) bytes.size());
    return stream.good();
}

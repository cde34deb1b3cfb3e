#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes a type-1 Standard MIDI File with one track holding the given events.
class MidiFileWriter
{
public:
    struct Event
    {
        uint32_t tick = 0;
        std::vector<uint8_t> bytes;   // a channel message, or a meta event from FF on
    };

    MidiFileWriter (int ticksPerQuarterNote, double tempoBpm);

    void setTrackName (const std::string& name) { trackName = name; }
    void add (uint32_t tick, const uint8_t* data, size_t size);

    // Events are sorted by tick, keeping the order of equal ticks.
    std::vector<uint8_t> toBytes() const;
    bool writeTo (const std::string& path) const;

private:
    int ticksPerQuarter;
    double tempo;
    std::string trackName;
    std::vector<Event> events;
};

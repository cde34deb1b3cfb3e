/*
 * Holds a unit's MPE envelope settings. Rates and sync arrive through the parameter routing. The
 * envelope table travels from the message thread to the audio thread: setTable writes both tables
 * under the lock and raises tableReady, and takeReadyTable try-locks, copies the table out and
 * clears the flag. The table is stored in the state as base-64 text of little-endian floats and
 * read back through setTableFromString.
 */
#include "engine/mod/ModMpeData.h"
#include "engine/RefusalLog.h"

#include <algorithm>

void ModMpeData::buildParameterIds (int unitIndex)
{
    const juce::String prefix = "mod" + juce::String (unitIndex + 1);
    parameterIds.clear();
    for (auto* suffix : { "_orvex_frate", "_orvex_srate", "_orvex_sync" })
        parameterIds.add (prefix + suffix);
}

void ModMpeData::storeValue (int index, float value)
{
    switch (index)
    {
        case 0: freeRate.exchange (value); break;
        case 1: syncRate.exchange (value); break;
        case 2: sync.exchange (ParameterValue::toSwitch (value)); break;
        default: break;
    }
}

namespace
{
// The framework's base-64 text starts with the decoded size, which it allocates
// as given. A hostile size (negative or huge) must never reach it, so the size
// is checked here and never asks for more than one table.
bool decodeTableBytes (const juce::String& text, juce::MemoryBlock& bytes)
{
    // The size prefix before the dot must be 1 to 10 characters long, as in "4096.".
    const int dot = text.indexOfChar ('.');
    if (dot <= 0 || dot > 10)
        return false;

    const auto sizeText = text.substring (0, dot);
    if (! sizeText.containsOnly ("0123456789"))
        return false;

    // The digits-only check rules out a sign, and the size is capped at tableBytes, so
    // "999999999." asks for 4096 bytes at most.
    const auto declaredSize = juce::jmin ((juce::int64) ModMpeData::tableBytes, sizeText.getLargeIntValue());
    bytes.reset();
    // Rebuilds the text from the capped size and everything from the dot onwards.
    return bytes.fromBase64Encoding (juce::String (declaredSize) + text.substring (dot));
}
} // namespace

bool ModMpeData::setTableFromString (const juce::String& text)
{
    // Empty text is refused without a log entry.
    if (text.isEmpty())
        return false;

    juce::MemoryBlock bytes;
    if (! decodeTableBytes (text, bytes))
    {
        logRefusal ("Ignoring an MPE envelope table that is not in the expected text form");
        return false;
    }

    juce::Array<float> entries;
    entries.resize (tableSize);
    for (int i = 0; i < tableSize; ++i)
    {
        float entry = 0.0f;
        // Entry i reads bytes 4i to 4i + 3. For example, a 100-byte block fills entries 0 to 24
        // and leaves the rest 0.
        const auto offset = (size_t) i * sizeof (float);
        if (offset + sizeof (float) <= bytes.getSize())
        {
            const auto bits = juce::ByteOrder::littleEndianInt (static_cast<const char*> (bytes.getData()) + offset);
            std::memcpy (&entry, &bits, sizeof (float));
        }
        // Values that are not finite become 0, and the rest are clamped to 0..1.
        entries.set (i, std::isfinite (entry) ? juce::jlimit (0.0f, 1.0f, entry) : 0.0f);
    }

    setTable (entries.getRawDataPointer(), entries.size());
    return true;
}

void ModMpeData::setTable (const float* values, int count)
{
    // A negative count gives empty tables, and a count above 1024 is cut to 1024.
    count = juce::jlimit (0, tableSize, count);

    const juce::ScopedLock sl (lock);
    tableUpdating.exchange (true);
    // tableReady stays false while the arrays are rewritten, and it is raised again only after
    // both are complete.
    tableReady.exchange (false);
    engineTable.clearQuick();
    engineTable.addArray (values, count);
    // A value that is not a number would reach every control the unit modulates.
    for (auto& entry : engineTable)
        if (! std::isfinite (entry))
            entry = 0.0f;
    // The saved copy is taken after the values that are not finite have been replaced.
    savedTable = engineTable;
    tableReady.exchange (true);
    tableUpdating.exchange (false);
}

bool ModMpeData::takeReadyTable (float* destination) noexcept
{
    // With no table waiting, the lock is never touched.
    if (! tableReady.load())
        return false;

    // If the message thread holds the lock, tableReady stays set and the table is taken on a later
    // call.
    const juce::ScopedTryLock sl (lock);
    if (! sl.isLocked())
        return false;

    tableUpdating.exchange (true);
    const int count = juce::jmin (tableSize, engineTable.size());
    std::copy (engineTable.begin(), engineTable.begin() + count, destination);
    // A table shorter than tableSize leaves the rest of destination at 0.
    std::fill (destination + count, destination + tableSize, 0.0f);
    tableUpdating.exchange (false);
    // The flag is cleared only after the copy, so a table is taken once and never half-copied.
    tableReady.exchange (false);
    return true;
}

juce::String ModMpeData::getTableAsString() const
{
    // The block starts zero-filled, so entries missing from savedTable are written as 0.
    juce::MemoryBlock bytes ((size_t) tableBytes, true);
    const juce::ScopedLock sl (lock);

    for (int i = 0; i < juce::jmin (tableSize, savedTable.size()); ++i)
    {
        const float entry = std::isfinite (savedTable[i]) ? savedTable[i] : 0.0f;
        juce::uint32 bits;
        std::memcpy (&bits, &entry, sizeof (float));
        // The bytes are stored little-endian on any host, matching the reader's littleEndianInt.
        const auto littleEndian = juce::ByteOrder::swapIfBigEndian (bits);
        std::memcpy (static_cast<char*> (bytes.getData()) + (size_t) i * sizeof (float), &littleEndian, sizeof (float));
    }

    return bytes.toBase64Encoding();
}

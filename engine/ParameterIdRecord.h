#pragma once

#include <juce_core/juce_core.h>

#include <atomic>
#include <cmath>
#include <limits>

// A settings record that owns a fixed list of parameter IDs and stores each value
// by the position of its ID in that list. The position is the dispatch index, so
// the list order is part of the record's contract.
class ParameterIdRecord
{
public:
    virtual ~ParameterIdRecord() = default;

    // Stores the value when the ID is one of ours. A value that is not a finite
    // number is refused (nothing is stored) but still counts as owned, so no other
    // record claims it.
    bool parameterChanged (const juce::String& parameterId, float value)
    {
        if (! parameterIds.contains (parameterId))
            return false;

        setParameterValue (parameterId, value);
        return true;
    }

    // Stores the value into the field of the ID's position; IDs of other records
    // and values that are not finite numbers change nothing.
    void setParameterValue (const juce::String& parameterId, float value)
    {
        const int index = parameterIds.indexOf (parameterId);
        if (index >= 0 && std::isfinite (value))
            storeValue (index, value);
    }

    juce::StringArray parameterIds;

protected:
    virtual void storeValue (int index, float value) = 0;
};

// How records turn a plain parameter value into the field they keep.
namespace ParameterValue
{
inline bool toSwitch (float value) noexcept { return value > 0.5f; }

// Truncates toward zero; values outside the int range (or not finite) are held
// at the nearest representable value instead of overflowing.
inline int toWhole (float value) noexcept
{
    if (! std::isfinite (value))
        return 0;
    constexpr float limit = 2147483520.0f; // the largest float below 2^31
    return (int) juce::jlimit (-limit, limit, value);
}

inline bool slotActive (int source, float depth) noexcept { return source >= 1 && depth != 0.0f; }
} // namespace ParameterValue

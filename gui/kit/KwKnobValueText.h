#pragma once

#include <juce_core/juce_core.h>

// The names of the 27 host-synced rates, "16/1" down to "1/64", in rate-table order.
const juce::StringArray& syncRateNames();

// The synced rate name that a normalised value 0..1 selects; empty outside that range.
juce::String syncRateTextForValue (double value);

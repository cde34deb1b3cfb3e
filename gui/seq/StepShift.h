#pragma once

#include <algorithm>
#include <array>

// The pattern shift of the step rows: every step's setting moves one step with
// wrap-around. Towards higher steps, step i's setting goes to step i + 1 and step 16's
// to step 1; towards lower steps the reverse.
namespace StepShift
{
    template <typename Record, std::size_t N>
    void rotate (std::array<Record, N>& steps, bool towardsHigher)
    {
        if (towardsHigher)
            std::rotate (steps.rbegin(), steps.rbegin() + 1, steps.rend());
        else
            std::rotate (steps.begin(), steps.begin() + 1, steps.end());
    }
}

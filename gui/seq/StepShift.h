#pragma once

#include <algorithm>
#include <array>

// The pattern shift of the step rows: every step's setting moves one step with
// wrap-around. Towards higher steps, step i's setting goes to step i + 1 and step 16's
// to step 1; towards lower steps the reverse.
namespace StepShift
{
    constexpr int numSteps = 16;

    template <typename Record>
    void rotate (std::array<Record, numSteps>& steps, bool towardsHigher)
    {
        if (towardsHigher)
            std::rotate (steps.rbegin(), steps.rbegin() + 1, steps.rend());
        else
            std::rotate (steps.begin(), steps.begin() + 1, steps.end());
    }

    // Reads all sixteen settings first, then writes each back to its new step in step
    // order: read (i) returns step i's record, write (i, record) sets it.
    template <typename Record, typename Read, typename Write>
    void shift (bool towardsHigher, Read&& read, Write&& write)
    {
        std::array<Record, numSteps> steps {};

        for (int i = 0; i < numSteps; ++i)
            steps[(size_t) i] = read (i);

        rotate (steps, towardsHigher);

        for (int i = 0; i < numSteps; ++i)
            write (i, steps[(size_t) i]);
    }
}

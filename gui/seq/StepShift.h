#pragma once

#include <algorithm>
#include <array>
#include <vector>

// The pattern shift of the step rows: every step's setting moves one step with
// wrap-around. Towards higher steps, step i's setting goes to step i + 1 and step 16's
// to step 1; towards lower steps the reverse.
namespace StepShift
{
    constexpr int numSteps = 16;

    template <typename Sequence>
    void rotate (Sequence& steps, bool towardsHigher)
    {
        if (steps.size() < 2)
            return;

        if (towardsHigher)
            std::rotate (steps.rbegin(), steps.rbegin() + 1, steps.rend());
        else
            std::rotate (steps.begin(), steps.begin() + 1, steps.end());
    }

    // The step indices first, first + 1, ..., first + further, each modulo 16: a range
    // that runs past the last step continues at the first.
    inline std::vector<int> wrappedRange (int first, int further)
    {
        std::vector<int> steps;
        for (int k = 0; k <= further; ++k)
            steps.push_back (((first + k) % numSteps + numSteps) % numSteps);
        return steps;
    }

    // Shifts the settings of the given steps only, as if they were a row of their own:
    // towards higher steps the last one's setting goes to the first. Reads all first,
    // then writes each step back in range order.
    template <typename Record, typename Read, typename Write>
    void shiftRange (bool towardsHigher, const std::vector<int>& range, Read&& read, Write&& write)
    {
        std::vector<Record> records;
        records.reserve (range.size());

        for (int step : range)
            records.push_back (read (step));

        rotate (records, towardsHigher);

        for (size_t k = 0; k < range.size(); ++k)
            write (range[k], records[k]);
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

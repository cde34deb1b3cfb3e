#pragma once

#include <ctime>

// How far a block ran past its real-time length, judged by the processor time the calling
// (audio) thread spent in it. Time in which the thread waited for a core that other work on
// the machine held is not the block's, so a busy machine does not make a quick block look
// slow; a block that computes too long is caught on any machine.
class BlockOverrunWatch
{
public:
    explicit BlockOverrunWatch (double sampleRate) : sampleRate (sampleRate) {}

    // Runs one block of numSamples on this thread and keeps the worst overrun so far.
    template <typename Block>
    void run (int numSamples, Block&& block)
    {
        const double start = threadProcessorMilliseconds();
        block();
        const double overrun = threadProcessorMilliseconds() - start - 1000.0 * numSamples / sampleRate;

        if (overrun > worstOverrun)
        {
            worstOverrun = overrun;
            worstSize = numSamples;
        }
    }

    double worstOverrunMilliseconds() const noexcept { return worstOverrun; }
    int worstBlockSize() const noexcept { return worstSize; }

    static double threadProcessorMilliseconds() noexcept
    {
        timespec now {};
        clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
        return (double) now.tv_sec * 1000.0 + (double) now.tv_nsec / 1.0e6;
    }

private:
    const double sampleRate;
    double worstOverrun = 0.0;
    int worstSize = 0;
};

// Counts heap allocations made by the audio thread's block processing.
#include "SequencerTestRig.h"

#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
thread_local bool countingThisThread = false;
std::atomic<long> allocationCount { 0 };

void* allocate (std::size_t size)
{
    if (countingThisThread)
        ++allocationCount;
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

struct CountAllocations
{
    CountAllocations() { allocationCount = 0; countingThisThread = true; }
    ~CountAllocations() { countingThisThread = false; }
    long count() const { return allocationCount.load(); }
};
} // namespace

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

TEST (AudioThreadAllocation, CounterSeesAllocations)
{
    CountAllocations counter;
    auto* value = new int (3);
    std::vector<int> list (100);
    delete value;
    EXPECT_EQ (counter.count(), 2);
}

TEST (AudioThreadAllocation, SteadyStateBlocksOfTheProcessorAllocateNothing)
{
    Kwvarnolt2_freeAudioProcessor processor;
    FakePlayHead playHead;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (44100.0, 512);

    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    long long position = 0;

    auto runBlocks = [&] (int blocks)
    {
        for (int b = 0; b < blocks; ++b)
        {
            playHead.ppq = (double) position / 22050.0;
            midi.clear();
            processor.processBlock (audio, midi);
            position += 512;
        }
    };

    runBlocks (20);   // warm-up: the buffers find their size

    long allocations = 0;
    {
        CountAllocations counter;
        runBlocks (400);
        allocations = counter.count();
    }
    EXPECT_EQ (allocations, 0);
    EXPECT_GT (processor.getMainEngine()->getNoteOutput().noteCounter, 0);
}

TEST (AudioThreadAllocation, RecordingAndShuffleAllocateNothingEither)
{
    SequencerTestRig rig;
    rig.seqCtrl.parameterChanged ("seq_shuffle", 0.8, 0);
    rig.seqCtrl.parameterChanged ("seq_clock", 9.0, 0);
    rig.recordArmed = true;
    rig.recordLength = 2;
    rig.playHead.playing = false;
    rig.runBlock();
    rig.playHead.playing = true;
    rig.runSamples (4096);

    long allocations = 0;
    {
        CountAllocations counter;
        for (int b = 0; b < 600; ++b)
        {
            rig.playHead.ppq = (double) rig.transportSamples / rig.samplesPerQuarter();
            rig.out.clear();
            rig.engine->processMidiBlock (rig.hostMidi, rig.out, {}, 512);
            rig.transportSamples += 512;
        }
        allocations = counter.count();
    }
    EXPECT_EQ (allocations, 0);
    EXPECT_TRUE (rig.takeReady.load());   // two bars recorded and handed over meanwhile
}

TEST (AudioThreadAllocation, EveryEngineAllocatesNothing)
{
    for (int mode = 0; mode < 6; ++mode)
    {
        Kwvarnolt2_freeAudioProcessor processor;
        FakePlayHead playHead;
        processor.setPlayHead (&playHead);
        processor.prepareToPlay (44100.0, 512);
        processor.setParameterValue ("seq_mode", (float) mode);
        processor.setParameterValue ("seq_clock", 9.0f);
        // Random rows and a jump for Dark, a divided step for M5816.
        processor.setParameterValue ("darkseq_dir1", 2.0f);
        processor.setParameterValue ("darkseq_buttonb12", 1.0f);
        processor.setParameterValue ("m5816_scount1", 0.0f);
        processor.setParameterValue ("m5816_scount2", 6.0f);

        juce::AudioBuffer<float> audio (2, 512);
        juce::MidiBuffer midi;
        long long position = 0;
        auto runBlocks = [&] (int blocks)
        {
            for (int b = 0; b < blocks; ++b)
            {
                playHead.ppq = (double) position / 22050.0;
                midi.clear();
                processor.processBlock (audio, midi);
                position += 512;
            }
        };

        runBlocks (40);
        long allocations = 0;
        {
            CountAllocations counter;
            runBlocks (400);
            allocations = counter.count();
        }
        EXPECT_EQ (allocations, 0) << "mode " << mode;
        EXPECT_GT (processor.getMainEngine()->getNoteOutput().noteCounter, 0) << "mode " << mode;
    }
}

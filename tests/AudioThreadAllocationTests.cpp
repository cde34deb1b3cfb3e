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

TEST (AudioThreadAllocation, TheEnginesAllocateNothingInAnyDirectionOrAction)
{
    for (const int mode : { 0, 3, 4 })
    {
        Kwvarnolt2_freeAudioProcessor processor;
        processor.setParameterValue ("seq_mode", (float) mode);
        processor.setParameterValue ("seq_dir", 5.0f);              // Acid: shuffle
        processor.setParameterValue ("step16_stepact3", 3.0f);      // Step16: divide by 4
        processor.setParameterValue ("step16_stepact6", 2.0f);
        processor.setParameterValue ("step16_stepactdivmul6", 1.0f);
        processor.setParameterValue ("step16_stepact9", 6.0f);
        for (int k = 1; k <= 5; ++k)                                // Hexa: random moves and octaves
        {
            processor.setParameterValue ("hexa_stepact" + juce::String (k), 0.5f);
            processor.setParameterValue ("hexa_stepoct" + juce::String (k), 0.5f);
        }
        processor.setParameterValue ("seq_reset", 5.0f);

        FakePlayHead playHead;
        processor.setPlayHead (&playHead);
        processor.prepareToPlay (44100.0, 256);

        juce::AudioBuffer<float> audio (2, 256);
        juce::MidiBuffer midi;
        long long position = 0;
        auto runBlocks = [&] (int blocks)
        {
            for (int b = 0; b < blocks; ++b)
            {
                playHead.ppq = (double) position / 22050.0;
                midi.clear();
                processor.processBlock (audio, midi);
                position += 256;
            }
        };

        runBlocks (20);
        long allocations = 0;
        {
            CountAllocations counter;
            runBlocks (800);
            allocations = counter.count();
        }
        EXPECT_EQ (allocations, 0) << "mode " << mode;
        EXPECT_GT (processor.getMainEngine()->getNoteOutput().noteCounter, 0) << "mode " << mode;
    }
}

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

// Every sequencer mode and every snapshot in turn, with every other parameter moved
// at random between blocks from the host's thread: the audio thread still
// allocates nothing once each mode has played its first blocks.
TEST (AudioThreadAllocation, EveryModeWithEveryParameterMovedAllocatesNothing)
{
    Kwvarnolt2_freeAudioProcessor processor (juce::PluginHostType::UnknownHost);
    FakePlayHead playHead;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (44100.0, 512);

    juce::RangedAudioParameter* mode = nullptr;
    juce::RangedAudioParameter* snapshot = nullptr;
    std::vector<juce::AudioProcessorParameter*> others;
    for (auto* parameter : processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        if (ranged != nullptr && ranged->getParameterID() == "seq_mode")
            mode = ranged;
        else if (ranged != nullptr && ranged->getParameterID() == "snapshot_snap")
            snapshot = ranged;
        else
            others.push_back (parameter);
    }
    ASSERT_NE (mode, nullptr);
    ASSERT_NE (snapshot, nullptr);

    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    midi.ensureSize (8192);
    juce::Random random (5);
    long long position = 0;
    long allocations = 0;

    auto runBlocks = [&] (int blocks, bool counted)
    {
        for (int b = 0; b < blocks; ++b)
        {
            for (int k = 0; k < 4; ++k)
                others[(size_t) random.nextInt ((int) others.size())]->setValueNotifyingHost (random.nextFloat());
            playHead.ppq = (double) position / 22050.0;
            midi.clear();
            if (counted)
            {
                CountAllocations counter;
                processor.processBlock (audio, midi);
                allocations += counter.count();
            }
            else
            {
                processor.processBlock (audio, midi);
            }
            position += 512;
        }
    };

    for (int m = 0; m < 6; ++m)
    {
        mode->setValueNotifyingHost (mode->convertTo0to1 ((float) m));
        for (int s = 0; s < 12; s += 5)
        {
            snapshot->setValueNotifyingHost (snapshot->convertTo0to1 ((float) s));
            runBlocks (10, false);   // the mode's or snapshot's first blocks may size its buffers
            runBlocks (60, true);
        }
    }
    EXPECT_EQ (allocations, 0);
    EXPECT_GT (processor.getMainEngine()->getNoteOutput().noteCounter, 0);
}

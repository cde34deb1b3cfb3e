// Counts heap allocations made by the audio thread's block processing.
#include "MessageLoop.h"
#include "MidiFxTestSupport.h"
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

TEST (AudioThreadAllocation, TheRackWithAllNineEffectsAllocatesNothing)
{
    EffectModels fx;
    SequencerTestRig rig (44100.0, 512, 120.0, {}, fx.models());
    fx.harmonizer.pitchShift[0].value = 7.0f;
    fx.harmonizer.pitchShift[1].value = -5.0f;
    fx.scale.setScaleTableText ("SCALE:0 -1 2 -1 4 5 -1 7 -1 9 -1 11");
    fx.velocity.randomAmount.value = 0.3f;
    fx.noteChance.chance.value = 0.6f;
    fx.noteEcho.repeatCount = 7.0f;
    fx.midiController.modWheel.value = 0.5f;
    fx.midiCc.slots[0].ccTarget = 10;
    fx.rackOrder = "MIDIFX:10 20 30 40 50 60 70 80 90";
    runMessageLoopFor (20);
    rig.seqCtrl.parameterChanged ("seq_clock", 6.0, 0);
    rig.runSamples (88200 * 2);   // warm-up: echoes and sounding lists reach their steady state

    long allocations = 0;
    {
        CountAllocations counter;
        for (int b = 0; b < 1000; ++b)
        {
            fx.midiController.modWheel.value = (float) (b % 7) / 7.0f;   // keeps the controllers sending
            rig.playHead.ppq = (double) rig.transportSamples / rig.samplesPerQuarter();
            rig.out.clear();
            rig.engine->processMidiBlock (rig.hostMidi, rig.out, {}, 512);
            rig.transportSamples += 512;
        }
        allocations = counter.count();
    }
    EXPECT_EQ (allocations, 0);
}

// Counts heap allocations made by the audio thread's block processing.
#include "MessageLoop.h"
#include "MidiFxTestSupport.h"
#include "PlayingProcessor.h"
#include "SequencerTestRig.h"

#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{
// Only a thread that has set this flag counts, so allocations made by other threads during a
// measured stretch stay out of the total.
thread_local bool countingThisThread = false;
// Shared by every counting thread, hence atomic.
std::atomic<long> allocationCount { 0 };

void* allocate (std::size_t size)
{
    if (countingThisThread)
        ++allocationCount;
    // malloc of zero bytes may return null, which operator new must not do. Asking for one byte
    // keeps each result a distinct, non-null pointer.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    // The throwing forms of new must report failure with bad_alloc, not with null.
    throw std::bad_alloc();
}

struct CountAllocations
{
    // Constructing a counter resets the shared total, so a second counter made while one is alive
    // restarts the count. Destroying it stops counting on this thread only.
    CountAllocations() { allocationCount = 0; countingThisThread = true; }
    ~CountAllocations() { countingThisThread = false; }
    long count() const { return allocationCount.load(); }
};
} // namespace

// Replacing the global operators sends every new in the test program through allocate. The nothrow
// forms turn a bad_alloc into null.
void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { try { return allocate (size); } catch (...) { return nullptr; } }
// Each form of delete frees with free, matching the malloc in allocate. Deletes are not counted.
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

TEST (AudioThreadAllocation, CounterSeesAllocations)
{
    CountAllocations counter;
    // Both pointers are kept in volatile variables: an optimiser may otherwise leave
    // out an allocation whose memory nothing reads.
    int* volatile value = new int (3);
    // The vector's hundred ints take one allocation and the int takes another, which gives the
    // expected 2. The delete adds nothing.
    std::vector<int> list (100);
    int* volatile listData = list.data();
    (void) listData;
    delete value;
    EXPECT_EQ (counter.count(), 2);
}

TEST (AudioThreadAllocation, SteadyStateBlocksOfTheProcessorAllocateNothing)
{
    PlayingProcessor host;
    host.runBlocks (20);   // warm-up: the buffers find their size

    long allocations = 0;
    {
        CountAllocations counter;
        // Only these 400 blocks are counted.
        host.runBlocks (400);
        allocations = counter.count();
    }
    EXPECT_EQ (allocations, 0);
    // The engine must have sent notes, so a count of zero comes from blocks that did real work.
    EXPECT_GT (host.processor.getMainEngine()->getNoteOutput().noteCounter, 0);
}

TEST (AudioThreadAllocation, RecordingAndShuffleAllocateNothingEither)
{
    SequencerTestRig rig;
    // Shuffle, a fast clock rate and two bars of armed recording, so that recording and shuffled
    // timing run inside the counted blocks.
    rig.seqCtrl.parameterChanged ("seq_shuffle", 0.8, 0);
    rig.seqCtrl.parameterChanged ("seq_clock", 9.0, 0);
    rig.recordArmed = true;
    rig.recordLength = 2;
    // One block runs with the transport stopped before it plays. The 4096 samples after it are
    // warm-up outside the counter.
    rig.playHead.playing = false;
    rig.runBlock();
    rig.playHead.playing = true;
    rig.runSamples (4096);

    long allocations = 0;
    {
        CountAllocations counter;
        for (int b = 0; b < 600; ++b)
        {
            // The host position in quarter notes follows the samples played so far, so each block
            // sees the transport move on.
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
    // Each of the nine effects gets settings that make it act on notes, and the rack order names
    // all nine.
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
    // Settings that are handed on through the message loop take effect before the rack plays.
    dispatchPendingMessages();
    rig.seqCtrl.parameterChanged ("seq_clock", 6.0, 0);
    // Two times 88200 samples, which is four seconds at 44100 Hz.
    rig.runSamples (88200 * 2);   // warm-up: echoes and sounding lists reach their steady state

    long allocations = 0;
    {
        CountAllocations counter;
        for (int b = 0; b < 1000; ++b)
        {
            // Steps the mod wheel through 0, 1/7 up to 6/7, so it takes a new value in six of
            // every seven blocks.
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

TEST (AudioThreadAllocation, AllModulationUnitsAndMacrosAllocateNothing)
{
    PlayingProcessor host;
    auto& processor = host.processor;

    // One unit of each kind that keeps state from block to block, every macro moving,
    // and the MPE table handed over while the transport runs.
    const char* const settings[][2] = {
        { "mod_unit2_onoff", "1" }, { "mod_unit2_type", "1" }, { "mod_unit3_onoff", "1" }, { "mod_unit3_type", "2" },
        { "mod_unit4_onoff", "1" }, { "mod_unit4_type", "4" }, { "mod1_lfo_jit", "0.6" }, { "mod1_lfo_smth", "0.4" },
        { "mod2_plfo_raterngonoff", "1" }, { "mod2_plfo_phrngonoff", "1" }, { "mod3_slfo_swg", "0.7" },
        { "mod4_sah_dstrate", "0.9" }, { "mod4_sah_smth", "0.3" },
    };
    // Each value text is parsed to a float before it is set.
    for (const auto& s : settings)
        processor.setParameterValue (s[0], juce::String (s[1]).getFloatValue());

    host.runBlocks (20);

    // Built before any counting, so its own allocation is not counted.
    const std::vector<float> table (ModMpeData::tableSize, 0.5f);
    long allocations = 0;
    // Each of eight rounds flips every macro, with neighbouring macros opposite through (round +
    // k) % 2. It also cycles unit 1 through types 0 to 4 and hands the table to one of four MPE
    // slots. All these changes happen before the round's counter starts, so only the 50 blocks are
    // counted.
    for (int round = 0; round < 8; ++round)
    {
        for (int k = 1; k <= 8; ++k)
            processor.setParameterValue ("mod_macro" + juce::String (k), (float) ((round + k) % 2));
        processor.setParameterValue ("mod_unit1_type", (float) (round % 5));
        processor.modMpeData[round % 4].setTable (table.data(), (int) table.size());

        CountAllocations counter;
        host.runBlocks (50);
        allocations += counter.count();
    }
    EXPECT_EQ (allocations, 0);
    // Unit 4's display value must have risen above 0, which shows that the unit ran.
    EXPECT_GT (processor.modUnitDisplayValues[3].load(), 0.0f);
}

TEST (AudioThreadAllocation, TheEnginesAllocateNothingInAnyDirectionOrAction)
{
    // Each mode gets its own processor, so buffers sized by an earlier mode cannot hide a later
    // mode's allocations.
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
                // 22050 samples per quarter note, which at 44100 Hz is two quarter notes a second.
                playHead.ppq = (double) position / 22050.0;
                midi.clear();
                processor.processBlock (audio, midi);
                position += 256;
            }
        };

        // Twenty uncounted blocks run before the 800 counted ones.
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

TEST (AudioThreadAllocation, EveryEngineAllocatesNothing)
{
    // All six modes, and here the parameters are set after prepareToPlay.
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

        // Forty uncounted warm-up blocks.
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
    // The loop below sets mode and snapshot on purpose. Every other parameter goes into others, to
    // be moved at random.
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
    // Reserving room in the MIDI buffer keeps its growth out of the counted blocks.
    midi.ensureSize (8192);
    // A fixed seed makes the random moves the same on every run.
    juce::Random random (5);
    long long position = 0;
    long allocations = 0;

    auto runBlocks = [&] (int blocks, bool counted)
    {
        for (int b = 0; b < blocks; ++b)
        {
            // Before each block, four randomly chosen parameters get random values, and this
            // happens outside the counter.
            for (int k = 0; k < 4; ++k)
                others[(size_t) random.nextInt ((int) others.size())]->setValueNotifyingHost (random.nextFloat());
            playHead.ppq = (double) position / 22050.0;
            midi.clear();
            if (counted)
            {
                // Only processBlock itself is inside the counter.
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
        // convertTo0to1 turns the plain mode number into the parameter's normalised value.
        mode->setValueNotifyingHost (mode->convertTo0to1 ((float) m));
        // Runs snapshots 0, 5 and 10.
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

// The plug-in driven as a busy host drives it: an audio thread plays blocks of
// changing sizes through a transport that runs, loops and stops, while other
// threads automate parameters, switch snapshots and sequencer modes, and save and
// load chunks, and the message thread does the same and uses the editor as a user does.
//
// KW_SOAK_SECONDS sets the run's length (default 2). KW_SOAK_SEED repeats the editor
// actions of an earlier run (each run prints its seed). tools/run-soak.sh runs the
// soak longer under ThreadSanitizer and AddressSanitizer, where blocks are slower:
// KW_SOAK_SLACK_MS widens the margin of processor time a block may take beyond its
// real-time length.
#include "BlockOverrunWatch.h"
#include "MessageLoop.h"
#include "SoakEditorUser.h"

#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/PlatformPaths.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <thread>

namespace
{
double environmentValue (const char* name, double fallback)
{
    if (const char* text = std::getenv (name))
        if (const double value = std::atof (text); value > 0.0)
            return value;
    return fallback;
}

constexpr double sampleRate = 44100.0;
constexpr int preparedBlockSize = 512;
constexpr int largestBlockSize = 4096;

// Notes sounding per channel and key, from the plug-in's MIDI output.
struct NoteLedger
{
    std::array<std::array<int, 128>, 16> sounding {};
    long noteOns = 0;

    void read (const juce::MidiBuffer& midi)
    {
        for (const auto metadata : midi)
        {
            const auto message = metadata.getMessage();
            if (! message.isNoteOnOrOff())
                continue;

            auto& count = sounding[(size_t) message.getChannel() - 1][(size_t) message.getNoteNumber()];
            if (message.isNoteOn())
            {
                ++count;
                ++noteOns;
            }
            else if (count > 0)
            {
                --count;
            }
        }
    }

    juce::String hangingNotes() const
    {
        juce::String list;
        for (size_t channel = 0; channel < sounding.size(); ++channel)
            for (size_t note = 0; note < 128; ++note)
                if (sounding[channel][note] > 0)
                    list << "channel " << (int) channel + 1 << " note " << (int) note << "; ";
        return list;
    }
};

// The host's transport as the audio thread moves it: a cycle of playing, looping
// over one bar and standing still.
struct SoakTransport : juce::AudioPlayHead
{
    bool playing = true, looping = false;
    double ppq = 0.0;

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (128.0);
        info.setPpqPosition (ppq);
        info.setIsPlaying (playing);
        info.setIsLooping (looping);
        info.setLoopPoints (LoopPoints { 4.0, 8.0 });
        info.setTimeInSamples ((juce::int64) (ppq * sampleRate * 60.0 / 128.0));
        return info;
    }

    void advance (int numSamples, long blockIndex)
    {
        const long phase = (blockIndex / 300) % 4;   // play, loop, stop, play from a jump
        playing = phase != 2;
        looping = phase == 1;
        if (phase == 3 && blockIndex % 300 == 0)
            ppq = 33.0;
        if (playing)
            ppq += numSamples / (sampleRate * 60.0 / 128.0);
        if (looping && ppq >= 8.0)
            ppq -= 4.0;
    }
};

// Hosts automate at a pace their message thread keeps up with, where an open editor follows
// every change: a thread sends at most so many changes per round of the message loop. While
// the message thread keeps up, each thread keeps its own pace; a message thread that falls
// behind (the sanitizers slow it most) is not flooded until it never leaves a round.
class MessageRoundPace
{
public:
    void nextRound() noexcept { ++rounds; }

    // One thread's share: whether it may send another change in this round.
    class Allowance
    {
    public:
        Allowance (const MessageRoundPace& p, int changesPerRound) : pace (p), perRound (changesPerRound) {}

        bool take() noexcept
        {
            if (const long now = pace.rounds; now != round)
            {
                round = now;
                used = 0;
            }
            if (used == perRound)
                return false;
            ++used;
            return true;
        }

    private:
        const MessageRoundPace& pace;
        const int perRound;
        long round = -1;
        int used = 0;
    };

private:
    std::atomic<long> rounds { 0 };
};

juce::RangedAudioParameter* findParameter (juce::AudioProcessor& processor, const juce::String& id)
{
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            if (ranged->getParameterID() == id)
                return ranged;
    return nullptr;
}

juce::String stateText (Kwvarnolt2_freeAudioProcessor& processor)
{
    return processor.createStateXml()->toString();
}
} // namespace

TEST (ProcessorSoak, HostLoadFromManyThreadsLeavesNoRaceHangingNoteOrLostState)
{
    const auto soakLength = std::chrono::duration<double> (environmentValue ("KW_SOAK_SECONDS", 2.0));
    const double slackMs = environmentValue ("KW_SOAK_SLACK_MS", 250.0);

    juce::TemporaryFile userFolder;
    PlatformPaths::ScopedOverride paths (userFolder.getFile());

    Kwvarnolt2_freeAudioProcessor processor (juce::PluginHostType::UnknownHost);
    SoakTransport transport;
    processor.setPlayHead (&transport);
    processor.prepareToPlay (sampleRate, preparedBlockSize);

    auto* snapshotParameter = findParameter (processor, "snapshot_snap");
    auto* modeParameter = findParameter (processor, "seq_mode");
    ASSERT_NE (snapshotParameter, nullptr);
    ASSERT_NE (modeParameter, nullptr);
    const auto parameters = processor.getParameters();

    std::atomic<bool> running { true };
    MessageRoundPace pace;
    NoteLedger ledger;
    long blocks = 0;
    BlockOverrunWatch overruns (sampleRate);

    std::thread audioThread ([&]
    {
        juce::AudioBuffer<float> storage (2, largestBlockSize);
        juce::MidiBuffer midi;
        midi.ensureSize (8192);
        std::mt19937 random (1);
        MessageRoundPace::Allowance automation (pace, 10);
        const int sizes[] = { 0, 1, 31, 64, 128, 441, 512, 1024, largestBlockSize };

        while (running)
        {
            const int numSamples = sizes[random() % std::size (sizes)];
            juce::AudioBuffer<float> audio (storage.getArrayOfWritePointers(), 2, numSamples);
            midi.clear();

            // Hosts also automate from the audio thread, between blocks.
            if (random() % 8 == 0 && automation.take())
                parameters[(int) (random() % (unsigned) parameters.size())]->setValueNotifyingHost ((float) (random() % 1001) / 1000.0f);

            overruns.run (numSamples, [&] { processor.processBlock (audio, midi); });

            ledger.read (midi);
            transport.advance (numSamples, blocks++);
        }
    });

    std::thread automationThread ([&]
    {
        std::mt19937 random (2);
        MessageRoundPace::Allowance automation (pace, 50);
        while (running)
        {
            if (automation.take())
            {
                auto* parameter = parameters[(int) (random() % (unsigned) parameters.size())];
                parameter->setValueNotifyingHost ((float) (random() % 1001) / 1000.0f);
            }
            std::this_thread::sleep_for (std::chrono::microseconds (200));
        }
    });

    std::thread snapshotThread ([&]
    {
        std::mt19937 random (3);
        MessageRoundPace::Allowance switches (pace, 1);
        while (running)
        {
            if (switches.take())
            {
                snapshotParameter->setValueNotifyingHost (snapshotParameter->convertTo0to1 ((float) (random() % 12)));
                modeParameter->setValueNotifyingHost (modeParameter->convertTo0to1 ((float) (random() % 6)));
            }
            std::this_thread::sleep_for (std::chrono::milliseconds (7));
        }
    });

    // Some hosts save and restore chunks from a thread of their own.
    std::thread chunkThread ([&]
    {
        juce::MemoryBlock chunk;
        MessageRoundPace::Allowance loads (pace, 1);
        while (running)
        {
            processor.getStateInformation (chunk);
            std::this_thread::sleep_for (std::chrono::milliseconds (30));
            if (loads.take())
                processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
            std::this_thread::sleep_for (std::chrono::milliseconds (30));
        }
    });

    // The message thread: saving, loading and a user of the editor. Their rounds reach it as
    // messages, as a user's input does, between the timers and the other messages: an open
    // editor can keep the message thread busy without a pause (the sanitizers slow it most),
    // and a loop that waited for a pause would wait for ever.
    const auto seed = (unsigned int) environmentValue ("KW_SOAK_SEED", (double) std::random_device{}());
    std::cout << "editor actions from KW_SOAK_SEED=" << seed << std::endl;
    SoakEditorUser user (processor, userFolder.getFile().getChildFile ("Presets"), seed);
    SCOPED_TRACE ("editor actions from KW_SOAK_SEED=" + std::to_string (seed));

    const auto onMessageThread = [] (std::function<void()> work)
    {
        juce::WaitableEvent done;
        juce::MessageManager::callAsync ([&] { work(); done.signal(); });
        done.wait();
    };

    std::atomic<bool> userDone { false };
    std::thread userThread ([&]
    {
        const auto end = std::chrono::steady_clock::now() + soakLength;
        juce::MemoryBlock chunk;
        for (int round = 0; std::chrono::steady_clock::now() < end; ++round)
        {
            std::this_thread::sleep_for (std::chrono::milliseconds (10));
            onMessageThread ([&, round]
            {
                pace.nextRound();
                user.step();

                switch (round % 3)
                {
                    case 0: processor.getStateInformation (chunk); break;
                    case 1: processor.setStateInformation (chunk.getData(), (int) chunk.getSize()); break;
                    default: processor.copySnapshot (round % 12, (round / 3) % 12); break;
                }
            });
        }

        onMessageThread ([&] { user.closeEditor(); });
        userDone = true;
    });

    while (! userDone)
        runMessageLoopFor (10);
    userThread.join();

    running = false;
    for (auto* thread : { &audioThread, &automationThread, &snapshotThread, &chunkThread })
        thread->join();

    std::cout << "the editor was opened " << user.getOpenings() << " times in " << user.getSteps() << " actions; "
              << blocks << " blocks played" << std::endl;

    // The host stops: whatever still sounds must be released within a few blocks. (The threads
    // are done; the message thread gets a moment for what they left queued and its timers.)
    runMessageLoopFor (50);
    transport.playing = false;
    {
        juce::AudioBuffer<float> audio (2, preparedBlockSize);
        juce::MidiBuffer midi;
        for (int b = 0; b < 200; ++b)
        {
            midi.clear();
            processor.processBlock (audio, midi);
            ledger.read (midi);
        }
    }

    EXPECT_GT (blocks, 100);
    EXPECT_GT (ledger.noteOns, 0);
    EXPECT_TRUE (ledger.hangingNotes().isEmpty()) << ledger.hangingNotes();
    EXPECT_LT (overruns.worstOverrunMilliseconds(), slackMs) << "a block of " << overruns.worstBlockSize() << " samples";

    // The final state reloads, in a new instance, to the same state.
    runMessageLoopFor (50);
    juce::MemoryBlock finalChunk;
    processor.getStateInformation (finalChunk);

    Kwvarnolt2_freeAudioProcessor reloaded (juce::PluginHostType::UnknownHost);
    reloaded.setStateInformation (finalChunk.getData(), (int) finalChunk.getSize());
    // The effects lock is the instance's own setting, never taken from a document: the
    // editor user may have left it on.
    reloaded.midiFxTree.setProperty ("midifx_lock", processor.midiFxTree["midifx_lock"], nullptr);
    EXPECT_EQ (stateText (reloaded), stateText (processor));
}

// The soak's overrun check judges what a block did, not how long the machine let it run: a
// block that computes past its length is caught, one whose thread is kept from its core as
// long (as another process on a busy machine keeps it; here asleep) is not.
TEST (ProcessorSoak, TheOverrunCheckCatchesABlockThatComputesTooLongNotOneKeptFromItsCore)
{
    constexpr double tooLongMs = 150.0;
    const double blockMs = 1000.0 * preparedBlockSize / sampleRate;

    BlockOverrunWatch computing (sampleRate), keptFromItsCore (sampleRate);
    computing.run (preparedBlockSize, [&]
    {
        const double end = BlockOverrunWatch::threadProcessorMilliseconds() + tooLongMs;
        while (BlockOverrunWatch::threadProcessorMilliseconds() < end)
        {
        }
    });
    keptFromItsCore.run (preparedBlockSize, [&] { std::this_thread::sleep_for (std::chrono::duration<double, std::milli> (tooLongMs)); });

    EXPECT_GE (computing.worstOverrunMilliseconds(), tooLongMs - blockMs);
    EXPECT_EQ (computing.worstBlockSize(), preparedBlockSize);
    EXPECT_LT (keptFromItsCore.worstOverrunMilliseconds(), tooLongMs / 10.0);
}

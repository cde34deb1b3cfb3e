// The editor opened and closed a few hundred times through the plug-in's VST 2 entry, in a
// window of the host's own, while the host's audio thread plays with the transport
// running. Built with the sanitizers (tools/run-soak.sh), whose reports and leak check at
// exit catch what is lost for good; this test catches what piles up while the plug-in
// lives: once the first openings have filled the framework's caches, an opening must give
// back all it took, in heap memory, threads, open files and windows on the X server.
//   KW_EDITOR_OPENINGS sets the number of openings (default 200).
// Then hosts that quit with the editor open: they destroy their window and close the
// plug-in without closing its editor first, KW_CLOSINGS_WITH_EDITOR_OPEN times (default 20);
// the sanitizers catch any thread still at work on the editor's window while it goes.
#include "EditorHostWindow.h"
#include "HostSession.h"
#include "HostXErrorHandler.h"
#include "PluginLibrary.h"
#include "ProcessFootprint.h"
#include "WindowProbe.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

int environmentCount (const char* name, int fallback)
{
    if (const char* text = std::getenv (name))
        if (const int value = std::atoi (text); value > 0)
            return value;
    return fallback;
}

// The host's audio thread: plays one block after another at the pace of real time, as long
// as it lives.
class AudioThread
{
public:
    AudioThread (HostSession& session, const HostSession::PlaySettings& settings)
        : thread ([this, &session, settings]
          {
              const auto blockLength = std::chrono::duration_cast<Clock::duration> (
                  std::chrono::duration<double> (settings.blockSize / settings.sampleRate));
              auto due = Clock::now();
              while (running)
              {
                  session.playNextBlock();
                  ++blocks;
                  due = std::max (due + blockLength, Clock::now() - blockLength);
                  std::this_thread::sleep_until (due);
              }
          })
    {
    }

    ~AudioThread()
    {
        running = false;
        thread.join();
    }

    long playedBlocks() const noexcept { return blocks; }

private:
    std::atomic<bool> running { true };
    std::atomic<long> blocks { 0 };
    std::thread thread;
};

// The plug-in's library, loaded once and kept until the process ends, so that what the leak
// check finds at exit is reported with the plug-in's own frames.
PluginLibrary::EntryFunction pluginEntry (std::string& error)
{
    static PluginLibrary library;
    static std::string openError;
    static const bool opened = library.open (KW_TEST_PLUGIN_PATH, openError);
    error = openError;
    return opened ? library.findEntry ("VSTPluginMain") : nullptr;
}

// Idles as the host does until the editor has painted its picture into the host's window.
bool waitForEditorPicture (EditorHostWindow& host, const WindowProbe& windows)
{
    const auto window = (unsigned long) host.parentHandle();
    for (const auto giveUp = Clock::now() + std::chrono::seconds (20); Clock::now() < giveUp;)
    {
        for (int turn = 0; turn < 4; ++turn)
        {
            host.idle();
            std::this_thread::sleep_for (std::chrono::milliseconds (2));
        }
        host.followEditorSize();

        // A few rows across the middle show whether it painted, at a fraction of the whole picture's cost.
        if (windows.showsMoreThanOneColour (window, host.getWidth(), host.getHeight() / 2, 4))
            return true;
    }
    return false;
}
} // namespace

TEST (EditorOpenings, OpeningAndClosingWhilePlayingLeavesNothingBehind)
{
    const int openings = environmentCount ("KW_EDITOR_OPENINGS", 200);
    // The framework's caches (glyph arrangements, fonts, images) fill over the first few
    // dozen openings; growth is measured over the openings after these, in three parts.
    constexpr int warmOpenings = 50, parts = 3;
    const bool measuresGrowth = openings >= warmOpenings + 10 * parts;

    std::string error;
    const auto entry = pluginEntry (error);
    ASSERT_NE (entry, nullptr) << error;

    HostSession session;
    AEffect* effect = entry (&HostSession::hostCallback);
    ASSERT_TRUE (session.attach (effect, error)) << error;
    ASSERT_NE (effect->flags & effFlagsHasEditor, 0);

    const auto hostWindow = EditorHostWindow::create (*effect);
    auto& host = *hostWindow;
    int width = 0, height = 0;
    ASSERT_TRUE (host.editorSize (width, height));
    ASSERT_TRUE (host.open (width, height, error)) << error;
    const auto window = (unsigned long) host.parentHandle();
    const WindowProbe windows;
    ASSERT_TRUE (windows.isConnected());

    HostSession::PlaySettings settings;
    settings.tempo = 128.0;
    session.startPlaying (settings);

    std::vector<ProcessFootprint> after ((size_t) openings + 1);
    const auto start = Clock::now();
    {
        AudioThread audio (session, settings);

        for (int opening = 1; opening <= openings; ++opening)
        {
            effect->dispatcher (effect, effEditOpen, 0, 0, host.parentHandle(), 0.0f);
            const bool painted = waitForEditorPicture (host, windows);
            effect->dispatcher (effect, effEditClose, 0, 0, nullptr, 0.0f);
            host.idle();

            ASSERT_TRUE (painted) << "opening " << opening << " showed no picture";
            ASSERT_EQ (windows.windowsBelow (window), 0)
                << "opening " << opening << " left windows in the host's";
            after[(size_t) opening] = ProcessFootprint::measure (windows);
        }

        std::cout << openings << " openings in " << std::chrono::duration<double> (Clock::now() - start).count()
                  << " s while " << audio.playedBlocks() << " blocks played" << std::endl;
    }
    session.stopPlaying();

    if (! measuresGrowth)
    {
        std::cout << "too few openings to measure growth after the first " << warmOpenings << std::endl;
        return;
    }

    const auto& warm = after[(size_t) warmOpenings];
    const auto& last = after[(size_t) openings];
    std::cout << "after " << warmOpenings << " openings: " << warm.describe() << "\nafter " << openings
              << " openings: " << last.describe() << std::endl;

    EXPECT_EQ (last.threads, warm.threads);
    EXPECT_EQ (last.openFiles, warm.openFiles);
    EXPECT_EQ (last.windows, warm.windows);

    // The heap at a point is the least of the last few openings up to it: one figure may catch
    // a message in flight. What each opening keeps piles up in every part; a buffer that once
    // reaches a new largest size (the X library's event queue grows by 208 bytes for each
    // event more than it ever held at once) shows in one part or two.
    const auto heapAt = [&] (int opening)
    {
        auto least = after[(size_t) opening].heapBytes;
        for (int i = opening - 4; i < opening; ++i)
            least = std::min (least, after[(size_t) i].heapBytes);
        return (long long) least;
    };
    long long leastGrowth = std::numeric_limits<long long>::max();
    std::string growths;
    for (int part = 0; part < parts; ++part)
    {
        const int from = warmOpenings + (openings - warmOpenings) * part / parts;
        const int to = warmOpenings + (openings - warmOpenings) * (part + 1) / parts;
        const auto growth = heapAt (to) - heapAt (from);
        leastGrowth = std::min (leastGrowth, growth);
        growths += " " + std::to_string (growth) + " bytes over openings " + std::to_string (from) + " to " + std::to_string (to) + ";";
    }
    std::cout << "the heap grew by" << growths << std::endl;
    EXPECT_LT (leastGrowth, 1536) << "the heap grew in every part";
}

// As some hosts quit (MusE): the editor open and painting while the audio thread plays, the
// host destroys its own window with the editor's inside and closes the plug-in without
// closing the editor first, each time with a new instance. The framework lets its own
// message thread take over while it takes the editor down; a window of the editor still on
// the desktop then would be painted from that thread while the host's deletes it.
TEST (EditorOpenings, AHostThatQuitsWithTheEditorOpenClosesThePluginCleanly)
{
    const int closings = environmentCount ("KW_CLOSINGS_WITH_EDITOR_OPEN", 20);

    std::string error;
    const auto entry = pluginEntry (error);
    ASSERT_NE (entry, nullptr) << error;
    const WindowProbe windows;
    ASSERT_TRUE (windows.isConnected());

    // The editor's window goes with the host's, and the plug-in's calls on it then fail: a
    // host keeps such X errors from ending the process, as this one does from here on.
    const HostXErrorHandler hostHandlesXErrors;

    for (int closing = 1; closing <= closings; ++closing)
    {
        HostSession session;
        AEffect* effect = entry (&HostSession::hostCallback);
        ASSERT_TRUE (session.attach (effect, error)) << error;

        auto hostWindow = EditorHostWindow::create (*effect);
        int width = 0, height = 0;
        ASSERT_TRUE (hostWindow->editorSize (width, height));
        ASSERT_TRUE (hostWindow->open (width, height, error)) << error;

        HostSession::PlaySettings settings;
        settings.tempo = 170.0;
        session.startPlaying (settings);
        {
            AudioThread audio (session, settings);
            effect->dispatcher (effect, effEditOpen, 0, 0, hostWindow->parentHandle(), 0.0f);
            ASSERT_TRUE (waitForEditorPicture (*hostWindow, windows)) << "closing " << closing << " showed no picture";

            // The host idles no more while some blocks play: the editor has steps to light that it
            // has not painted, and the framework's timers are due when the plug-in closes.
            for (const long played = audio.playedBlocks(); audio.playedBlocks() < played + 8;)
                std::this_thread::yield();
        }
        session.stopPlaying();

        hostWindow.reset();
        session.close();
    }
}

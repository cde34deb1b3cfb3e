#pragma once

#include <juce_core/juce_core.h>

#include <cstdio>
#include <unistd.h>

// A private X server (Xvfb) with a small window manager (openbox, where installed), as a
// desktop has one, for tests that open windows. It picks a free display number and stops
// both programs again when it goes away.
class XvfbDisplay
{
public:
    XvfbDisplay (int width, int height)
    {
        const auto server = findProgram ("Xvfb");
        if (server == juce::File())
            return;

        const int first = 200 + (int) (getpid() % 400);

        for (int number = first; number < first + 20 && ! running; ++number)
        {
            if (juce::File ("/tmp/.X" + juce::String (number) + "-lock").exists())
                continue;

            const auto candidate = ":" + juce::String (number);
            if (! xServer.start (juce::StringArray { server.getFullPathName(), candidate, "-screen", "0",
                                                     juce::String (width) + "x" + juce::String (height) + "x24",
                                                     "-nolisten", "tcp" }, 0))
                continue;

            displayNumber = number;

            if (waitForSocket())
            {
                running = true;
                displayName = candidate;
            }
            else
            {
                stopServer();
            }
        }

        const auto windowManagerProgram = findProgram ("openbox");
        if (running && windowManagerProgram != juce::File())
            windowManager.start (juce::StringArray { "/usr/bin/env", "DISPLAY=" + displayName,
                                                     windowManagerProgram.getFullPathName(), "--sm-disable" }, 0);
    }

    ~XvfbDisplay()
    {
        if (windowManager.isRunning())
        {
            windowManager.kill();
            windowManager.waitForProcessToFinish (5000);
        }

        stopServer();
    }

    bool isRunning() const noexcept { return running; }
    const juce::String& name() const noexcept { return displayName; }

private:
    static juce::File findProgram (const juce::String& program)
    {
        for (const auto& folder : juce::StringArray::fromTokens (juce::SystemStats::getEnvironmentVariable ("PATH", "/usr/bin"), ":", {}))
        {
            const auto file = juce::File::isAbsolutePath (folder) ? juce::File (folder).getChildFile (program) : juce::File();
            if (file.existsAsFile())
                return file;
        }

        return {};
    }

    juce::File socketFile() const { return juce::File ("/tmp/.X11-unix/X" + juce::String (displayNumber)); }
    juce::File lockFile() const { return juce::File ("/tmp/.X" + juce::String (displayNumber) + "-lock"); }

    // The server is ready once its socket exists; it stops at once when the display is taken.
    bool waitForSocket()
    {
        for (int i = 0; i < 500 && xServer.isRunning(); ++i)
        {
            if (socketFile().exists())
                return true;
            juce::Thread::sleep (20);
        }

        return false;
    }

    // A killed server leaves its socket and lock file behind; they are ours to remove.
    void stopServer()
    {
        if (! xServer.isRunning())
            return;

        xServer.kill();
        xServer.waitForProcessToFinish (5000);
        // (The framework takes a socket for a folder, so the plain call removes it.)
        std::remove (socketFile().getFullPathName().toRawUTF8());
        lockFile().deleteFile();
    }

    juce::ChildProcess xServer, windowManager;
    juce::String displayName;
    int displayNumber = 0;
    bool running = false;
};

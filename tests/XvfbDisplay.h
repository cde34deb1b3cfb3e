#pragma once

#include <juce_core/juce_core.h>

#include <cstdio>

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

        // The server picks a free display number itself (no other process can take the same
        // one) and writes it out once it accepts connections. It never resets when its last
        // client goes, which would refuse or cut off a client connecting at that moment.
        if (! xServer.start (juce::StringArray { server.getFullPathName(), "-displayfd", "1", "-screen", "0",
                                                 juce::String (width) + "x" + juce::String (height) + "x24",
                                                 "-nolisten", "tcp", "-noreset" },
                             juce::ChildProcess::wantStdOut))
            return;

        const auto number = readDisplayNumber();
        if (number < 0)
        {
            xServer.kill();
            xServer.waitForProcessToFinish (5000);
            return;
        }

        displayNumber = number;
        displayName = ":" + juce::String (number);
        running = true;

        const auto windowManagerProgram = findProgram ("openbox");
        if (windowManagerProgram != juce::File())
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

    // The number the server wrote, or -1 if it ended (or wrote nothing usable) first.
    int readDisplayNumber()
    {
        juce::String digits;
        char c = 0;
        while (xServer.readProcessOutput (&c, 1) == 1 && c != '\n')
            if (digits.length() < 8)
                digits += c;

        return digits.isNotEmpty() && digits.containsOnly ("0123456789") ? digits.getIntValue() : -1;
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

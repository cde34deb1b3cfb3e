// The 32-bit Windows build that tools/build-windows.sh makes. Its files are checked
// on every machine, without running them: the DLL and the Windows build of our
// command-line host are 32-bit images for i386, the DLL has both VST 2 entry points,
// and both import only libraries that Windows itself provides. Under Wine, the host
// loads the DLL through its VST 2 entry side by side with the Linux build: both
// builds report the same identity, play the same MIDI for the same transport and
// read each other's state chunks, and the editor that the Windows host opens under Wine
// and Xvfb shows the same panels as the Linux build's (compared by their filled areas, as
// the text is drawn by another renderer).
//
// Without the Windows build (or without Wine) these tests are skipped, unless
// KW_REQUIRE_WINDOWS_BUILD is set, as tools/run-tests.sh does. Wine runs 32-bit
// programs, which some machines cannot execute: there tools/run-tests.sh sets
// KW_WINE_UNAVAILABLE to the reason, and the Wine runs are skipped with it while
// the file checks still run.
#include "FilledAreas.h"
#include "ModeStateFile.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <functional>

namespace
{
struct Listing
{
    int exitCode = -1;
    juce::String output;
};

// Runs a program and keeps what it printed on standard output.
Listing runProgram (const juce::StringArray& command)
{
    juce::ChildProcess process;
    Listing listing;
    if (! process.start (command, juce::ChildProcess::wantStdOut))
        return listing;

    listing.output = process.readAllProcessOutput();
    if (process.waitForProcessToFinish (120000))
        listing.exitCode = (int) process.getExitCode();
    else
        process.kill();
    return listing;
}

juce::File findOnPath (const juce::String& program)
{
    for (const auto& folder : juce::StringArray::fromTokens (juce::SystemStats::getEnvironmentVariable ("PATH", {}), ":", {}))
        if (const auto candidate = juce::File::isAbsolutePath (folder) ? juce::File (folder).getChildFile (program) : juce::File();
            candidate.existsAsFile())
            return candidate;
    return {};
}

juce::MemoryBlock contentsOf (const juce::File& file)
{
    juce::MemoryBlock data;
    file.loadFileAsData (data);
    return data;
}

enum class Build { linux64, windows32 };

const char* nameOf (Build build) { return build == Build::linux64 ? "Linux" : "Windows (Wine)"; }

// One run of a host: the transport settings and the files it reads and writes.
struct Take
{
    juce::StringArray options;
    juce::File midiOut, loadState, saveState, screenshot;
};

// A missing piece fails the test where the Windows build is required, and skips it
// elsewhere.
void requireOrSkip (const juce::String& missing)
{
    if (juce::SystemStats::getEnvironmentVariable ("KW_REQUIRE_WINDOWS_BUILD", {}).isNotEmpty())
        FAIL() << missing;
    else
        GTEST_SKIP() << missing;
}

class WindowsBuildFiles : public ::testing::Test
{
protected:
    void SetUp() override { requireWindowsBuild(); }

    void requireWindowsBuild()
    {
        if (! dll.existsAsFile() || ! windowsHost.existsAsFile())
            requireOrSkip ("no Windows build in " + windowsBuild.getFullPathName() + " (run tools/build-windows.sh)");
    }

    const juce::File windowsBuild { KW_TEST_WINDOWS_BUILD_DIR };
    const juce::File dll = windowsBuild.getChildFile ("KwVarnolt2_artefacts/Release/VST/KW-Varnolt2_free.dll");
    const juce::File windowsHost = windowsBuild.getChildFile ("tools/kwhost.exe");
};

class WindowsBuildUnderWine : public WindowsBuildFiles
{
protected:
    void SetUp() override
    {
        WindowsBuildFiles::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;

        requireWine();
    }

    // Skips the test (or fails it, where the Windows build is required) when Wine cannot
    // run the Windows build on this machine.
    void requireWine()
    {
        if (const auto reason = juce::SystemStats::getEnvironmentVariable ("KW_WINE_UNAVAILABLE", {}); reason.isNotEmpty())
            GTEST_SKIP() << "Wine runs skipped: " << reason;

        if (! winePrefix.isDirectory())
            requireOrSkip ("no Wine prefix in " + windowsBuild.getFullPathName() + " (run tools/build-windows.sh)");
        else if (! wine.existsAsFile())
            requireOrSkip ("wine is not installed");
    }

    // Wine sees the Linux file system as drive Z:.
    static juce::String pathFor (Build build, const juce::File& file)
    {
        return build == Build::windows32 ? "Z:" + file.getFullPathName() : file.getFullPathName();
    }

    // Plays a take on one build, on the X display given, if any. File names in the
    // listing are replaced by their role, so that listings of both builds compare as
    // they are.
    Listing play (Build build, const Take& take, const juce::String& display = {}) const
    {
        // Without a display, Wine plays without a window system, as it does where the
        // tests run without an X server, so that its runs are the same with or without one.
        juce::StringArray command { "env" };
        if (display.isNotEmpty())
            command.add ("DISPLAY=" + display);
        else
            command.addArray ({ "-u", "DISPLAY" });

        if (build == Build::linux64)
            command.addArray ({ KW_TEST_HOST_PATH, KW_TEST_PLUGIN_PATH });
        else
            command.addArray ({ "WINEPREFIX=" + winePrefix.getFullPathName(), "WINEDEBUG=-all",
                                "WINEDLLOVERRIDES=mscoree,mshtml=", wine.getFullPathName(),
                                windowsHost.getFullPathName(), pathFor (build, dll) });
        command.addArray (take.options);

        juce::StringPairArray roles;
        auto addFile = [&] (const char* option, const juce::File& file, const char* role)
        {
            if (file == juce::File())
                return;
            command.addArray ({ option, pathFor (build, file) });
            roles.set (pathFor (build, file), role);
        };
        addFile ("--midi-out", take.midiOut, "<midi file>");
        addFile ("--load-state", take.loadState, "<state in>");
        addFile ("--save-state", take.saveState, "<state out>");
        addFile ("--screenshot", take.screenshot, "<picture>");

        auto listing = runProgram (command);
        for (const auto& path : roles.getAllKeys())
            listing.output = listing.output.replace (path, roles[path]);
        return listing;
    }

    juce::File winePrefix = windowsBuild.getChildFile ("wineprefix");
    const juce::File wine = findOnPath ("wine");
};

// The editor under Wine: the test shoots the Linux build's pictures first, so that they
// and their panels are checked on every machine with an X server, and then, where the
// Windows build is there and Wine runs, the Windows build's.
class WindowsEditorUnderWine : public WindowsBuildUnderWine
{
protected:
    void SetUp() override {}
};

// Runs its function when the scope ends, however the test leaves it.
struct CleanUp
{
    explicit CleanUp (std::function<void()> f) : function (std::move (f)) {}
    ~CleanUp() { function(); }
    std::function<void()> function;
};

struct TakeFiles
{
    juce::TemporaryFile midi { ".mid" }, state { ".chunk" };
};
} // namespace

TEST_F (WindowsBuildFiles, BothAre32BitImagesThatImportOnlyWindowsSystemLibraries)
{
    // Wine's own 32-bit Windows libraries are those that Windows provides; no
    // MinGW runtime is among them.
    const juce::String librariesPath (KW_TEST_WINE_WINDOWS_DLL_DIR);
    ASSERT_TRUE (librariesPath.isNotEmpty()) << "Wine's 32-bit Windows libraries were not found (install wine32)";
    const juce::File windowsLibraries (librariesPath);

    for (const auto& image : { dll, windowsHost })
    {
        SCOPED_TRACE (image.getFileName());
        const auto header = runProgram ({ "i686-w64-mingw32-objdump", "-f", image.getFullPathName() });
        const auto dump = runProgram ({ "i686-w64-mingw32-objdump", "-p", image.getFullPathName() });
        ASSERT_EQ (header.exitCode, 0) << header.output;
        ASSERT_EQ (dump.exitCode, 0) << dump.output;

        EXPECT_TRUE (header.output.contains ("file format pei-i386")) << header.output;
        EXPECT_TRUE (header.output.contains ("architecture: i386,")) << header.output;

        const auto lines = juce::StringArray::fromLines (dump.output);
        int magicLines = 0, imports = 0;
        for (const auto& line : lines)
        {
            auto tokens = juce::StringArray::fromTokens (line, " \t", {});
            tokens.removeEmptyStrings();
            if (tokens[0] == "Magic")
            {
                ++magicLines;
                EXPECT_EQ (tokens.joinIntoString (" "), "Magic 010b (PE32)");
            }
            else if (line.trim().startsWith ("DLL Name:"))
            {
                ++imports;
                const auto library = line.fromFirstOccurrenceOf ("DLL Name:", false, false).trim();
                EXPECT_TRUE (windowsLibraries.getChildFile (library.toLowerCase()).existsAsFile()) << library;
                EXPECT_FALSE (library.startsWithIgnoreCase ("libgcc") || library.startsWithIgnoreCase ("libstdc++")
                              || library.startsWithIgnoreCase ("libwinpthread")) << library;
            }
        }
        EXPECT_EQ (magicLines, 1) << dump.output;
        EXPECT_GT (imports, 0) << dump.output;
    }
}

TEST_F (WindowsBuildFiles, TheDllExportsBothVst2EntryPoints)
{
    const auto dump = runProgram ({ "i686-w64-mingw32-objdump", "-p", dll.getFullPathName() });
    ASSERT_EQ (dump.exitCode, 0) << dump.output;

    const auto lines = juce::StringArray::fromLines (dump.output);
    const auto exportTable = lines.indexOf ("[Ordinal/Name Pointer] Table");
    ASSERT_GE (exportTable, 0) << dump.output;

    juce::StringArray exported;
    for (int i = exportTable + 1; i < lines.size() && lines[i].trim().isNotEmpty(); ++i)
        exported.add (lines[i].fromFirstOccurrenceOf ("]", false, false).trim());
    EXPECT_TRUE (exported.contains ("VSTPluginMain")) << exported.joinIntoString (" ");
    EXPECT_TRUE (exported.contains ("main")) << exported.joinIntoString (" ");
}

TEST_F (WindowsBuildUnderWine, ReportsTheSameIdentityAsTheLinuxBuild)
{
    const Take info { { "--info" }, {}, {}, {}, {} };
    const auto onLinux = play (Build::linux64, info);
    const auto underWine = play (Build::windows32, info);

    ASSERT_EQ (onLinux.exitCode, 0) << onLinux.output;
    ASSERT_EQ (underWine.exitCode, 0) << underWine.output;
    EXPECT_TRUE (underWine.output.contains ("unique id: Kw42")) << underWine.output;
    EXPECT_EQ (underWine.output, onLinux.output);
}

TEST_F (WindowsBuildUnderWine, PlaysTheSameMidiAsTheLinuxBuild)
{
    // Tempi and block sizes that do not divide evenly, so that sample positions
    // depend on how each build rounds.
    const juce::StringArray transports[] = {
        { "--bars", "4" },
        { "--bars", "3", "--tempo", "133.7", "--rate", "48000", "--block", "100" },
        { "--bars", "2", "--tempo", "87.25", "--rate", "96000", "--block", "1024" },
    };

    for (const auto& transport : transports)
    {
        SCOPED_TRACE (transport.joinIntoString (" "));
        TakeFiles linuxFiles, wineFiles;
        const auto onLinux = play (Build::linux64, { transport, linuxFiles.midi.getFile(), {}, {}, {} });
        const auto underWine = play (Build::windows32, { transport, wineFiles.midi.getFile(), {}, {}, {} });

        ASSERT_EQ (onLinux.exitCode, 0) << onLinux.output;
        ASSERT_EQ (underWine.exitCode, 0) << underWine.output;
        EXPECT_TRUE (underWine.output.contains ("played ")) << underWine.output;
        EXPECT_EQ (underWine.output, onLinux.output);

        const auto linuxMidi = contentsOf (linuxFiles.midi.getFile());
        EXPECT_GT (linuxMidi.getSize(), 14u);
        EXPECT_EQ (contentsOf (wineFiles.midi.getFile()), linuxMidi);
    }
}

TEST_F (WindowsBuildUnderWine, StateChunksSavedByEitherBuildLoadInTheOther)
{
    const juce::StringArray transport { "--bars", "2", "--tempo", "128", "--block", "256" };

    TakeFiles saved[2];
    const Build builds[] = { Build::linux64, Build::windows32 };
    for (int i = 0; i < 2; ++i)
    {
        const auto run = play (builds[i], { transport, {}, {}, saved[i].state.getFile(), {} });
        ASSERT_EQ (run.exitCode, 0) << nameOf (builds[i]) << "\n" << run.output;
    }
    const auto linuxChunk = contentsOf (saved[0].state.getFile());
    ASSERT_GT (linuxChunk.getSize(), 0u);
    EXPECT_EQ (contentsOf (saved[1].state.getFile()), linuxChunk);

    // Each build's chunk, loaded by both builds: both play the same from it and
    // keep it as it was.
    for (int from = 0; from < 2; ++from)
    {
        SCOPED_TRACE (juce::String ("chunk saved by ") + nameOf (builds[from]));
        const auto chunk = contentsOf (saved[from].state.getFile());
        TakeFiles loaded[2];
        Listing runs[2];

        for (int by = 0; by < 2; ++by)
        {
            runs[by] = play (builds[by], { transport, loaded[by].midi.getFile(), saved[from].state.getFile(),
                                           loaded[by].state.getFile(), {} });
            ASSERT_EQ (runs[by].exitCode, 0) << nameOf (builds[by]) << "\n" << runs[by].output;
            EXPECT_TRUE (runs[by].output.contains ("loaded state: " + juce::String ((int) chunk.getSize()) + " bytes"))
                << runs[by].output;
            EXPECT_EQ (contentsOf (loaded[by].state.getFile()), chunk) << nameOf (builds[by]);
        }

        EXPECT_EQ (runs[1].output, runs[0].output);
        EXPECT_EQ (contentsOf (loaded[1].midi.getFile()), contentsOf (loaded[0].midi.getFile()));
    }
}

TEST_F (WindowsEditorUnderWine, ShowsTheSamePanelsAsTheLinuxBuild)
{
    // Large enough for the editor at twice its size; the window manager is the one the
    // Linux build's pictures are always taken with.
    XvfbDisplay display (2600, 1600);
    if (! display.isRunning())
        GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not opened";

    const auto folder = juce::File::createTempFile ("editor-under-wine");
    ASSERT_TRUE (folder.createDirectory());
    const CleanUp removeFolder ([&folder] { folder.deleteRecursively(); });

    struct Page { const char* name; int scale; juce::File state; };
    const Page pages[] = { { "default-1x", 1, {} }, { "hexa-1x", 1, stateWithMode (folder, 4) }, { "default-2x", 2, {} } };

    const auto shoot = [&] (Build build, const Page& page)
    {
        const auto shot = folder.getChildFile (juce::String (page.name) + (build == Build::linux64 ? "-linux" : "-windows") + ".png");
        const auto run = play (build, { { "--editor-scale", juce::String (page.scale) }, {}, page.state, {}, shot }, display.name());
        EXPECT_EQ (run.exitCode, 0) << nameOf (build) << ", " << page.name << "\n" << run.output;
        EXPECT_TRUE (run.output.contains ("wrote <picture>")) << run.output;
        return juce::ImageFileFormat::loadFrom (shot);
    };

    std::vector<juce::Image> onLinux;
    for (const auto& page : pages)
    {
        onLinux.push_back (shoot (Build::linux64, page));
        const auto& picture = onLinux.back();
        ASSERT_TRUE (picture.isValid()) << page.name;

        // The Linux pictures hold the panels to look for: the sequencer band among them.
        EXPECT_EQ (picture.getWidth(), 1140 * page.scale) << page.name;
        const auto* band = FilledAreas (picture).largeAreaAt ({ 600 * page.scale, 300 * page.scale });
        ASSERT_NE (band, nullptr) << page.name;
        EXPECT_EQ (band->rgb, 0x30353cu) << page.name;
    }

    requireWindowsBuild();
    if (! IsSkipped() && ! HasFatalFailure())
        requireWine();
    if (IsSkipped() || HasFatalFailure())
        return;

    // The Windows pictures are taken in a Wine prefix of the test's own, so that its Wine
    // session, started on this display, and its screen's DPI are its alone: the other Wine
    // tests, which may run at the same time, run theirs without a display. It has its own
    // registry and devices and shares the drive of the prefix that was made for the build.
    const auto ownPrefix = folder.getChildFile ("wineprefix");
    ASSERT_TRUE (ownPrefix.createDirectory());
    juce::StringArray copy { "cp", "-a" };
    for (const auto* name : { "dosdevices", "system.reg", "user.reg", "userdef.reg", ".update-timestamp" })
        copy.add (winePrefix.getChildFile (name).getFullPathName());
    copy.add (ownPrefix.getFullPathName());
    ASSERT_EQ (runProgram (copy).exitCode, 0) << copy.joinIntoString (" ");
    ASSERT_TRUE (winePrefix.getChildFile ("drive_c").createSymbolicLink (ownPrefix.getChildFile ("drive_c"), false));
    winePrefix = ownPrefix;
    const CleanUp endSession ([&] { runProgram ({ "env", "WINEPREFIX=" + ownPrefix.getFullPathName(), "wineserver", "-k" }); });

    // On Windows the framework scales the editor by the DPI of the screen its host window is
    // on, over what the host's content-scale message says: the screen gets the DPI of each
    // page's scale.
    const auto setWineDpi = [&] (int dpi)
    {
        const auto run = runProgram ({ "env", "DISPLAY=" + display.name(), "WINEPREFIX=" + ownPrefix.getFullPathName(),
                                       "WINEDEBUG=-all", wine.getFullPathName(), "reg", "add", "HKCU\\Control Panel\\Desktop",
                                       "/v", "LogPixels", "/t", "REG_DWORD", "/d", juce::String (dpi), "/f" });
        return run.exitCode == 0;
    };

    for (size_t i = 0; i < std::size (pages); ++i)
    {
        ASSERT_TRUE (setWineDpi (96 * pages[i].scale)) << pages[i].name;
        const auto underWine = shoot (Build::windows32, pages[i]);
        ASSERT_TRUE (underWine.isValid()) << pages[i].name;
        const auto differences = FilledAreas::differences (onLinux[i], underWine);
        EXPECT_TRUE (differences.isEmpty()) << pages[i].name << ": Linux (first) and Windows (second)\n"
                                            << differences.joinIntoString ("\n");
    }
}

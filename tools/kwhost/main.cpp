// kwhost: a small command-line VST 2 host. It loads a plug-in library through its
// entry point, prints what the host reads of it, plays it against a running
// transport and writes the MIDI it sends as a Standard MIDI File.

#include "HostSession.h"
#include "MidiFileWriter.h"
#include "PluginLibrary.h"

// The declarations only; the editor's windows are built where a window system is at hand.
#include "EditorOpenings.h"
#include "EditorScreenshot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#if defined(_WIN32)
 #include <fcntl.h>
 #include <io.h>
#endif

namespace
{
// Printed to standard error after any complaint from parseOptions, with exit code 2.
const char* usageText =
    "usage: kwhost PLUGIN [options]\n"
    "  --info               print identity and parameters, do not play\n"
    "  --params             also print the parameter list\n"
    "  --bars N             bars to play (default 4)\n"
    "  --tempo BPM          tempo (default 120)\n"
    "  --rate HZ            sample rate (default 44100)\n"
    "  --block N            block size in samples (default 512)\n"
    "  --midi-out FILE      write the received MIDI as a Standard MIDI File\n"
    "  --load-state FILE    load a state chunk before playing\n"
    "  --midi-in S,B1,B2,B3 send the plug-in the three-byte MIDI message B1 B2 B3 at sample S\n"
    "                       of the play, in the block that holds it (may be given more than once)\n"
    "  --set-param S,I,V    set parameter I to V (0..1) before the block that holds sample S\n"
    "                       (may be given more than once)\n"
    "  --save-state FILE    save the state chunk after playing\n"
    "  --quiet              print no events\n"
    "  --screenshot FILE    open the editor in a window of the host's own (X on Linux, Win32 on\n"
    "                       Windows) and write its picture as PNG; plays only when --bars is\n"
    "                       given, those bars before the editor opens\n"
    "  --editor-scale S     the content scale the host tells the editor (default 1)\n"
    "  --screenshot-playing BARS  with --screenshot: play BARS bars from the start while the\n"
    "                       editor is open, the transport left running, then write the picture\n"
    "  --click X,Y          with --screenshot: left-click at that window pixel once the editor\n"
    "                       has settled, before the picture (may be given more than once)\n"
    "  --right-click X,Y    the same with the right button (clicks are made in the order given)\n"
    "  --then-play BARS     with --screenshot: after the clicks, play BARS bars with the editor\n"
    "                       still open and list or write the MIDI as a plain run does\n"
    "  --editor-openings N  open the editor in a window of the host's own and close it again, N\n"
    "                       times, and list what the window system reported to the host of the\n"
    "                       windows inside its window during each opening (X only); does not play\n";

// Holds everything the command line gives. play carries the bars, tempo, rate, block size, MIDI
// input and parameter changes for HostSession. barsGiven tells whether --bars was given at all,
// which only the screenshot path asks. The click list keeps left and right clicks in the order
// given.
struct Options
{
    std::string pluginPath, midiOut, loadState, saveState, screenshot;
    bool infoOnly = false, params = false, quiet = false, barsGiven = false;
    float editorScale = 1.0f;
    double barsBeforeShot = 0.0;
    HostSession::PlaySettings play;
    double barsAfterClicks = 0.0;
    int editorOpenings = 0;
    std::vector<EditorScreenshot::Click> clicks;
};

// Prints the message to standard error after the program's prefix and passes the code through, so
// callers can write return fail (...).
int fail (const std::string& message, int code)
{
    std::cerr << "kwhost: " << message << "\n";
    return code;
}

bool parseNumber (const std::string& text, double minimum, double maximum, double& result)
{
    char* end = nullptr;
    // Rejects empty text, trailing characters, infinities, NaN and values outside [minimum,
    // maximum]. With "12x", strtod stops at the x and the call fails; with "", end stays at the
    // start.
    const double value = std::strtod (text.c_str(), &end);
    if (end == text.c_str() || *end != 0 || ! std::isfinite (value) || value < minimum || value > maximum)
        return false;
    result = value;
    return true;
}

// The comma-separated fields of an option's value, each a whole number within its
// range, or nothing when the value is not that.
std::vector<double> parseWholeNumbers (const std::string& text, const std::vector<std::pair<double, double>>& ranges)
{
    // Returns an empty vector on any failure. Every valid result has one number per range, so
    // callers can test empty() alone.
    std::vector<double> numbers;
    size_t start = 0;
    for (size_t i = 0; i < ranges.size(); ++i)
    {
        // Every field but the last must end at a comma, and the last must have none. With two
        // ranges, "3,4" passes, while "3" and "3,4,5" fail.
        const auto comma = text.find (',', start);
        const bool last = i + 1 == ranges.size();
        if ((comma == std::string::npos) != last)
            return {};

        double number = 0.0;
        const auto field = text.substr (start, last ? std::string::npos : comma - start);
        // A value in range but not whole fails: 1.5 is rejected for a pixel or a sample position.
        if (! parseNumber (field, ranges[i].first, ranges[i].second, number) || number != std::floor (number))
            return {};
        numbers.push_back (number);
        // After the last field comma is npos and start wraps to 0, but the loop ends there.
        start = comma + 1;
    }
    return numbers;
}

// Returns an empty string on success, or the complaint.
std::string parseOptions (int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value by advancing i, so the outer loop skips
        // it. It returns false when the option is the last argument.
        auto needValue = [&] (std::string& value) -> bool
        {
            if (i + 1 >= argc)
                return false;
            value = argv[++i];
            return true;
        };

        std::string value;
        double number = 0.0;

        if (arg == "--info") options.infoOnly = true;
        else if (arg == "--params") options.params = true;
        else if (arg == "--quiet") options.quiet = true;
        else if (arg == "--bars" || arg == "--tempo" || arg == "--rate" || arg == "--block")
        {
            if (! needValue (value))
                return arg + " needs a value";

            // --bars and --tempo accept fractions such as 2.5, while --block must be whole. A
            // value out of range for its option falls through every branch to the complaint.
            if (arg == "--bars" && parseNumber (value, 0.0, 10000.0, number)) { options.play.bars = number; options.barsGiven = true; }
            else if (arg == "--tempo" && parseNumber (value, 1.0, 999.0, number)) options.play.tempo = number;
            else if (arg == "--rate" && parseNumber (value, 1000.0, 768000.0, number)) options.play.sampleRate = number;
            else if (arg == "--block" && parseNumber (value, 1.0, 65536.0, number) && number == std::floor (number))
                options.play.blockSize = (int) number;
            else
                return "bad value for " + arg + ": " + value;
        }
        else if (arg == "--midi-out") { if (! needValue (options.midiOut)) return arg + " needs a file"; }
        else if (arg == "--load-state") { if (! needValue (options.loadState)) return arg + " needs a file"; }
        else if (arg == "--save-state") { if (! needValue (options.saveState)) return arg + " needs a file"; }
        else if (arg == "--screenshot") { if (! needValue (options.screenshot)) return arg + " needs a file"; }
        else if (arg == "--editor-scale")
        {
            // If the value itself is missing, value stays empty and the complaint ends with
            // nothing after the colon.
            if (! needValue (value) || ! parseNumber (value, 0.25, 8.0, number))
                return "bad value for " + arg + ": " + value;
            options.editorScale = (float) number;
        }
        else if (arg == "--screenshot-playing")
        {
            if (! needValue (value) || ! parseNumber (value, 0.0, 10000.0, number))
                return "bad value for " + arg + ": " + value;
            options.barsBeforeShot = number;
        }
        else if (arg == "--then-play")
        {
            if (! needValue (value) || ! parseNumber (value, 0.0, 10000.0, number))
                return "bad value for " + arg + ": " + value;
            options.barsAfterClicks = number;
        }
        else if (arg == "--editor-openings")
        {
            // Only whole numbers from 1 are accepted, because main treats 0 as this mode being
            // off.
            if (! needValue (value) || ! parseNumber (value, 1.0, 100000.0, number) || number != std::floor (number))
                return "bad value for " + arg + ": " + value;
            options.editorOpenings = (int) number;
        }
        else if (arg == "--click" || arg == "--right-click")
        {
            if (! needValue (value))
                return arg + " needs a position";
            // Both coordinates must be whole numbers from 0 to 65535. Clicks are kept in the order
            // given, left and right mixed.
            const auto xy = parseWholeNumbers (value, { { 0.0, 65535.0 }, { 0.0, 65535.0 } });
            if (xy.empty())
                return "bad value for " + arg + ": " + value;
            options.clicks.push_back ({ (int) xy[0], (int) xy[1], arg == "--right-click" });
        }
        else if (arg == "--midi-in")
        {
            // The sample position comes first, then the three bytes. "0,144,60,100" sends the
            // bytes 144 60 100 at sample 0.
            const auto fields = needValue (value) ? parseWholeNumbers (value, { { 0.0, 1e12 }, { 0.0, 255.0 }, { 0.0, 255.0 }, { 0.0, 255.0 } })
                                                  : std::vector<double>();
            if (fields.empty())
                return "bad value for " + arg + ": " + value;
            options.play.midiIn.push_back ({ (int64_t) fields[0], { (uint8_t) fields[1], (uint8_t) fields[2], (uint8_t) fields[3] } });
        }
        else if (arg == "--set-param")
        {
            const bool given = needValue (value);
            // The value is split at its last comma because the parameter value is a decimal with
            // no comma in it. "1024,3,0.75" gives sample 1024, parameter 3 and value 0.75.
            const auto comma = value.rfind (',');
            double parameterValue = 0.0;
            const auto fields = given && comma != std::string::npos
                                    ? parseWholeNumbers (value.substr (0, comma), { { 0.0, 1e12 }, { 0.0, 1e6 } })
                                    : std::vector<double>();
            // With no comma, fields is empty and the || stops before substr (comma + 1) is
            // reached.
            if (fields.empty() || ! parseNumber (value.substr (comma + 1), 0.0, 1.0, parameterValue))
                return "bad value for " + arg + ": " + value;
            // The parameter index is checked against the plug-in's parameter count later, in main,
            // once the plug-in is loaded.
            options.play.parameterChanges.push_back ({ (int64_t) fields[0], (int32_t) fields[1], (float) parameterValue });
        }
        else if (! arg.empty() && arg[0] == '-') return "unknown option " + arg;
        else if (options.pluginPath.empty()) options.pluginPath = arg;
        else return "more than one plug-in given: " + arg;
    }

    if (options.pluginPath.empty())
        return "no plug-in given";

    // The host sends its input in the order of time, whatever the order given.
    std::stable_sort (options.play.midiIn.begin(), options.play.midiIn.end(),
                      [] (const auto& a, const auto& b) { return a.sample < b.sample; });

    // This check comes after the loop, so the order of the two options on the command line does
    // not matter.
    if (options.editorOpenings > 0 && ! options.screenshot.empty())
        return "--editor-openings and --screenshot each open the editor: give one of them";

    return {};
}

std::string fourCharacterCode (int32_t code)
{
    std::string text;
    // The most significant byte is printed first, so an id built from four characters from the
    // left prints as those characters in order. Each byte is printed as it is, printable or not.
    for (int shift = 24; shift >= 0; shift -= 8)
        text += (char) ((code >> shift) & 0xff);
    return text;
}

void printIdentity (const HostSession::Identity& id)
{
    std::printf ("name: %s\nvendor: %s\nproduct: %s\n", id.effectName.c_str(), id.vendor.c_str(), id.product.c_str());
    std::printf ("unique id: %s\n", fourCharacterCode (id.uniqueId).c_str());
    // The version's three low bytes are printed as dotted numbers: 0x010203 prints 1.2.3.
    std::printf ("version: 0x%x (%d.%d.%d)\n", (unsigned) id.version, (id.version >> 16) & 0xff,
                 (id.version >> 8) & 0xff, id.version & 0xff);
    std::printf ("vendor version: 0x%x\nvst version: %d\ncategory: %d\n", (unsigned) id.vendorVersion, id.vstVersion, id.category);
    // Each known flag bit that is set adds its name after the hex value. Unknown bits show only in
    // the hex.
    std::printf ("flags: 0x%x%s%s%s%s%s\n", (unsigned) id.flags,
                 (id.flags & effFlagsHasEditor) ? " editor" : "",
                 (id.flags & effFlagsCanReplacing) ? " replacing" : "",
                 (id.flags & effFlagsProgramChunks) ? " chunks" : "",
                 (id.flags & effFlagsIsSynth) ? " synth" : "",
                 (id.flags & effFlagsCanDoubleReplacing) ? " double" : "");
    std::printf ("audio: %d in, %d out\n", id.numInputs, id.numOutputs);
    std::printf ("midi channels: %d in, %d out\n", id.midiInputChannels, id.midiOutputChannels);
    std::printf ("programs: %d\nparameters: %d\ntail: %d\n", id.numPrograms, id.numParams, id.tailSize);

    // Each can-do question the session asked is printed with the plug-in's answer, in the order
    // HostSession returns them.
    for (const auto& [question, yes] : id.canDo)
        std::printf ("can do %s: %s\n", question.c_str(), yes ? "yes" : "no");
}

const char* noteName (int note)
{
    static const char* names[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    // data1 comes from a byte and is never negative, so note % 12 is always a valid index.
    return names[note % 12];
}

std::string describe (const std::vector<uint8_t>& bytes)
{
    char text[128];
    const int status = bytes[0];

    // The payload starts after the single length byte at index 2 and is printed as text.
    if (status == 0xff && bytes.size() >= 3)
    {
        std::string payload (bytes.begin() + 3, bytes.end());
        std::snprintf (text, sizeof (text), "meta type %d \"%s\"", bytes[1], payload.c_str());
        return text;
    }

    // Channels are printed from 1: status 0x93 is a note-on on channel 4.
    const int kind = status & 0xf0, channel = (status & 0x0f) + 1;
    const int data1 = bytes.size() > 1 ? bytes[1] : 0, data2 = bytes.size() > 2 ? bytes[2] : 0;

    // A note-on with velocity 0 prints as note-off. Octaves are numbered so that note 60 is C3 (60
    // / 12 - 2 = 3). Pitch bend joins two seven-bit bytes, low first: data1 0 and data2 64 give
    // 8192.
    if ((kind == 0x90 && data2 > 0) || kind == 0x80 || kind == 0x90)
        std::snprintf (text, sizeof (text), "%s ch %d %s%d (%d) vel %d",
                       (kind == 0x90 && data2 > 0) ? "note-on " : "note-off", channel,
                       noteName (data1), data1 / 12 - 2, data1, data2);
    else if (kind == 0xb0)
        std::snprintf (text, sizeof (text), "cc       ch %d #%d = %d", channel, data1, data2);
    else if (kind == 0xe0)
        std::snprintf (text, sizeof (text), "bend     ch %d %d", channel, (data2 << 7) | data1);
    else
        std::snprintf (text, sizeof (text), "status 0x%02x %d %d", status, data1, data2);

    return text;
}

bool readFile (const std::string& path, std::vector<uint8_t>& data)
{
    std::ifstream stream (path, std::ios::binary);
    if (! stream)
        return false;
    // The stream iterators copy every byte, whitespace included. An empty file returns true with
    // empty data.
    data.assign (std::istreambuf_iterator<char> (stream), std::istreambuf_iterator<char>());
    return true;
}

bool writeFile (const std::string& path, const std::vector<uint8_t>& data)
{
    // good() is false when the file could not be opened or the write failed.
    std::ofstream stream (path, std::ios::binary);
    stream.write (reinterpret_cast<const char*> (data.data()), (std::streamsize) data.size());
    return stream.good();
}

// Plays the bars, lists the events unless quiet, and writes them to --midi-out if given.
int playAndReport (HostSession& session, const HostSession::PlaySettings& play, const Options& options)
{
    // The returned events carry sample positions from the start of the play.
    const auto events = session.play (play);
    constexpr int ticksPerQuarter = 960;

    MidiFileWriter file (ticksPerQuarter, play.tempo);
    file.setTrackName ("kwhost");
    size_t keepAlive = 0, written = 0;

    for (const auto& event : events)
    {
        // Sample positions become ticks. At 44100 Hz and 120 bpm, sample 22050 is 0.5 s, one
        // quarter note, which is tick 960.
        const double quarters = (double) event.samplePosition / play.sampleRate * play.tempo / 60.0;
        const auto tick = (uint32_t) std::llround (quarters * ticksPerQuarter);

        // The plug-in marks otherwise silent blocks with a one-letter text
        // event; that is transport housekeeping, not part of the take.
        if (event.bytes[0] == 0xff)
        {
            ++keepAlive;
            continue;
        }

        file.add (tick, event.bytes.data(), event.bytes.size());
        ++written;

        // Positions are printed as bar.beat.tick with four quarters a bar. Tick 4800 prints as
        // 2.2.000 (4800 / 3840 = 1, 4800 / 960 = 5 and 5 % 4 = 1, 4800 % 960 = 0).
        if (! options.quiet)
            std::printf ("%4d.%d.%03d  sample %8lld  %s\n", (int) (tick / (4 * ticksPerQuarter)) + 1,
                         (int) ((tick / ticksPerQuarter) % 4) + 1, (int) (tick % ticksPerQuarter),
                         (long long) event.samplePosition, describe (event.bytes).c_str());
    }

    // This summary is printed even with --quiet, which only silences the event lines.
    std::printf ("played %.2f bars at %.2f bpm, %.0f Hz, blocks of %d: %zu MIDI events, %zu silent-block markers\n",
                 play.bars, play.tempo, play.sampleRate, play.blockSize, written, keepAlive);

    if (! options.midiOut.empty())
    {
        // The file is written even when no events came, as a track with only the name, tempo and
        // time signature.
        if (! file.writeTo (options.midiOut))
            return fail ("cannot write " + options.midiOut, 1);
        std::printf ("wrote %s\n", options.midiOut.c_str());
    }

    return 0;
}

// Opens the editor instead of playing, or after playing the bars asked for: the editor then
// shows where the transport left the plug-in.
int takeScreenshot ([[maybe_unused]] AEffect& effect, HostSession& session, const std::vector<uint8_t>& stateToLoad,
                    [[maybe_unused]] const Options& options)
{
    // The chunk is loaded before any play, so the bars and the editor start from that state.
    if (! stateToLoad.empty())
        session.setChunk (stateToLoad);

    // Without an explicit --bars no play happens here, whatever the default length is.
    if (options.barsGiven)
    {
        const auto events = session.play (options.play);
        std::printf ("played %.2f bars before opening the editor: %zu MIDI events\n", options.play.bars, events.size());
    }

   #if KWHOST_EDITOR_SCREENSHOTS
    // Left empty when --screenshot-playing is not given or is 0.
    std::function<void()> playWhileOpen;

    if (options.barsBeforeShot > 0.0)
    {
        // The lambdas capture by reference; they are only called inside EditorScreenshot::take,
        // while this function's locals are still alive.
        playWhileOpen = [&session, &options]
        {
            auto settings = options.play;
            settings.bars = options.barsBeforeShot;
            session.runTransport (settings);
        };
    }

    int playExitCode = 0;
    std::function<void()> playAfterClicks;

    if (options.barsAfterClicks > 0.0)
    {
        // playExitCode is captured so that a failure to write the MIDI during the play after the
        // clicks is returned once the shot is done.
        playAfterClicks = [&session, &options, &playExitCode]
        {
            auto settings = options.play;
            settings.bars = options.barsAfterClicks;
            playExitCode = playAndReport (session, settings, options);
        };
    }

    const auto shot = EditorScreenshot::take (effect, options.editorScale, options.screenshot, playWhileOpen,
                                              options.clicks, playAfterClicks);
    // A failed shot is reported first, even when the play after the clicks also failed.
    if (! shot.ok)
        return fail (shot.error, 1);
    if (playExitCode != 0)
        return playExitCode;

    std::printf ("editor: %d x %d at scale %.2f, wrote %s\n", shot.width, shot.height, options.editorScale,
                 options.screenshot.c_str());
    return 0;
   #else
    // Without KWHOST_EDITOR_SCREENSHOTS nothing here opens a window, and both editor modes end
    // with this message.
    return fail ("this build of kwhost cannot open editors", 1);
   #endif
}

// Opens and closes the editor as often as asked and lists, opening by opening, what the
// host's window saw of the windows inside it.
int openEditorRepeatedly ([[maybe_unused]] AEffect& effect, HostSession& session, const std::vector<uint8_t>& stateToLoad,
                          [[maybe_unused]] const Options& options)
{
    if (! stateToLoad.empty())
        session.setChunk (stateToLoad);

   #if KWHOST_EDITOR_SCREENSHOTS
    // The callback prints each opening's events and flushes, so each opening's listing is out
    // before the next opening starts.
    const auto result = EditorOpenings::run (effect, options.editorOpenings,
                                             [] (int opening, const std::vector<std::string>& eventsInside)
                                             {
                                                 for (const auto& event : eventsInside)
                                                     std::printf ("editor opening %d: %s\n", opening, event.c_str());
                                                 std::fflush (stdout);
                                             });
    if (! result.ok)
        return fail (result.error, 1);

    std::printf ("editor: %d x %d, opened and closed %d times\n", result.width, result.height, options.editorOpenings);
    return 0;
   #else
    return fail ("this build of kwhost cannot open editors", 1);
   #endif
}
} // namespace

int main (int argc, char** argv)
{
   #if defined(_WIN32)
    // Plain "\n" line ends as on Linux, so that listings from both builds compare byte for byte.
    _setmode (_fileno (stdout), _O_BINARY);
   #endif

    Options options;
    // Usage errors exit with 2 and the usage text; other failures exit with 1.
    if (const auto complaint = parseOptions (argc, argv, options); ! complaint.empty())
    {
        std::cerr << "kwhost: " << complaint << "\n" << usageText;
        return 2;
    }

    std::vector<uint8_t> stateToLoad;
    // The state file is read before the plug-in is loaded, so a bad path fails before any plug-in
    // code runs.
    if (! options.loadState.empty() && ! readFile (options.loadState, stateToLoad))
        return fail ("cannot read state file " + options.loadState, 1);

    std::string error;
    PluginLibrary library;
    if (! library.open (options.pluginPath, error))
        return fail (error, 1);

    // "VSTPluginMain" is looked up first and "main" only as a fallback.
    auto entry = library.findEntry ("VSTPluginMain");
    if (entry == nullptr)
        entry = library.findEntry ("main");
    if (entry == nullptr)
        return fail ("no VST 2 entry point (VSTPluginMain or main) in " + options.pluginPath, 1);

    // The session lives in this block and is destroyed at its end, or at any return inside it,
    // always before library. The session is therefore gone while the plug-in's code is still
    // loaded.
    int exitCode = 0;
    {
        HostSession session;
        // The pointer is handed to attach as the entry returned it, null included, and a false
        // from attach ends the run.
        AEffect* effect = entry (&HostSession::hostCallback);
        if (! session.attach (effect, error))
            return fail (error, 1);

        const auto identity = session.readIdentity();
        printIdentity (identity);

        // Indexes are checked against the plug-in's parameter count. A bad index exits with 2, as
        // a usage error does.
        for (const auto& change : options.play.parameterChanges)
            if (change.index >= identity.numParams)
                return fail ("no parameter " + std::to_string (change.index) + " to set: the plug-in has "
                                 + std::to_string (identity.numParams), 2);

        // parseOptions lets only one of the two editor modes through. Both return here without
        // printing parameters or saving state.
        if (! options.screenshot.empty())
            return takeScreenshot (*effect, session, stateToLoad, options);

        if (options.editorOpenings > 0)
            return openEditorRepeatedly (*effect, session, stateToLoad, options);

        // --info also prints the parameter list, before any state is loaded.
        if (options.params || options.infoOnly)
            for (const auto& parameter : session.readParameters())
                std::printf ("param %s = %s %s (%.6f)\n", parameter.name.c_str(), parameter.display.c_str(),
                             parameter.label.c_str(), parameter.value);

        if (! options.infoOnly)
        {
            if (! stateToLoad.empty())
            {
                // In a plain run the state is loaded after the parameters are listed, so the
                // listing shows the values from before the load.
                session.setChunk (stateToLoad);
                std::printf ("loaded state: %zu bytes\n", stateToLoad.size());
            }

            // play is the settings from the command line, including the MIDI input and parameter
            // changes.
            exitCode = playAndReport (session, options.play, options);

            if (! options.saveState.empty())
            {
                const auto chunk = session.getChunk();
                // A failure to save overwrites the play's exit code with 1.
                if (chunk.empty())
                    exitCode = fail ("the plug-in returned no state chunk", 1);
                else if (! writeFile (options.saveState, chunk))
                    exitCode = fail ("cannot write " + options.saveState, 1);
                else
                    std::printf ("saved state: %zu bytes to %s\n", chunk.size(), options.saveState.c_str());
            }
        }
    }

    return exitCode;
}

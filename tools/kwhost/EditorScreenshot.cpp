#include "EditorScreenshot.h"
#include "EditorHostWindow.h"
#include "PngFile.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <chrono>
#include <thread>
#include <vector>

namespace
{
constexpr VstInt32 fourCharacters (const char* text)
{
    return (VstInt32) (((uint32_t) (uint8_t) text[0] << 24) | ((uint32_t) (uint8_t) text[1] << 16)
                       | ((uint32_t) (uint8_t) text[2] << 8) | (uint32_t) (uint8_t) text[3]);
}

bool isOneColour (const std::vector<uint8_t>& rgb)
{
    for (size_t i = 3; i < rgb.size(); ++i)
        if (rgb[i] != rgb[i % 3])
            return false;
    return true;
}

using Clock = std::chrono::steady_clock;

// The host's idle loop runs at about 60 Hz. The plug-in's own timers post their work to it,
// and a machine busy with other work may delay them and the idle turns alike: every wait
// below counts its idle turns as well as its time, so that a host kept from the processor,
// which idled only once or twice in a tenth of a second, gives the plug-in the turns it
// needs before it judges the picture.
constexpr auto idleInterval = std::chrono::milliseconds (16);
constexpr int turnsToSettle = 6;               // and at least a tenth of a second
constexpr auto settleSpan = std::chrono::milliseconds (100);
constexpr auto patience = std::chrono::seconds (30);

void idleOnce (EditorHostWindow& host)
{
    host.idle();
    host.followEditorSize();
    std::this_thread::sleep_for (idleInterval);
}

// Idles until the editor has painted a picture of more than one colour into the window;
// false when it has not after the host's patience.
bool waitForFirstPicture (EditorHostWindow& host)
{
    for (const auto giveUp = Clock::now() + patience; Clock::now() < giveUp;)
    {
        idleOnce (host);
        if (const auto picture = host.grab(); ! picture.empty() && ! isOneColour (picture))
            return true;
    }
    return false;
}

// Idles until the picture is painted and holds still over a tenth of a second and some idle
// turns, and returns that picture; a plug-in that never settles is shot as it is after the
// host's patience.
std::vector<uint8_t> settle (EditorHostWindow& host)
{
    waitForFirstPicture (host);
    std::vector<uint8_t> previous = host.grab();

    for (const auto giveUp = Clock::now() + patience; Clock::now() < giveUp;)
    {
        const auto due = Clock::now() + settleSpan;
        for (int turn = 0; turn < turnsToSettle || Clock::now() < due; ++turn)
            idleOnce (host);

        auto current = host.grab();
        if (! current.empty() && current == previous && ! isOneColour (current))
            return current;

        previous = std::move (current);
    }

    return host.grab();
}

// Idles for at least the given time and at least as many turns as that time holds.
void idleFor (EditorHostWindow& host, Clock::duration span)
{
    const int turns = (int) (span / idleInterval);
    const auto due = Clock::now() + span;
    for (int turn = 0; turn < turns || Clock::now() < due; ++turn)
        idleOnce (host);
}
} // namespace

EditorScreenshot::Result EditorScreenshot::take (AEffect& effect, float scale, const std::string& pngPath,
                                                const std::function<void()>& whileOpen,
                                                const std::vector<Click>& clicks,
                                                const std::function<void()>& afterClicks)
{
    Result result;

    if ((effect.flags & effFlagsHasEditor) == 0)
    {
        result.error = "the plug-in has no editor";
        return result;
    }

    // Hosts on scaled screens tell the plug-in before they ask for its size.
    if (scale != 1.0f)
        effect.dispatcher (&effect, effVendorSpecific, fourCharacters ("PreS"), fourCharacters ("AeCs"), nullptr, scale);

    const auto window = EditorHostWindow::create (effect);
    auto& host = *window;
    int w = 0, h = 0;

    if (! host.editorSize (w, h))
    {
        result.error = "the plug-in reports no editor size";
        return result;
    }

    if (! host.open (w, h, result.error))
        return result;

    effect.dispatcher (&effect, effEditOpen, 0, 0, host.parentHandle(), 0.0f);

    if (whileOpen)
    {
        // The transport starts once the editor is up and has shown itself.
        if (! waitForFirstPicture (host))
        {
            effect.dispatcher (&effect, effEditClose, 0, 0, nullptr, 0.0f);
            result.error = "the editor painted nothing into the window";
            return result;
        }

        whileOpen();
    }

    std::vector<uint8_t> current = settle (host);

    if (! clicks.empty())
    {
        for (const auto& click : clicks)
        {
            host.click (click.x, click.y, click.rightButton);
            settle (host);
        }

        // The pointer leaves again, so that nothing it hovers differs between pictures.
        host.movePointerAway();
        current = settle (host);
    }

    result.width = host.getWidth();
    result.height = host.getHeight();

    if (afterClicks)
    {
        // What a click starts may run on the plug-in's timers without changing the picture
        // (a drawn curve reaches its effect some 300 ms after it was painted): the host
        // idles on for a second's worth of turns first, as a user's host does.
        idleFor (host, std::chrono::seconds (1));
        afterClicks();
    }

    effect.dispatcher (&effect, effEditClose, 0, 0, nullptr, 0.0f);

    for (int i = 0; i < 5; ++i)
        host.idle();

    if (current.empty())
        result.error = "the window system refused to hand out the editor's pixels";
    else if (! writePngFile (pngPath, result.width, result.height, current))
        result.error = "cannot write " + pngPath;
    else
        result.ok = true;

    return result;
}

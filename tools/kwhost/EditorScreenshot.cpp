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

// Idles at about 60 Hz until two grabs a tenth of a second apart agree and show more than
// one colour, and returns that picture; a plug-in that never settles is shot as it is
// after ten seconds.
std::vector<uint8_t> settle (EditorHostWindow& host)
{
    using Clock = std::chrono::steady_clock;
    const auto giveUp = Clock::now() + std::chrono::seconds (10);
    auto nextGrab = Clock::now() + std::chrono::milliseconds (300);
    std::vector<uint8_t> previous, current;

    while (Clock::now() < giveUp)
    {
        host.idle();
        host.followEditorSize();
        std::this_thread::sleep_for (std::chrono::milliseconds (16));

        if (Clock::now() < nextGrab)
            continue;

        nextGrab = Clock::now() + std::chrono::milliseconds (100);
        current = host.grab();

        if (! current.empty() && current == previous && ! isOneColour (current))
            return current;

        previous = std::move (current);
        current.clear();
    }

    return host.grab();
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

    using Clock = std::chrono::steady_clock;

    if (whileOpen)
    {
        // The editor's panels come up on the plug-in's message thread first.
        for (const auto ready = Clock::now() + std::chrono::milliseconds (300); Clock::now() < ready;)
        {
            host.idle();
            std::this_thread::sleep_for (std::chrono::milliseconds (16));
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
        for (const auto ready = Clock::now() + std::chrono::seconds (1); Clock::now() < ready;)
        {
            host.idle();
            std::this_thread::sleep_for (std::chrono::milliseconds (16));
        }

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

#include "gui/main/MidiTakeFolder.h"

#include "plugin/PlatformPaths.h"

#if JUCE_LINUX || JUCE_BSD || JUCE_MAC
 #include <cstdlib>
 #include <vector>
#endif

juce::File MidiTakeFolder::getFolder()
{
    if (folder == juce::File() || ! folder.isDirectory())
        folder = makePrivateFolder (PlatformPaths::getTemporaryFolder());
    return folder;
}

juce::File MidiTakeFolder::makePrivateFolder (const juce::File& parent)
{
    if (! parent.isDirectory() && parent.createDirectory().failed())
        return {};

   #if JUCE_LINUX || JUCE_BSD || JUCE_MAC
    // mkdtemp makes the folder in one step with a fresh name and mode 0700, and
    // fails rather than use anything that is already there.
    const auto pattern = parent.getChildFile ("kw-varnolt2-take-XXXXXX").getFullPathName().toStdString();
    std::vector<char> path (pattern.begin(), pattern.end());
    path.push_back (0);

    if (mkdtemp (path.data()) == nullptr)
        return {};

    return juce::File (juce::CharPointer_UTF8 (path.data()));
   #else
    // The temporary folder is the user's own here; the name only has to be new.
    for (int attempt = 0; attempt < 8; ++attempt)
    {
        const auto candidate = parent.getChildFile ("kw-varnolt2-take-" + juce::Uuid().toString());
        if (! candidate.exists() && candidate.createDirectory().wasOk() && candidate.isDirectory())
            return candidate;
    }

    return {};
   #endif
}

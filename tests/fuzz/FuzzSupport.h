#pragma once

#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/PlatformPaths.h"
#include "plugin/StateChunk.h"

#include <juce_events/juce_events.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace juce
{
// The framework's own step of its dispatch loop (modal loops are off in this build).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

// What every fuzz target shares: the framework, user folders of its own (so that
// settings and presets never touch the real ones) and one prepared processor that
// the inputs are fed to in turn, as a host feeds one instance state after state.
namespace FuzzSupport
{
struct PlayHead : juce::AudioPlayHead
{
    double ppq = 0.0;

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (120.0);
        info.setPpqPosition (ppq);
        info.setIsPlaying (true);
        return info;
    }
};

struct Environment
{
    // In memory where the system has a memory file system: saving the settings
    // file waits for the disk otherwise, longer than the rest of a run.
    static juce::File folderForFiles()
    {
        const juce::File memory ("/dev/shm");
        return memory.isDirectory() && memory.hasWriteAccess() ? memory
                                                               : juce::File::getSpecialLocation (juce::File::tempDirectory);
    }

    Environment()
    {
        root.createDirectory();
    }


    Kwvarnolt2_freeAudioProcessor& getProcessor()
    {
        if (processor == nullptr)
        {
            processor = std::make_unique<Kwvarnolt2_freeAudioProcessor> (juce::PluginHostType::UnknownHost);
            processor->setPlayHead (&playHead);
            processor->prepareToPlay (44100.0, blockSize);
        }
        return *processor;
    }

    // Plays a few blocks, so that whatever a reader accepted also reaches the engines.
    void playBlocks (int count = 2)
    {
        auto& p = getProcessor();
        for (int i = 0; i < count; ++i)
        {
            midi.clear();
            p.processBlock (audio, midi);
            playHead.ppq += blockSize / 22050.0;
        }
    }

    static constexpr int blockSize = 256;
    juce::ScopedJuceInitialiser_GUI framework;
    juce::File root { folderForFiles().getChildFile ("kw-fuzz-" + juce::String (juce::Random::getSystemRandom().nextInt64())) };
    PlatformPaths::ScopedOverride paths { root };
    PlayHead playHead;
    juce::AudioBuffer<float> audio { 2, blockSize };
    juce::MidiBuffer midi;
    std::unique_ptr<Kwvarnolt2_freeAudioProcessor> processor;
};

// Never destroyed: the framework's own statics are gone by the time a static of
// ours would shut it down. Only the folders are removed at exit.
inline Environment& environment()
{
    static Environment* instance = []
    {
        auto* created = new Environment();
        std::atexit ([] { environment().root.deleteRecursively(); });
        return created;
    }();
    return *instance;
}

// The input as the text a document's parser could hand a reader: texts reach the
// readers only from documents whose bytes were checked to be UTF-8.
inline juce::String textOf (const uint8_t* data, size_t size)
{
    const auto* bytes = reinterpret_cast<const char*> (data);
    const int length = (int) std::min<size_t> (size, 1 << 24);
    if (! StateChunk::isValidUtf8 (bytes, length))
        return {};
    return juce::String::fromUTF8 (bytes, length);
}

// The input as the bytes of a file, for readers that are handed a file: written to
// the target's own folder under the given name.
inline juce::File inputFile (const uint8_t* data, size_t size, const char* name)
{
    auto file = environment().root.getChildFile (name);
    file.deleteFile();
    file.create();
    file.appendData (data, size);
    return file;
}

// Runs what the readers left waiting on the message thread (delayed calls, updates
// of controls bound to parameters), as the editor's message loop would between two
// loads.
inline void dispatchPendingMessages()
{
    for (int i = 0; i < 10000 && juce::dispatchNextMessageOnSystemQueue (true); ++i) {}
}

// A broken invariant is a finding like a crash.
inline void require (bool condition)
{
    if (! condition)
        std::abort();
}

// For LLVMFuzzerInitialize: the longest input the fuzzer makes, unless the command
// line sets one. Longer seeds are cut to it. A reader's work per byte is what is
// fuzzed; inputs the size of a whole state would only make every step slower.
inline void setDefaultMaxLength (int* argc, char*** argv, int bytes)
{
    for (int i = 1; i < *argc; ++i)
        if (std::strncmp ((*argv)[i], "-max_len=", 9) == 0)
            return;

    static std::string flag;
    static std::vector<char*> arguments;
    flag = "-max_len=" + std::to_string (bytes);
    arguments.assign (*argv, *argv + *argc);
    arguments.insert (arguments.begin() + 1, flag.data());
    arguments.push_back (nullptr);
    *argc += 1;
    *argv = arguments.data();
}

// Whether two readings hold the same elements with the same attributes, in the same
// order. Quick enough for every input: building value trees to compare pools every
// name and costs several times as much as the readings themselves.
inline bool sameElements (const XmlView& a, const XmlView& b)
{
    if (a.getTagName() != b.getTagName() || a.getNumAttributes() != b.getNumAttributes())
        return false;

    for (int i = 0; i < a.getNumAttributes(); ++i)
        if (a.getAttributeName (i) != b.getAttributeName (i) || std::strcmp (a.getAttributeValue (i), b.getAttributeValue (i)) != 0)
            return false;

    auto x = a.getFirstChild(), y = b.getFirstChild();
    for (; x.isValid() && y.isValid(); x = x.getNextSibling(), y = y.getNextSibling())
        if (! sameElements (x, y))
            return false;

    return x.isValid() == y.isValid();
}

// Whether the fast reading of a text is the framework's reading of it, as the state's
// readers see that (through XmlViewDocument::fromXml).
inline bool readsAsTheFrameworkDoes (const XmlViewDocument& document, const juce::XmlElement& element)
{
    const auto expected = XmlViewDocument::fromXml (element);
    return expected != nullptr && sameElements (document.getRoot(), expected->getRoot());
}

// The document as the framework's value trees see it, for checking fromXml itself.
inline juce::ValueTree treeOf (const XmlViewDocument& document) { return document.getRoot().toValueTree(); }
inline juce::ValueTree treeOf (const juce::XmlElement& element) { return juce::ValueTree::fromXml (element); }

// Whether an input is one of the few (one in `share`) that also get a slow check.
// Picked by the input's bytes, so that every run and every replay picks the same.
inline bool isPickedForSlowCheck (const uint8_t* data, size_t size, size_t share)
{
    return std::hash<std::string_view>() (std::string_view (reinterpret_cast<const char*> (data), size)) % share == 0;
}
} // namespace FuzzSupport

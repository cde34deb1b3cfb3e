#include "plugin/StateChunk.h"
#include "engine/RefusalLog.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstring>
#include <optional>
#include <string_view>

namespace StateChunk
{
namespace
{
constexpr juce::uint32 magic = 0x21324356;
constexpr int headerSize = 8;

// The text functions below take text that a zero byte follows (the framework's
// strings, std::string), so that reading a character never runs past it.
std::string_view viewOf (const juce::String& text)
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}

bool nestsTooDeep (std::string_view xml, int limit)
{
    // Follows the markup closely enough to count element nesting: quoted
    // attribute values, comments, CDATA sections and declarations are skipped,
    // so markup-like text inside them cannot hide real nesting.
    int depth = 0;
    size_t i = 0;

    auto skipPast = [&] (std::string_view terminator)
    {
        const auto found = xml.find (terminator, i);
        i = found == std::string_view::npos ? xml.size() : found + terminator.size();
    };

    while (i < xml.size())
    {
        i = xml.find ('<', i);
        if (i == std::string_view::npos)
            break;
        ++i;

        const auto rest = xml.substr (i);
        if (rest.rfind ("!--", 0) == 0)       { skipPast ("-->"); continue; }
        if (rest.rfind ("![CDATA[", 0) == 0)  { skipPast ("]]>"); continue; }
        if (rest.rfind ("?", 0) == 0)         { skipPast ("?>"); continue; }
        if (rest.rfind ("!", 0) == 0)         { skipPast (">"); continue; }

        const bool closing = rest.rfind ("/", 0) == 0;
        char quote = 0, previous = 0;

        for (; i < xml.size(); ++i)
        {
            const char c = xml[i];
            if (quote != 0)
            {
                // Jump to the closing quote: values make up most of a state's text.
                const auto end = xml.find (quote, i);
                i = end == std::string_view::npos ? xml.size() - 1 : end;
                quote = 0;
                previous = xml[i];
            }
            else if (c == '"' || c == '\'')
            {
                quote = c;
                previous = c;
            }
            else if (c == '>')
            {
                break;
            }
            else
            {
                previous = c;
            }
        }
        ++i;

        if (closing)
            --depth;
        else if (previous != '/' && ++depth > limit)
            return true;
    }
    return false;
}

bool hasStrayProcessingInstruction (std::string_view text)
{
    // Leading whitespace as the framework's trimming sees it.
    const auto* begin = text.data();
    const auto start = (size_t) (juce::CharacterFunctions::findEndOfWhitespace (juce::CharPointer_UTF8 (begin)).getAddress() - begin);
    const auto trimmed = text.substr (juce::jmin (start, text.size()));
    const auto first = trimmed.find ("<?");
    return trimmed.find ("<?", first == 0 ? 2 : 0) != std::string_view::npos;
}

// Whether the text, without the whitespace the framework trims from its end,
// closes the root element: with its end tag, or as an empty element that has no
// children. The framework's parser accepts some texts that break off earlier.
bool closesRoot (std::string_view text, std::string_view tag, bool hasChildren)
{
    juce::CharPointer_UTF8 start (text.data()), end (text.data() + text.size());

    while (end.getAddress() > start.getAddress())
    {
        auto previous = end;
        --previous;
        if (! previous.isWhitespace())
            break;
        end = previous;
    }

    const std::string_view trimmed (text.data(), (size_t) (end.getAddress() - start.getAddress()));
    auto endsWith = [&trimmed] (std::string_view suffix)
    {
        return trimmed.size() >= suffix.size() && trimmed.substr (trimmed.size() - suffix.size()) == suffix;
    };

    const auto endTag = "</" + std::string (tag) + ">";
    return endsWith (endTag) || (endsWith ("/>") && ! hasChildren);
}

// The checks every state text passes before it is parsed.
bool isAcceptableText (std::string_view text)
{
    if (nestsTooDeep (text, maximumNesting))
    {
        logRefusal ("Ignoring a state whose XML nests too deeply");
        return false;
    }

    if (hasStrayProcessingInstruction (text))
    {
        logRefusal ("Ignoring a state with a processing instruction inside its document");
        return false;
    }

    return true;
}

void refuseUnclosed()
{
    logRefusal ("Ignoring a state whose text breaks off before its end");
}

std::unique_ptr<juce::XmlElement> parseWithFramework (const juce::String& text)
{
    auto document = juce::XmlDocument::parse (text);
    if (document == nullptr)
    {
        logRefusal ("Ignoring a state whose text is no XML document");
        return {};
    }

    if (! closesRoot (viewOf (text), viewOf (document->getTagName()), document->getNumChildElements() > 0))
    {
        refuseUnclosed();
        return {};
    }

    return document;
}

// The chunk's text: the bytes after the header, up to the length word, the end of
// the data or a zero byte. Nothing (logged) for a chunk that is refused.
std::optional<std::string_view> textOf (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= headerSize)
    {
        logRefusal ("Ignoring a state chunk that is too short");
        return {};
    }

    if (sizeInBytes > maximumSize)
    {
        logRefusal (juce::String ("Ignoring a state chunk of ") + juce::String (sizeInBytes) + " bytes");
        return {};
    }

    const auto* bytes = static_cast<const char*> (data);
    const auto length = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (juce::ByteOrder::littleEndianInt (bytes) != magic || length <= 0)
    {
        logRefusal ("Ignoring a state chunk without the expected header");
        return {};
    }

    // The framework's strings take UTF-8 as it comes; broken sequences would later
    // be read past their end, so such text is refused here, where it enters.
    const int textBytes = juce::jmin (sizeInBytes - headerSize, length);
    if (! isValidUtf8 (bytes + headerSize, textBytes))
    {
        logRefusal ("Ignoring a state chunk whose text is no valid UTF-8");
        return {};
    }

    const auto* text = bytes + headerSize;
    const auto* zero = static_cast<const char*> (std::memchr (text, 0, (size_t) textBytes));
    return std::string_view (text, zero != nullptr ? (size_t) (zero - text) : (size_t) textBytes);
}
} // namespace

void write (const juce::XmlElement& document, juce::MemoryBlock& destination)
{
    juce::AudioProcessor::copyXmlToBinary (document, destination);
}

void write (const std::function<void (XmlTextWriter&)>& writeRoot, juce::MemoryBlock& destination)
{
    // Room for a chunk as large as the largest one so far, so that the text is not
    // moved again and again while it grows.
    static std::atomic<size_t> largestChunk { 0 };

    std::string chunk;
    chunk.reserve (largestChunk.load() + largestChunk.load() / 8 + 4096);
    chunk.append ((size_t) headerSize, '\0');

    XmlTextWriter writer (chunk);
    writer.writeDeclaration();
    writeRoot (writer);
    chunk.push_back (0);

    // The magic, and the length word counting the text without the header and the final zero.
    const auto magicWord = juce::ByteOrder::swapIfBigEndian (magic);
    const auto length = juce::ByteOrder::swapIfBigEndian ((juce::uint32) (chunk.size() - (size_t) headerSize - 1));
    std::memcpy (chunk.data(), &magicWord, 4);
    std::memcpy (chunk.data() + 4, &length, 4);

    destination.replaceAll (chunk.data(), chunk.size());

    for (auto largest = largestChunk.load(); chunk.size() > largest && ! largestChunk.compare_exchange_weak (largest, chunk.size());)
        ;
}

bool nestsTooDeep (const juce::String& text, int limit)
{
    return nestsTooDeep (viewOf (text), limit);
}

bool isValidUtf8 (const char* bytes, int length)
{
    const auto* p = reinterpret_cast<const unsigned char*> (bytes);
    const auto* end = p + juce::jmax (0, length);

    while (p < end && *p != 0)
    {
        // Eight ASCII bytes at a time: a state's text is nearly all ASCII.
        if (end - p >= 8)
        {
            juce::uint64 word;
            std::memcpy (&word, p, 8);
            if ((word & 0x8080808080808080ull) == 0 && ((word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull) == 0)
            {
                p += 8;
                continue;
            }
        }

        const unsigned char lead = *p++;
        if (lead < 0x80)
            continue;

        int extra = 0;
        juce::uint32 codePoint = 0, minimum = 0;

        if (lead >= 0xc2 && lead <= 0xdf)      { extra = 1; codePoint = lead & 0x1fu; minimum = 0x80; }
        else if (lead >= 0xe0 && lead <= 0xef) { extra = 2; codePoint = lead & 0x0fu; minimum = 0x800; }
        else if (lead >= 0xf0 && lead <= 0xf4) { extra = 3; codePoint = lead & 0x07u; minimum = 0x10000; }
        else return false;

        if (end - p < extra)
            return false;

        for (int i = 0; i < extra; ++i)
        {
            if ((p[i] & 0xc0) != 0x80)
                return false;
            codePoint = (codePoint << 6) | (p[i] & 0x3fu);
        }

        if (codePoint < minimum || codePoint > 0x10ffff || (codePoint >= 0xd800 && codePoint <= 0xdfff))
            return false;

        p += extra;
    }

    return true;
}

bool hasStrayProcessingInstruction (const juce::String& text)
{
    return hasStrayProcessingInstruction (viewOf (text));
}

bool isSafeToParse (const juce::String& text)
{
    const auto view = viewOf (text);
    return ! nestsTooDeep (view, maximumNesting) && ! hasStrayProcessingInstruction (view);
}

std::unique_ptr<juce::XmlElement> read (const void* data, int sizeInBytes)
{
    const auto text = textOf (data, sizeInBytes);
    if (! text.has_value())
        return {};

    return parseText (juce::String::fromUTF8 (text->data(), (int) text->size()));
}

std::unique_ptr<XmlViewDocument> readDocument (const void* data, int sizeInBytes)
{
    const auto text = textOf (data, sizeInBytes);
    if (! text.has_value())
        return {};

    return parseDocument (std::string (*text));
}

std::unique_ptr<juce::XmlElement> parseText (const juce::String& text)
{
    if (! isAcceptableText (viewOf (text)))
        return {};

    return parseWithFramework (text);
}

std::unique_ptr<XmlViewDocument> parseDocument (std::string text)
{
    if (! isAcceptableText (text))
        return {};

    // Text in the written form ends where its root element closes, so the check
    // of the end that the framework's parser needs holds for it already.
    if (auto document = XmlViewDocument::parseWrittenForm (text))
        return document;

    if (auto element = parseWithFramework (juce::String::fromUTF8 (text.data(), (int) text.size())))
        return XmlViewDocument::fromXml (*element);

    return {};
}

} // namespace StateChunk

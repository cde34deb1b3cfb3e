#include "plugin/StateChunk.h"
#include "engine/RefusalLog.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <string_view>

namespace StateChunk
{
namespace
{
constexpr juce::uint32 magic = 0x21324356;
constexpr int headerSize = 8;
} // namespace

void write (const juce::XmlElement& document, juce::MemoryBlock& destination)
{
    juce::AudioProcessor::copyXmlToBinary (document, destination);
}

bool nestsTooDeep (const juce::String& text, int limit)
{
    // Follows the markup closely enough to count element nesting: quoted
    // attribute values, comments, CDATA sections and declarations are skipped,
    // so markup-like text inside them cannot hide real nesting.
    const std::string_view xml (text.toRawUTF8());
    int depth = 0;
    size_t i = 0;

    auto skipPast = [&] (std::string_view terminator)
    {
        const auto found = xml.find (terminator, i);
        i = found == std::string_view::npos ? xml.size() : found + terminator.size();
    };

    while (i < xml.size())
    {
        if (xml[i++] != '<')
            continue;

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
                if (c == quote)
                    quote = 0;
            }
            else if (c == '"' || c == '\'')
                quote = c;
            else if (c == '>')
                break;
            previous = c;
        }
        ++i;

        if (closing)
            --depth;
        else if (previous != '/' && ++depth > limit)
            return true;
    }
    return false;
}

bool isValidUtf8 (const char* bytes, int length)
{
    const auto* p = reinterpret_cast<const unsigned char*> (bytes);
    const auto* end = p + juce::jmax (0, length);

    while (p < end && *p != 0)
    {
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
    const auto start = text.trimStart();
    const int first = start.indexOf ("<?");
    return start.indexOf (first == 0 ? 2 : 0, "<?") >= 0;
}

bool isSafeToParse (const juce::String& text)
{
    return ! nestsTooDeep (text) && ! hasStrayProcessingInstruction (text);
}

std::unique_ptr<juce::XmlElement> read (const void* data, int sizeInBytes)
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

    return parseText (juce::String::fromUTF8 (bytes + headerSize, textBytes));
}

std::unique_ptr<juce::XmlElement> parseText (const juce::String& text)
{
    if (nestsTooDeep (text))
    {
        logRefusal ("Ignoring a state whose XML nests too deeply");
        return {};
    }

    if (hasStrayProcessingInstruction (text))
    {
        logRefusal ("Ignoring a state with a processing instruction inside its document");
        return {};
    }

    auto document = juce::XmlDocument::parse (text);
    if (document == nullptr)
    {
        logRefusal ("Ignoring a state whose text is no XML document");
        return {};
    }

    const auto ending = text.trimEnd();
    const bool closed = ending.endsWith ("</" + document->getTagName() + ">")
                     || (ending.endsWith ("/>") && document->getNumChildElements() == 0);
    if (! closed)
    {
        logRefusal ("Ignoring a state whose text breaks off before its end");
        return {};
    }

    return document;
}

} // namespace StateChunk

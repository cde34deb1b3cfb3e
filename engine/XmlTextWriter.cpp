/*
 * Writes XML text straight into out, keeping a stack of open elements so that each start tag is
 * closed lazily. Its '>' is written only when a child starts or a whole element is written, and
 * endElement writes '/>' when nothing came in between. Attributes must follow startElement before
 * any child, as writeName asserts. Attribute text is escaped with a table built at compile time of
 * the characters kept as they are, and numbers go through XmlNumberText.
 */
#include "engine/XmlTextWriter.h"

#include "engine/XmlNumberText.h"

namespace
{
// The characters the framework writes as they are in attribute values; all others
// become an entity.
constexpr bool isWrittenAsIs (juce::uint32 c) noexcept
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
        || (c != 0 && std::string_view (" .,;:-()_+=?!$#@[]/|*%~{}'\\").find ((char) c) != std::string_view::npos);
}

struct AsIsTable
{
    // Indexed by byte value; only bytes below 128 are looked up, and anything from 128 up is
    // decoded as UTF-8 and written as a numeric entity.
    bool entries[128] {};

    constexpr AsIsTable()
    {
        for (juce::uint32 c = 0; c < 128; ++c)
            entries[c] = isWrittenAsIs (c);
    }
};

constexpr AsIsTable asIs;
} // namespace

void XmlTextWriter::writeDeclaration()
{
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?> ";
}

void XmlTextWriter::closeStartTag()
{
    if (! open.empty() && open.back().startTagOpen)
    {
        write ('>');
        open.back().startTagOpen = false;
    }
}

void XmlTextWriter::startElement (std::string_view tag)
{
    closeStartTag();
    write ('<');
    write (tag.data(), tag.size());
    // The start tag stays open so attributes can follow, and the tag text is kept for the closing
    // tag.
    open.push_back ({ std::string (tag), true });
}

void XmlTextWriter::endElement()
{
    jassert (! open.empty());
    if (open.empty())
        return;

    // Nothing was written into the element since it started, so it is closed as empty.
    if (open.back().startTagOpen)
    {
        write ("/>", 2);
    }
    else
    {
        write ("</", 2);
        write (open.back().tag.data(), open.back().tag.size());
        write ('>');
    }

    open.pop_back();
}

void XmlTextWriter::writeName (std::string_view name)
{
    jassert (! open.empty() && open.back().startTagOpen);
    write (' ');
    write (name.data(), name.size());
    write ("=\"", 2);
}

void XmlTextWriter::writeEscaped (std::string_view utf8)
{
    const char* run = utf8.data();
    const char* const end = utf8.data() + utf8.size();

    auto flushRun = [&] (const char* upTo)
    {
        if (upTo > run)
            write (run, (size_t) (upTo - run));
    };

    for (const char* p = run; p < end;)
    {
        const auto byte = (juce::uint8) *p;

        // Bytes kept as they are only extend the current run, and each run is written in one call.
        if (byte < 128 && asIs.entries[byte])
        {
            ++p;
            continue;
        }

        flushRun (p);

        // The framework's text ends at a zero.
        if (byte == 0)
            return;

        juce::juce_wchar character = byte;
        if (byte < 128)
            ++p;
        else
        {
            juce::CharPointer_UTF8 reader (p);
            character = reader.getAndAdvance();
            // Clamped to end, so a multi-byte sequence cut off by the end of the view cannot move
            // p past it.
            p = std::min<const char*> (reader.getAddress(), end);
        }

        // Every other character, including tab, newline and any non-ASCII one, becomes a decimal
        // entity; U+00E9 becomes &#233;.
        switch (character)
        {
            case '&':  write ("&amp;", 5); break;
            case '"':  write ("&quot;", 6); break;
            case '>':  write ("&gt;", 4); break;
            case '<':  write ("&lt;", 4); break;
            default:
            {
                char digits[XmlNumberText::bufferSize];
                write ("&#", 2);
                write (digits, (size_t) XmlNumberText::write ((int) character, digits));
                write (';');
                break;
            }
        }

        run = p;
    }

    flushRun (end);
}

void XmlTextWriter::attribute (std::string_view name, const juce::String& value)
{
    writeName (name);
    writeEscaped (viewOf (value));
    write ('"');
}

void XmlTextWriter::attribute (std::string_view name, double value)
{
    char text[XmlNumberText::bufferSize];
    writeName (name);
    write (text, (size_t) XmlNumberText::write (value, text));
    write ('"');
}

void XmlTextWriter::attribute (std::string_view name, int value)
{
    char text[XmlNumberText::bufferSize];
    writeName (name);
    write (text, (size_t) XmlNumberText::write (value, text));
    write ('"');
}

void XmlTextWriter::attribute (std::string_view name, bool value)
{
    writeName (name);
    // Booleans are written as 1 or 0 together with the closing quote.
    write (value ? "1\"" : "0\"", 2);
}

void XmlTextWriter::attribute (std::string_view name, const juce::var& value)
{
    // Binary blocks become the base64: prefix plus their encoding, which then goes through
    // escaping; every other type, strings included, falls back to the var's text.
    if (value.isDouble())
        attribute (name, (double) value);
    else if (value.isInt())
        attribute (name, (int) value);
    else if (value.isBool())
        attribute (name, (bool) value);
    else if (auto* block = value.getBinaryData())
        attribute (name, "base64:" + block->toBase64Encoding());
    else
        attribute (name, value.toString());
}

void XmlTextWriter::element (const juce::XmlElement& xml)
{
    jassert (! xml.isTextElement());
    // The parent's start tag is closed first; the element itself, children included, is then
    // written as the framework formats it on one line without a header, so its attributes do not
    // go through this writer's escaping or number formatting.
    closeStartTag();
    juce::MemoryOutputStream text;
    xml.writeTo (text, juce::XmlElement::TextFormat().singleLine().withoutHeader());
    write (static_cast<const char*> (text.getData()), text.getDataSize());
}

#include "engine/XmlViewDocument.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace
{
// Character classes by table: the parser looks at every byte of a state.
struct CharacterClasses
{
    bool name[256] {};         // XML name characters in the framework's parser, as far as they are ASCII
    bool whitespace[256] {};   // the whitespace every locale agrees on

    constexpr CharacterClasses()
    {
        for (int c = 0; c < 256; ++c)
        {
            name[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                   || c == '_' || c == '-' || c == ':' || c == '.';
            // Other characters that the framework's parser may skip as whitespace
            // leave the text to that parser.
            whitespace[c] = c == ' ' || (c >= '\t' && c <= '\r');
        }
    }
};

constexpr CharacterClasses classes;

bool isNameChar (char c) noexcept { return classes.name[(juce::uint8) c]; }
bool isPlainWhitespace (char c) noexcept { return classes.whitespace[(juce::uint8) c]; }

// How often a byte occurs, found with the C library's search.
size_t countOf (const std::string& text, char c)
{
    size_t count = 0;
    for (const char* p = text.data(), *end = p + text.size(); (p = static_cast<const char*> (std::memchr (p, c, (size_t) (end - p)))) != nullptr; ++p)
        ++count;
    return count;
}

size_t hashOf (std::string_view name) noexcept
{
    return std::hash<std::string_view>() (name);
}

// Writes a code point as UTF-8 and returns the number of bytes.
int writeUtf8 (juce::uint32 c, char* out) noexcept
{
    if (c < 0x80)    { out[0] = (char) c; return 1; }
    if (c < 0x800)   { out[0] = (char) (0xc0 | (c >> 6)); out[1] = (char) (0x80 | (c & 0x3f)); return 2; }
    if (c < 0x10000) { out[0] = (char) (0xe0 | (c >> 12)); out[1] = (char) (0x80 | ((c >> 6) & 0x3f)); out[2] = (char) (0x80 | (c & 0x3f)); return 3; }
    out[0] = (char) (0xf0 | (c >> 18));
    out[1] = (char) (0x80 | ((c >> 12) & 0x3f));
    out[2] = (char) (0x80 | ((c >> 6) & 0x3f));
    out[3] = (char) (0x80 | (c & 0x3f));
    return 4;
}
} // namespace

//==============================================================================
// Reads the written form in two passes: the first checks the whole text and finds
// every element and attribute without changing a byte, so that text the parser
// turns down stays as it was for the framework's parser; the second decodes the
// attribute values in place and ends each with a zero byte, written over its
// closing quote or before it.
class XmlViewDocument::Parser
{
public:
    Parser (XmlViewDocument& d, const std::string& t) : doc (d), source (t), text (t.c_str()) {}

    bool run()
    {
        skipWhitespace();

        if (startsWith ("<?xml"))
        {
            const auto end = source.find ("?>", pos);
            if (end == std::string::npos)
                return false;
            pos = end + 2;
            skipWhitespace();
        }

        std::vector<int> open;
        bool closed = false;

        if (text[pos] != '<' || ! openElement (-1, closed))
            return false;
        if (! closed)
            open.push_back (0);

        while (! open.empty())
        {
            skipWhitespace();

            if (text[pos] != '<')
                return false;   // text content, or the end before the element closes

            if (text[pos + 1] == '/')
            {
                // Only the element's own end tag, without spaces: the root's then
                // ends the text exactly where the framework's parser stops reading.
                const auto& element = doc.elements[(size_t) open.back()];
                const auto tag = std::string_view (text + element.tag, element.tagLength);
                pos += 2;
                if (source.compare (pos, tag.size(), tag) != 0 || text[pos + tag.size()] != '>')
                    return false;
                pos += tag.size() + 1;
                open.pop_back();
                continue;
            }

            if (! isNameChar (text[pos + 1]))
                return false;   // comments, sections, declarations

            const int element = (int) doc.elements.size();
            if (! openElement (open.back(), closed))
                return false;
            if (! closed)
                open.push_back (element);
        }

        skipWhitespace();
        return pos == source.size();
    }

    // Decodes the values of a text that run() accepted.
    static void decodeValues (XmlViewDocument& doc, char* text)
    {
        for (auto& attribute : doc.attributes)
        {
            char* const begin = text + attribute.value;
            char* const end = text + attribute.valueEnd;
            auto* write = static_cast<char*> (std::memchr (begin, '&', (size_t) (end - begin)));

            if (write == nullptr)
            {
                *end = 0;
                continue;
            }

            for (const char* read = write; read < end;)
            {
                if (*read == '&')
                    read += decodeEntity (read, write);
                else
                    *write++ = *read++;
            }

            *write = 0;
        }
    }

private:
    bool startsWith (std::string_view prefix) const { return source.compare (pos, prefix.size(), prefix) == 0; }

    void skipWhitespace()
    {
        while (isPlainWhitespace (text[pos]))
            ++pos;
    }

    // A name that a non-ASCII character follows may go on in the framework's parser.
    bool readName (size_t& start, size_t& length)
    {
        start = pos;
        while (isNameChar (text[pos]))
            ++pos;
        length = pos - start;
        return length > 0 && (juce::uint8) text[pos] < 0x80;
    }

    bool openElement (int parent, bool& closed)
    {
        ++pos;   // '<'
        size_t tag, tagLength;
        if (! readName (tag, tagLength))
            return false;

        const int element = doc.addElement (tag, tagLength, parent);

        for (;;)
        {
            skipWhitespace();
            const char c = text[pos];

            if (c == '/' && text[pos + 1] == '>')
            {
                pos += 2;
                closed = true;
                break;
            }

            if (c == '>')
            {
                ++pos;
                closed = false;
                break;
            }

            if (! readAttribute())
                return false;
        }

        return doc.indexAttributes (element, true, text);
    }

    bool readAttribute()
    {
        size_t name, nameLength;
        if (! readName (name, nameLength))
            return false;

        // The framework's value trees read such a name as binary data.
        if (std::string_view (text + name, nameLength).substr (0, 7) == "base64:")
            return false;

        skipWhitespace();
        if (text[pos] != '=')
            return false;
        ++pos;
        skipWhitespace();

        const char quote = text[pos];
        if (quote != '"' && quote != '\'')
            return false;
        ++pos;

        const size_t value = pos;
        const auto end = source.find (quote, pos);
        if (end == std::string::npos)
            return false;

        // Entities are checked here; they are decoded once the whole text is read.
        for (const char* entity = text + pos; (entity = static_cast<const char*> (std::memchr (entity, '&', (size_t) (text + end - entity)))) != nullptr;)
        {
            const auto length = entityLength (entity);
            if (length == 0 || entity + length > text + end)
                return false;
            entity += length;
        }

        pos = end;

        doc.attributes.push_back ({ (juce::uint32) name, (juce::uint32) nameLength, (juce::uint32) value, (juce::uint32) pos });
        doc.elements.back().numAttributes++;
        ++pos;
        return true;
    }

    // The entities the framework writes: the five named ones, and decimal references
    // to characters other than zero. The length of the one at the text, or 0.
    static size_t entityLength (const char* entity)
    {
        for (const auto& [name, character] : namedEntities)
        {
            juce::ignoreUnused (character);
            if (std::strncmp (entity, name.data(), name.size()) == 0)
                return name.size();
        }

        return characterReference (entity).second;
    }

    // The character of a decimal reference and its length, or a length of 0.
    static std::pair<juce::uint32, size_t> characterReference (const char* entity)
    {
        if (entity[1] != '#')
            return {};

        size_t p = 2;
        juce::uint32 code = 0;

        for (; entity[p] >= '0' && entity[p] <= '9'; ++p)
        {
            if (p > 8)
                return {};
            code = code * 10 + (juce::uint32) (entity[p] - '0');
        }

        if (p == 2 || entity[p] != ';' || code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return {};

        return { code, p + 1 };
    }

    // Writes the character of an entity that entityLength accepted; returns the entity's length.
    static size_t decodeEntity (const char* entity, char*& write)
    {
        for (const auto& [name, character] : namedEntities)
        {
            if (std::strncmp (entity, name.data(), name.size()) == 0)
            {
                *write++ = character;
                return name.size();
            }
        }

        const auto [code, length] = characterReference (entity);
        write += writeUtf8 (code, write);
        return length;
    }

    static constexpr std::pair<std::string_view, char> namedEntities[] = {
        { "&amp;", '&' }, { "&quot;", '"' }, { "&apos;", '\'' }, { "&lt;", '<' }, { "&gt;", '>' }
    };

    XmlViewDocument& doc;
    const std::string& source;
    const char* const text;
    size_t pos = 0;
};

//==============================================================================
std::unique_ptr<XmlViewDocument> XmlViewDocument::parseWrittenForm (std::string& text)
{
    // Names and values are parsed until a byte that ends them; the text's own zero
    // terminator ends any that run to its end. Offsets are kept in 32 bits.
    if (text.find ('\0') != std::string::npos || text.size() >= std::numeric_limits<juce::uint32>::max())
        return {};

    auto document = std::make_unique<XmlViewDocument>();

    // Room for every attribute and element at once: a state holds tens of
    // thousands, and growing the tables step by step would copy them over and over.
    // The shortest attribute (a="") and element (<a/>) take four characters.
    const auto numAttributes = std::min (countOf (text, '='), text.size() / 4);
    const auto numElements = std::min (countOf (text, '<'), text.size() / 4);
    document->attributes.reserve (numAttributes);
    document->elements.reserve (numElements);
    document->slots.reserve (4 * numAttributes + 8 * numElements);

    if (! Parser (*document, text).run())
        return {};

    document->storage = std::move (text);
    Parser::decodeValues (*document, document->storage.data());
    return document;
}

namespace
{
bool holdsText (const juce::XmlElement& element)
{
    for (auto* child : element.getChildIterator())
        if (child->isTextElement() || holdsText (*child))
            return true;
    return false;
}
} // namespace

std::unique_ptr<XmlViewDocument> XmlViewDocument::fromXml (const juce::XmlElement& root)
{
    // The framework's own text of the element, read back, is the element itself
    // whenever it is in the written form; that is much quicker than going through
    // the value tree, which finds every value by name. Text content is never in
    // the written form, and the framework's single-line writer cannot write an
    // element that follows text (it writes a line break it does not have).
    if (! holdsText (root))
    {
        juce::MemoryOutputStream out;
        root.writeTo (out, juce::XmlElement::TextFormat().singleLine().withoutHeader());
        std::string text (static_cast<const char*> (out.getData()), out.getDataSize());
        if (auto document = parseWrittenForm (text))
            return document;
    }

    const auto tree = juce::ValueTree::fromXml (root);
    if (! tree.isValid())
        return {};

    auto document = std::make_unique<XmlViewDocument>();
    document->addFromTree (tree, -1);
    return document;
}

int XmlViewDocument::addFromTree (const juce::ValueTree& tree, int parent)
{
    auto viewOf = [] (const juce::String& text) { return std::string_view (text.toRawUTF8(), text.getNumBytesAsUTF8()); };

    const auto typeName = tree.getType().toString();
    const auto type = viewOf (typeName);
    const int element = addElement (store (type), type.size(), parent);
    elements[(size_t) element].tree = tree;

    for (int i = 0; i < tree.getNumProperties(); ++i)
    {
        const auto name = tree.getPropertyName (i);
        const auto nameView = viewOf (name.toString());
        const auto nameOffset = store (nameView);
        // A repeated name finds its first value, the one every lookup gives.
        const auto valueText = tree.getPropertyPointer (name)->toString();
        const auto value = viewOf (valueText);
        const auto valueOffset = store (value);
        attributes.push_back ({ (juce::uint32) nameOffset, (juce::uint32) nameView.size(),
                                (juce::uint32) valueOffset, (juce::uint32) (valueOffset + value.size()) });
        elements[(size_t) element].numAttributes++;
    }

    indexAttributes (element, false, storage.data());

    for (const auto& child : tree)
        addFromTree (child, element);

    return element;
}

size_t XmlViewDocument::store (std::string_view text)
{
    const auto offset = storage.size();
    // Offsets are kept in 32 bits; no state comes near.
    jassert (offset + text.size() < std::numeric_limits<juce::uint32>::max());
    storage.append (text);
    storage.push_back (0);
    return offset;
}

int XmlViewDocument::addElement (size_t tag, size_t tagLength, int parent)
{
    const int index = (int) elements.size();
    Element element;
    element.tag = tag;
    element.tagLength = tagLength;
    element.firstAttribute = attributes.size();
    elements.push_back (std::move (element));

    if (parent >= 0)
    {
        auto& p = elements[(size_t) parent];
        if (p.lastChild >= 0)
            elements[(size_t) p.lastChild].nextSibling = index;
        else
            p.firstChild = index;
        p.lastChild = index;
    }

    return index;
}

bool XmlViewDocument::indexAttributes (int index, bool refuseRepeats, const char* text)
{
    auto& element = elements[(size_t) index];
    if (element.numAttributes == 0)
        return true;

    size_t size = 8;
    while (size < element.numAttributes * 2)
        size *= 2;

    element.firstSlot = slots.size();
    element.slotMask = size - 1;
    slots.resize (slots.size() + size, -1);
    int* table = slots.data() + element.firstSlot;

    for (size_t a = element.firstAttribute; a < element.firstAttribute + element.numAttributes; ++a)
    {
        const auto name = nameIn (text, attributes[a]);

        for (auto slot = hashOf (name) & element.slotMask;; slot = (slot + 1) & element.slotMask)
        {
            if (table[slot] < 0)
            {
                table[slot] = (int) a;
                break;
            }

            if (nameIn (text, attributes[(size_t) table[slot]]) == name)
            {
                if (refuseRepeats)
                    return false;
                break;
            }
        }
    }

    return true;
}

int XmlViewDocument::findAttribute (int index, std::string_view name) const
{
    const auto& element = elements[(size_t) index];
    if (element.numAttributes == 0)
        return -1;

    const int* table = slots.data() + element.firstSlot;

    for (auto slot = hashOf (name) & element.slotMask;; slot = (slot + 1) & element.slotMask)
    {
        const int a = table[slot];
        if (a < 0 || nameOf (attributes[(size_t) a]) == name)
            return a;
    }
}

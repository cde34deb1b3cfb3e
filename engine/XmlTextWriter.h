#pragma once

#include <juce_core/juce_core.h>

#include <string>
#include <string_view>
#include <vector>

// Streams an XML document in the form the framework writes with
// XmlElement::TextFormat().singleLine(): the same header, attributes, escapes and
// numbers, byte for byte, without building the element tree first. Attributes of
// an element are written after its start and before its first child.
class XmlTextWriter
{
public:
    // Appends to the text; reserve room in it beforehand for a large document.
    explicit XmlTextWriter (std::string& destination) : out (destination) {}

    // The framework's default declaration, followed by the space it puts before the root.
    void writeDeclaration();

    void startElement (std::string_view tag);
    void endElement();

    // A text value, escaped as the framework escapes attribute values.
    void attribute (std::string_view name, const juce::String& value);
    // Numbers and flags as juce::var and XmlElement::setAttribute write them.
    void attribute (std::string_view name, double value);
    void attribute (std::string_view name, int value);
    void attribute (std::string_view name, bool value);
    // A value-tree property as juce::ValueTree::createXml writes it.
    void attribute (std::string_view name, const juce::var& value);

    // A whole element and its children, written by the framework itself. The
    // element holds no text content (the framework's single-line writer cannot
    // write an element that follows text); the value trees' elements never do.
    void element (const juce::XmlElement& xml);

    static std::string_view viewOf (const juce::String& text) { return { text.toRawUTF8(), text.getNumBytesAsUTF8() }; }

private:
    struct OpenElement
    {
        std::string tag;
        bool startTagOpen;
    };

    void closeStartTag();
    void writeName (std::string_view name);
    // UTF-8 text that a zero byte follows (the framework's strings).
    void writeEscaped (std::string_view utf8);

    void write (const char* text, size_t length) { out.append (text, length); }
    void write (char c) { out.push_back (c); }

    std::string& out;
    std::vector<OpenElement> open;
};

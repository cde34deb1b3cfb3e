#pragma once

#include "engine/XmlView.h"

#include <memory>
#include <string>
#include <vector>

// An XML document held for quick reading: every element's tag, attributes and
// children, with attributes found by name through a hash table, and without the
// framework's pooled names (which cost a lock and a search per attribute).
//
// parseWrittenForm reads only the plain form that the framework and XmlTextWriter
// write: an optional declaration, elements with quoted attributes, the framework's
// entities, and whitespace between elements. For any other text it gives null, and
// the caller reads the text with the framework's parser and wraps the result with
// fromXml, so that both ways give the same document for every text.
class XmlViewDocument
{
public:
    // On success the document takes the text over; otherwise the text is left as it was.
    static std::unique_ptr<XmlViewDocument> parseWrittenForm (std::string& text);
    // The document of an element, as juce::ValueTree::fromXml sees it.
    static std::unique_ptr<XmlViewDocument> fromXml (const juce::XmlElement& root);

    XmlView getRoot() const { return elements.empty() ? XmlView() : XmlView (*this, 0); }

private:
    friend class XmlView;
    class Parser;

    struct Attribute
    {
        // Offsets into the text; once read, the value ends with a zero byte.
        juce::uint32 name, nameLength, value, valueEnd;
    };

    struct Element
    {
        size_t tag = 0, tagLength = 0;
        size_t firstAttribute = 0, numAttributes = 0;
        int firstChild = -1, lastChild = -1, nextSibling = -1;
        size_t firstSlot = 0, slotMask = 0;
        juce::ValueTree tree;   // what fromXml made, for toValueTree
    };

    std::string_view textAt (size_t offset, size_t length) const { return { storage.data() + offset, length }; }
    static std::string_view nameIn (const char* text, const Attribute& a) { return { text + a.name, a.nameLength }; }
    std::string_view nameOf (const Attribute& a) const { return nameIn (storage.data(), a); }

    int addElement (size_t tag, size_t tagLength, int parent);
    // Builds the element's hash table over its attributes, whose names are in the
    // text. A repeated name is dropped, or, when refused, makes it return false.
    bool indexAttributes (int element, bool refuseRepeats, const char* text);
    int findAttribute (int element, std::string_view name) const;

    int addFromTree (const juce::ValueTree& tree, int parent);
    size_t store (std::string_view text);

    std::string storage;
    std::vector<Element> elements;
    std::vector<Attribute> attributes;
    std::vector<int> slots;
};

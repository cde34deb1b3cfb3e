#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <string_view>

class XmlViewDocument;

// One element of an XmlViewDocument: its tag, its attributes as text, looked up by
// name in constant time, and its child elements. Cheap to copy; valid while its
// document lives. Where a name occurs more than once, the first one counts, as
// with the framework's lookups.
class XmlView
{
public:
    XmlView() = default;

    bool isValid() const noexcept { return document != nullptr; }
    explicit operator bool() const noexcept { return isValid(); }

    std::string_view getTagName() const;
    bool hasTagName (juce::StringRef name) const;

    // The attribute's text (UTF-8 ending with a zero byte), or null when there is none.
    const char* findAttribute (juce::StringRef name) const;
    juce::String getStringAttribute (juce::StringRef name, const juce::String& fallback = {}) const;
    // The attribute read as the framework reads a number from text; the fallback when missing.
    double getDoubleAttribute (juce::StringRef name, double fallback = 0.0) const;

    int getNumAttributes() const;
    std::string_view getAttributeName (int index) const;
    const char* getAttributeValue (int index) const;

    XmlView getFirstChild() const;
    XmlView getNextSibling() const;
    XmlView getChildByName (juce::StringRef name) const;

    // The element and its children as juce::ValueTree::fromXml makes them from the same XML.
    juce::ValueTree toValueTree() const;

private:
    friend class XmlViewDocument;
    XmlView (const XmlViewDocument& d, int i) : document (&d), index (i) {}

    const XmlViewDocument* document = nullptr;
    int index = -1;
};

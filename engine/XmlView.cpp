/*
 * Reads one element of an XmlViewDocument through its index into the document's element and
 * attribute tables. Every accessor checks the view first, so an invalid view gives an empty name,
 * a null value, zero attributes, an invalid view or the caller's fallback. Attribute values are
 * zero-terminated UTF-8 in the document's storage and are handed out as pointers into it.
 * toValueTree either copies the tree kept by fromXml or builds one from the tag, attributes and
 * children.
 */
#include "engine/XmlView.h"
#include "engine/XmlNumberText.h"

#include "engine/XmlViewDocument.h"

#include <cstring>

namespace
{
// The length is found with strlen, so the name must be zero-terminated and ends at its first zero
// byte.
std::string_view viewOf (juce::StringRef text)
{
    return { text.text.getAddress(), std::strlen (text.text.getAddress()) };
}
} // namespace

std::string_view XmlView::getTagName() const
{
    if (! isValid())
        return {};
    const auto& element = document->elements[(size_t) index];
    return document->textAt (element.tag, element.tagLength);
}

bool XmlView::hasTagName (juce::StringRef name) const
{
    return isValid() && getTagName() == viewOf (name);
}

const char* XmlView::findAttribute (juce::StringRef name) const
{
    if (! isValid())
        return nullptr;
    const int a = document->findAttribute (index, viewOf (name));
    // A negative index from the document's hash lookup means the name is absent; otherwise the
    // pointer lives as long as the document's storage.
    return a < 0 ? nullptr : document->storage.data() + document->attributes[(size_t) a].value;
}

juce::String XmlView::getStringAttribute (juce::StringRef name, const juce::String& fallback) const
{
    const auto* text = findAttribute (name);
    return text != nullptr ? juce::String (juce::CharPointer_UTF8 (text)) : fallback;
}

double XmlView::getDoubleAttribute (juce::StringRef name, double fallback) const
{
    const auto* text = findAttribute (name);
    return text != nullptr ? XmlNumberText::read (text) : fallback;
}

int XmlView::getNumAttributes() const
{
    return isValid() ? (int) document->elements[(size_t) index].numAttributes : 0;
}

std::string_view XmlView::getAttributeName (int i) const
{
    if (! juce::isPositiveAndBelow (i, getNumAttributes()))
        return {};
    // An element's attributes sit together from firstAttribute on, so i counts into that run.
    return document->nameOf (document->attributes[document->elements[(size_t) index].firstAttribute + (size_t) i]);
}

const char* XmlView::getAttributeValue (int i) const
{
    if (! juce::isPositiveAndBelow (i, getNumAttributes()))
        return nullptr;
    return document->storage.data() + document->attributes[document->elements[(size_t) index].firstAttribute + (size_t) i].value;
}

XmlView XmlView::getFirstChild() const
{
    // A link of -1 means there is no child, and the default view returned here ends the child
    // loops below.
    if (! isValid() || document->elements[(size_t) index].firstChild < 0)
        return {};
    return { *document, document->elements[(size_t) index].firstChild };
}

XmlView XmlView::getNextSibling() const
{
    if (! isValid() || document->elements[(size_t) index].nextSibling < 0)
        return {};
    return { *document, document->elements[(size_t) index].nextSibling };
}

XmlView XmlView::getChildByName (juce::StringRef name) const
{
    const auto wanted = viewOf (name);
    // A linear walk over the children; with two children tagged "A", the first is returned.
    for (auto child = getFirstChild(); child.isValid(); child = child.getNextSibling())
        if (child.getTagName() == wanted)
            return child;
    return {};
}

juce::ValueTree XmlView::toValueTree() const
{
    if (! isValid())
        return {};

    const auto& element = document->elements[(size_t) index];
    // Elements made through fromXml keep their tree, and the copy keeps the caller's edits out of
    // it.
    if (element.tree.isValid())
        return element.tree.createCopy();

    const auto tag = getTagName();
    juce::ValueTree tree (juce::String::fromUTF8 (tag.data(), (int) tag.size()));

    for (int i = 0; i < getNumAttributes(); ++i)
    {
        const auto name = getAttributeName (i);
        // Every value is set as a string, so a number read from the text becomes a string
        // property.
        tree.setProperty (juce::String::fromUTF8 (name.data(), (int) name.size()),
                          juce::String (juce::CharPointer_UTF8 (getAttributeValue (i))), nullptr);
    }

    for (auto child = getFirstChild(); child.isValid(); child = child.getNextSibling())
        tree.appendChild (child.toValueTree(), nullptr);

    return tree;
}

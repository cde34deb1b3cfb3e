#pragma once

#include <juce_data_structures/juce_data_structures.h>

// A document from outside (a preset file, the clipboard) as a value tree, for the
// pages that read their settings from one. It is the framework's
// ValueTree::fromXml with the care outside text needs: attribute text stays text
// (the framework decodes a "base64:" attribute into a block of whatever size its
// text announces), a repeated attribute keeps its first value (the one the element
// itself reads) instead of giving the tree two values of one name, and no element
// gives more than maximumAttributes properties.
namespace DocumentTree
{
    // Far more than any element of the plug-in's documents holds.
    constexpr int maximumAttributes = 1024;

    juce::ValueTree fromXml (const juce::XmlElement& element);
}

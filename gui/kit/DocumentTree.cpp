#include "gui/kit/DocumentTree.h"

juce::ValueTree DocumentTree::fromXml (const juce::XmlElement& element)
{
    juce::ValueTree tree (element.getTagName());

    // Every new property is looked up among those before it: the cap keeps a document
    // of many attributes from costing the square of their number.
    for (int i = 0; i < juce::jmin (element.getNumAttributes(), maximumAttributes); ++i)
    {
        const juce::Identifier name (element.getAttributeName (i));
        if (! tree.hasProperty (name))
            tree.setProperty (name, element.getAttributeValue (i), nullptr);
    }

    for (auto* child : element.getChildIterator())
        if (! child->isTextElement())
            tree.appendChild (fromXml (*child), nullptr);

    return tree;
}

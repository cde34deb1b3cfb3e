/*
 * Recognises step-LFO documents by their root type and by the order of their first children, and
 * defines the type names used to write them.
 */
#include "gui/mod/StepLfoDocument.h"

const char* const StepLfoDocument::fileRoot = "tindle3";
const char* const StepLfoDocument::clipboardRoot = "steplfo";
const char* const StepLfoDocument::presetNameAttribute = "presetname";
const char* const StepLfoDocument::childTypes[numChildren] = { "stepwave", "steplock", "steprate", "steponoff",
                                                                "numbsliders" };

bool StepLfoDocument::isDocument (const juce::ValueTree& tree)
{
    if (! (tree.hasType (fileRoot) || tree.hasType (clipboardRoot)))
        return false;

    // Only the children present are checked, up to five, so a tree with no children passes and
    // children past the fifth are never looked at.
    for (int k = 0; k < juce::jmin (numChildren, tree.getNumChildren()); ++k)
        if (! tree.getChild (k).hasType (childTypes[k]))
            return false;

    return true;
}

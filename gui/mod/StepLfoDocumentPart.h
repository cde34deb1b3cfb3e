#pragma once

#include <juce_data_structures/juce_data_structures.h>

// One part of the step-LFO page as the step-LFO document carries it: the part keeps its
// own child of the document and moves values between it and its controls.
class StepLfoDocumentPart
{
public:
    virtual ~StepLfoDocumentPart() = default;

    // A new tree of the part's type holding its default attributes.
    virtual void resetStateTree() = 0;

    // Refreshes the part's tree from its controls (a new tree first when it has none);
    // attributes of the tree that the part does not write stay in it.
    void writeState()
    {
        if (! stateTree.isValid())
            resetStateTree();

        storeControls();
    }

    // Takes the given tree as the part's own and sets the controls from it, so their
    // parameters follow; an invalid tree changes no control.
    void readState (const juce::ValueTree& tree)
    {
        stateTree = tree;

        if (stateTree.isValid())
            applyToControls();
    }

    juce::ValueTree stateTree;

protected:
    virtual void storeControls() = 0;
    virtual void applyToControls() = 0;
};

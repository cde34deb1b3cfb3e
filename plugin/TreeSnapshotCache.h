#pragma once

#include <juce_data_structures/juce_data_structures.h>
#include <juce_events/juce_events.h>

#include <memory>
#include <vector>

// Keeps XML copies of value trees that belong to the message thread (where the
// editor's panels change them), so that a host thread can write them into a
// state document without touching the live trees. The copies follow every
// change shortly afterwards, on the message thread.
class TreeSnapshotCache : private juce::ValueTree::Listener,
                          private juce::AsyncUpdater
{
public:
    TreeSnapshotCache() = default;
    ~TreeSnapshotCache() override;

    // Message thread: starts following the trees, in the order they are added.
    void watch (juce::ValueTree& tree);

    // Message thread: takes fresh copies now.
    void refresh();

    // Any thread: adds the latest copies, in watch order, as children of the document.
    void addCopiesTo (juce::XmlElement& document) const;

private:
    void handleAsyncUpdate() override { refresh(); }
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { triggerAsyncUpdate(); }
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { triggerAsyncUpdate(); }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { triggerAsyncUpdate(); }
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override { triggerAsyncUpdate(); }
    void valueTreeRedirected (juce::ValueTree&) override { triggerAsyncUpdate(); }

    std::vector<juce::ValueTree*> trees;
    std::vector<std::unique_ptr<juce::XmlElement>> copies;
    juce::CriticalSection copiesLock;
};

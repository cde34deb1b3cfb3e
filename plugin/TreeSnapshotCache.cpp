/*
 * Rebuilds XML copies of every watched tree on the message thread and swaps them in under the
 * lock, so addCopiesTo on any thread sees one whole set.
 */
#include "plugin/TreeSnapshotCache.h"

TreeSnapshotCache::~TreeSnapshotCache()
{
    cancelPendingUpdate();
    for (auto* tree : trees)
        tree->removeListener (this);
}

void TreeSnapshotCache::watch (juce::ValueTree& tree)
{
    // Only the address is kept: the tree must outlive this cache, which unregisters from it in its
    // destructor.
    trees.push_back (&tree);
    tree.addListener (this);
    refresh();
}

void TreeSnapshotCache::refresh()
{
    std::vector<std::unique_ptr<juce::XmlElement>> fresh;
    for (auto* tree : trees)
        fresh.push_back (tree->isValid() ? tree->createXml() : nullptr);

    const juce::ScopedLock sl (copiesLock);
    copies.swap (fresh);
}

void TreeSnapshotCache::addCopiesTo (juce::XmlElement& document) const
{
    const juce::ScopedLock sl (copiesLock);
    for (const auto& copy : copies)
        if (copy != nullptr)
            document.addChildElement (new juce::XmlElement (*copy));
}

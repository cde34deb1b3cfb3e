/*
 * Saves and restores one unit's MPE envelope. Writing copies the points tree under the record's
 * lock, adds its XML as a child element when the copy is valid, and stores the table string as an
 * attribute. Reading finds the child named by treeName and copies its properties and children into
 * the existing tree under the same lock; the tree is filled in, never replaced. It then sets the
 * table. For unit index 0 the names are mpe1 and mpetblstr1.
 */
#pragma once

#include "engine/mod/ModMpeData.h"
#include "plugin/ParameterOwner.h"

// The MPE envelope of every modulation unit travels as a tree ("mpe" + unit) and
// an encoded table ("mpetblstr" + unit) in the state document.
class MpeEnvelopeOwner : public UnitRecordOwner<ModMpeData>
{
public:
    using UnitRecordOwner::UnitRecordOwner;

    juce::String treeName() const { return "mpe" + juce::String (unitIndex + 1); }
    juce::String tableName() const { return "mpetblstr" + juce::String (unitIndex + 1); }

    void writeState (juce::XmlElement& document) override
    {
        juce::ValueTree copy;
        {
            const juce::ScopedLock sl (record.lock);
            copy = record.pointsTree.createCopy();
        }
        if (copy.isValid())
            if (auto xml = copy.createXml())
                document.addChildElement (xml.release());

        document.setAttribute (tableName(), record.getTableAsString());
    }

    void readState (const XmlView& document) override
    {
        if (const auto child = document.getChildByName (treeName()))
        {
            const auto tree = child.toValueTree();
            const juce::ScopedLock sl (record.lock);
            if (tree.isValid() && record.pointsTree.isValid())
                record.pointsTree.copyPropertiesAndChildrenFrom (tree, nullptr);
        }

        record.setTableFromString (document.getStringAttribute (tableName()));
    }
};

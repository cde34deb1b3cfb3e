#pragma once

#include "engine/XmlView.h"

#include <juce_core/juce_core.h>

#include <functional>

// One data model as the parameter routing and the state document see it. The
// routing offers every changed parameter to its owners in turn; the first that
// owns the ID stores the value. Owners that carry more than parameter values
// (trees, tables) add them to the state document and read them back.
class ParameterOwner
{
public:
    virtual ~ParameterOwner() = default;

    virtual void buildParameterIds() = 0;

    // Returns whether the ID is this owner's; if so, the value has been stored.
    virtual bool parameterChanged (const juce::String& parameterId, float value) = 0;

    // Adds the owner's attributes and children to the state document.
    virtual void writeState (juce::XmlElement& /*document*/) {}

    // Restores them from a document, after the parameter values have been read.
    virtual void readState (const XmlView& /*document*/) {}
};

// A record with buildParameterIds() and parameterChanged (ID, float).
template <typename Record>
class RecordOwner : public ParameterOwner
{
public:
    explicit RecordOwner (Record& r) : record (r) {}
    void buildParameterIds() override { record.buildParameterIds(); }
    bool parameterChanged (const juce::String& id, float value) override { return record.parameterChanged (id, value); }

protected:
    Record& record;
};

// A modulation unit's record, whose ID list depends on the unit index.
template <typename Record>
class UnitRecordOwner : public ParameterOwner
{
public:
    UnitRecordOwner (Record& r, int unit) : record (r), unitIndex (unit) {}
    void buildParameterIds() override { record.buildParameterIds (unitIndex); }
    bool parameterChanged (const juce::String& id, float value) override { return record.parameterChanged (id, value); }

protected:
    Record& record;
    const int unitIndex;
};

// An owner made of functions, for records whose operations differ in signature
// (for example a value taken as a double).
class CallbackOwner : public ParameterOwner
{
public:
    CallbackOwner (std::function<void()> build, std::function<bool (const juce::String&, float)> changed)
        : buildIds (std::move (build)), onChange (std::move (changed)) {}

    void buildParameterIds() override { buildIds(); }
    bool parameterChanged (const juce::String& id, float value) override { return onChange (id, value); }

private:
    std::function<void()> buildIds;
    std::function<bool (const juce::String&, float)> onChange;
};

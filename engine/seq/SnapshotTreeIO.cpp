/*
 * Moves the snapshots of a data model between a value tree or the state document's text and the
 * model itself. Writers give each snapshot one child, snap1 to snapN, and pass the model a sink
 * for its properties. Readers look for each numbered child and hand the model a source over it.
 * When a child is missing they hand over the default tree instead. The read helpers turn one
 * property into a number, flag, whole number, source or depth, and fall back on missing or
 * unusable input.
 */
#include "engine/seq/SnapshotTreeIO.h"
#include "engine/XmlNumberText.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace SnapshotTreeIO
{
namespace
{
class TreeSink : public SnapshotPropertySink
{
public:
    explicit TreeSink (juce::ValueTree& t) : tree (t) {}
    // Each call builds an Identifier from the name and sets the property without an undo manager.
    void set (const SnapshotPropertyName& name, const juce::var& value) override { tree.setProperty (name.toIdentifier(), value, nullptr); }

private:
    juce::ValueTree& tree;
};

class TextSink : public SnapshotPropertySink
{
public:
    explicit TextSink (XmlTextWriter& w) : out (w) {}
    // Writes straight into the element that is currently open, using the name's characters without
    // building a String.
    void set (const SnapshotPropertyName& name, const juce::var& value) override { out.attribute (name.view(), value); }

private:
    XmlTextWriter& out;
};

// A value tree's properties by name. Looking each one up through the framework
// would pool every name first, which costs a lock and a search per property.
class TreeSource : public SnapshotPropertySource
{
public:
    explicit TreeSource (const juce::ValueTree& tree)
    {
        // The string views and var pointers stay valid only while the tree lives and its
        // properties are left unchanged. sizeInBytes counts the closing zero, hence the minus one.
        properties.reserve ((size_t) tree.getNumProperties());

        for (int i = 0; i < tree.getNumProperties(); ++i)
        {
            // The tree keeps its names, so their text stays where it is while it lives.
            const auto name = tree.getPropertyName (i);
            const auto text = name.getCharPointer();
            properties.emplace (std::string_view (text.getAddress(), text.sizeInBytes() - 1), tree.getPropertyPointer (name));
        }
    }

    SnapshotPropertyValue find (const SnapshotPropertyName& name) const override
    {
        const auto found = properties.find (name.view());
        // A name that is not found gives two null pointers, so exists() is false.
        return { found != properties.end() ? found->second : nullptr, nullptr };
    }

private:
    std::unordered_map<std::string_view, const juce::var*> properties;
};

class ViewSource : public SnapshotPropertySource
{
public:
    explicit ViewSource (const XmlView& v) : view (v) {}
    // Holds only a reference, so the XmlView must outlive the source. Here each source lives only
    // for one readOne call.
    SnapshotPropertyValue find (const SnapshotPropertyName& name) const override { return { nullptr, view.findAttribute (name.c_str()) }; }

private:
    const XmlView& view;
};

const juce::Identifier& childTypeRef (int snapshotNumber)
{
    // Slot 0 stays empty so that a snapshot number indexes the array directly. Only 1 to
    // numSnapshots may be passed.
    static const auto types = []
    {
        std::array<juce::Identifier, numSnapshots + 1> t;
        for (int n = 1; n <= numSnapshots; ++n)
            t[(size_t) n] = "snap" + juce::String (n);
        return t;
    }();
    return types[(size_t) snapshotNumber];
}

juce::String textOf (const SnapshotPropertyValue& property)
{
    // When text is null, value must not be null.
    return property.text != nullptr ? juce::String (juce::CharPointer_UTF8 (property.text)) : property.value->toString();
}

// A property as a number: typed numbers as they are, text parsed as a decimal
// number (text that holds none gives 0).
double asNumber (const SnapshotPropertyValue& property)
{
    if (property.text != nullptr)
        return XmlNumberText::read (property.text);
    if (property.value->isString())
        return XmlNumberText::read (property.value->toString().toRawUTF8());
    // Any other typed value uses the var's own conversion to double.
    return (double) *property.value;
}

// Text that can be no "true" once trimmed: it starts with a number's character.
bool startsLikeNumber (const char* text)
{
    // Empty text begins with its zero byte and so gives false.
    const char c = text[0];
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
}
} // namespace

juce::Identifier childType (int snapshotNumber)
{
    // Numbers 1 to numSnapshots use the cached identifiers. Any other number builds its name each
    // time, so 0 gives "snap0" and 13 gives "snap13".
    return juce::isPositiveAndNotGreaterThan (snapshotNumber, numSnapshots) && snapshotNumber > 0
               ? childTypeRef (snapshotNumber)
               : juce::Identifier ("snap" + juce::String (snapshotNumber));
}

const juce::Identifier& defaultTreeType()
{
    static const juce::Identifier type ("DefaultTree");
    return type;
}

void writeSnapshots (juce::ValueTree& snapshotTree, int count, const SnapshotWriter& writeOne)
{
    // After this the tree holds exactly count children.
    snapshotTree.removeAllChildren (nullptr);

    // One scratch tree for all snapshots: every snapshot writes every property,
    // so nothing of the previous one is left over.
    juce::ValueTree scratch (defaultTreeType());
    TreeSink sink (scratch);

    for (int n = 1; n <= count; ++n)
    {
        // The model gets the zero-based index while the child takes its name from n, so snapshot 0
        // is written as snap1.
        writeOne (n - 1, sink);
        juce::ValueTree child (childType (n));
        child.copyPropertiesFrom (scratch, nullptr);
        snapshotTree.appendChild (child, nullptr);
    }
}

// Writes the same layout as text and never touches snapshotTree.
void writeSnapshots (XmlTextWriter& out, const juce::Identifier& type, int count, const SnapshotWriter& writeOne)
{
    TextSink sink (out);
    out.startElement (XmlTextWriter::viewOf (type.toString()));

    for (int n = 1; n <= count; ++n)
    {
        out.startElement (XmlTextWriter::viewOf (childType (n).toString()));
        writeOne (n - 1, sink);
        out.endElement();
    }

    out.endElement();
}

void writeProperties (juce::ValueTree& tree, const std::function<void (SnapshotPropertySink&)>& write)
{
    TreeSink sink (tree);
    write (sink);
}

void readSnapshots (const juce::ValueTree& tree, const juce::ValueTree& defaultTree, const SnapshotReader& readOne)
{
    // An invalid tree leaves every snapshot unchanged.
    if (! tree.isValid())
        return;

    // The defaults source is built at the first missing child and reused for each later one.
    std::optional<TreeSource> defaults;

    // numSnapshots are always read, whatever count the writer used.
    for (int n = 1; n <= numSnapshots; ++n)
    {
        const auto child = tree.getChildWithName (childType (n));
        if (child.isValid())
            readOne (n - 1, TreeSource (child));
        else
            readOne (n - 1, defaults.has_value() ? *defaults : defaults.emplace (defaultTree));
    }
}

void readSnapshots (const XmlView& tree, const juce::ValueTree& defaultTree, const SnapshotReader& readOne)
{
    if (! tree.isValid())
        return;

    std::optional<TreeSource> defaults;

    for (int n = 1; n <= numSnapshots; ++n)
    {
        if (const auto child = tree.getChildByName (childTypeRef (n).toString()))
            readOne (n - 1, ViewSource (child));
        else
            readOne (n - 1, defaults.has_value() ? *defaults : defaults.emplace (defaultTree));
    }
}

double readValue (const SnapshotPropertySource& source, const SnapshotPropertyName& name, double resetValue)
{
    const auto property = source.find (name);
    // A missing property or a non-finite number gives resetValue. Text that holds no number still
    // reads as 0, not as resetValue.
    if (! property.exists())
        return resetValue;

    const auto value = asNumber (property);
    return std::isfinite (value) ? value : resetValue;
}

bool readFlag (const SnapshotPropertySource& source, const SnapshotPropertyName& name, bool resetValue)
{
    const auto property = source.find (name);
    if (! property.exists())
        return resetValue;

    // Order of checks: a bool var is taken as it is. Then text that trims to "true", in any case,
    // counts as true. Then the number must be above 0.5. For example "0.7" is true and "false"
    // reads as 0, so it is false.
    if (property.value != nullptr && property.value->isBool())
        return (bool) *property.value;

    const bool isText = property.text != nullptr || property.value->isString();
    // The number-like shortcut applies only to document text. String vars are always compared with
    // "true".
    if (isText && ! (property.text != nullptr && startsLikeNumber (property.text))
        && textOf (property).trim().equalsIgnoreCase ("true"))
        return true;

    const auto value = asNumber (property);
    return std::isfinite (value) && value > 0.5;
}

int readWhole (const SnapshotPropertySource& source, const SnapshotPropertyName& name, int resetValue, int minimum, int maximum)
{
    const auto value = readValue (source, name, (double) resetValue);
    // The value is clamped as a double before conversion, so 1e12 with a maximum of 15 gives 15,
    // and 7.9 gives 7.
    return juce::jlimit (minimum, maximum, (int) juce::jlimit ((double) minimum, (double) maximum, value));
}

int readSource (const SnapshotPropertySource& source, const SnapshotPropertyName& name)
{
    const auto property = source.find (name);
    int value = 0;

    // Reads only the leading whole number, so "3.9" gives 3. A missing property gives 0.
    if (property.text != nullptr)
        value = juce::CharacterFunctions::getIntValue<int> (juce::CharPointer_UTF8 (property.text));
    else if (property.value != nullptr)
        value = property.value->toString().getIntValue();

    // Anything outside 0 to maximumModulationSource, such as -1, becomes 0.
    return juce::isPositiveAndNotGreaterThan (value, maximumModulationSource) ? value : 0;
}

float readDepth (const SnapshotPropertySource& source, const SnapshotPropertyName& name)
{
    const auto property = source.find (name);
    double depth = 0.0;

    if (property.text != nullptr)
        depth = XmlNumberText::read (property.text);
    else if (property.value != nullptr)
        depth = XmlNumberText::read (property.value->toString().toRawUTF8());

    // A missing or non-finite depth gives 0, and 1.5 is clamped to 1.
    return std::isfinite (depth) ? (float) juce::jlimit (-1.0, 1.0, depth) : 0.0f;
}
} // namespace SnapshotTreeIO

#include "engine/midifx/MidiFxScaleData.h"

namespace
{
const juce::Identifier treeType ("MidiFX_Scale");
constexpr auto layout = ModulatedValue::SlotLayout::sourcesThenDepths;
constexpr int rootShiftIndex = 6;
constexpr int prefixLength = 6; // "SCALE:"
} // namespace

MidiFxScaleData::MidiFxScaleData()
{
    for (int i = 0; i < tableSize; ++i)
        scaleTable[(size_t) i] = i;
}

void MidiFxScaleData::buildParameterIds()
{
    startIdList (treeType);
    parameterIds.add ("fx_scale_onoff");
    addModulatedIds ("fx_scale_root", layout);
    parameterIds.add ("fx_scale_rootshft");
}

void MidiFxScaleData::setParameterValue (const juce::String& parameterId, float value)
{
    const int index = parameterIds.indexOf (parameterId);
    if (index == 0)
        enabled.exchange (ParameterValue::toSwitch (value));
    else if (index == rootShiftIndex)
        rootShift.exchange (ParameterValue::toSwitch (value));
    else if (index > 0)
        root.store (index - 1, value, layout);
}

void MidiFxScaleData::updateModulationActive (int controlIndex)
{
    if (controlIndex == 0)
        root.updateModulationActive();
}

void MidiFxScaleData::storeToValueTree()
{
    if (! state.isValid())
        return;

    root.writeTo (state, "fx_scale_root");
    state.setProperty ("fx_scale_rootshft", rootShift.load(), nullptr);
    state.setProperty ("fx_scale_table", getScaleText(), nullptr);
}

void MidiFxScaleData::setScaleTableText (const juce::String& text)
{
    const juce::ScopedLock sl (lock);

    if (text == scaleText)
        return;

    scaleText = text;
    if (text.isEmpty())
        return;

    juce::StringArray entries;
    const auto body = text.substring (prefixLength);
    if (body.isNotEmpty())
        entries.addTokens (body, " \n\r\t", {});

    // A text with more than twelve entries must not write past the table.
    for (int i = 0; i < juce::jmin (tableSize, entries.size()); ++i)
        scaleTable[(size_t) i] = (int) juce::jlimit ((juce::int64) -1, (juce::int64) 12, entries[i].getLargeIntValue());

    tableChanged.exchange (true);
}

bool MidiFxScaleData::tryTakeScaleTable (std::array<int, tableSize>& destination)
{
    const juce::ScopedTryLock sl (lock);
    if (! sl.isLocked())
        return false;

    destination = scaleTable;
    tableChanged.exchange (false);
    return true;
}

std::array<int, MidiFxScaleData::tableSize> MidiFxScaleData::getScaleTable() const
{
    const juce::ScopedLock sl (lock);
    return scaleTable;
}

juce::String MidiFxScaleData::getScaleText() const
{
    const juce::ScopedLock sl (lock);
    return scaleText;
}

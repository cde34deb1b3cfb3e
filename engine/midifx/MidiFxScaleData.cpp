/*
 * Keeps the scale effect's root control, its root-shift switch and a twelve-entry table that the
 * message thread parses from text and the audio thread copies out. Text, table and flag are
 * guarded by the base class lock; the audio side only tries the lock, so it never waits.
 */
#include "engine/midifx/MidiFxScaleData.h"

#include "engine/midifx/ScaleMapText.h"

namespace
{
const juce::Identifier scaleTreeType ("MidiFX_Scale");
constexpr auto scaleSlotLayout = ModulatedValue::SlotLayout::sourcesThenDepths;
// After the switch and the root's five IDs.
constexpr int rootShiftIndex = 6;
} // namespace

MidiFxScaleData::MidiFxScaleData()
{
    // The table starts from ScaleMapText::identity while scaleText starts at the default text.
    scaleTable = ScaleMapText::identity();
}

void MidiFxScaleData::buildParameterIds()
{
    startIdList (scaleTreeType);
    parameterIds.add ("fx_scale_onoff");
    addModulatedIds ("fx_scale_root", scaleSlotLayout);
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
        root.store (index - 1, value, scaleSlotLayout);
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
    // getScaleText takes the lock; only the text is saved, not the parsed table.
    state.setProperty ("fx_scale_table", getScaleText(), nullptr);
}

void MidiFxScaleData::setScaleTableText (const juce::String& text)
{
    const juce::ScopedLock sl (lock);

    // An unchanged text leaves the flag alone, so the audio side sees no new table.
    if (text == scaleText)
        return;

    scaleText = text;
    // Empty text is remembered but keeps the current table and raises no flag.
    if (text.isEmpty())
        return;

    // The current table is passed in as the fallback for missing entries.
    scaleTable = ScaleMapText::parse (text, scaleTable);
    tableChanged.exchange (true);
}

bool MidiFxScaleData::tryTakeScaleTable (std::array<int, tableSize>& destination)
{
    // Try-lock so the audio thread never blocks on the message thread.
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

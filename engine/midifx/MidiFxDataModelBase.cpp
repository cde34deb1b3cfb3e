/*
 * Stores parameter values into lock-free atomics and writes them back into a juce::ValueTree. A
 * derived model's buildParameterIds calls startIdList and then addModulatedIds, so each ID's
 * position in parameterIds is its dispatch index. parameterChanged filters IDs against that list
 * before setParameterValue maps the index to a field, often through ModulatedValue::store with the
 * control's offset. getState calls storeToValueTree to copy the atomics into the shared state tree
 * before returning a deep copy.
 */
#include "engine/midifx/MidiFxDataModelBase.h"

bool ModulatedValue::store (int offset, float newValue, SlotLayout layout)
{
    if (offset == 0)
    {
        value.exchange (newValue);
        // A value change leaves the slots alone, so the modulation flag needs no refresh.
        return false;
    }

    // Normalise both layouts to: 1 src 1, 2 src 2, 3 depth 1, 4 depth 2.
    static constexpr int slotBySlotToSourcesFirst[] = { 0, 1, 3, 2, 4 };
    // With slotBySlot, offset 2 (depth 1) becomes field 3 and offset 3 (source 2) becomes field 2;
    // offsets above 4 skip the table and reach the default case.
    const int field = layout == SlotLayout::slotBySlot && offset <= 4 ? slotBySlotToSourcesFirst[offset] : offset;

    switch (field)
    {
        // Sources go through ParameterValue::toWhole, so the float host value is kept as an int.
        case 1: source1.exchange (ParameterValue::toWhole (newValue)); break;
        case 2: source2.exchange (ParameterValue::toWhole (newValue)); break;
        case 3: depth1.exchange (newValue); break;
        case 4: depth2.exchange (newValue); break;
        // Any other field, such as offset 5 or a negative offset, changes nothing and returns
        // false.
        default: return false;
    }

    // Refreshed after every slot write so modulationActive follows the latest source and depth.
    updateModulationActive();
    return true;
}

void ModulatedValue::updateModulationActive()
{
    // Slot 1 pairs source1 with depth1 and slot 2 pairs source2 with depth2; either active slot
    // sets the flag.
    modulationActive.exchange (ParameterValue::slotActive (source1.load(), depth1.load())
                               || ParameterValue::slotActive (source2.load(), depth2.load()));
}

void ModulatedValue::writeTo (juce::ValueTree& tree, const juce::String& controlId) const
{
    // Floats are widened to double for the properties; sources stay ints.
    tree.setProperty (controlId, (double) value.load(), nullptr);
    tree.setProperty (controlId + "_modsrc1", source1.load(), nullptr);
    tree.setProperty (controlId + "_moddep1", (double) depth1.load(), nullptr);
    tree.setProperty (controlId + "_modsrc2", source2.load(), nullptr);
    tree.setProperty (controlId + "_moddep2", (double) depth2.load(), nullptr);
}

//==============================================================================
bool MidiFxDataModelBase::parameterChanged (const juce::String& parameterId, float value)
{
    if (! parameterIds.contains (parameterId))
        return false;

    // NaN or infinity is dropped here, so setParameterValue overrides see only finite values
    // through this path.
    if (std::isfinite (value))
        setParameterValue (parameterId, value);

    return true;
}

juce::ValueTree MidiFxDataModelBase::getState()
{
    // Runs first so the copy reflects the current atomics; the deep copy keeps the caller's later
    // edits out of the model's tree.
    storeToValueTree();
    return state.createCopy();
}

void MidiFxDataModelBase::startIdList (const juce::Identifier& treeType)
{
    // Replaces the tree, dropping every stored property, and empties the list so a rebuild starts
    // again at index 0 instead of appending duplicates.
    state = juce::ValueTree (treeType);
    parameterIds.clear();
}

void MidiFxDataModelBase::addModulatedIds (const juce::String& controlId, ModulatedValue::SlotLayout layout)
{
    parameterIds.add (controlId);
    // The order must match ModulatedValue::store: with sourcesThenDepths offsets 1..4 are src1,
    // src2, dep1, dep2; with slotBySlot they are src1, dep1, src2, dep2.
    if (layout == ModulatedValue::SlotLayout::sourcesThenDepths)
        parameterIds.addArray ({ controlId + "_modsrc1", controlId + "_modsrc2", controlId + "_moddep1", controlId + "_moddep2" });
    else
        parameterIds.addArray ({ controlId + "_modsrc1", controlId + "_moddep1", controlId + "_modsrc2", controlId + "_moddep2" });
}

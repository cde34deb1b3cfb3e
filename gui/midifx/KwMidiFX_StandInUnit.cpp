/*
 * Gives an effect type with no widgets of its own a working panel: it paints the shared unit
 * frame, lays out only the header, and sets the effect's parameters directly through the parameter
 * state. attachParameters must run before initialiseUnit or loadUnitState, because
 * effectParameters returns an empty list until the state pointer is stored.
 */
#include "gui/midifx/KwMidiFX_StandInUnit.h"

#include "engine/midifx/MidiFxDataModelBase.h"
#include "gui/midifx/MidiFxUnitType.h"

KwMidiFX_StandInUnit::KwMidiFX_StandInUnit (int typeIndex, MidiFxDataModelBase& model)
    : KwMidiFxPanelBase (typeIndex, model)
{
}

void KwMidiFX_StandInUnit::paint (juce::Graphics& g)
{
    paintUnitBackground (g);
    paintDropHighlight (g);
}

void KwMidiFX_StandInUnit::resized()
{
    layoutHeader();
}

void KwMidiFX_StandInUnit::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    parameters = &state;
    KwMidiFxPanelBase::attachParameters (state);
}

juce::Array<juce::RangedAudioParameter*> KwMidiFX_StandInUnit::effectParameters() const
{
    juce::Array<juce::RangedAudioParameter*> found;
    if (parameters == nullptr)
        return found;

    const juce::String power (MidiFxUnitType::get (unitTypeIndex).powerParameterId);
    // Ids that the parameter state does not know are skipped, so a model id with no parameter is
    // ignored.
    for (const auto& id : dataModel.parameterIds)
        if (id != power)
            if (auto* parameter = parameters->getParameter (id))
                found.add (parameter);
    return found;
}

void KwMidiFX_StandInUnit::initialiseUnit()
{
    initialiseHeader();

    for (auto* parameter : effectParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
}

void KwMidiFX_StandInUnit::loadUnitState (const juce::ValueTree& tree)
{
    loadHeaderState (tree);

    for (auto* parameter : effectParameters())
    {
        double value = 0.0;
        // Stored values are in the parameter's own range and are converted to 0..1; when
        // readNumber finds no value, the parameter keeps its current one.
        if (readNumber (tree, parameter->paramID, value))
            parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) value));
    }
}

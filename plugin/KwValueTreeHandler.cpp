/*
 * Holds the host parameters, with an undo manager tied to the value-tree state, and converts
 * between plain values and the host's normalised 0 to 1 values, by index or by ID.
 */
#include "plugin/KwValueTreeHandler.h"
#include "engine/RefusalLog.h"

KwValueTreeHandler::KwValueTreeHandler (juce::AudioProcessor& processor)
    : valueTreeState (processor, &undoManager)
{
    // Built here so that the list is ready before the derived class registers parameters from it.
    parameterList.build();
}

void KwValueTreeHandler::setParameterValue (int index, float plainValue)
{
    // Out-of-range array indexing yields nullptr, so a negative or too-large index is refused
    // below.
    auto* parameter = parameters[index];

    if (parameter == nullptr)
    {
        logRefusal (juce::String ("Ignoring a value for parameter index ") + juce::String (index) + ", which is not registered");
        return;
    }

    if (std::isnan (plainValue))
    {
        logRefusal (juce::String ("Ignoring a value for ") + juce::String (parameter->paramID) + " that is not a number");
        return;
    }

    const auto& range = parameter->getNormalisableRange();
    // Linear in the range: for -12..12, a plain 6 gives 18 / 24 = 0.75, and values past either end
    // clamp to 0 or 1.
    const float normalised = juce::jlimit (0.0f, 1.0f, (plainValue - range.start) / (range.end - range.start));
    parameter->setValueNotifyingHost (normalised);
}

void KwValueTreeHandler::setParameterValue (const juce::String& parameterId, float plainValue)
{
    const int index = getParameterIndex (parameterId);
    // An unregistered ID gives -1 and is dropped without a log.
    if (index >= 0)
        setParameterValue (index, plainValue);
}

float KwValueTreeHandler::getParameterValue (int index) const
{
    if (auto* parameter = parameters[index])
        return parameter->convertFrom0to1 (parameter->getValue());
    return 0.0f;
}

int KwValueTreeHandler::getParameterIndex (const juce::String& parameterId) const
{
    const auto found = indexById.find (parameterId);
    return found != indexById.end() ? found->second : -1;
}

void KwValueTreeHandler::undo()
{
    if (undoManager.canUndo())
        undoManager.undo();
}

void KwValueTreeHandler::redo()
{
    if (undoManager.canRedo())
        undoManager.redo();
}

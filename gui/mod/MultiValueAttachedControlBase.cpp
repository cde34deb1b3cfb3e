/*
 * Keeps one atomic slot per parameter in paramIDs order, written by parameterChanged on whatever
 * thread reports, and moves the control through setValue on the message thread only. Reports on
 * the message thread apply at once; others trigger an async update that applies only values
 * differing from those last applied. Subclasses call sendInitialUpdate to show current values, and
 * removeListeners themselves, since the destructor only cancels a pending update.
 */
#include "gui/mod/MultiValueAttachedControlBase.h"

MultiValueAttachedControlBase::MultiValueAttachedControlBase (juce::AudioProcessorValueTreeState& s,
                                                              const juce::StringArray& parameterIds)
    : state (s), paramIDs (parameterIds), lastValues (new std::atomic<float>[(size_t) parameterIds.size()]),
      appliedValues ((size_t) parameterIds.size(), std::numeric_limits<float>::quiet_NaN())
{
    // Each slot gets 0 before the listeners are added, matching getLastValue before any report.
    for (int i = 0; i < paramIDs.size(); ++i)
        lastValues[(size_t) i].store (0.0f);

    for (const auto& id : paramIDs)
        state.addParameterListener (id, this);
}

MultiValueAttachedControlBase::~MultiValueAttachedControlBase()
{
    cancelPendingUpdate();
}

void MultiValueAttachedControlBase::removeListeners()
{
    for (const auto& id : paramIDs)
        state.removeParameterListener (id, this);
}

void MultiValueAttachedControlBase::sendInitialUpdate()
{
    for (const auto& id : paramIDs)
        if (auto* value = state.getRawParameterValue (id))
            parameterChanged (id, value->load());
}

float MultiValueAttachedControlBase::getLastValue (const juce::String& parameterId) const
{
    const int index = paramIDs.indexOf (parameterId);
    // Unknown IDs read 0.
    return index >= 0 ? lastValues[(size_t) index].load() : 0.0f;
}

void MultiValueAttachedControlBase::parameterChanged (const juce::String& parameterId, float newValue)
{
    const int index = paramIDs.indexOf (parameterId);
    // Reports for IDs outside paramIDs are ignored.
    if (index < 0)
        return;

    lastValues[(size_t) index].store (newValue);

    // An update still pending stays pending: it may carry another parameter's change from
    // another thread, and it applies the latest values, so running it later is harmless.
    if (juce::MessageManager::getInstance()->isThisTheMessageThread())
    {
        // Applying here records the value in appliedValues, so a later async pass skips it unless
        // it changes again.
        apply (index, newValue);
        valuesApplied();
    }
    else
    {
        triggerAsyncUpdate();
    }
}

void MultiValueAttachedControlBase::handleAsyncUpdate()
{
    // All values are read before any is applied, so that a write that follows from
    // applying one cannot overwrite another's report before it is shown.
    juce::Array<float> values;
    for (int i = 0; i < paramIDs.size(); ++i)
        values.add (lastValues[(size_t) i].load());

    for (int i = 0; i < paramIDs.size(); ++i)
        if (! (values[i] == appliedValues[(size_t) i]))
            apply (i, values[i]);

    valuesApplied();
}

void MultiValueAttachedControlBase::apply (int index, float newValue)
{
    appliedValues[(size_t) index] = newValue;
    setValue (paramIDs[index], newValue);
}

void MultiValueAttachedControlBase::setNewDenormalisedValue (const juce::String& parameterId, float newValue)
{
    if (auto* parameter = state.getParameter (parameterId))
    {
        // Converts to the 0..1 range the parameter holds, e.g. 5 in a linear 0..10 range gives
        // 0.5; an unchanged value notifies no host.
        const float normalised = state.getParameterRange (parameterId).convertTo0to1 (newValue);

        if (parameter->getValue() != normalised)
            parameter->setValueNotifyingHost (normalised);
    }
}

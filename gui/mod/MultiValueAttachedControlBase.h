#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>
#include <vector>

// Ties one control to several parameters of the value tree state: listens to each of them,
// keeps the last value reported for each, and moves the control on the message thread.
// Parameters may change on any thread (host automation arrives on the audio thread), so
// each last value is an atomic of its own: the reporting thread stores it, the message
// thread reads it, and no lock is shared with the audio thread.
class MultiValueAttachedControlBase : public juce::AudioProcessorValueTreeState::Listener,
                                      public juce::AsyncUpdater
{
public:
    MultiValueAttachedControlBase (juce::AudioProcessorValueTreeState& state, const juce::StringArray& parameterIds);
    ~MultiValueAttachedControlBase() override;

    void parameterChanged (const juce::String& parameterId, float newValue) override;

    // Moves the control to one parameter's value (parameter units). Message thread.
    virtual void setValue (const juce::String& parameterId, float newValue) = 0;

    void handleAsyncUpdate() override;

    // The last value reported for a parameter; 0 until one has been.
    float getLastValue (const juce::String& parameterId) const;

protected:
    void removeListeners();
    // Pushes every existing parameter's current value to the control.
    void sendInitialUpdate();
    // Writes one parameter (parameter units) unless it already holds that value.
    void setNewDenormalisedValue (const juce::String& parameterId, float newValue);

    // Called after a report has been applied through setValue: once after a single change
    // on the message thread, once after all values of an asynchronous update.
    virtual void valuesApplied() {}

    juce::AudioProcessorValueTreeState& state;
    const juce::StringArray paramIDs;

private:
    void apply (int index, float newValue);

    std::unique_ptr<std::atomic<float>[]> lastValues;
    // The value each parameter last moved the control to (message thread only): an
    // asynchronous update applies only what changed since, so that a value which the
    // control itself has pushed along is not pulled back by an older report.
    std::vector<float> appliedValues;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MultiValueAttachedControlBase)
};

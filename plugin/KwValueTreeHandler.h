#pragma once

#include "plugin/ParameterList.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <unordered_map>

// Owns the host parameters (through the framework's value-tree state), the undo
// manager, the parameter list and the value trees that the state document and the
// editor's panels share, and sets and reads parameters by index.
class KwValueTreeHandler
{
public:
    explicit KwValueTreeHandler (juce::AudioProcessor& processor);
    virtual ~KwValueTreeHandler() = default;

    virtual juce::AudioProcessorValueTreeState& getValueTreeState() = 0;

    // Sets the parameter of that index to a plain value (clamped to its range and
    // snapped to its step) and notifies the host and all listeners. An index that
    // is not registered, or a value that is not a number, is refused and logged.
    void setParameterValue (int index, float plainValue);
    void setParameterValue (const juce::String& parameterId, float plainValue);

    // The parameter's current plain value; 0 for an index that is not registered.
    float getParameterValue (int index) const;

    // The index of a registered ID, or -1.
    int getParameterIndex (const juce::String& parameterId) const;
    int getNumRegisteredParameters() const noexcept { return parameters.size(); }

    void undo();
    void redo();

    juce::AudioProcessorValueTreeState valueTreeState;
    juce::UndoManager undoManager { 30000, 30 };
    ParameterList parameterList;
    std::atomic<bool> constructed { false };
    juce::StringArray parameterIds;
    juce::ValueTree uiStateTree, midiFxTree, veloCurveTree, scaleTree;
    juce::Value rackOrder;
    juce::CriticalSection lock;

protected:
    // Registered parameters by index, filled while the parameters are registered.
    juce::Array<juce::RangedAudioParameter*> parameters;
    std::unordered_map<juce::String, int> indexById;
};

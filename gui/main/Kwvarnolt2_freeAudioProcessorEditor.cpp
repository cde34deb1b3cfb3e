#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"

#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

Kwvarnolt2_freeAudioProcessorEditor::Kwvarnolt2_freeAudioProcessorEditor (Kwvarnolt2_freeAudioProcessor& owner)
    : juce::AudioProcessorEditor (owner),
      audioProcessor (owner)
{
    setSize (baseWidth, baseHeight);
}

Kwvarnolt2_freeAudioProcessorEditor::~Kwvarnolt2_freeAudioProcessorEditor() = default;

void Kwvarnolt2_freeAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void Kwvarnolt2_freeAudioProcessorEditor::resized() {}

void Kwvarnolt2_freeAudioProcessorEditor::handleCommandMessage (int)
{
    // Command 1 follows every state load: the panels re-read the new state.
}

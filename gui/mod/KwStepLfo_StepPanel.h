#pragma once

#include "gui/kit/KwMod2_CLAF_Labels.h"
#include "gui/kit/KwMod2_CLAF_WaveSlider.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/IndexSlider.h"
#include "gui/mod/StepLfoDocumentPart.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <functional>

// The step LFO's main row: sixteen columns, each the amplitude of its step as a vertical
// slider that draws the step's wave shape at that height. Amplitudes are painted by
// pressing and sweeping across the columns; a shape dragged from the wave selector and
// dropped on a column becomes that step's wave. A translucent LED marks the step the
// unit's engine plays, following the step the processor publishes on the message
// thread. The columns are the grid the page's other step rows line up with.
class KwStepLfo_StepPanel : public KwVarnolt2_GuiBase,
                            public juce::SettableTooltipClient,
                            public juce::DragAndDropTarget,
                            public StepLfoDocumentPart
{
public:
    static constexpr int numSteps = 16;
    static constexpr int numWaves = 13;
    static constexpr float dimmedAlpha = 0.2f;

    KwStepLfo_StepPanel();
    ~KwStepLfo_StepPanel() override;

    // Binds wave stem + i and amplitude stem + i to step i's controls. A later call
    // replaces the earlier binding.
    void attachSliders (juce::AudioProcessorValueTreeState& state, const juce::String& waveStem,
                        const juce::String& ampStem);

    // Makes step i's drawing follow its wave index.
    void showStepWave (int step);
    // Write one step's wave or amplitude as the user would (the parameters follow).
    void setStepWave (int wave, int step);
    void setStepAmplitude (float amplitude, int step);
    int getStepWave (int step) const;

    // Steps outside the active range are dimmed and take no presses.
    void showActiveRange (int first, int further);
    // Rotates the waves and amplitudes of the range by one step.
    void shiftSteps (bool towardsEnd, int first, int further);

    // Locked steps ignore presses and dropped waves.
    void setLockFlags (const std::array<bool, numSteps>& locks) { lockFlags = locks; }

    IndexSlider* findStepSlider (juce::Point<int> position) const;

    // The row's part of the step-LFO document ("stepwave").
    void resetStateTree() override;

    int getCurrentStep() const noexcept { return currentStep; }

    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override;
    void enablementChanged() override;

    void attachValueListeners() override;
    void applyAccentColour() override;
    void updateLayout() override;
    void handleAsyncUpdate() override;
    void valueChanged (juce::Value&) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override {}
    void itemDragMove (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override {}
    void itemDropped (const SourceDetails&) override;

    // Whether Shift is held while a shape is dragged over the row: the keyboard's real
    // state unless a test answers.
    std::function<bool()> isShiftDown;

    std::shared_ptr<KwMod2_CLAF_WaveSlider> waveSliderLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_StepLedLabel> ledLookAndFeel;

    std::array<bool, numSteps> lockFlags {};
    IndexSlider* activeSlider = nullptr;
    juce::Value positionValue;
    juce::Label stepLed;
    int currentStep = 0;
    juce::Array<juce::Rectangle<int>> stepBounds;
    IndexSlider ampSliders[numSteps];
    juce::Slider waveSliders[numSteps];
    juce::StringArray waveDragNames;

protected:
    void storeControls() override;
    void applyToControls() override;

private:
    // The wave index a drag description names, or -1.
    int waveOfDescription (const SourceDetails&) const;
    // The unlocked step whose column holds the position, or -1.
    int unlockedStepAt (juce::Point<int> position) const;
    void releaseActiveSlider (const juce::MouseEvent&);

    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> attachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwStepLfo_StepPanel)
};

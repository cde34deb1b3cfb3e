#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/KwStepLfo_PresetMenuHandler.h"
#include "gui/mod/KwStepLfo_WaveSelectPanel2.h"
#include "engine/mod/ModStepLfoData.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

// The step-LFO page of a unit editor: the wave selector on top, the wave and amplitude
// row, the lock, on/off and rate rows under it and the control strip at the bottom. It
// binds every control to the unit's "mod" + N + "_slfo_..." parameters, dims the steps
// outside the active range, shifts the active range's steps, randomises and clears the
// step rows (locked steps are kept), and carries out the randomise or clear requests
// that reach it through the unit's record. Its presets and clipboard come from its
// first base.
class KwMod_StepLfoPanel : public KwStepLfo_PresetMenuHandler,
                           public KwVarnolt2_GuiBase
{
public:
    static constexpr int numSteps = 16;
    static constexpr int activeRangeTimer = 0;
    static constexpr int activeRangeDelayMs = 60;

    explicit KwMod_StepLfoPanel (ModStepLfoData& unitData);
    ~KwMod_StepLfoPanel() override;

    // Binds every control to the parameters of unit unitIndex + 1. A later call
    // replaces the earlier binding.
    void attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex);

    // 0 shifts the active range's steps towards step 1, 1 towards step 16.
    void shiftActiveSteps (int direction);
    // Randomises (or clears) one step row over the active range: 0 amplitudes, 1 waves,
    // 2 on/off switches, 3 rates. Locked steps keep their settings.
    void randomizeOrClear (int target, bool randomize, float spread);
    // Dims every step outside the active range.
    void showActiveRange();

    // The locks as the lock row reports them; the wave and amplitude row keeps dropped
    // waves and presses off locked steps.
    void setLockFlags (const std::array<bool, numSteps>& locks);

    // Opens the preset menu at the mouse, without blocking.
    void showPresetMenu();

    void timerCallback (int timerId) override;
    void handleAsyncUpdate() override;
    void valueChanged (juce::Value&) override;
    void attachValueListeners() override;
    void applyAccentColour() override;
    void updateLayout() override;
    void paint (juce::Graphics&) override;
    void resized() override;

    ModStepLfoData& unitData;
    juce::Random onOffRandom, stepRandom;
    std::array<bool, numSteps> lockFlags {};
    juce::Value actionRequest, actionAmount;
    KwStepLfo_WaveSelectPanel2 waveSelectPanel;

    juce::Rectangle<int> waveSelectArea, stepArea, lockArea, onOffArea, rateArea, controlArea;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMod_StepLfoPanel)
};

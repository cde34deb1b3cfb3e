#pragma once

#include "gui/kit/FxKnob.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_LampButtons.h"
#include "gui/kit/KwCLAF_LinearSliders.h"
#include "gui/kit/KwCLAF_ModSlotFaces.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/LFO_WaveformButton.h"
#include "gui/mod/LfoDisplaySettings.h"
#include "gui/mod/LfoWaveDispPanel.h"
#include "engine/mod/ModLfoData.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The LFO page of a unit editor: the wave display with its phase line and the eight wave
// buttons on the left; the "Sync", "Phi", "Exp" and "Sat" switches, the Rate, Phase,
// Offset and Jitter knobs, the Width slider and the smoothing knob on the right. Every
// control writes its "mod" + N + "_lfo_..." parameter; the only value read from the
// engine is the phase it publishes, polled while the page is on screen.
class LfoUnitPanel : public KwVarnolt2_GuiBase
{
public:
    enum TimerIds
    {
        displayRefreshTimer = 0,   // one-shot: coalesces redraw requests
        phasePollTimer = 1
    };

    static constexpr int refreshDelayMs = 10;
    static constexpr int phasePollIntervalMs = 60;

    explicit LfoUnitPanel (ModLfoData& lfoData);
    ~LfoUnitPanel() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex);

    LfoDisplaySettings getDisplaySettings() const;
    // The Rate knob's text: the synced rate's name, or the frequency the engine plays.
    juce::String rateText (double value) const;

    // Asks for the wave shape to be redrawn once changes pause for 10 ms.
    void requestDisplayRefresh();
    // Polls the phase while the page is on screen; stops polling otherwise.
    void updatePhasePolling();

    void visibilityChanged() override;
    void parentHierarchyChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;
    void timerCallback (int timerId) override;

    juce::SharedResourcePointer<KwCLAF_FlatKnob> knobLookAndFeel;
    juce::SharedResourcePointer<KwCLAF_LfoButton> switchLookAndFeel;
    juce::SharedResourcePointer<KwCLAF_SliderLabel> labelLookAndFeel;
    juce::SharedResourcePointer<KwCLAF_SmthSlider> smoothLookAndFeel;
    juce::SharedResourcePointer<KwCLAF_HoriSlider> widthLookAndFeel;

    juce::Rectangle<int> waveButtonArea, displayArea, widthStrip, widthLabelArea, smoothKnobArea;
    juce::Array<juce::Rectangle<int>> knobAreas, switchAreas;
    juce::Rectangle<float> innerArea;

    LFO_WaveformButton waveButtons;
    FxKnob rateKnob, phaseKnob, offsetKnob, jitterKnob, widthSlider, smoothKnob;
    juce::TextButton syncSwitch, invertSwitch, squareSwitch, saturateSwitch;
    juce::Label widthLabel;
    LfoWaveDispPanel waveDisplay;

    float lastPhase = 0.0f;

private:
    FxKnob* rowKnobs[4] { &rateKnob, &phaseKnob, &offsetKnob, &jitterKnob };
    juce::TextButton* switches[4] { &syncSwitch, &invertSwitch, &squareSwitch, &saturateSwitch };

    void setUpKnob (FxKnob& knob, const juce::String& name, const juce::String& tooltip);
    void setUpSwitch (juce::TextButton& button, const juce::String& text, const juce::String& tooltip);

    juce::Value phaseValue;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoUnitPanel)
};

#pragma once

#include "gui/kit/KwComboBox.h"
#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/kit/KwMod2_CLAF_Labels.h"
#include "gui/kit/KwMod2_CLAF_Menus.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/KwSah_WaveDispPanel.h"
#include "engine/mod/ModSahData.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The sample-and-hold page of a unit editor: the output display on the left; on the right
// the "Source Signal" controls (waveform, phase, rate, sync) and the "Sample & Hold"
// controls (sampling rate, sync, smoothing). Every control writes its
// "mod" + N + "_sah_..." parameter.
class KwMod_SahPanel : public KwVarnolt2_GuiBase
{
public:
    enum Cell
    {
        waveformCell = 0,
        phaseCell,
        rateCell,
        sourceSyncCell,
        samplingRateCell,
        samplingSyncCell,
        smoothCell,
        numCells
    };

    static constexpr int noiseItemIndex = 4;

    explicit KwMod_SahPanel (ModSahData& sahData);
    ~KwMod_SahPanel() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex);

    // 0: the source rate box follows the source Sync switch; 1: the sampling rate box
    // follows the sampling Sync switch. The box's text then names a synced rate or a frequency.
    void updateRateSuffix (int which);
    // "Noise" has no phase or rate: its phase box, rate box and Sync switch are hidden.
    void updateSourceControls();

    void attachValueListeners() override;
    void applyAccentColour() override {}
    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;

    juce::SharedResourcePointer<KwMod2_CLAF_FlatButton> switchLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_NumbBoxSlider> numberBoxLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_ParamLabel> labelLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_FlatMenu> menuLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_SectionLabel> sectionLookAndFeel;

    // The layout, as updateLayout computes it.
    juce::Rectangle<int> displayArea, gridArea, sectionStrips[2];
    juce::Rectangle<int> cellControls[numCells], cellLabels[numCells];

    KwSah_WaveDispPanel outputDisplay;
    juce::Slider sourcePhaseBox, sourceRateBox, sampleRateBox;
    juce::TextButton sourceSyncSwitch, sampleSyncSwitch;
    KwComboBox sourceWaveBox;
    juce::Slider smoothBox;
    juce::Label paramLabels[numCells];
    juce::Label sectionLabels[2];

private:
    juce::Component& cellControl (int cell);

    juce::Colour panelColour;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ComboBoxAttachment> comboAttachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMod_SahPanel)
};

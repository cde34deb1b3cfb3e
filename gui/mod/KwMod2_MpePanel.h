#pragma once

#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/kit/KwMod2_CLAF_Labels.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/KwMPE_PresetMenuHandler.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The MPE-envelope page of a unit editor: the envelope editor with its position bar, the
// loop speed (a free rate knob, or a synced rate list while "Sync" is on), the preset
// strip, and four tools that randomise, clear and shift the envelope's points. The three
// controls write "mod" + N + "_orvex_frate", "_orvex_srate" and "_orvex_sync". The unit's
// command value runs randomise (0) or initialise (1) and is then set to -1.
class KwMod2_MpePanel : public KwMPE_PresetMenuHandler,
                        public KwVarnolt2_GuiBase
{
public:
    static constexpr int numRateItems = 28;

    explicit KwMod2_MpePanel (ModMpeData& unitData);
    ~KwMod2_MpePanel() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex);

    // The current points, preset name and preset file into the unit's points tree.
    void storeEnvelopeState();

    // The preset menu under the strip's "Preset" button; the choice arrives later.
    void showPresetMenu (juce::Button& presetButton);

    // The rate list's texts; item k is what the engine plays for "_orvex_srate" = k.
    static juce::StringArray rateItemTexts();

    void visibilityChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void attachValueListeners() override;
    void applyAccentColour() override {}
    void updateLayout() override;
    void buttonClicked (juce::Button*) override;
    void valueChanged (juce::Value&) override;

    juce::SharedResourcePointer<KwMod2_CLAF_PresetButton> presetButtonLaf;
    juce::SharedResourcePointer<KwMod2_CLAF_ParamLabel> paramLabelLaf;

    juce::Rectangle<int> envelopeArea, toolGroupArea, toolButtonAreas[4], labelArea, speedArea, syncArea, presetStripArea;
    const juce::String toolButtonIds[4] { "rnd", "rst", "left", "right" };
    juce::ValueTree envelopeTree;
    juce::TextButton toolButtons[4];
    juce::Label speedLabel;

    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ComboBoxAttachment> comboAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> buttonAttachments;

    ModMpeData& unitData;
    juce::Value commandValue;

private:
    void setUpToolButtons();
    void setUpRateControls();
    void showRateControlOfSyncState();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMod2_MpePanel)
};

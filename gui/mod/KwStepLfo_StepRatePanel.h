#pragma once

#include "gui/kit/KwComboBox.h"
#include "gui/kit/KwMod2_CLAF_Menus.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/StepLfoDocumentPart.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The step LFO's rate row: per step a note-length menu (rate mode 1, synced to the host
// tempo; its first item "Slave" follows the loop speed) and a relative rate knob (rate
// mode 2, 0.1x to 20x of the loop speed). The row shows the controls of the unit's
// rate mode and keeps its part of the step-LFO document.
class KwStepLfo_StepRatePanel : public KwVarnolt2_GuiBase,
                                public juce::SettableTooltipClient,
                                public StepLfoDocumentPart
{
public:
    static constexpr int numSteps = 16;
    static constexpr int numRateItems = 26;
    static constexpr float dimmedAlpha = 0.25f;

    KwStepLfo_StepRatePanel();
    ~KwStepLfo_StepRatePanel() override;

    // The menu texts in item order; item ID = position + 1, parameter value = ID - 1.
    static const juce::StringArray& rateItemTexts();

    // Binds menu stem + i and knob stem + i to step i. A later call replaces the
    // earlier binding.
    void attachControls (juce::AudioProcessorValueTreeState& state, const juce::String& menuStem,
                         const juce::String& knobStem);

    // 0 shows the menus, 1 the knobs.
    void setRateMode (int mode);
    void applyRateMode();
    int getRateMode() const noexcept { return rateMode; }

    void showActiveRange (int first, int further);
    void shiftSteps (bool towardsEnd, int first, int further);

    // Randomises step i's rates from r (0 to 1), or clears them to "Slave" and 1x.
    void setStepRate (int step, float r, bool randomise);

    void resetStateTree() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyAccentColour() override;

    juce::SharedResourcePointer<KwMod2_CLAF_NumbBoxSlider2> knobLookAndFeel;
    juce::SharedResourcePointer<KwMod2_CLAF_StepLfoFlatMenu> menuLookAndFeel;

    int rateMode = 0;
    juce::OwnedArray<KwComboBox> rateMenus;
    juce::Slider rateKnobs[numSteps];
    juce::Array<juce::Rectangle<int>> stepBounds;

protected:
    void storeControls() override;
    void applyToControls() override;

private:
    void colourControls();

    juce::OwnedArray<juce::AudioProcessorValueTreeState::ComboBoxAttachment> menuAttachments;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> knobAttachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwStepLfo_StepRatePanel)
};

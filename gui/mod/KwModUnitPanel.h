#pragma once

#include "gui/kit/KwCLAF_TabbedComp.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/KwMod_ProbLfoPanel.h"
#include "gui/mod/KwMod_SahPanel.h"
#include "gui/mod/KwMod2_MpePanel.h"
#include "gui/mod/KwMod_StepLfoPanel.h"
#include "gui/mod/LfoUnitPanel.h"
#include "gui/mod/ModTabComp.h"
#include "engine/mod/ModLfoData.h"
#include "engine/mod/ModMpeData.h"
#include "engine/mod/ModProbLfoData.h"
#include "engine/mod/ModSahData.h"
#include "engine/mod/ModStepLfoData.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

// The editor of one modulation unit: one tab per modulator kind, in the order of the
// unit's engines, and the selected tab always equal to "mod_unit" + N + "_type". Only the
// selected kind's page is visible and enabled. A kind without a page shows an empty tab.
class KwModUnitPanel : public KwVarnolt2_GuiBase
{
public:
    enum Kind
    {
        lfoKind = 0,
        probLfoKind,
        stepLfoKind,
        mpeKind,
        sahKind,
        numKinds
    };

    KwModUnitPanel (int unitIndex, ModLfoData& lfoData, ModProbLfoData& probLfoData, ModStepLfoData& stepLfoData,
                    ModMpeData& mpeData, ModSahData& sahData);
    ~KwModUnitPanel() override;

    // Ties the tabs to the unit's type parameter and binds every page to the unit's parameters.
    void attachParameters (juce::AudioProcessorValueTreeState& state);

    // Writes the selected tab to the type parameter and shows that kind's page alone.
    void showSelectedKind();

    // Refreshes before the floating window shows this unit.
    void prepareForShow();
    // Reloads the envelope page from the unit's stored points (after a state load).
    void reloadEnvelopePoints();
    // Resets the unit's envelope to its initial shape.
    void initialiseEnvelope();

    // The page of a kind, or nullptr for a kind without one.
    juce::Component* getPage (int kind) const;
    int getSelectedKind() const { return tabs.getCurrentTabIndex(); }

    void visibilityChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;

    static juce::StringArray kindTabNames();

    KwCLAF_TabbedComp tabLookAndFeel;
    const int unitIndex;
    LfoUnitPanel lfoPage;
    KwMod_ProbLfoPanel probLfoPage;
    KwMod_SahPanel sahPage;
    KwMod2_MpePanel mpePage;
    KwMod_StepLfoPanel stepLfoPage;
    ModTabComp tabs;
    juce::Slider typeSlider;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> typeAttachment;

private:
    void selectTabOfType();
    juce::Colour getUnitColour() const;

    // The pages in kind order; each kind's page, once it exists, is entered here.
    std::array<juce::Component*, numKinds> kindPages {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwModUnitPanel)
};

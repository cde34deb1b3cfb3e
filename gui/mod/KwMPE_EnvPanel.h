#pragma once

#include "gui/kit/KwMod2_CLAF_Labels.h"
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/KwMPE_EnvPointsControlField.h"
#include "gui/mod/KwMPE_PosBar.h"

// The frame of an envelope editor: the play-position bar in the top margin, the point
// editor, and two hint labels below it that say how points are edited.
class KwMPE_EnvPanel : public KwVarnolt2_GuiBase
{
public:
    explicit KwMPE_EnvPanel (ModMpeData* unitData);
    ~KwMPE_EnvPanel() override;

    // The bar shows the value the unit's engine publishes its play position in.
    void setPositionSource (const juce::Value& source);

    void paint (juce::Graphics&) override;
    void resized() override;
    void applyAccentColour() override;
    void updateLayout() override;

    juce::SharedResourcePointer<KwMod2_CLAF_DescriptLabel> labelLookAndFeel;
    KwMPE_EnvPointsControlField pointsEditor;
    juce::Label hintLabels[2];
    KwMPE_PosBar positionBar;
    juce::Rectangle<int> editorArea, positionBarArea, labelAreas[2];
    const juce::String hintTexts[2] { "add break point = right click",
                                      "break point -> curve point -> delete point = right click on it" };

private:
    void addHintLabel (juce::Label& label, const juce::String& text);
    juce::Colour darkPanel() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwMPE_EnvPanel)
};

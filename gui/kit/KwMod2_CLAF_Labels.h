#pragma once

#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwWaveShapePaths.h"

// Label looks of the modulator panels.

// Section caption with a half-transparent frame.
KW_DECLARE_LABEL_LAF (KwMod2_CLAF_SectionLabel)
// Descriptions and parameter names: text only, at two sizes.
KW_DECLARE_LABEL_LAF (KwMod2_CLAF_DescriptLabel)
KW_DECLARE_LABEL_LAF (KwMod2_CLAF_ParamLabel)
// The step LED cell: background and frame, no text.
KW_DECLARE_LABEL_LAF (KwMod2_CLAF_StepLedLabel)

// The wave named by the label text as an icon; an unknown name shows the first wave.
class KwMod2_CLAF_WaveformLabel : public KwCLAF_Base
{
public:
    void drawLabel (juce::Graphics&, juce::Label&) override;

    juce::SharedResourcePointer<KwWaveShapePaths> wavePaths;
    float strokeWidth = 1.0f;
    const juce::StringArray waveNames { "Sin", "Tri", "ExpLog", "Up", "UpC1", "UpDown", "RectUp", "Rnd" };
};

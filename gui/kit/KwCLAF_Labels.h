#pragma once

#include "gui/kit/KwCLAF_Base.h"

// Declares a label look-and-feel of the kit: a KwCLAF_Base that draws a whole juce::Label
// from its size, text, justification, enablement, colours and properties.
#define KW_DECLARE_LABEL_LAF(ClassName)                                 \
    class ClassName : public KwCLAF_Base                               \
    {                                                                  \
    public:                                                            \
        void drawLabel (juce::Graphics&, juce::Label&) override;       \
    };

// Text labels on the common scheme: background, one fitted line of bold text.
KW_DECLARE_LABEL_LAF (KwCLAF_StepLabel)
KW_DECLARE_LABEL_LAF (KwCLAF_ParamLabel)
KW_DECLARE_LABEL_LAF (KwCLAF_ButtonModLabel)
KW_DECLARE_LABEL_LAF (KwCLAF_SecLabel3)
KW_DECLARE_LABEL_LAF (KwCLAF_NumbLabel)
KW_DECLARE_LABEL_LAF (KwCLAF_TwoLinesLabel)
KW_DECLARE_LABEL_LAF (KwCLAF_MidiTrigLabel)
KW_DECLARE_LABEL_LAF (KwCLAF_SnapButtonLabel)
KW_DECLARE_LABEL_LAF (KwCLAF_MacroButtonLabel)
KW_DECLARE_LABEL_LAF (KwCLAF_FxUnitLabel)
// Pitch-row label: a faint frame around the text.
KW_DECLARE_LABEL_LAF (KwCLAF_SeqPitchLabel)
// Always reads "Mod Range", left-aligned.
KW_DECLARE_LABEL_LAF (KwCLAF_EuclidModRangeLabel)
// Centred text that fades when the label or a parent is disabled.
KW_DECLARE_LABEL_LAF (KwCLAF_SliderLabel)
// The label text read as a number and shown as "+3 st" / "-2 oct".
KW_DECLARE_LABEL_LAF (KwCLAF_TpLabel)
KW_DECLARE_LABEL_LAF (KwCLAF_OctLabel)
// Menu-bar caption on a rounded grey field.
KW_DECLARE_LABEL_LAF (KwCLAF_MenuLabel)
// Typeface and size from the label's "fontface" and "fontsize" properties.
KW_DECLARE_LABEL_LAF (KwCLAF_SecLabel4)
KW_DECLARE_LABEL_LAF (KwCLAF_MultilineLabel)
// With the property "SVG", ">", "<", "=", "?" and "C" show icons instead of text.
KW_DECLARE_LABEL_LAF (KwCLAF_HexaMsliderLabel)
// A dot in the text colour; the label's background is left alone.
KW_DECLARE_LABEL_LAF (KwCLAF_HexaStepLedLabel)
// The information icon.
KW_DECLARE_LABEL_LAF (KwCLAF_InfoSvgLabel)

// The bottom panel's tooltip line; its font is the label's own.
class KwCLAF_TooltipLabel : public KwCLAF_Base
{
public:
    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Font getLabelFont (juce::Label&) override;
};

namespace KwLabelText
{
    // "+" for positive values, floor(value) as a whole number, then the suffix; text that
    // is no number counts as 0.
    juce::String signedFloorWithSuffix (const juce::String& labelText, const juce::String& suffix);
}

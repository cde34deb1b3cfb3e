#pragma once

#include "gui/kit/FxKnob.h"
#include "gui/kit/FxModKnob.h"
#include "gui/kit/KwCLAF_KnobFaces.h"
#include "gui/kit/ModKnobValues.h"
#include "engine/ModCurveTablesDouble.h"

// The rotary knob of a modulatable control: a main knob bound to the control's parameter
// and two modulation slots bound to its companions. It keeps the main knob's "Mod1" and
// "Mod2" properties and arc colours in step with the slots, so the face draws the arcs.
class KwModulatableKnob : public KwVarnolt2_GuiBase
{
public:
    KwModulatableKnob();
    ~KwModulatableKnob() override;

    void enablementChanged() override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;

    // Main knob to the ID, slot 0 to its "_modsrc1"/"_moddep1", slot 1 to "_modsrc2"/"_moddep2";
    // IDs without a parameter stay unbound.
    void attach (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

    void setKnobColour (juce::Colour colour);
    void setSlotOutlineColour (juce::Colour colour);
    void setKnobOutlineColour (juce::Colour colour);
    void setKnobName (const juce::String& name);
    void setKnobTooltip (const juce::String& text);
    void setKnobLookAndFeel (juce::LookAndFeel* knobLookAndFeel);
    void setCompactLayout();

    void resetValueAndModulation (double value);
    // 0 the main value; 1 and 2 a slot's depth, only while that slot has a source; 3 and 4
    // a slot's source. A stored control is restored source first, then depth.
    void setPartValue (int part, float value);
    void getPartValues (ModKnobValues& out) const;
    void setPartValues (const ModKnobValues& values);

    // Called by the slots: the drawn amount of a depth, and the colour of a source.
    void updateModAmountProperties (int slot, double depth);
    void setModColour (int slot, juce::Colour colour);

    juce::SharedResourcePointer<KwCLAF_FxKnob4> fxKnob4Face;
    juce::SharedResourcePointer<KwCLAF_FxKnobFlat> fxKnobFlatFace;
    juce::SharedResourcePointer<ModCurveTablesDouble> curveTables;
    int slotPlacement = 0;      // 0 slots in a row below the knob, 1 in a column to its right
    bool compactLayout = false; // with placement 0 only
    juce::Rectangle<int> knobArea;
    juce::Array<juce::Rectangle<int>> slotAreas;
    FxKnob mainKnob;
    FxModKnob slots[2];
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> knobAttachment;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwModulatableKnob)
};

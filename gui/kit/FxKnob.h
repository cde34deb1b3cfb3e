#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "gui/kit/KwCentreDetentNames.h"

// The main knob of a modulatable control. A knob whose name is a centre-detent name snaps
// to the middle of its 0..1 range; the knob repaints whenever one of the two modulation
// depth values it listens to changes, so its face redraws the arcs.
class FxKnob : public juce::Slider,
               public juce::Value::Listener
{
public:
    FxKnob();
    ~FxKnob() override;

    // Both bases have a valueChanged: the slider's own stays callable and overridable.
    using juce::Slider::valueChanged;
    void valueChanged (juce::Value&) override;
    double snapValue (double attemptedValue, DragMode) override;

    juce::SharedResourcePointer<KwCentreDetentNames> centreDetentNames;
    // Free for the owner's use (a step index, for example); the knob never reads it.
    int ownerTag = 0;
    juce::Value modDepths[2];

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxKnob)
};

#pragma once

#include "gui/kit/KwSelectorStrip.h"

// The strip of the thirteen step shapes above the step LFO's wave and amplitude row.
// Dragging a shape onto a step column gives that step the shape; a click selects the
// shape, which "mod" + N + "_slfo_wave" keeps (outside changes of it do not move the
// selection). The strip is the container its buttons' drags run in.
class KwStepLfo_WaveSelectPanel2 : public KwSelectorStrip,
                                   public juce::DragAndDropContainer
{
public:
    static constexpr int numShapes = 13;

    KwStepLfo_WaveSelectPanel2();

    static const juce::StringArray& shapeNames();

    void updateLayout() override;
    void resized() override;

    juce::Array<juce::Rectangle<int>> buttonBounds;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwStepLfo_WaveSelectPanel2)
};

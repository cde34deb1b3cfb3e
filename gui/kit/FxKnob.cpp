#include "gui/kit/FxKnob.h"

FxKnob::FxKnob() = default;

FxKnob::~FxKnob()
{
    for (auto& depth : modDepths)
        depth.removeListener (this);
}

void FxKnob::valueChanged (juce::Value&)
{
    repaint();
}

double FxKnob::snapValue (double attemptedValue, DragMode)
{
    // The bounds are the single-precision 0.49 and 0.51, so a double 0.49 stays put.
    if (centreDetentNames->contains (getName())
        && attemptedValue > (double) 0.49f && attemptedValue < (double) 0.51f)
        return 0.5;

    return attemptedValue;
}

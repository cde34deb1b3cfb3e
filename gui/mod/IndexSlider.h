#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A slider that knows which step of its row it stands for.
class IndexSlider : public juce::Slider
{
public:
    int index = 0;
};

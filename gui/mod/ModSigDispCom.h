#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A unit tile's live signal display: a horizontal bar whose length follows the unit's
// output, 0 to 1. The bar image is rebuilt only when a new value arrives.
class ModSigDispCom : public juce::Component
{
public:
    ModSigDispCom();

    // The unit's published value, kept clamped to 0..1; the value already shown changes nothing.
    void setDisplayValue (float value);
    float getDisplayValue() const noexcept { return displayValue; }

    void setBarColour (juce::Colour colour) { barColour = colour; }
    void setBackgroundColour (juce::Colour colour) { backgroundColour = colour; }

    void paint (juce::Graphics&) override;

    // The last bar image; invalid until the first value other than 0 arrives.
    const juce::Image& getDisplayImage() const noexcept { return displayImage; }

private:
    void renderImage();

    float displayValue = 0.0f;
    juce::Colour barColour { 0x00000000 };
    juce::Colour backgroundColour { 0x00000000 };
    juce::Image displayImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModSigDispCom)
};

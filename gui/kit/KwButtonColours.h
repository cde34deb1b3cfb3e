#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The four colours a text button is drawn from, by the framework's text-button colour
// IDs, set in one go.
struct KwButtonColours
{
    juce::Colour buttonOn, button, textOff, textOn;

    void applyTo (juce::Button& b) const
    {
        b.setColour (juce::TextButton::buttonOnColourId, buttonOn);
        b.setColour (juce::TextButton::buttonColourId, button);
        b.setColour (juce::TextButton::textColourOffId, textOff);
        b.setColour (juce::TextButton::textColourOnId, textOn);
    }
};

#pragma once

#include "gui/kit/KwCLAF_Base.h"

// Declares a button look-and-feel of the kit: a KwCLAF_Base that draws a juce::TextButton's
// background and text, reading only the button's size, text, state, colours and properties.
#define KW_DECLARE_BUTTON_LAF(ClassName)                                                                 \
    class ClassName : public KwCLAF_Base                                                                \
    {                                                                                                   \
    public:                                                                                             \
        void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&,                  \
                                   bool highlighted, bool down) override;                               \
        void drawButtonText (juce::Graphics&, juce::TextButton&, bool highlighted, bool down) override; \
    };

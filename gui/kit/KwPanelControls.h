#pragma once

#include <juce_gui_basics/juce_gui_basics.h>
#include "gui/kit/KwColourPalette.h"

// The set-ups that the editor's small panels share for their captions, power toggles and
// number boxes. Each makes the control a visible child of the owner.
namespace KwPanelControls
{
    // Caption text on the panel fill: palette entry 5 + colour mode behind, entry 111
    // brightened by 1.3 as text; opaque.
    void setupCaption (juce::Component& owner, juce::Label& label, juce::LookAndFeel& look, const juce::String& text,
                       juce::Justification justification, const KwColourPalette& palette, int colourMode);

    // A text button that toggles: light when on, the panel fill when off.
    void setupToggle (juce::Component& owner, juce::TextButton& button, juce::LookAndFeel& look,
                      const juce::String& text, const juce::String& tooltip, const KwColourPalette& palette,
                      int colourMode);

    // A rotary slider drawn as a number box, dragged either way with the up-down cursor.
    void setupNumberBox (juce::Component& owner, juce::Slider& box, juce::LookAndFeel& look, const juce::String& name,
                         const juce::String& tooltip, const KwColourPalette& palette);
}

/*
 * Makes message windows for the About text and for failure reports, and shows one over the whole
 * editor by storing it in the slot the editor passes in.
 */
#include "gui/main/EditorNotice.h"

#include "gui/kit/KwColourPalette.h"

juce::String EditorNotice::aboutText()
{
    // The version comes from the plug-in build's JucePlugin_VersionString macro.
    return juce::String ("KW-Varnolt2 free\n")
           + "version " + JucePlugin_VersionString + "\n"
           + "MIDI pattern generator by Corvalen";
}

std::unique_ptr<KwMessageWindow> EditorNotice::createAbout()
{
    const juce::Colour black (0xff000000);
    return std::make_unique<KwMessageWindow> (aboutText(), juce::Colour (0xff202020), juce::Colour (0xffdddddd),
                                              black, black, black, black);
}

std::unique_ptr<KwMessageWindow> EditorNotice::createFailure (const juce::String& text)
{
    // The failure colours come from the shared palette, unlike the fixed colours of the About box.
    const juce::SharedResourcePointer<KwColourPalette> palette;
    const juce::Colour black (0xff000000);
    return std::make_unique<KwMessageWindow> (text, (*palette)[KwColourPalette::messageBox],
                                              (*palette)[KwColourPalette::messageText],
                                              black, black, black, black);
}

void EditorNotice::show (juce::Component& editor, std::unique_ptr<KwMessageWindow>& slot,
                         std::unique_ptr<KwMessageWindow> notice)
{
    // This assignment destroys the previous notice; a null notice just clears the slot and shows
    // nothing.
    slot = std::move (notice);
    if (slot == nullptr)
        return;

    editor.addAndMakeVisible (*slot);
    slot->setBounds (editor.getLocalBounds());
    // toFront(false) raises the notice without taking keyboard focus.
    slot->toFront (false);
}

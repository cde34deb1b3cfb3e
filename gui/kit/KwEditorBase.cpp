#include "gui/kit/KwEditorBase.h"
#include "gui/kit/X11WindowCallWrappers.h"

KwEditorBase::KwEditorBase (juce::AudioProcessor& ownerProcessor)
    : juce::AudioProcessorEditor (ownerProcessor)
{
    // Every font without its own typeface resolves through the base look-and-feel, and
    // call-out boxes that set no colours of their own draw with these.
    juce::LookAndFeel::setDefaultLookAndFeel (&baseLookAndFeel.get());
    baseLookAndFeel->setColour (juce::BubbleComponent::backgroundColourId, (*palette)[120]);
    baseLookAndFeel->setColour (juce::BubbleComponent::outlineColourId, juce::Colour (0xffcccccc));

    X11WindowCallWrappers::install();
}

KwEditorBase::~KwEditorBase()
{
    // Hosts run several instances of the plug-in in one process, and their editors share this
    // look: it stays the desktop's default, for the menus and prompts of the editors still
    // open, until the last user of it goes.
    const bool lastUser = baseLookAndFeel.getReferenceCount() == 1;

    if (lastUser && &juce::LookAndFeel::getDefaultLookAndFeel() == &baseLookAndFeel.get())
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

void KwEditorBase::reportFailure (const juce::String& text)
{
    juce::Logger::writeToLog (text);
}

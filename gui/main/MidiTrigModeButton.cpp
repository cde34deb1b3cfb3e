#include "gui/main/MidiTrigModeButton.h"
#include "gui/kit/KwCLAF_TextButtons.h"

MidiTrigModeButton::MidiTrigModeButton()
    : KwSelectorStrip ("Midi Trig Mode", Follow::onPoll)
{
    useButtonLook<KwCLAF_SeqDirButton>();

    for (int k = 1; k <= 3; ++k)
        addButton (std::make_unique<juce::TextButton>(), "Mode" + juce::String (k), {},
                   selectorColours (KwColourPalette::panelFill));

    connectButtonsInOneRow();
}

void MidiTrigModeButton::updateLayout()
{
    // Each button takes 31 % of the inner width, centred within a one-pixel margin. For example,
    // width 102 gives w 100, b 31 and x0 = 1 + 7 / 2 = 4.
    const int w = juce::jmax (0, getWidth() - 2), h = juce::jmax (0, getHeight() - 2);
    const int b = (int) (0.31f * (float) w);
    const int x0 = 1 + (w - 3 * b) / 2;

    for (int k = 0; k < getNumButtons(); ++k)
        getButton (k).setBounds (x0 + k * b, 1, b, h);
}

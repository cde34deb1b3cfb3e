/*
 * Confirms copying one snapshot slot onto another, inside a call-out box. The constructor stores
 * the colours and slot indices and wires OK to copyAndClose and Cancel to close. resized splits
 * the area into a text band and a row of two buttons, and paint draws the message into that band.
 * copyAndClose reaches the processor through the editor that contains the drop target and asks it
 * to copy; both buttons then dismiss the call-out box.
 */
#include "gui/main/KwConfirmWndw.h"
#include "gui/kit/KwCLAF_Base.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

SnapButtonBase::KwConfirmWndw::KwConfirmWndw (int sourceSlot, int targetSlot, juce::Component* droppedOn,
                                              const juce::String& messageText, juce::Colour background,
                                              juce::Colour text, juce::Colour button, juce::Colour buttonOn,
                                              juce::Colour buttonTextOff, juce::Colour buttonTextOn)
    : message (messageText), backgroundColour (background), textColour (text), buttonColour (button),
      buttonOnColour (buttonOn), buttonTextOffColour (buttonTextOff), buttonTextOnColour (buttonTextOn),
      sourceIndex (sourceSlot), targetIndex (targetSlot), targetButton (droppedOn)
{
    // setupButton reads the four button colours; the initializer list has already filled them,
    // because those members are declared before the buttons.
    setupButton (okButton);
    setupButton (cancelButton);
    okButton.onClick = [this] { copyAndClose(); };
    cancelButton.onClick = [this] { close(); };
    setOpaque (true);
}

SnapButtonBase::KwConfirmWndw::~KwConfirmWndw()
{
    // The buttons stop using the shared flat look before they are destroyed, so neither keeps a
    // pointer to it.
    okButton.setLookAndFeel (nullptr);
    cancelButton.setLookAndFeel (nullptr);
}

void SnapButtonBase::KwConfirmWndw::setupButton (juce::TextButton& button)
{
    addAndMakeVisible (button);
    button.setLookAndFeel (&buttonLook.get());
    button.setOpaque (true);
    button.setColour (juce::TextButton::buttonOnColourId, buttonOnColour);
    button.setColour (juce::TextButton::buttonColourId, buttonColour);
    button.setColour (juce::TextButton::textColourOffId, buttonTextOffColour);
    button.setColour (juce::TextButton::textColourOnId, buttonTextOnColour);
}

void SnapButtonBase::KwConfirmWndw::resized()
{
    const int w = getWidth(), h = getHeight();
    const int inset = (int) (0.15f * (float) h);
    // For a 200 x 100 prompt: inset 15 and text band {15, 21, 170, 15}; then top0 37, free 62, x
    // 20, rw 160, margin 16, y 53, rh 30, i 3, bw 69. That puts OK at {20, 56, 69, 27} and Cancel
    // at {111, 56, 69, 27}, against the row's right edge.
    textArea = { inset, (int) (0.21f * (float) h), juce::jmax (0, w - 2 * inset), (int) (0.155f * (float) h) };

    const int top0 = textArea.getBottom() + 1;
    const int free = juce::jmax (0, h - top0 - 1);
    const int x = (int) (0.1f * (float) w);
    const int rw = juce::jmax (0, w - 2 * x);
    const int margin = (int) (0.26f * (float) free);
    const int y = juce::jmin (top0, h - 1) + margin;
    const int rh = juce::jmax (0, free - 2 * margin);

    const int i = (int) (0.1f * (float) rh);
    const int bw = (int) (0.435f * (float) rw);

    buttonAreas.clearQuick();
    buttonAreas.add ({ x, y + i, bw, rh - i });
    buttonAreas.add ({ x + rw - bw, y + i, bw, rh - i });
    okButton.setBounds (buttonAreas[0]);
    cancelButton.setBounds (buttonAreas[1]);
}

void SnapButtonBase::KwConfirmWndw::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    g.setFont (juce::Font (KwCLAF_Base::getTypefaceSemiBold()).withHeight (0.91f * (float) textArea.getHeight()));
    g.drawFittedText (message, textArea, juce::Justification::centred, 1, 0.1f);
}

void SnapButtonBase::KwConfirmWndw::copyAndClose()
{
    // Dropping a slot onto itself copies nothing, and a target button that has since been deleted
    // reads as null. The editor is looked up from the target button, not from this prompt, whose
    // parent is the call-out box.
    if (sourceIndex != targetIndex && targetButton != nullptr)
        if (auto* editor = targetButton->findParentComponentOfClass<juce::AudioProcessorEditor>())
            if (auto* processor = dynamic_cast<Kwvarnolt2_freeAudioProcessor*> (&editor->processor))
                processor->copySnapshot (sourceIndex, targetIndex);

    close();
}

void SnapButtonBase::KwConfirmWndw::close()
{
    // Outside a call-out box nothing closes.
    if (auto* box = findParentComponentOfClass<juce::CallOutBox>())
        box->dismiss();
}

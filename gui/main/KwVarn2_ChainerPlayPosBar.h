#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The thin bar above the chainer's step boxes: it lights the column of the chain position
// being played (the processor's published chain position; -1 lights nothing).
class KwVarn2_ChainerPlayPosBar : public juce::Component,
                                  public juce::Value::Listener
{
public:
    KwVarn2_ChainerPlayPosBar (juce::Colour background, juce::Colour highlight, const juce::Value& source);
    ~KwVarn2_ChainerPlayPosBar() override;

    void paint (juce::Graphics&) override;
    void valueChanged (juce::Value&) override;

    int getPosition() const noexcept { return position; }

    juce::Array<juce::Rectangle<int>> stepAreas;
    const juce::Colour backgroundColour, highlightColour;
    juce::Value chainPosition;

private:
    int position = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_ChainerPlayPosBar)
};

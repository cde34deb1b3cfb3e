#pragma once

#include "gui/seq/StepPitchRowBase.h"
#include "gui/kit/KwCLAF_LinearSliders.h"

// The Step16 pitch row: sixteen vertical pitch bars. The row takes the presses on the
// bars and passes them on, so one stroke across the row draws a melody; the bars'
// modulation slots stay directly usable.
class Step16Seq_Pitchx16Panel : public StepPitchRowBase,
                                public juce::SettableTooltipClient
{
public:
    Step16Seq_Pitchx16Panel();
    ~Step16Seq_Pitchx16Panel() override;

    void resized() override;
    void updateColourMode() override;

    // Bar n to "step16_pitch" n.
    void attachParameters (juce::AudioProcessorValueTreeState& state);
    void shiftSteps (bool towardsHigher);
    void layoutSteps();
    // The main slider of the first bar whose cell holds the point, or none.
    juce::Slider* findBarAt (int x, int y);

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    juce::SharedResourcePointer<KwCLAF_Step16StepSlider> barFace;
    juce::Array<juce::Rectangle<int>> barCells;
    juce::Array<juce::Rectangle<int>> labelCells;
    juce::Slider* activeBar = nullptr;
    int dragRowY = 0, dragMinX = 0, dragMaxX = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Step16Seq_Pitchx16Panel)
};

#pragma once

#include "gui/seq/SeqCtrlStripBase.h"
#include "gui/seq/DarkSeqDirTpButton.h"
#include "gui/seq/ResetKnob.h"
#include "gui/kit/KwCLAF_Labels.h"

// The Dark engine's control strip: for each row of eight steps a box with its running
// direction and its octave, then shuffle, pitch shift, velocity, gate, the knob range of
// the step knobs and reset.
class DarkSeq_CtrlPanel : public SeqCtrlStripBase
{
public:
    DarkSeq_CtrlPanel();
    ~DarkSeq_CtrlPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    juce::SharedResourcePointer<KwCLAF_ParamLabel> labelFace;
    DarkSeqDirTpButton directionSelectors[2];
    juce::Label rowLabels[2];
    DarkSeqDirTpButton octaveSelectors[2];
    KwModulatableKnob shuffleKnob, veloKnob, gateKnob, knobRangeKnob;
    ResetKnob resetKnob;
    KwModulatableKnob pShiftKnob;
    // The boxes behind the two rows' settings.
    juce::Path groupBoxes;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DarkSeq_CtrlPanel)
};

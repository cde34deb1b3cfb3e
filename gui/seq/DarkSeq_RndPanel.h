#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/kit/KwCLAF_Labels.h"

// The tool column of a Dark step row: an "R" button for the pitches, the trigger choices
// and the flow choices (left click randomises, right click initialises; locked steps
// stay), on the upper row one more for all of them, on the lower row the two arrows that
// shift the whole pattern one step.
class DarkSeq_RndPanel : public KwVarnolt2_GuiBase
{
public:
    enum Group { pitchGroup, triggerGroup, flowGroup, allGroups, numGroups };

    // A press chooses the action itself: right button initialises, any other randomises.
    class KwRndRstButton : public juce::TextButton
    {
    public:
        void mouseDown (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override {}
        void mouseDrag (const juce::MouseEvent&) override {}

        int groupIndex = 0;
        bool upperRow = true;
    };

    explicit DarkSeq_RndPanel (bool isUpperRow);
    ~DarkSeq_RndPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    void layoutTools();
    // Runs the Dark panel's randomiser on one group; needs the panel and the editor.
    void runGroupAction (int group, bool initialise);
    void shiftPattern (bool towardsHigher);

    juce::SharedResourcePointer<KwCLAF_RcButton2> rowButtonFace;
    juce::SharedResourcePointer<KwCLAF_FxArrowButton> arrowFace;
    juce::SharedResourcePointer<KwCLAF_NumbBoxSliderNoLabel> rangeFace;
    juce::SharedResourcePointer<KwCLAF_ParamLabel> labelFace;
    const bool upperRow;
    KwRndRstButton groupButtons[numGroups];
    juce::Label groupLabels[numGroups];
    juce::TextButton arrowButtons[2];
    // The spread of the random values; it has no place in the column, so it keeps its
    // full spread.
    juce::Slider rangeBox;

    juce::Rectangle<int> labelAreas[numGroups], buttonAreas[numGroups], arrowAreas[2];

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DarkSeq_RndPanel)
};

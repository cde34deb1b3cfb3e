#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"

// The narrow strip at the left of a step panel: an "R" button beside each of six step
// rows (left click randomises the row, right click initialises it; locked steps stay)
// and two arrows that shift the whole pattern one step. The strip acts on the enclosing
// step panel; where its rows sit differs per panel (Layout).
class SeqRndShiftStrip : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numRowButtons = 6;

    struct Layout
    {
        float rowY[numRowButtons];        // top of R button k as a share of the height
        bool insetLastButton;             // the last R button is drawn smaller
        float arrowShare, arrowScale;     // arrow height: int (int (bh x share) x scale)
        const char* shiftLeftTooltip;
        const char* shiftRightTooltip;
    };

    // A press chooses the action itself: right button initialises, any other randomises.
    class KwRndRstButton : public juce::TextButton
    {
    public:
        void mouseDown (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override {}
        void mouseDrag (const juce::MouseEvent&) override {}

        int rowIndex = 0;
    };

    explicit SeqRndShiftStrip (const Layout&);
    ~SeqRndShiftStrip() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    void layoutButtons();
    // Runs the enclosing panel's randomiser on one row; needs the panel and the editor.
    void runRowAction (int rowIndex, bool initialise);
    void shiftOwner (bool towardsHigher);

    const Layout& layout;
    juce::SharedResourcePointer<KwCLAF_RcButton2> rowButtonFace;
    juce::SharedResourcePointer<KwCLAF_FxArrowButton> arrowFace;
    juce::SharedResourcePointer<KwCLAF_NumbBoxSliderNoLabel> rangeFace;
    juce::Array<juce::Rectangle<int>> rowButtonRects;
    juce::Array<juce::Rectangle<int>> arrowRects;
    KwRndRstButton rowButtons[numRowButtons];
    juce::TextButton arrowButtons[2];
    // The spread of the random values: 1 the whole range of each control, 0 none. It has
    // no place in the strip, so it keeps its full spread.
    juce::Slider rangeBox;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqRndShiftStrip)
};

#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"

// The narrow strip at the left of a step panel: an "R" button beside each step row
// (left click randomises the row, right click initialises it; locked steps stay) and two
// arrows that shift the whole pattern one step. The strip acts on the enclosing step
// panel; how many rows it serves and where they sit differs per panel (Layout).
class SeqRndShiftStrip : public KwVarnolt2_GuiBase
{
public:
    static constexpr int maxRowButtons = 9;

    struct Layout
    {
        float rowY[maxRowButtons];        // top of R button k as a share of the height
        bool insetLastButton;             // the last R button is drawn smaller
        float arrowShare, arrowScale;     // arrow height: int (int (bh x share) x scale)
        const char* shiftLeftTooltip;
        const char* shiftRightTooltip;
        int numRows = 6;
        // From this button on the buttons are lower (int (bh x stackShare)) and each
        // stands below the one before it; its own top is still rowY.
        int stackFrom = maxRowButtons;
        float stackShare = 0.8f;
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

    // The set-ups and colours that the step panels' tool columns share.
    static void setupRowButton (juce::Component& owner, juce::TextButton& button, juce::LookAndFeel& face);
    static void setupArrows (juce::Component& owner, juce::TextButton (&arrows)[2], juce::LookAndFeel& face,
                             const char* leftTooltip, const char* rightTooltip, std::function<void (bool towardsHigher)> shift);
    // A number box that never shows: the spread of the random values, full at 1.
    static void setupRangeBox (juce::Component& owner, juce::Slider& box, juce::LookAndFeel& face);
    // Lit in the owner's second colour, the owner's background otherwise.
    static void colourToolButton (const KwVarnolt2_GuiBase& owner, juce::TextButton& button);
    static void colourRangeBox (juce::Slider& box, juce::Colour background, juce::Colour text);
    // Runs the enclosing panel's randomiser on one row; needs the panel and the editor.
    void runRowAction (int rowIndex, bool initialise);
    void shiftOwner (bool towardsHigher);

    const Layout& layout;
    juce::SharedResourcePointer<KwCLAF_RcButton2> rowButtonFace;
    juce::SharedResourcePointer<KwCLAF_FxArrowButton> arrowFace;
    juce::SharedResourcePointer<KwCLAF_NumbBoxSliderNoLabel> rangeFace;
    juce::Array<juce::Rectangle<int>> rowButtonRects;
    juce::Array<juce::Rectangle<int>> arrowRects;
    KwRndRstButton rowButtons[maxRowButtons];
    juce::TextButton arrowButtons[2];
    // The spread of the random values: 1 the whole range of each control, 0 none. It has
    // no place in the strip, so it keeps its full spread.
    juce::Slider rangeBox;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqRndShiftStrip)
};

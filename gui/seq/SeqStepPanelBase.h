#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/seq/StepRowRandomiser.h"
#include "gui/seq/StepColumnLayout.h"

// Base of the sixteen-step sequencer panels: the per-step lock flags that the "Lock"
// row writes and the randomiser honours, the panel's random source, the randomiser over
// the panel's table of strip rows, and the pattern shift the strip's arrows call.
class SeqStepPanelBase : public KwVarnolt2_GuiBase
{
public:
    // Per R button of the strip, top to bottom: the parameter rows it randomises (one for
    // most rows; a step action spreads over several parameters).
    using RowTable = std::vector<std::vector<StepRowRandomiser::Row>>;

    explicit SeqStepPanelBase (const RowTable& stripRows);

    // Moves every step's settings one step, with wrap-around.
    virtual void shiftSteps (bool towardsHigher) = 0;

    // Flag of step index 0..15 (step 1..16); other indices are ignored or read unlocked.
    void setStepLocked (int stepIndex, bool locked);
    bool isStepLocked (int stepIndex) const;

    // Randomises (or initialises) the unlocked steps of one strip row through the
    // parameters; does nothing before the panel is attached or for a row not in the table.
    void randomiseRow (int rowIndex, bool initialise, double spread);

    void paint (juce::Graphics&) override;

    const RowTable& stripRows;
    StepRowRandomiser::LockFlags stepLockFlags {};
    // Re-entrant: the pattern shift holds it while the lock buttons it rewrites take it.
    juce::CriticalSection stepLock;
    juce::Random stepRandom;

    // The sixteen step columns in row coordinates, and the frame around the rows.
    juce::Array<juce::Rectangle<int>> columnRects;
    juce::Rectangle<int> stripArea, ledArea;

protected:
    // Lays out strip, LED row and columns (ledShare of the height for the LEDs) and
    // returns the area left for the rows.
    juce::Rectangle<int> layoutFrame (float ledShare);

    // Copies the panel's colour mode into each child in turn and recolours it, then the panel.
    void updateColourModeOf (std::initializer_list<KwVarnolt2_GuiBase*> children);

    juce::AudioProcessorValueTreeState* parameterState = nullptr;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqStepPanelBase)
};

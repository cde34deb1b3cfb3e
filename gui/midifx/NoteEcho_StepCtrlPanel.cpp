/*
 * Stacks the echo's three step rows (velocity bars, on/off toggles and shift knobs) inside a
 * rounded frame. Enabling, loaded state and step columns are passed to all three rows alike. The
 * layout splits the frame from the top down by shares and leaves gaps between the rows.
 */
#include "gui/midifx/NoteEcho_StepCtrlPanel.h"
#include "gui/kit/LayoutShare.h"

namespace
{
using LayoutShare::share;
} // namespace

NoteEcho_StepCtrlPanel::NoteEcho_StepCtrlPanel()
{
    addAndMakeVisible (velocityRow);
    addAndMakeVisible (onOffRow);
    addAndMakeVisible (shiftRow);
    setOpaque (true);
}

void NoteEcho_StepCtrlPanel::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[111]);
    g.setColour ((*palette)[117]);
    g.fillRoundedRectangle (frameArea.toFloat(), 1.0f);
}

void NoteEcho_StepCtrlPanel::resized()
{
    layoutRows();
}

void NoteEcho_StepCtrlPanel::layoutRows()
{
    const int w = getWidth(), h = getHeight();
    const int frameHeight = juce::jmin (h, share (0.99f, h));
    frameArea = { 0.0, 0.0, (double) w, (double) frameHeight };

    // Leaves a 2-pixel margin on each side; jmax keeps a tiny panel from giving negative sizes.
    const int iw = juce::jmax (w - 4, 0);
    const int ih = juce::jmax (frameHeight - 4, 0);

    const int g = juce::jmin (ih, share (0.59f, ih));
    velocityRow.setBounds (2, 2, iw, g);

    const int rest = ih - g;
    const int s = juce::jmin (rest, share (0.4f, rest));
    // The first part, t, of the on/off slice is a gap above the toggles, which get s - t.
    const int t = juce::jmin (s, share (0.33f, s));
    onOffRow.setBounds (2, 2 + g + t, iw, s - t);

    const int rest2 = rest - s;
    // u is the gap between the toggles and the knobs; the knobs also leave a bottom share of what
    // remains.
    const int u = juce::jmin (rest2, share (0.19f, rest2));
    const int rest3 = rest2 - u;
    shiftRow.setBounds (2, 2 + g + s + u, iw, rest3 - juce::jmin (rest3, share (0.1f, rest3)));
}

void NoteEcho_StepCtrlPanel::setActiveSteps (int n)
{
    for (int i = 0; i < numEchoes; ++i)
    {
        // With n = 3, echoes 1 to 3 are editable; an n of 0 or less disables all of them, and 8 or
        // more enables all.
        const bool active = i < n;
        velocityRow.steps[i].setEnabled (active);
        onOffRow.steps[i].setEnabled (active);
        shiftRow.steps[i].setEnabled (active);
    }
}

void NoteEcho_StepCtrlPanel::loadStepState (const juce::ValueTree& tree)
{
    velocityRow.loadStepState (tree);
    onOffRow.loadStepState (tree);
    shiftRow.loadStepState (tree);
}

void NoteEcho_StepCtrlPanel::setColumns (const juce::Array<juce::Rectangle<int>>& columns)
{
    velocityRow.columnRects = columns;
    onOffRow.columnRects = columns;
    shiftRow.columnRects = columns;
}

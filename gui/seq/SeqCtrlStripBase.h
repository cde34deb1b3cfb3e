#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwModulatableKnob.h"
#include "gui/seq/SeqDirSelectorBase.h"
#include "gui/seq/GlobalStepButton.h"

// Base of the six per-engine control strips: the shared sequencer controls as labelled
// knobs with two modulation slots each, every knob with the value text of its control,
// and the column grid the strips lay their knobs out on.
class SeqCtrlStripBase : public KwVarnolt2_GuiBase
{
public:
    // The shared controls a strip can show.
    enum class Control { shuffle, start, size, velo, gate, acc, knobRange, reset, pShift };

    // slotPlacement: 1 puts each knob's slots in a column to its right, 0 in a row below.
    explicit SeqCtrlStripBase (int slotPlacement);
    ~SeqCtrlStripBase() override;

    void paint (juce::Graphics&) override;

    // Binds every knob to its control's parameter and gives it its value text; then the
    // strip's selectors.
    virtual void attachParameters (juce::AudioProcessorValueTreeState& state);

    static juce::String parameterIdOf (Control);
    static juce::String labelOf (Control);

    // The strips' grid: a left and a right column, each with a margin of k times the
    // space the other half leaves.
    struct Columns
    {
        int leftX, rightX, width, rightWidth;
    };

    static Columns columnsFor (int width, float k);
    // The height below a top margin of 0.034 of the strip.
    static int usableHeight (int height);
    // A gap of the given share of the height, at least 1 (a share below 2 pixels gives 1).
    static int gapOf (int height, float share);

    juce::SharedResourcePointer<KwCLAF_SeqCtrlKnob> knobFace;

protected:
    // Adds the knob, labels it and colours it as every strip knob; the tooltip is the
    // control's own unless one is given.
    void addCtrlKnob (KwModulatableKnob& knob, Control control, const char* tooltip = nullptr);
    // Adds a selector and binds it with the knobs to the parameter (and, for the
    // direction selectors, to its modulation companions).
    void addSelector (SeqDirSelectorBase& selector, const char* parameterId);
    void addSelector (GlobalStepButton& selector, const char* parameterId);

private:
    struct Binding
    {
        KwModulatableKnob* knob;
        Control control;
    };

    const int slotPlacement;
    std::vector<Binding> bindings;
    std::vector<std::function<void (juce::AudioProcessorValueTreeState&)>> selectorBindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SeqCtrlStripBase)
};

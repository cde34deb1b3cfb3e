/*
 * Holds the table of shared strip controls and the binding steps the strips run on it. addCtrlKnob
 * and addSelector record each widget as it is added. Later, attachParameters binds every recorded
 * knob to its control's parameter id and value text, then runs the selector bindings in the order
 * they were added. The static helpers give the column grid and heights that the derived strips'
 * resized methods use.
 */
#include "gui/seq/SeqCtrlStripBase.h"
#include "gui/seq/SeqCtrlValueText.h"
#include "gui/seq/StepColumnLayout.h"

namespace
{
    using StripControl = SeqCtrlStripBase::Control;
    using TextOf = juce::String (*) (double);

    struct ControlInfo
    {
        const char* label;
        const char* tooltip;
        const char* parameterId;
        TextOf text;   // none: the framework's own text of the value
    };

    const ControlInfo& infoOf (StripControl c)
    {
        // There is one row per Control enumerator, in enum order, because infoOf uses the enum
        // value directly as the index; a new enumerator needs its row at the same position.
        static const ControlInfo infos[] =
        {
            { "Shuffle", "Sets the shuffle amount +/-100%", "seq_shuffle", SeqCtrlValueText::shuffle },
            { "Start", "Sets the start step", "seq_strt", nullptr },
            { "Size", "Sets the step Size", "seq_size", nullptr },
            { "Velo", "Sets the base velocity value", "seq_velo", SeqCtrlValueText::velocity },
            { "Gate", "Sets the gate factor value", "seq_gate", SeqCtrlValueText::percent },
            { "Acc", "Sets the accent level", "seq_acc", SeqCtrlValueText::percent },
            { "Knob Range", "Sets the octave range of the step knobs", "darkseq_knobrng", nullptr },
            { "Reset", "Sets the reset step count. After reset count the sequencer will restart from the start step.",
              "seq_reset", SeqCtrlValueText::resetCount },
            { "P-Shift", "Shift the pitch values", "seq_pshift", SeqCtrlValueText::semitones },
        };

        return infos[(size_t) c];
    }
}

SeqCtrlStripBase::SeqCtrlStripBase (int placement) : slotPlacement (placement)
{
    setOpaque (true);
}

// The knobs are members of the derived strips and are gone by the time this runs; they
// never outlive the knob face, which is a member of this base, so there is nothing to undo.
SeqCtrlStripBase::~SeqCtrlStripBase() = default;

juce::String SeqCtrlStripBase::parameterIdOf (Control c)
{
    return infoOf (c).parameterId;
}

juce::String SeqCtrlStripBase::labelOf (Control c)
{
    return infoOf (c).label;
}

void SeqCtrlStripBase::addCtrlKnob (KwModulatableKnob& knob, Control control, const char* tooltip)
{
    const auto fill = palette->forMode (KwColourPalette::panelFill, colourMode);

    addAndMakeVisible (knob);
    knob.setKnobName (infoOf (control).label);
    knob.slotPlacement = slotPlacement;
    knob.mainKnob.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    // Every knob of the strip draws with the one face held in knobFace.
    knob.setKnobLookAndFeel (&knobFace.get());
    knob.setKnobColour (fill);
    knob.mainKnob.setColour (juce::Slider::thumbColourId, fill.brighter (0.3f));
    knob.mainKnob.setColour (juce::Slider::rotarySliderOutlineColourId,
                             palette->forMode (KwColourPalette::seqModePanelFill, colourMode).darker (0.1f));
    knob.setSlotOutlineColour ((*palette)[KwColourPalette::seqDirButton]);
    knob.setKnobTooltip (tooltip != nullptr ? tooltip : infoOf (control).tooltip);

    // Only the knob's address is kept, so attachParameters has to run while the derived strip,
    // which owns the knob, is alive.
    bindings.push_back ({ &knob, control });
}

void SeqCtrlStripBase::addSelector (SeqDirSelectorBase& selector, const char* parameterId)
{
    addAndMakeVisible (selector);
    // The id is copied into a juce::String, so the caller's character pointer need not outlive the
    // call.
    selectorBindings.push_back ([&selector, id = juce::String (parameterId)] (juce::AudioProcessorValueTreeState& state)
                                { selector.attachParameters (state, id); });
}

void SeqCtrlStripBase::addSelector (GlobalStepButton& selector, const char* parameterId)
{
    addAndMakeVisible (selector);
    selectorBindings.push_back ([&selector, id = juce::String (parameterId)] (juce::AudioProcessorValueTreeState& state)
    {
        // A missing parameter leaves this selector unbound. The direction selectors make the same
        // check inside their own attachParameters, but still attach their slots there.
        if (state.getParameter (id) != nullptr)
            selector.attachParameters (state, id);
    });
}

void SeqCtrlStripBase::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    for (const auto& b : bindings)
    {
        const auto& info = infoOf (b.control);
        b.knob->attach (state, info.parameterId);

        // Controls without a text function keep the slider's default value text.
        if (info.text != nullptr)
            b.knob->mainKnob.textFromValueFunction = info.text;
    }

    for (auto& bind : selectorBindings)
        bind (state);
}

void SeqCtrlStripBase::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

SeqCtrlStripBase::Columns SeqCtrlStripBase::columnsFor (int W, float k)
{
    using StepColumnLayout::share;
    // half is the right column's share, and the left column gets the rest, W - half. Each column
    // is inset by m on both sides. For W 200 with half 100 and m 10, the columns start at 10 and
    // 110 and are 80 wide.
    const int half = juce::jmin (W, share (W, 0.5f));
    const int m = share (W - half, k);
    return { m, W - half + m, juce::jmax (0, W - half - 2 * m), juce::jmax (0, half - 2 * m) };
}

int SeqCtrlStripBase::usableHeight (int H)
{
    // The margin is capped at H, so the result is never negative.
    return H - juce::jmin (H, StepColumnLayout::share (H, 0.034f));
}

int SeqCtrlStripBase::gapOf (int H, float s)
{
    const int g = StepColumnLayout::share (H, s);
    // Gaps of 0 or 1 pixel both become 1.
    return g < 2 ? 1 : g;
}

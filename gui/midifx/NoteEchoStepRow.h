#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/midifx/KwMidiFxPanelBase.h"
#include "gui/seq/StepColumnLayout.h"

// What the note echo's three step rows share: one control per echo, control i bound
// to the parameter stem + (i + 1), placed in the step columns the unit hands in (the
// x of column i, the first column's width, the row's full height), the row filled
// with the step area's colour, the shared face of its controls, and the steps read
// back from a unit state tree.
template <typename Control, typename Attachment, typename Face, typename Base = KwVarnolt2_GuiBase>
class NoteEchoStepRow : public Base
{
public:
    static constexpr int numEchoes = 8;

    explicit NoteEchoStepRow (const char* parameterStem) : stem (parameterStem)
    {
        for (auto& control : steps)
        {
            this->addAndMakeVisible (control);
            control.setLookAndFeel (&face.get());
        }

        this->setOpaque (true);
    }

    ~NoteEchoStepRow() override
    {
        for (auto& control : steps)
            control.setLookAndFeel (nullptr);
    }

    void paint (juce::Graphics& g) override { g.fillAll ((*this->palette)[117]); }

    void resized() override
    {
        const auto cells = StepColumnLayout::cells (columnRects, 0, this->getHeight(), numEchoes);
        for (int i = 0; i < numEchoes; ++i)
            steps[i].setBounds (cells.getReference (i));
    }

    void attachParameters (juce::AudioProcessorValueTreeState& state)
    {
        attachments.clear();
        for (int i = 0; i < numEchoes; ++i)
            if (state.getParameter (idOf (i)) != nullptr)
                attachments.add (new Attachment (state, idOf (i), steps[i]));
    }

    // Every step the tree holds, with notification so the parameters follow; a step
    // the tree lacks keeps its value.
    void loadStepState (const juce::ValueTree& tree)
    {
        for (int i = 0; i < numEchoes; ++i)
        {
            double value = 0.0;
            if (KwMidiFxPanelBase::readNumber (tree, idOf (i), value))
                setStep (steps[i], value);
        }
    }

    // Every step to one value (the unit's initialisation), with notification.
    void setAllSteps (double value)
    {
        for (auto& control : steps)
            setStep (control, value);
    }

    juce::String idOf (int index) const { return stem + juce::String (index + 1); }

    juce::SharedResourcePointer<Face> face;
    juce::Array<juce::Rectangle<int>> columnRects;
    Control steps[numEchoes];
    juce::OwnedArray<Attachment> attachments;
    const juce::String stem;

private:
    static void setStep (juce::Slider& slider, double value) { slider.setValue (value, juce::sendNotificationSync); }
    static void setStep (juce::Button& button, double value) { button.setToggleState (value > 0.5, juce::sendNotificationSync); }
};

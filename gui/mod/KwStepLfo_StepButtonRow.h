#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/StepLfoDocumentPart.h"

#include <juce_audio_processors/juce_audio_processors.h>

// A row of sixteen step switches of the step-LFO page, one under each step column of
// the wave and amplitude row, each bound to one host parameter. A click toggles a step;
// a drag sets every step it passes to the state the click gave. The row keeps its part
// of the step-LFO document. The on/off and lock rows are this row with their own
// drawing, drag rule and document attributes.
class KwStepLfo_StepButtonRow : public KwVarnolt2_GuiBase,
                                public juce::SettableTooltipClient,
                                public StepLfoDocumentPart
{
public:
    static constexpr int numSteps = 16;
    static constexpr float dimmedAlpha = 0.25f;

    // What tells the two rows apart in the document.
    struct DocumentForm
    {
        juce::Identifier treeType;
        juce::String propertyStem;
        int defaultValue;
        bool writesBool;
    };

    // The row keeps the buttons' shared look alive as long as the buttons use it.
    KwStepLfo_StepButtonRow (std::shared_ptr<juce::LookAndFeel> buttonLook, DocumentForm form, const juce::String& tooltip);
    ~KwStepLfo_StepButtonRow() override;

    // Binds stem + i to step i. A later call replaces the earlier binding.
    void attachButtons (juce::AudioProcessorValueTreeState& state, const juce::String& stem);

    // Writes step i as a click would (the parameter follows).
    void setStep (int step, bool on);
    bool getStep (int step) const { return stepButtons[step].getToggleState(); }

    void showActiveRange (int first, int further);
    // Rotates the states of the range by one step.
    void shiftSteps (bool towardsEnd, int first, int further);

    juce::TextButton* findStepButton (juce::Point<int> position) const;

    void resetStateTree() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    const DocumentForm form;
    juce::Array<juce::Rectangle<int>> stepBounds;
    juce::TextButton* dragButton = nullptr;
    bool paintValue = false;
    juce::TextButton stepButtons[numSteps];

protected:
    void storeControls() override;
    void applyToControls() override;

    // Where a drag acts: the raw mouse position unless a row holds it to its steps.
    virtual juce::Point<int> dragPosition (const juce::MouseEvent& e) const { return e.getPosition(); }
    // A drag over no step: the lock row forgets the step it was on, the on/off row keeps it.
    virtual bool forgetsStepOffRow() const { return true; }
    // After any step changed state, by whatever means.
    virtual void stepChanged() {}

private:
    std::shared_ptr<juce::LookAndFeel> buttonLook;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::ButtonAttachment> attachments;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwStepLfo_StepButtonRow)
};

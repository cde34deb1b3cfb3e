#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_ModSlotFaces.h"

class KwEditorBase;

// One modulation slot of a modulatable control: a small depth knob (-1..1) and a hidden
// source selector (0 none, 1..4 modulation units, 5..12 macros). The source is chosen
// from a menu on a right click or by dropping a modulation source ("Mod1".."Mod4",
// "Macro1".."Macro8") on the slot. Both are bound to the control's companion parameters.
class FxModKnob : public KwVarnolt2_GuiBase,
                  public juce::DragAndDropTarget
{
public:
    static constexpr int numSources = 13;

    // The depth knob: a right click opens the source menu; drags snap to a detent at +0.5.
    class PopupSlider : public juce::Slider
    {
    public:
        explicit PopupSlider (FxModKnob& ownerSlot)
            : juce::Slider (RotaryHorizontalVerticalDrag, NoTextBox), owner (ownerSlot) {}

        void mouseDown (const juce::MouseEvent&) override;
        double snapValue (double attemptedValue, DragMode) override;

    private:
        FxModKnob& owner;
    };

    FxModKnob();
    ~FxModKnob() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;
    bool shouldDrawDragImageWhenOver() override { return true; }

    // Binds the source selector and the depth knob; an ID without a parameter binds nothing.
    void attach (juce::AudioProcessorValueTreeState& state, const juce::String& sourceId, const juce::String& depthId);
    // Binds slot number 1 or 2 of the control with the given ID: its "_modsrcN" and "_moddepN".
    void attachCompanions (juce::AudioProcessorValueTreeState& state, const juce::String& controlId, int slotNumber);
    void refreshDisplay();

    void setSlotColour (juce::Colour colour);
    void setOutlineColour (juce::Colour colour);

    double getSource() const { return sourceSlider.getValue(); }
    double getDepth() const  { return depthSlider.getValue(); }
    bool hasSource() const   { return getSource() > 0.0; }
    void setSource (double source);
    void setDepth (double depth);
    void clear();

    void showSourceMenu (const juce::MouseEvent&);
    // The editor that hosts the source menu, or nullptr while the slot is disabled or not
    // inside an editor (the menu then does not open).
    KwEditorBase* sourceMenuParent() const;
    // Applies a source-menu result: 0 (dismissed) changes nothing, item r chooses source r - 1.
    void applySourceMenuResult (int result);

    // The menu of sources: "Clear", "Mod Unit 1".."Mod Unit 4", "Macro 1".."Macro 8".
    static juce::PopupMenu buildSourceMenu();
    // Gives a slot's depth slider its look, range of turn and colours.
    void setupDepthSlider (juce::Slider& slider, const juce::String& name, const juce::String& tooltip, juce::Colour trackColour);

    // The source index a drag description names, or 0 for any other description.
    int sourceForDescription (const juce::var& description) const;
    // The colour of a source 1..12; transparent black for none or an unknown source.
    juce::Colour sourceColour (int source) const;

    juce::SharedResourcePointer<KwCLAF_ModKnob3> slotFace;
    int slotIndex = 0;
    PopupSlider depthSlider { *this };
    // Never shown: it holds the source for the attachment.
    juce::Slider sourceSlider { juce::Slider::LinearHorizontal, juce::Slider::NoTextBox };
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> depthAttachment, sourceAttachment;
    juce::Colour slotColour { 0xff000000 };
    juce::Colour outlineColour { 0xff909090 };
    const juce::Colour labelBackground { 0xff303030 };
    juce::Colour unitColours[4];
    juce::StringArray sourceNames;
    juce::StringArray sourceLabels;

private:
    void setDropHighlight (juce::Colour colour);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FxModKnob)
};

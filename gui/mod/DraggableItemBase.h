#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The handle of a modulation source ("Mod1".."Mod4", "Macro1".."Macro8"): a four-way
// arrow that the user drags onto a modulation slot. The drag carries the handle's
// description only; the slot that receives it sets its own source.
class DraggableItemBase : public juce::Component,
                          public juce::DragAndDropContainer,
                          public juce::SettableTooltipClient
{
public:
    DraggableItemBase (const juce::String& description, juce::Colour colour);
    ~DraggableItemBase() override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    const juce::String& getDragDescription() const noexcept { return dragDescription; }
    juce::Colour getItemColour() const noexcept { return itemColour; }
    const juce::Path& getIconPath() const noexcept { return iconPath; }

    // What the drag shows under the mouse: the handle itself at three quarters of its opacity.
    juce::Image createDragImage();

    // The arrow cross in its 512 x 512 box.
    static juce::Path createIcon();

private:
    const juce::String dragDescription;
    const juce::Colour itemColour;
    juce::Path iconPath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DraggableItemBase)
};

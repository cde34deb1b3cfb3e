#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// One snapshot button. Held down for a moment and dragged, it carries its snapshot
// ("snap" + its number) to another snapshot button; a drop there asks whether to copy the
// snapshot and copies it when the user agrees.
class SnapButtonBase : public juce::TextButton,
                       public juce::DragAndDropTarget
{
public:
    class KwConfirmWndw;

    static constexpr int pressBeforeDragMs = 200;

    explicit SnapButtonBase (int buttonIndex);

    void mouseDrag (const juce::MouseEvent&) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragEnter (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;
    bool shouldDrawDragImageWhenOver() override { return true; }

    // The drag descriptions accepted: "snap1" .. "snap12", entry i naming button i.
    const juce::StringArray snapNames;
    const int index;

    // The prompt's text for a copy between two snapshot slots (0 .. 11).
    static juce::String copyQuestion (int sourceSlot, int targetSlot);

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SnapButtonBase)
};

/*
 * Lets a held snapshot button be dragged onto another one. On a drop, a call-out asks whether to
 * copy one slot into the other. The drag description is "snap" plus the source's one-based number,
 * and its position in snapNames gives the zero-based source slot. Hovering with an accepted drag
 * highlights the target; leaving or dropping clears the highlight.
 */
#include "gui/main/SnapButtonBase.h"
#include "gui/main/KwConfirmWndw.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace
{
    juce::StringArray makeSnapNames()
    {
        juce::StringArray names;

        // Builds "snap1" to "snap12", so list entry i matches the description that button i sends.
        for (int i = 1; i <= 12; ++i)
            names.add ("snap" + juce::String (i));

        return names;
    }
}

SnapButtonBase::SnapButtonBase (int buttonIndex)
    : snapNames (makeSnapNames()), index (buttonIndex)
{
}

juce::String SnapButtonBase::copyQuestion (int sourceSlot, int targetSlot)
{
    // Slots are shown one-based: slots 0 and 3 give "Copy Snapshot from 1 into 4 ?".
    return "Copy Snapshot from " + juce::String (sourceSlot + 1) + " into " + juce::String (targetSlot + 1) + " ?";
}

void SnapButtonBase::mouseDrag (const juce::MouseEvent& e)
{
    // A short press is a click; only a held button starts a drag.
    if (e.getLengthOfMousePress() <= pressBeforeDragMs)
        return;

    auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this);

    // With no container there is nowhere to drag. While a drag is active, further mouse moves do
    // not start another one.
    if (container == nullptr || container->isDragAndDropActive())
        return;

    // The drag image is the button's own look, converted to ARGB so its alpha can be scaled to
    // 90%.
    auto image = createComponentSnapshot (getLocalBounds(), true, 1.0f).convertedToFormat (juce::Image::ARGB);
    image.multiplyAllAlphas (0.9f);

    // Button 2 sends "snap3". The true flag lets the drag reach other JUCE windows.
    container->startDragging ("snap" + juce::String (index + 1), this, juce::ScaledImage (image), true);
}

bool SnapButtonBase::isInterestedInDragSource (const SourceDetails& details)
{
    const int source = snapNames.indexOf (details.description.toString());
    // Refuses unknown descriptions, a disabled button, and a drop of a button onto itself.
    return source >= 0 && isEnabled() && source != index;
}

void SnapButtonBase::itemDragEnter (const SourceDetails& details)
{
    // Only snapshot drags highlight the button.
    if (snapNames.contains (details.description.toString()))
        setState (juce::Button::buttonOver);
}

void SnapButtonBase::itemDragExit (const SourceDetails& details)
{
    if (snapNames.contains (details.description.toString()))
        setState (juce::Button::buttonNormal);
}

void SnapButtonBase::itemDropped (const SourceDetails& details)
{
    const int source = snapNames.indexOf (details.description.toString());

    if (source < 0)
        return;

    // The prompt receives both slot numbers and this button along with the question text.
    auto prompt = std::make_unique<KwConfirmWndw> (source, index, this, copyQuestion (source, index),
                                                   juce::Colour (0xffd35c37), juce::Colour (0xffdddddd),
                                                   juce::Colour (0xff8c3d24), juce::Colour (0xffdd8165),
                                                   juce::Colour (0xffdddddd), juce::Colour (0xffdddddd));

    if (auto* editor = findParentComponentOfClass<juce::AudioProcessorEditor>())
    {
        const int width = editor->getWidth();
        // The size follows the editor's width: 1000 pixels gives a 230 x 110 prompt.
        prompt->setSize ((int) ((float) width * 0.23f), (int) ((float) width * 0.11f));

        // Without an editor, the prompt is destroyed unshown when this method returns.
        auto& box = juce::CallOutBox::launchAsynchronously (std::move (prompt), editor->getLocalArea (this, getLocalBounds()),
                                                            editor);
        box.setColour (0x1000af0, juce::Colour (0xffd35c37));
        box.setColour (0x1000af1, juce::Colour (0xffedbdaf));
    }

    // Clears the drag highlight whether or not a prompt opened.
    setState (juce::Button::buttonNormal);
}

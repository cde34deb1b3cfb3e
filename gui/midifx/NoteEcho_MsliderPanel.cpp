/*
 * Builds the eight velocity bars and lets the row edit them by forwarding each mouse event to the
 * bar under the pointer; activeSlider names the bar being edited. Each new press or drag step
 * first ends the previous bar's edit, then starts one on the bar it finds, so a stroke edits the
 * bars one at a time. dragMinX and dragMaxX, set on layout, keep a drag beyond the row's ends on
 * the outermost bars.
 */
#include "gui/midifx/NoteEcho_MsliderPanel.h"

NoteEcho_MsliderPanel::NoteEcho_MsliderPanel() : NoteEchoStepRow ("fx_necho_stepvel")
{
    const auto& colours = *palette;

    for (int i = 0; i < numEchoes; ++i)
    {
        auto& bar = steps[i];
        bar.setName (juce::String (i + 1));
        bar.setSliderStyle (juce::Slider::LinearBarVertical);
        bar.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        bar.setInterceptsMouseClicks (false, false);
        bar.setOpaque (true);
        bar.setColour (juce::Slider::backgroundColourId, colours[117]);
        bar.setColour (juce::Slider::trackColourId, colours[111].brighter (0.9f));
        for (auto id : { juce::Slider::textBoxOutlineColourId, juce::Slider::rotarySliderOutlineColourId, juce::Slider::textBoxTextColourId })
            bar.setColour (id, juce::Colour (0x00000000));
    }
}

void NoteEcho_MsliderPanel::resized()
{
    NoteEchoStepRow::resized();
    // One pixel inside the outer bars, so a clamped x still falls inside a bar.
    dragMinX = steps[0].getX() + 1;
    dragMaxX = steps[numEchoes - 1].getRight() - 1;
}

juce::Slider* NoteEcho_MsliderPanel::findSliderAt (juce::Point<int> p)
{
    for (auto& bar : steps)
        if (bar.getBounds().contains (p))
            return &bar;

    return nullptr;
}

void NoteEcho_MsliderPanel::clearActiveSlider()
{
    const juce::ScopedLock lock (activeSliderLock);
    activeSlider = nullptr;
}

void NoteEcho_MsliderPanel::releaseActiveSlider (const juce::MouseEvent& e)
{
    if (activeSlider != nullptr)
        activeSlider->mouseUp (e);

    activeSlider = nullptr;
}

void NoteEcho_MsliderPanel::mouseEnter (const juce::MouseEvent& e)
{
    if (auto* bar = findSliderAt (e.getPosition()))
        bar->mouseEnter (e);
}

void NoteEcho_MsliderPanel::mouseDown (const juce::MouseEvent& e)
{
    releaseActiveSlider (e);
    activeSlider = findSliderAt (e.getPosition());

    // The bars span the row's height, so the row's event gives the bar its height;
    // a disabled bar ignores it.
    if (activeSlider != nullptr)
        activeSlider->mouseDown (e);
}

void NoteEcho_MsliderPanel::mouseDrag (const juce::MouseEvent& e)
{
    releaseActiveSlider (e);

    // Only the pointer's column counts, held to the outermost bars.
    const int x = juce::jlimit (dragMinX, juce::jmax (dragMinX, dragMaxX), e.x);
    // The hit test uses the bars' vertical middle so that only x decides the bar; the forwarded
    // event keeps the pointer's own height.
    const int y = steps[0].getY() + steps[0].getHeight() / 2;
    activeSlider = findSliderAt ({ x, y });

    if (activeSlider != nullptr)
        activeSlider->mouseDown (e);
}

void NoteEcho_MsliderPanel::mouseUp (const juce::MouseEvent& e)
{
    releaseActiveSlider (e);
}

void NoteEcho_MsliderPanel::mouseExit (const juce::MouseEvent& e)
{
    releaseActiveSlider (e);

    for (auto& bar : steps)
    {
        // Every bar gets a mouseUp so none is left in the middle of an edit after the pointer
        // leaves.
        bar.mouseUp (e);
        bar.mouseExit (e);
    }
}

void NoteEcho_MsliderPanel::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (auto* bar = findSliderAt (e.getPosition()))
    {
        activeSlider = bar;
        bar->mouseDoubleClick (e);
    }

    // The bar then gets a mouseUp through releaseActiveSlider, which ends the edit its double
    // click began.
    releaseActiveSlider (e);
}

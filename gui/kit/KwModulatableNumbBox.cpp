/*
 * Builds the number-box control: a juce::Slider dressed as a number field, with up to two
 * FxModKnob slots on its right. slotCount decides how many slots are shown, whether slot 1 is
 * bound in attach, and whether slot 1 takes part in getPartValues and setPartValues. resized
 * places the box and slots from KwModSlotLayout::numbBox. Both slots exist as members whatever the
 * count; only the shown ones are added as children.
 */
#include "gui/kit/KwModulatableNumbBox.h"
#include "gui/kit/KwModSlotLayout.h"

KwModulatableNumbBox::KwModulatableNumbBox (const juce::String& name, bool flagIn, int count)
    : flag (flagIn), boxName (name), slotCount (count)
{
    setupValueSlider (box, name);

    // The count is capped at the two slots that exist; a count of 0 or below adds none.
    for (int i = 0; i < juce::jmin (slotCount, 2); ++i)
    {
        addAndMakeVisible (slots[i]);
        slots[i].slotIndex = i;
        slots[i].setSlotColour (palette->forMode (KwColourPalette::panelFill, colourMode));
    }

    // Slot 1 gets its index even when it is not shown.
    slots[1].slotIndex = 1;
    setOpaque (true);
}

KwModulatableNumbBox::~KwModulatableNumbBox()
{
    // Releases the binding and the shared face pointer before members are destroyed.
    boxAttachment.reset();
    box.setLookAndFeel (nullptr);
}

void KwModulatableNumbBox::setupValueSlider (juce::Slider& slider, const juce::String& name)
{
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    addAndMakeVisible (slider);

    // The face is set only when it differs, which avoids an extra look-and-feel change.
    if (&slider.getLookAndFeel() != &numbBoxFace.get())
        slider.setLookAndFeel (&numbBoxFace.get());

    slider.setName (name);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // In juce, rotary angles are measured clockwise from the top (2π is the top again). The turn
    // therefore runs from 0.7π left of the top to 0.7π right of it, and stopAtEnd keeps the value
    // from wrapping.
    slider.setRotaryParameters (1.3f * juce::MathConstants<float>::pi, 2.7f * juce::MathConstants<float>::pi, true);
    slider.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    slider.setPopupMenuEnabled (true);
    slider.setOpaque (true);
    slider.setColour (juce::Slider::backgroundColourId, palette->forMode (KwColourPalette::panelFill, colourMode));
    slider.setColour (juce::TooltipWindow::backgroundColourId, juce::Colour (0x50ffffff));
}

void KwModulatableNumbBox::attach (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    // The old binding is dropped first, so an ID without a parameter leaves the box unbound.
    boxAttachment.reset();

    if (state.getParameter (parameterId) != nullptr)
        boxAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, parameterId, box);

    slots[0].attachCompanions (state, parameterId, 1);

    if (slotCount == 2)
        slots[1].attachCompanions (state, parameterId, 2);
}

void KwModulatableNumbBox::setBoxColour (juce::Colour colour)
{
    backgroundColour = colour;
    box.setColour (juce::Slider::backgroundColourId, colour);

    // Every slot takes the colour, including a slot that is not shown.
    for (auto& slot : slots)
        slot.setSlotColour (colour);

    repaint();
}

void KwModulatableNumbBox::setSlotOutlineColour (juce::Colour colour)
{
    for (auto& slot : slots)
        slot.setOutlineColour (colour);
}

// Unlike setBoxColour, these three setters leave backgroundColour and the slots unchanged.
void KwModulatableNumbBox::setBoxBackgroundColour (juce::Colour colour) { box.setColour (juce::Slider::backgroundColourId, colour); }
void KwModulatableNumbBox::setBoxTextColour (juce::Colour colour)       { box.setColour (juce::Slider::textBoxTextColourId, colour); }
void KwModulatableNumbBox::setBoxOutlineColour (juce::Colour colour)    { box.setColour (juce::Slider::textBoxOutlineColourId, colour); }

void KwModulatableNumbBox::useMinMaxLook()
{
    // Switches to the min-max face once; no call here switches back.
    if (&box.getLookAndFeel() != &minMaxFace.get())
        box.setLookAndFeel (&minMaxFace.get());
}

void KwModulatableNumbBox::setPartValue (int part, float value)
{
    // Unlike the knob, depth parts apply whether or not the slot has a source. Source parts set
    // the slider and then refresh the slot's display. Parts 2 and 4 touch slot 1 even when only
    // one slot is shown, and any other part number is ignored.
    switch (part)
    {
        case 0: box.setValue (value, juce::sendNotificationSync); break;
        case 1: slots[0].setDepth (value); break;
        case 2: slots[1].setDepth (value); break;
        case 3: slots[0].sourceSlider.setValue (value, juce::sendNotificationSync); slots[0].refreshDisplay(); break;
        case 4: slots[1].sourceSlider.setValue (value, juce::sendNotificationSync); slots[1].refreshDisplay(); break;
        default: break;
    }
}

void KwModulatableNumbBox::resetValueAndModulation (double value)
{
    // Synchronous notifications push each value to its attached parameter immediately; each depth
    // is zeroed before its source.
    box.setValue (value, juce::sendNotificationSync);

    for (auto& slot : slots)
    {
        slot.setDepth (0.0);
        slot.sourceSlider.setValue (0.0, juce::sendNotificationSync);
    }
}

void KwModulatableNumbBox::getPartValues (ModKnobValues& out) const
{
    // Slot 1 is passed only with exactly two slots, so its values are left out otherwise.
    ModKnobValues::read (out, box, slots[0], slotCount == 2 ? &slots[1] : nullptr);
}

void KwModulatableNumbBox::setPartValues (const ModKnobValues& values)
{
    ModKnobValues::write (values, box, slots[0], slotCount == 2 ? &slots[1] : nullptr);
}

void KwModulatableNumbBox::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void KwModulatableNumbBox::updateLayout()
{
    // boxArea starts as the whole bounds and is shrunk by the layout call.
    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
    boxArea = layoutArea;
    slotAreas.clear();

    const auto pair = KwModSlotLayout::numbBox (getWidth(), getHeight(), slotCount, boxArea);

    // Each non-empty rectangle is appended on its own. Because the layout empties the second
    // whenever the first is empty, slotAreas[i] always belongs to slot i.
    if (! pair.first.isEmpty())  slotAreas.add (pair.first);
    if (! pair.second.isEmpty()) slotAreas.add (pair.second);
}

void KwModulatableNumbBox::resized()
{
    updateLayout();
    box.setBounds (boxArea);

    // Only slots that have an area are positioned here.
    for (int i = 0; i < slotAreas.size(); ++i)
        slots[i].setBounds (slotAreas[i]);
}

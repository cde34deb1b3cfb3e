/*
 * Builds the rotary modulatable control from a main FxKnob and two FxModKnob slots. Each slot's
 * depth value is shared with the knob's modDepths, and the knob listens to it. attach binds the
 * knob to the parameter and each slot to its companions. The slots call back
 * updateModAmountProperties and setModColour, which set the "Mod1"/"Mod2" properties and arc
 * colours that the face draws. resized first runs updateLayout, which picks a KwModSlotLayout
 * function from slotPlacement and compactLayout, then hands the resulting rectangles to the
 * children.
 */
#include "gui/kit/KwModulatableKnob.h"
#include "gui/kit/KwModSlotLayout.h"

KwModulatableKnob::KwModulatableKnob()
{
    setupRotaryKnob (mainKnob, &fxKnobFlatFace.get(), "----", "FX Knob  :  ");
    mainKnob.setColour (juce::Slider::thumbColourId, juce::Colour (0xffb4b4b4));
    mainKnob.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00000000));
    // Both arc colours stay invisible until the slots report their sources.
    mainKnob.setColour (juce::Slider::textBoxHighlightColourId, juce::Colour (0x0000a1e9));
    mainKnob.setColour (juce::Slider::trackColourId, juce::Colour (0x00e4007f));
    mainKnob.setColour (0x1001c00, palette->forMode (KwColourPalette::panelFill, colourMode));

    for (int i = 0; i < 2; ++i)
    {
        addAndMakeVisible (slots[i]);
        slots[i].slotIndex = i;
        // referTo makes the knob's modDepths value and the slot's depth slider share one
        // juce::Value, so a depth change made on the slot notifies the main knob as a listener.
        mainKnob.modDepths[i].referTo (slots[i].depthSlider.getValueObject());
        mainKnob.modDepths[i].addListener (&mainKnob);
        // The slots reported to nobody while they were built outside this knob.
        slots[i].refreshDisplay();
    }

    // paint fills the whole bounds with backgroundColour, so declaring the component opaque
    // matches what it draws.
    setOpaque (true);
}

KwModulatableKnob::~KwModulatableKnob()
{
    // The attachment is released and the shared face pointer cleared before the members are
    // destroyed, so the knob ends holding no binding and no look-and-feel.
    knobAttachment.reset();
    mainKnob.setLookAndFeel (nullptr);
}

void KwModulatableKnob::attach (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    // Dropping the old binding first means that an ID without a parameter leaves the knob unbound,
    // rather than still tied to a previous parameter.
    knobAttachment.reset();

    if (state.getParameter (parameterId) != nullptr)
        knobAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, parameterId, mainKnob);

    // The trailing numbers 1 and 2 select each slot's companion pair, one pair per slot.
    slots[0].attachCompanions (state, parameterId, 1);
    slots[1].attachCompanions (state, parameterId, 2);
}

void KwModulatableKnob::setKnobColour (juce::Colour colour)
{
    // backgroundColour is what paint fills; the same colour also goes to the knob background and
    // to both slots.
    backgroundColour = colour;
    mainKnob.setColour (juce::Slider::backgroundColourId, colour);

    for (auto& slot : slots)
        slot.setSlotColour (colour);

    repaint();
}

void KwModulatableKnob::setSlotOutlineColour (juce::Colour colour)
{
    for (auto& slot : slots)
        slot.setOutlineColour (colour);
}

void KwModulatableKnob::setKnobOutlineColour (juce::Colour colour)
{
    mainKnob.setColour (juce::Slider::rotarySliderOutlineColourId, colour);
}

void KwModulatableKnob::setKnobName (const juce::String& name)
{
    mainKnob.setName (name);
}

void KwModulatableKnob::setKnobTooltip (const juce::String& text)
{
    mainKnob.setTooltip (text);
}

void KwModulatableKnob::setKnobLookAndFeel (juce::LookAndFeel* knobLookAndFeel)
{
    // Returning early when this face is already set avoids a needless look-and-feel change and
    // repaint.
    if (&mainKnob.getLookAndFeel() == knobLookAndFeel)
        return;

    mainKnob.setLookAndFeel (knobLookAndFeel);
    mainKnob.sendLookAndFeelChange();
}

void KwModulatableKnob::setCompactLayout()
{
    // The flag only affects placement 0, because updateLayout never reads it when slotPlacement is
    // 1; calling resized applies it at once.
    compactLayout = true;
    resized();
}

void KwModulatableKnob::resetValueAndModulation (double value)
{
    // Synchronous notifications let the attachments push each value to its parameter before the
    // call returns; each slot's depth is zeroed before its source.
    mainKnob.setValue (value, juce::sendNotificationSync);

    for (auto& slot : slots)
    {
        slot.setDepth (0.0);
        slot.sourceSlider.setValue (0.0, juce::sendNotificationSync);
    }
}

void KwModulatableKnob::setPartValue (int part, float value)
{
    // Parts 1 and 2 are dropped while the slot has no source, so a restore must set parts 3 and 4
    // first. For example, part 4 with value 2 calls slots[1].setSource(2), after which part 2 sets
    // slots[1]'s depth. Part numbers outside 0 to 4 do nothing.
    if (part == 0)
        mainKnob.setValue (value, juce::sendNotificationSync);
    else if ((part == 1 || part == 2) && slots[part - 1].hasSource())
        slots[part - 1].setDepth (value);
    else if (part == 3 || part == 4)
        slots[part - 3].setSource (value);
}

void KwModulatableKnob::getPartValues (ModKnobValues& out) const
{
    // Both slots always exist on this control, so slot 1 is always passed, never null.
    ModKnobValues::read (out, mainKnob, slots[0], &slots[1]);
}

void KwModulatableKnob::setPartValues (const ModKnobValues& values)
{
    ModKnobValues::write (values, mainKnob, slots[0], &slots[1]);
}

void KwModulatableKnob::updateModAmountProperties (int slot, double depth)
{
    // Slot numbers other than 0 and 1 are ignored.
    if (slot != 0 && slot != 1)
        return;

    // The raw depth is shaped through curve1 of the shared curve tables; the face draws from the
    // stored property, and the repaint makes the arc follow at once.
    const double amount = curveLookupSignedDouble (curveTables->curve1, depth);
    mainKnob.getProperties().set (slot == 0 ? "Mod1" : "Mod2", amount);
    mainKnob.repaint();
}

void KwModulatableKnob::setModColour (int slot, juce::Colour colour)
{
    // These replace the transparent arc colours set in the constructor: slot 0's arc uses the
    // highlight colour and slot 1's arc uses the track colour.
    if (slot == 0)
        mainKnob.setColour (juce::Slider::textBoxHighlightColourId, colour);
    else if (slot == 1)
        mainKnob.setColour (juce::Slider::trackColourId, colour);
}

void KwModulatableKnob::enablementChanged()
{
    // Both slots follow the control's enabled state.
    for (auto& slot : slots)
        slot.setEnabled (isEnabled());
}

void KwModulatableKnob::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

void KwModulatableKnob::updateLayout()
{
    // knobArea starts as the whole bounds, and the layout function shrinks it in place; slotAreas
    // is cleared so a new layout never keeps old slot rectangles.
    const int W = getWidth(), H = getHeight();
    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
    knobArea = layoutArea;
    slotAreas.clear();

    std::pair<juce::Rectangle<int>, juce::Rectangle<int>> pair;

    if (slotPlacement == 1)
    {
        pair = KwModSlotLayout::knobColumnRight (W, H, knobArea);
    }
    else
    {
        // With a vertical bar style, the compact layout gives a bar 0.78 H high instead of a
        // square knob.
        const bool verticalBar = mainKnob.getSliderStyle() == juce::Slider::LinearBarVertical;
        pair = compactLayout ? KwModSlotLayout::knobRowCompact (W, H, verticalBar, knobArea)
                             : KwModSlotLayout::knobRowBelow (W, H, knobArea);
    }

    // Both rectangles are added only when the first has area; an empty second one still goes in,
    // and slot 1 then gets empty bounds and is not shown.
    if (! pair.first.isEmpty())
    {
        slotAreas.add (pair.first);
        slotAreas.add (pair.second);
    }
}

void KwModulatableKnob::resized()
{
    updateLayout();
    mainKnob.setBounds (knobArea);

    // A slot without an area gets an empty rectangle; for example, a layout with no room leaves
    // slotAreas empty and hides both slots.
    for (int i = 0; i < 2; ++i)
        slots[i].setBounds (i < slotAreas.size() ? slotAreas[i] : juce::Rectangle<int>());
}

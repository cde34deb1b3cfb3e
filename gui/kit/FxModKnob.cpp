/*
 * Builds and runs one modulation slot. The constructor fills the source names and labels and
 * styles the depth slider, and attach binds the hidden source slider and the depth slider to
 * parameters. Each source change passes through refreshDisplay, which recolours the depth slider
 * and hands the colour to the enclosing KwModulatableKnob. A source arrives either from the
 * right-click menu, whose async result goes to applySourceMenuResult, or from a drag whose
 * description is looked up in sourceNames. The depth slider's callback forwards each depth to the
 * parent knob.
 */
#include "gui/kit/FxModKnob.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/kit/KwModulatableKnob.h"

namespace
{
    const char* const depthTooltip = "Mod depth of this parameter, right click/drag&drop to assign a mod source";
}

void FxModKnob::PopupSlider::mouseDown (const juce::MouseEvent& e)
{
    // Only the right button opens the menu; every other click keeps the slider's own drag
    // behaviour.
    if (e.mods.isRightButtonDown())
        owner.showSourceMenu (e);
    else
        juce::Slider::mouseDown (e);
}

double FxModKnob::PopupSlider::snapValue (double attemptedValue, DragMode)
{
    // Values strictly between the single-precision 0.495 and 0.505 snap to 0.5 of the -1..1 depth
    // range.
    if (attemptedValue > (double) 0.495f && attemptedValue < (double) 0.505f)
        return 0.5;

    return attemptedValue;
}

FxModKnob::FxModKnob()
{
    // Depth is continuous, while the source takes whole values 0..12, one per source counted by
    // numSources.
    depthSlider.setRange (-1.0, 1.0, 0.0);
    sourceSlider.setRange (0.0, 12.0, 1.0);

    // The four unit colours are consecutive palette entries starting at modSlotColour1.
    for (int unit = 0; unit < 4; ++unit)
        unitColours[unit] = (*palette)[KwColourPalette::modSlotColour1 + unit];

    // Label 0 is empty, so an unassigned slot shows no suffix. Labels 1..4 and 5..12 read "1".."4"
    // and "1".."8", while sourceNames index i names source i + 1.
    sourceLabels.add ({});

    for (int unit = 1; unit <= 4; ++unit)
    {
        sourceNames.add ("Mod" + juce::String (unit));
        sourceLabels.add (juce::String (unit));
    }

    for (int macro = 1; macro <= 8; ++macro)
    {
        sourceNames.add ("Macro" + juce::String (macro));
        sourceLabels.add (juce::String (macro));
    }

    setupDepthSlider (depthSlider, "Mod", depthTooltip, juce::Colour (0xff87ceeb));

    // Every depth change, including one from the attachment or from refreshDisplay zeroing it,
    // updates the parent's amount for slotIndex. Outside a KwModulatableKnob nothing happens.
    depthSlider.onValueChange = [this]
    {
        if (auto* knob = findParentComponentOfClass<KwModulatableKnob>())
            knob->updateModAmountProperties (slotIndex, depthSlider.getValue());
    };

    sourceSlider.onValueChange = [this] { refreshDisplay(); };

    setOpaque (true);
    // The first refresh sees source 0, so a new slot starts transparent with depth 0.
    refreshDisplay();
}

FxModKnob::~FxModKnob()
{
    // The attachments go first so no parameter update reaches the sliders during teardown. The
    // depth slider's look-and-feel is then unset before members are destroyed.
    depthAttachment.reset();
    sourceAttachment.reset();
    depthSlider.setLookAndFeel (nullptr);
}

void FxModKnob::setupDepthSlider (juce::Slider& slider, const juce::String& name, const juce::String& tooltip,
                                  juce::Colour trackColour)
{
    // Without its text box first, the slider has no label to rebuild on each change below.
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    addAndMakeVisible (slider);
    slider.setName (name);
    slider.setTooltip (tooltip);

    // The look-and-feel is only set when it differs from the shared slot face.
    if (&slider.getLookAndFeel() != &slotFace.get())
        slider.setLookAndFeel (&slotFace.get());

    slider.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // The knob turns from 1.05π to 2.95π, an arc of 1.9π. stopAtEnd is true, so a drag cannot wrap
    // past either end.
    slider.setRotaryParameters (1.05f * juce::MathConstants<float>::pi, 2.95f * juce::MathConstants<float>::pi, true);
    slider.setColour (juce::Slider::rotarySliderOutlineColourId, palette->forMode (90, colourMode));
    slider.setColour (juce::Slider::trackColourId, trackColour);
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xff999999));
    slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff000000));
}

juce::PopupMenu FxModKnob::buildSourceMenu()
{
    juce::PopupMenu menu;
    // Item IDs are source + 1, since ID 0 means a dismissed menu: Clear is 1 (source 0), the units
    // are 2..5 and the macros 6..13.
    menu.addItem (1, "Clear");

    for (int unit = 1; unit <= 4; ++unit)
        menu.addItem (1 + unit, "Mod Unit " + juce::String (unit));

    for (int macro = 1; macro <= 8; ++macro)
        menu.addItem (5 + macro, "Macro " + juce::String (macro));

    return menu;
}

void FxModKnob::attach (juce::AudioProcessorValueTreeState& state, const juce::String& sourceId, const juce::String& depthId)
{
    // Old bindings are dropped first, so rebinding never leaves two attachments on one slider.
    sourceAttachment.reset();
    depthAttachment.reset();

    // The framework asserts on an ID without a parameter; such a slot stays unbound.
    if (state.getParameter (sourceId) != nullptr)
        sourceAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, sourceId, sourceSlider);

    if (state.getParameter (depthId) != nullptr)
        depthAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, depthId, depthSlider);

    // The refresh is needed because the bound source value may now differ from what was displayed.
    refreshDisplay();
}

void FxModKnob::attachCompanions (juce::AudioProcessorValueTreeState& state, const juce::String& controlId, int slotNumber)
{
    // Example: controlId "cutoff" with slot 2 binds "cutoff_modsrc2" and "cutoff_moddep2".
    attach (state, controlId + "_modsrc" + juce::String (slotNumber), controlId + "_moddep" + juce::String (slotNumber));
}

juce::Colour FxModKnob::sourceColour (int source) const
{
    if (source >= 1 && source <= 4)
        return unitColours[source - 1];

    if (source >= 5 && source <= 12)
        return (*palette)[KwColourPalette::macroUnitColour];

    return juce::Colour (0x00000000);
}

void FxModKnob::refreshDisplay()
{
    const int source = (int) sourceSlider.getValue();
    const auto colour = sourceColour (source);

    // A source value with no label, beyond 12, gets no suffix.
    depthSlider.setTextValueSuffix (juce::isPositiveAndBelow (source, sourceLabels.size()) ? sourceLabels[source] : juce::String());
    depthSlider.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);

    // Source 0 makes the track and text transparent and fills the label with the slot colour.
    if (source == 0)
    {
        depthSlider.setColour (juce::Slider::trackColourId, juce::Colour (0x00000000));
        depthSlider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0x00000000));
        depthSlider.setColour (juce::Slider::textBoxBackgroundColourId, slotColour);
        depthSlider.setMouseCursor (juce::MouseCursor::NormalCursor);
        // An empty slot never keeps a depth: its parameter returns to 0 too.
        depthSlider.setValue (0.0, juce::sendNotificationSync);
    }
    else if (source >= 1 && source <= 12)
    {
        depthSlider.setColour (juce::Slider::trackColourId, colour);
        // Unit text is brightened by 0.35, while macro text uses the macro colour unchanged.
        depthSlider.setColour (juce::Slider::textBoxTextColourId, source <= 4 ? colour.brighter (0.35f) : colour);
        depthSlider.setColour (juce::Slider::textBoxBackgroundColourId, labelBackground);
    }

    // The parent knob receives this slot's colour, which is transparent black when no source is
    // set.
    if (auto* knob = findParentComponentOfClass<KwModulatableKnob>())
        knob->setModColour (slotIndex, colour);

    depthSlider.repaint();
}

void FxModKnob::setSlotColour (juce::Colour colour)
{
    slotColour = colour;
    depthSlider.setColour (juce::Slider::backgroundColourId, colour);
    depthSlider.repaint();
    repaint();
}

void FxModKnob::setOutlineColour (juce::Colour colour)
{
    outlineColour = colour;
    setColour (juce::Slider::rotarySliderOutlineColourId, colour);
    depthSlider.setColour (juce::Slider::rotarySliderOutlineColourId, colour);
}

void FxModKnob::setSource (double source)
{
    // The direct refresh covers a source equal to the current one, because setValue then sends no
    // change.
    sourceSlider.setValue (source, juce::sendNotificationSync);
    refreshDisplay();
}

void FxModKnob::setDepth (double depth)
{
    depthSlider.setValue (depth, juce::sendNotificationSync);
}

void FxModKnob::clear()
{
    // Depth is set first and the source second. Setting source 0 also forces depth to 0 through
    // refreshDisplay.
    setDepth (0.0);
    sourceSlider.setValue (0.0, juce::sendNotificationSync);
}

KwEditorBase* FxModKnob::sourceMenuParent() const
{
    return isEnabled() ? findParentComponentOfClass<KwEditorBase>() : nullptr;
}

void FxModKnob::showSourceMenu (const juce::MouseEvent&)
{
    auto* editor = sourceMenuParent();

    // The menu places itself on a screen: without one (a headless run) it cannot open.
    if (editor == nullptr || juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        return;

    // Modal loops are off in this build, so the choice arrives in a callback; a slot
    // deleted while its menu is open ignores it.
    juce::Component::SafePointer<FxModKnob> safeThis (this);
    // Items are as tall as the slot is wide, at least three slots wide, in up to eight columns.
    buildSourceMenu().showMenuAsync (juce::PopupMenu::Options()
                                         .withTargetComponent (&depthSlider)
                                         .withParentComponent (editor)
                                         .withMinimumWidth (3 * getWidth())
                                         .withStandardItemHeight (getWidth())
                                         .withMaximumNumColumns (8),
                                     [safeThis] (int result)
                                     {
                                         if (safeThis != nullptr)
                                             safeThis->applySourceMenuResult (result);
                                     });
}

void FxModKnob::applySourceMenuResult (int result)
{
    // Results 1..13 map to sources 0..12, while 0 from a dismissed menu and anything above 13
    // change nothing. The value change itself triggers refreshDisplay through onValueChange.
    if (result >= 1 && result <= numSources)
        sourceSlider.setValue ((double) (result - 1), juce::sendNotificationSync);
}

int FxModKnob::sourceForDescription (const juce::var& description) const
{
    // indexOf gives -1 for an unknown name, which becomes 0 (no source). Example: "Macro1" is
    // index 4, so it maps to source 5.
    return sourceNames.indexOf (description.toString()) + 1;
}

bool FxModKnob::isInterestedInDragSource (const SourceDetails& details)
{
    // A disabled slot accepts no drag at all.
    return isEnabled() && sourceForDescription (details.description) > 0;
}

void FxModKnob::setDropHighlight (juce::Colour colour)
{
    depthSlider.setColour (juce::Slider::backgroundColourId, colour);
    depthSlider.repaint();
}

void FxModKnob::itemDragEnter (const SourceDetails& details)
{
    const int source = sourceForDescription (details.description);

    // The highlight is the source colour brightened by 0.3, and a drag that names no source leaves
    // the background alone.
    if (source > 0)
        setDropHighlight (sourceColour (source).brighter (0.3f));
}

void FxModKnob::itemDragExit (const SourceDetails& details)
{
    if (sourceForDescription (details.description) > 0)
        setDropHighlight (slotColour);
}

void FxModKnob::itemDropped (const SourceDetails& details)
{
    const int source = sourceForDescription (details.description);

    if (source == 0)
        return;

    // As in setSource, the direct refresh covers an unchanged value. The highlight from
    // itemDragEnter is then undone.
    sourceSlider.setValue ((double) source, juce::sendNotificationSync);
    refreshDisplay();
    setDropHighlight (slotColour);
}

void FxModKnob::paint (juce::Graphics& g)
{
    // The slot is opaque, so its whole bounds are filled with slotColour.
    g.fillAll (slotColour);
}

void FxModKnob::updateLayout()
{
    // The layout area is the whole local bounds, also kept as doubles, and resized gives all of it
    // to the depth slider.
    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
}

void FxModKnob::resized()
{
    updateLayout();
    depthSlider.setBounds (layoutArea);
}

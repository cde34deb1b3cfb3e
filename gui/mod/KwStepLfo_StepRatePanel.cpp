/*
 * Builds the step LFO's per-step rate row. Each of sixteen cells holds a note-length combo box and
 * a rotary knob at the same bounds, and rateMode decides which of the two is visible.
 * attachControls binds both to parameters, while storeControls and applyToControls move values to
 * and from the "steprate" document part, limiting menu IDs to the existing items. Cell bounds are
 * copied from the enclosing step LFO page's step panel, so the controls line up with the wave
 * columns only when such a page is an ancestor.
 */
#include "gui/mod/KwStepLfo_StepRatePanel.h"
#include "gui/kit/DocumentNumber.h"
#include "gui/mod/KwMod_StepLfoPanel.h"
#include "gui/seq/StepColumnLayout.h"
#include "gui/seq/StepShift.h"

namespace
{
const juce::Identifier stepRateTreeType ("steprate");
const juce::String menuStem ("rate_mode1_step");
const juce::String knobStem ("rate_mode2_step");
constexpr int defaultMenuId = 1;
constexpr double defaultKnobValue = 0.5;
const char* const tooltip = "Step Rate: Sets the LFO speed of each step";

// For step 0 the names end in "1", so the IDs match the parameter suffixes built in
// attachControls.
juce::Identifier menuAttribute (int step) { return menuStem + juce::String (step + 1); }
juce::Identifier knobAttribute (int step) { return knobStem + juce::String (step + 1); }
} // namespace

const juce::StringArray& KwStepLfo_StepRatePanel::rateItemTexts()
{
    // There are 26 texts, matching numRateItems. addItemList starting at 1 gives them IDs 1 to 26,
    // with "Slave" as ID 1, which is defaultMenuId.
    static const juce::StringArray texts { "Slave", "1/64", "1/32T", "1/64D", "1/32", "1/16T", "1/32D", "1/16", "1/8T",
                                           "1/16D", "1/8",  "1/4T",  "1/8D",  "1/4",  "1/2T",  "1/4D",  "1/2",  "1/1T",
                                           "1/2D",  "1/1",  "2/1T",  "1/1D",  "2/1",  "4/1T",  "2/1D",  "4/1" };
    return texts;
}

KwStepLfo_StepRatePanel::KwStepLfo_StepRatePanel()
{
    resetStateTree();

    for (int i = 0; i < numSteps; ++i)
    {
        // rateMenus owns the combo boxes, and its index i is step i.
        auto& menu = *rateMenus.add (new KwComboBox ("Step Rate Menu"));
        addAndMakeVisible (menu);
        menu.setLookAndFeel (&menuLookAndFeel.get());
        menu.setEditableText (false);
        menu.setJustificationType (juce::Justification::centredLeft);
        menu.setScrollWheelEnabled (true);
        menu.setTooltip (tooltip);
        menu.addItemList (rateItemTexts(), 1);

        auto& knob = rateKnobs[i];
        knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
        addAndMakeVisible (knob);
        knob.setName ("stepratemode2");
        knob.setLookAndFeel (&knobLookAndFeel.get());
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        // The arc runs from 1.3π to 2.7π, which is 1.4π in all and centred on 2π, the top of the
        // knob. With stopAtEnd set to true, the knob does not wrap past its ends.
        knob.setRotaryParameters (1.3f * juce::MathConstants<float>::pi, 2.7f * juce::MathConstants<float>::pi, true);
        knob.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
        knob.setVelocityBasedMode (true);
        // Dragging is velocity based, with sensitivity 1, threshold 1 and offset 0.015. Holding
        // Ctrl, Alt or Command swaps to plain dragging.
        knob.setVelocityModeParameters (1.0, 1, 0.015, true, juce::ModifierKeys::ctrlAltCommandModifiers);
        knob.setTooltip (tooltip);
    }

    colourControls();
    // At construction the knobs' text is white, replacing the accent colour that colourControls
    // has just set.
    for (auto& knob : rateKnobs)
        knob.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffffffff));

    // This makes the initial visibility match rateMode 0: menus shown, knobs hidden.
    applyRateMode();
    setOpaque (true);
    setTooltip (tooltip);
}

KwStepLfo_StepRatePanel::~KwStepLfo_StepRatePanel()
{
    menuAttachments.clear();
    knobAttachments.clear();

    for (auto* menu : rateMenus)
        menu->setLookAndFeel (nullptr);
    for (auto& knob : rateKnobs)
        knob.setLookAndFeel (nullptr);
}

void KwStepLfo_StepRatePanel::attachControls (juce::AudioProcessorValueTreeState& state, const juce::String& menuStemId,
                                              const juce::String& knobStemId)
{
    // Clearing both lists first lets a later call replace the earlier bindings.
    menuAttachments.clear();
    knobAttachments.clear();

    for (int i = 0; i < numSteps; ++i)
    {
        const auto menuId = menuStemId + juce::String (i + 1);
        const auto knobId = knobStemId + juce::String (i + 1);

        if (state.getParameter (menuId) != nullptr)
            menuAttachments.add (new juce::AudioProcessorValueTreeState::ComboBoxAttachment (state, menuId, *rateMenus[i]));
        // The component ID is set even when no parameter exists, so each control's ID always
        // follows the stem.
        rateMenus[i]->setComponentID (menuId);

        if (state.getParameter (knobId) != nullptr)
            knobAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, knobId, rateKnobs[i]));
        rateKnobs[i].setComponentID (knobId);
    }
}

void KwStepLfo_StepRatePanel::applyRateMode()
{
    for (int i = 0; i < numSteps; ++i)
    {
        // Any mode other than 0 or 1 hides both controls. For example, mode 2 gives false for
        // both.
        rateMenus[i]->setVisible (rateMode == 0);
        rateKnobs[i].setVisible (rateMode == 1);
    }
}

void KwStepLfo_StepRatePanel::setRateMode (int mode)
{
    // Setting the mode it already has does nothing.
    if (mode == rateMode)
        return;

    rateMode = mode;
    applyRateMode();
}

void KwStepLfo_StepRatePanel::showActiveRange (int first, int further)
{
    // Only the alpha changes here, so dimmed steps stay editable, unlike the wave row.
    for (int i = 0; i < numSteps; ++i)
    {
        rateMenus[i]->setAlpha (dimmedAlpha);
        rateKnobs[i].setAlpha (dimmedAlpha);
    }

    for (int step : StepShift::wrappedRange (first, further))
    {
        rateMenus[step]->setAlpha (1.0f);
        rateKnobs[step].setAlpha (1.0f);
    }
}

void KwStepLfo_StepRatePanel::shiftSteps (bool towardsEnd, int first, int further)
{
    struct Rates
    {
        float knob;
        int menuId;
    };

    StepShift::shiftRange<Rates> (
        towardsEnd, StepShift::wrappedRange (first, further),
        [this] (int step) { return Rates { (float) rateKnobs[step].getValue(), rateMenus[step]->getSelectedId() }; },
        [this] (int step, const Rates& moved)
        {
            // Both values are set with synchronous notification so any bound parameters follow at
            // once.
            rateKnobs[step].setValue (moved.knob, juce::sendNotificationSync);
            rateMenus[step]->setSelectedId (moved.menuId, juce::sendNotificationSync);
        });
}

void KwStepLfo_StepRatePanel::setStepRate (int step, float r, bool randomise)
{
    if (randomise)
    {
        rateKnobs[step].setValue (r, juce::sendNotificationSync);
        // r is mapped onto the menu IDs: r = 0 gives ID 1 ("Slave"), r = 0.5 gives 13.5, which
        // truncates to 13 ("1/8D"), and r = 1 gives 26 ("4/1"). jlimit keeps values of r outside 0
        // to 1 on an existing item.
        rateMenus[step]->setSelectedId (juce::jlimit (1, numRateItems, (int) (r * 25.0f + 1.0f)), juce::sendNotificationSync);
    }
    else
    {
        rateKnobs[step].setValue (defaultKnobValue, juce::sendNotificationSync);
        rateMenus[step]->setSelectedId (defaultMenuId, juce::sendNotificationSync);
    }
}

//==============================================================================
void KwStepLfo_StepRatePanel::resetStateTree()
{
    stateTree = juce::ValueTree (stepRateTreeType);

    for (int i = 0; i < numSteps; ++i)
    {
        stateTree.setProperty (menuAttribute (i), (double) defaultMenuId, nullptr);
        stateTree.setProperty (knobAttribute (i), defaultKnobValue, nullptr);
    }
}

void KwStepLfo_StepRatePanel::storeControls()
{
    for (int i = 0; i < numSteps; ++i)
    {
        stateTree.setProperty (menuAttribute (i), rateMenus[i]->getSelectedId(), nullptr);
        stateTree.setProperty (knobAttribute (i), rateKnobs[i].getValue(), nullptr);
    }
}

void KwStepLfo_StepRatePanel::applyToControls()
{
    for (int i = 0; i < numSteps; ++i)
    {
        // An item ID that names no item would leave the menu empty and its parameter on
        // another value: it is limited to the items there are.
        const int id = (int) DocumentNumber::read (stateTree, menuAttribute (i), defaultMenuId, 1.0, numRateItems);
        rateMenus[i]->setSelectedId (id, juce::sendNotificationSync);
        // Knob values read from the document are limited to 0 to 1 before they reach the slider.
        rateKnobs[i].setValue (DocumentNumber::read (stateTree, knobAttribute (i), defaultKnobValue, 0.0, 1.0),
                               juce::sendNotificationSync);
    }
}

//==============================================================================
void KwStepLfo_StepRatePanel::colourControls()
{
    // The constructor and applyAccentColour share these colours, so a change of accent recolours
    // the outlines and knob text.
    const auto dark = (*palette)[KwColourPalette::modulatorPanelFill];

    for (int i = 0; i < numSteps; ++i)
    {
        rateMenus[i]->setColour (juce::ComboBox::backgroundColourId, dark);
        rateMenus[i]->setColour (juce::ComboBox::textColourId, dark);
        rateMenus[i]->setColour (juce::ComboBox::outlineColourId, accentColour);
        rateKnobs[i].setColour (juce::Slider::backgroundColourId, dark);
        rateKnobs[i].setColour (juce::Slider::textBoxOutlineColourId, accentColour.withAlpha ((juce::uint8) 0x59));
        rateKnobs[i].setColour (juce::Slider::textBoxTextColourId, accentColour);
    }
}

void KwStepLfo_StepRatePanel::applyAccentColour()
{
    colourControls();
}

void KwStepLfo_StepRatePanel::resized()
{
    // Cells are copied from the page's step panel so that rate controls line up with the wave
    // columns. Without such a page, the previous stepBounds are kept, which are empty at first, so
    // nothing is placed.
    if (auto* page = findParentComponentOfClass<KwMod_StepLfoPanel>())
        stepBounds = StepColumnLayout::cells (page->stepPanel.stepBounds, 0, juce::jmax (0, getHeight()));

    // jmin guards against a bounds list shorter than sixteen.
    for (int i = 0; i < juce::jmin ((int) numSteps, stepBounds.size()); ++i)
    {
        rateMenus[i]->setBounds (stepBounds.getReference (i));
        rateKnobs[i].setBounds (stepBounds.getReference (i));
    }
}

void KwStepLfo_StepRatePanel::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[KwColourPalette::modulatorPanelFill]);
}

/*
 * Builds the step-LFO page's bottom strip: a speed box, start, size and swing knobs, a rate-mode
 * toggle, one randomise/clear pair per target, two shift arrows and the preset menu button.
 * attachControls binds the controls to parameters. Their callbacks look up the enclosing
 * KwMod_StepLfoPanel to restart its active-range timer, shift its steps, open its preset menu or
 * set its rate row's mode, and do nothing when there is no such page. Alongside the parameters it
 * keeps stateTree, a ValueTree of the same settings: storeControls copies the controls into it,
 * and applyToControls reads it back with defaults and limits. getActiveRange gives the page the
 * start and size it works on.
 */
#include "gui/mod/KwStepLfo_ControlPanel.h"
#include "gui/kit/DocumentNumber.h"
#include "gui/kit/KwButtonColours.h"
#include "gui/kit/KwCLAF_Base.h"
#include "gui/mod/KwMod_StepLfoPanel.h"

namespace
{
// The tree's type and attribute names, used by both storeControls and applyToControls so the two
// stay in step.
const juce::Identifier stepControlsTreeType ("numbsliders");
const juce::Identifier speedAttribute ("spd"), startAttribute ("start"), sizeAttribute ("size"),
    rateModeAttribute ("stepratemode"), swingAttribute ("swing");

// The document's own defaults, for attributes a document lacks. They are not the
// parameters' defaults (speed 9, swing 0.5), which a freshly bound page shows.
constexpr int defaultSpeed = 6, defaultStart = 0, defaultSize = 15, defaultRateMode = 0, defaultSwing = 0;

// Truncates towards zero: t (2.8f) is 2 and t (-0.5f) is 0.
int t (float value) noexcept
{
    return (int) value;
}

// The colour with red, green and blue scaled and truncated, alpha kept.
juce::Colour scaled (juce::Colour c, float k)
{
    // For example, red 200 scaled by 0.8333333 is 166.67, stored as 166.
    return juce::Colour ((juce::uint8) (k * (float) c.getRed()), (juce::uint8) (k * (float) c.getGreen()),
                         (juce::uint8) (k * (float) c.getBlue()), c.getAlpha());
}
} // namespace

const juce::StringArray& KwStepLfo_ControlPanel::speedItemTexts()
{
    // The combo attachment maps the speed parameter onto these items by position, so their order
    // is the parameter's choice order.
    static const juce::StringArray texts { "1/32", "1/16T", "1/32D", "1/16", "1/8T", "1/16D", "1/8",  "1/4T", "1/8D",
                                           "1/4",  "1/2T",  "1/4D",  "1/2",  "1/1T", "1/2D",  "1/1",  "2/1T", "1/1D",
                                           "2/1",  "4/1T",  "2/1D",  "4/1",  "8/1",  "16/1",  "32/1" };
    return texts;
}

KwStepLfo_ControlPanel::KwStepLfo_ControlPanel()
{
    // The tree exists with its defaults before any control is set up, so applyToControls always
    // has something to read.
    resetStateTree();

    setUpKnob (startKnob, "Start ", "stepstart", "Start: Sets the start position");
    setUpKnob (sizeKnob, "Size ", "stepsize", "Size: Sets the step size");
    setUpKnob (swingKnob, "Swing", "swing", "Swing: Sets the swing depth (-100 to +100 %)");

    // Start and size move the active range, which the page shows once they rest.
    for (auto* knob : { &startKnob, &sizeKnob })
        knob->onValueChange = [this]
        {
            // Every start or size change that notifies restarts the page's timer, so the rows are
            // re-dimmed once the knobs rest.
            if (auto* page = findParentComponentOfClass<KwMod_StepLfoPanel>())
                page->startTimer (KwMod_StepLfoPanel::activeRangeTimer, KwMod_StepLfoPanel::activeRangeDelayMs);
        };

    addAndMakeVisible (speedBox);
    speedBox.setLookAndFeel (&menuLookAndFeel.get());
    speedBox.setEditableText (false);
    speedBox.setJustificationType (juce::Justification::centredLeft);
    speedBox.setScrollWheelEnabled (true);
    speedBox.setTooltip ("Speed: Sets the running speed of the step sequencer");
    // Items get ids from 1 upwards in list order, while item indexes start at 0.
    speedBox.addItemList (speedItemTexts(), 1);

    for (int k = 0; k < KwMod_RndRstButton::numTargets; ++k)
    {
        addAndMakeVisible (randomClearButtons[k]);
        // Each pair acts on the target with its own index.
        randomClearButtons[k].target = k;
    }

    // 0 shifts towards step 1 and 1 towards the last step, matching shiftActiveSteps.
    setUpArrow (shiftLeftButton, 0);
    setUpArrow (shiftRightButton, 1);

    addAndMakeVisible (menuButton);
    menuButton.setName ("Menu Button");
    menuButton.setTooltip ("Menu Button:");
    menuButton.setComponentID ("preset");
    menuButton.setLookAndFeel (&menuButtonLookAndFeel.get());
    menuButton.onClick = [this]
    {
        if (auto* page = findParentComponentOfClass<KwMod_StepLfoPanel>())
            page->showPresetMenu();
        // The menu does not block, so the button is set back to normal as soon as the menu opens.
        menuButton.setState (juce::Button::buttonNormal);
    };

    addAndMakeVisible (rateModeButton);
    rateModeButton.setLookAndFeel (&rateModeLookAndFeel.get());
    rateModeButton.setClickingTogglesState (true);
    rateModeButton.setComponentID ("stepratemode");
    rateModeButton.setTooltip ("Step Rate Mode: Mode1 = sync to master bpm,  Mode2 = relative to the step sequencer speed");
    // Also runs when the host, a preset or a state restore sets the mode.
    rateModeButton.onClick = [this]
    {
        // On means mode 1 and off means mode 0.
        if (auto* page = findParentComponentOfClass<KwMod_StepLfoPanel>())
            page->stepRatePanel.setRateMode (rateModeButton.getToggleState() ? 1 : 0);
    };

    // Colours are applied once here from the initial accent colour.
    applyAccentColour();
    setOpaque (true);
}

KwStepLfo_ControlPanel::~KwStepLfo_ControlPanel()
{
    // The attachments are released before the look-and-feel objects are detached and before the
    // controls they hold are destroyed.
    sliderAttachments.clear();
    speedAttachment.reset();
    rateModeAttachment.reset();

    for (auto* knob : { &startKnob, &sizeKnob, &swingKnob })
        knob->setLookAndFeel (nullptr);
    for (auto* button : { &shiftLeftButton, &shiftRightButton, &rateModeButton, &menuButton })
        button->setLookAndFeel (nullptr);
    speedBox.setLookAndFeel (nullptr);
}

void KwStepLfo_ControlPanel::setUpKnob (juce::Slider& knob, const juce::String& name, const juce::String& componentId,
                                        const juce::String& tooltip)
{
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    addAndMakeVisible (knob);
    knob.setName (name);
    knob.setComponentID (componentId);
    knob.setTooltip (tooltip);
    knob.setLookAndFeel (&knobLookAndFeel.get());
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // The arc runs from 1.3π to 2.7π, a 252° sweep centred on the top, and stops at its ends.
    knob.setRotaryParameters (1.3f * juce::MathConstants<float>::pi, 2.7f * juce::MathConstants<float>::pi, true);
    knob.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
}

void KwStepLfo_ControlPanel::setUpArrow (juce::TextButton& arrow, int direction)
{
    addAndMakeVisible (arrow);
    arrow.setName ("Arrow Button");
    arrow.setTooltip ("Shift Arrow: Shifts the step settings left/right");
    arrow.setLookAndFeel (&pushButtonLookAndFeel.get());
    arrow.onClick = [this, direction]
    {
        if (auto* page = findParentComponentOfClass<KwMod_StepLfoPanel>())
            page->shiftActiveSteps (direction);
    };
}

void KwStepLfo_ControlPanel::attachControls (juce::AudioProcessorValueTreeState& state, const juce::String& startId,
                                             const juce::String& sizeId, const juce::String& speedId,
                                             const juce::String& rateModeId, const juce::String& swingId)
{
    using Attachments = juce::AudioProcessorValueTreeState;
    // A second call replaces every earlier binding.
    sliderAttachments.clear();
    speedAttachment.reset();
    rateModeAttachment.reset();

    const std::pair<const juce::String*, juce::Slider*> knobs[] = { { &startId, &startKnob }, { &sizeId, &sizeKnob },
                                                                    { &swingId, &swingKnob } };
    for (const auto& [id, knob] : knobs)
    {
        // A missing parameter leaves its control unbound, but the control's component ID becomes
        // the id either way.
        if (state.getParameter (*id) != nullptr)
            sliderAttachments.add (new Attachments::SliderAttachment (state, *id, *knob));
        knob->setComponentID (*id);
    }

    if (state.getParameter (speedId) != nullptr)
        speedAttachment = std::make_unique<Attachments::ComboBoxAttachment> (state, speedId, speedBox);
    speedBox.setComponentID (speedId);

    if (state.getParameter (rateModeId) != nullptr)
        rateModeAttachment = std::make_unique<Attachments::ButtonAttachment> (state, rateModeId, rateModeButton);
    rateModeButton.setComponentID (rateModeId);
}

KwStepLfo_ControlPanel::ActiveRange KwStepLfo_ControlPanel::getActiveRange() const
{
    // Start and size are truncated and then limited to step indexes: a size of 4.9 reads as 4, and
    // anything past lastStepIndex reads as lastStepIndex.
    return { juce::jlimit (0, lastStepIndex, (int) startKnob.getValue()),
             juce::jlimit (0, lastStepIndex, (int) sizeKnob.getValue()) };
}

//==============================================================================
void KwStepLfo_ControlPanel::resetStateTree()
{
    // Replaces the tree with a fresh one that holds only the document defaults.
    stateTree = juce::ValueTree (stepControlsTreeType);
    stateTree.setProperty (speedAttribute, defaultSpeed, nullptr);
    stateTree.setProperty (startAttribute, defaultStart, nullptr);
    stateTree.setProperty (sizeAttribute, defaultSize, nullptr);
    stateTree.setProperty (rateModeAttribute, defaultRateMode, nullptr);
    stateTree.setProperty (swingAttribute, defaultSwing, nullptr);
}

void KwStepLfo_ControlPanel::storeControls()
{
    // Speed is stored as its 0-based item index, rate mode as a bool, and the knobs as their raw
    // values.
    stateTree.setProperty (speedAttribute, speedBox.getSelectedItemIndex(), nullptr);
    stateTree.setProperty (startAttribute, startKnob.getValue(), nullptr);
    stateTree.setProperty (sizeAttribute, sizeKnob.getValue(), nullptr);
    stateTree.setProperty (rateModeAttribute, rateModeButton.getToggleState(), nullptr);
    stateTree.setProperty (swingAttribute, swingKnob.getValue(), nullptr);
}

void KwStepLfo_ControlPanel::applyToControls()
{
    // Each value falls back to its default and is limited to its range. Sync notifications let the
    // attachments and the knobs' onValueChange callbacks react before the next line runs, so a
    // changed start or size restarts the page's range timer.
    const auto readNumber = DocumentNumber::read;

    // A speed outside the list would leave the box empty while its parameter takes
    // another value: it is limited to the speeds there are.
    speedBox.setSelectedItemIndex ((int) readNumber (stateTree, speedAttribute, defaultSpeed, 0, numSpeedItems - 1),
                                   juce::sendNotificationSync);
    startKnob.setValue (readNumber (stateTree, startAttribute, defaultStart, 0, lastStepIndex), juce::sendNotificationSync);
    sizeKnob.setValue (readNumber (stateTree, sizeAttribute, defaultSize, 0, lastStepIndex), juce::sendNotificationSync);
    // Any nonzero stored mode turns the toggle on.
    rateModeButton.setToggleState (readNumber (stateTree, rateModeAttribute, defaultRateMode, 0, 1) != 0.0,
                                   juce::sendNotificationSync);
    // Swing is read within 0..1.
    swingKnob.setValue (readNumber (stateTree, swingAttribute, defaultSwing, 0, 1), juce::sendNotificationSync);
}

//==============================================================================
void KwStepLfo_ControlPanel::applyAccentColour()
{
    const auto a = accentColour;
    const auto p = palette->forMode (KwColourPalette::panelFill, colourMode);
    // The accent scaled to 5/6 serves as the dimmed shade for knob outlines and the menu button.
    const auto dimmed = scaled (a, 0.8333333f);

    for (auto* knob : { &startKnob, &sizeKnob, &swingKnob })
    {
        knob->setColour (juce::Slider::backgroundColourId, p);
        knob->setColour (juce::Slider::textBoxOutlineColourId, dimmed);
        knob->setColour (juce::Slider::textBoxTextColourId, a);
    }

    for (auto* arrow : { &shiftLeftButton, &shiftRightButton })
        KwButtonColours { a, p, a, a }.applyTo (*arrow);

    speedBox.setColour (juce::ComboBox::backgroundColourId, p);
    speedBox.setColour (juce::ComboBox::textColourId, a);
    speedBox.setColour (juce::ComboBox::outlineColourId, a.withAlpha ((juce::uint8) 0xb3));

    KwButtonColours { a, p, dimmed, a }.applyTo (menuButton);
    KwButtonColours { a, p, a, p }.applyTo (rateModeButton);

    // Each pair takes the accent directly.
    for (auto& pair : randomClearButtons)
        pair.setAccentColour (a);

    repaint();
}

void KwStepLfo_ControlPanel::updateLayout()
{
    const int W = getWidth(), H = getHeight();
    const float fw = (float) W, fh = (float) H;

    // The margin m is 7% of the height and the gap g is 9%, each at least 1. The row starts at m +
    // g and is H − 2m − 1 − 2g high. With H = 40: m = 2 and g = 3, so y = 5 and h = 29.
    const int m = t (juce::jmax (fh * 0.07f, 1.0f));
    const int g = juce::jmax (t (fh * 0.09f), 1);
    const int y = m + g;
    const int h = juce::jmax (H - 2 * m, 0) - 1 - 2 * g;
    // Kept for paint, which sizes its label fonts from it.
    rowHeight = h;

    // Each area starts one gap to the right of the previous one, on the shared row.
    auto nextTo = [y, h] (const juce::Rectangle<int>& previous, int gap, int width)
    {
        return juce::Rectangle<int> (previous.getRight() + gap, y, juce::jmax (0, width), juce::jmax (0, h));
    };
    auto gapOf = [fw] (float share) { return juce::jmax (t (fw * share), 1); };

    // The menu button is H wide and one row high.
    menuButtonArea = { gapOf (0.003f), y, H, juce::jmax (0, h) };
    speedLabelArea = nextTo (menuButtonArea, gapOf (0.01f), t (fw * 0.043f));
    speedBoxArea = nextTo (speedLabelArea, gapOf (0.01f), t (fw * 0.08f));
    startArea = nextTo (speedBoxArea, gapOf (0.014f), t (fw * 0.09f));
    // Size is as wide as start, and swing is 1.3 times that width.
    sizeArea = nextTo (startArea, gapOf (0.011f), startArea.getWidth());
    swingArea = nextTo (sizeArea, gapOf (0.01f), t ((float) startArea.getWidth() * 1.3f));
    // This gap uses t directly, so on a strip narrower than about 77 pixels it is 0, unlike gapOf,
    // whose minimum is 1.
    modeLabelArea = nextTo (swingArea, t (fw * 0.013f), t (fw * 0.055f));
    rateModeArea = nextTo (modeLabelArea, gapOf (0.01f), t (fw * 0.065f));

    const int x0 = rateModeArea.getRight() + gapOf (0.005f);
    // For the target columns, a is 20% of the width, each column b is 31% of a, and the first
    // column is offset by (a − 3b) / 2. With W = 1000: a = 200, b = 62 and the offset is 7. Labels
    // fill the top u = H minus 55% of H, and the pairs fill the rest; with H = 40, u is 18.
    const int a = t (fw * 0.2f);
    const int b = t ((float) a * 0.31f);
    const int u = H - t (fh * 0.55f);
    int columnX = x0 + t ((float) (a - 3 * b) * 0.5f);

    for (int k = 0; k < KwMod_RndRstButton::numTargets; ++k)
    {
        targetLabelAreas[k] = { columnX, 0, juce::jmax (0, b), juce::jmax (0, u) };
        // u reaches H only when 55% of H truncates to 0; the pair is then kept on the last pixel
        // row.
        pairAreas[k] = { columnX, u >= H ? H - 1 : u, juce::jmax (0, b), juce::jmax (0, H - 1 - u) };
        columnX += b + gapOf (0.009f);
    }

    const int left0 = pairAreas[KwMod_RndRstButton::numTargets - 1].getRight() + gapOf (0.012f);
    const int left = left0 >= W ? W - 1 : left0;
    const int rest = juce::jmax (W - 1 - left0, 0);
    // Each arrow is 43% of the width left after the pairs; with 100 pixels left, each arrow is 43
    // wide.
    const int arrowWidth = t ((float) rest * 0.43f);
    const int q = juce::jmax (t ((float) rest * 0.06f), 1);
    // The two arrows and the gap between them are centred in the remaining width.
    const int leftX = left + (int) ((double) (rest - 2 * arrowWidth - q) * 0.5);

    leftArrowArea = { leftX, 1, arrowWidth, juce::jmax (0, H - 2) };
    rightArrowArea = { leftX + arrowWidth + q, 1, arrowWidth, juce::jmax (0, H - 2) };

    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
}

void KwStepLfo_ControlPanel::resized()
{
    // Areas come first, then bounds. The labels are not components; they are only painted into
    // their areas.
    updateLayout();

    speedBox.setBounds (speedBoxArea);
    startKnob.setBounds (startArea);
    sizeKnob.setBounds (sizeArea);
    for (int k = 0; k < KwMod_RndRstButton::numTargets; ++k)
        randomClearButtons[k].setBounds (pairAreas[k]);
    swingKnob.setBounds (swingArea);
    rateModeButton.setBounds (rateModeArea);
    shiftLeftButton.setBounds (leftArrowArea);
    shiftRightButton.setBounds (rightArrowArea);
    menuButton.setBounds (menuButtonArea);
}

void KwStepLfo_ControlPanel::paint (juce::Graphics& g)
{
    // The strip is opaque, so every paint fills it completely.
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));

    g.setColour (accentColour.withAlpha ((juce::uint8) 0xcc));
    const juce::Font medium (KwCLAF_Base::getTypefaceMedium());
    // Label fonts scale with the row height from the last layout: 80% for "Spd", 70% for "Mode"
    // and 58% for the target names, each truncated.
    const float h = (float) rowHeight;

    g.setFont (medium.withHeight ((float) t (h * 0.8f)));
    g.drawFittedText ("Spd", speedLabelArea, juce::Justification::centred, 1, 0.1f);
    g.setFont (medium.withHeight ((float) t (h * 0.7f)));
    g.drawFittedText ("Mode", modeLabelArea, juce::Justification::centred, 1, 0.1f);

    g.setFont (medium.withHeight ((float) t (h * 0.58f)));
    // One name per target column, drawn at the top of its label area above that column's button
    // pair.
    for (int k = 0; k < KwMod_RndRstButton::numTargets; ++k)
        g.drawFittedText (targetLabels[k], targetLabelAreas[k], juce::Justification::centredTop, 1, 0.1f);
}

/*
 * Builds the panel for one controller of the CC unit: a value knob, a target box and two number
 * sliders for range and minimum. setIndex must run before attachParameters, because it fills the
 * parameter IDs that attachParameters binds: entry 0 for the knob, 5 and 6 for the sliders and 7
 * for the target. loadState and resetControls set the controls with synchronous notifications, so
 * the attached parameters follow at once.
 */
#include "gui/midifx/CcCtrlUnit.h"

#include "gui/midifx/KwMidiFxPanelBase.h"
#include "gui/midifx/MidiFxNumberControls.h"
#include "gui/midifx/MidiFxValueTexts.h"

CcCtrlUnit::CcCtrlUnit()
{
    const auto& colours = *palette;

    addAndMakeVisible (valueKnob);
    valueKnob.mainKnob.setName ("1");
    valueKnob.setKnobColour (colours[112]);
    valueKnob.mainKnob.setColour (juce::Slider::thumbColourId, colours[118]);
    valueKnob.setSlotOutlineColour (colours[119]);
    // The value popup appears on drag and on hover, with a 2000 ms hover timeout.
    valueKnob.mainKnob.setPopupDisplayEnabled (true, true, nullptr, 2000);
    valueKnob.mainKnob.setTooltip ("CC Ctrl: Sets the value to send assigned cc");

    addAndMakeVisible (targetBox);
    targetBox.setName ("CC");
    targetBox.setLookAndFeel (&menuLook.get());
    targetBox.setEditableText (false);
    targetBox.setJustificationType (juce::Justification::centredLeft);
    targetBox.setOpaque (true);
    targetBox.setColour (juce::ComboBox::backgroundColourId, colours[111].brighter (1.5f));
    targetBox.setColour (juce::ComboBox::textColourId, colours[111].darker (0.5f));
    targetBox.setColour (juce::ComboBox::outlineColourId, colours[111].brighter (0.9f));
    targetBox.setTooltip ("Target CC: Sets the target CC number");
    fillTargetItems (targetBox);

    setupNumberSlider (rangeSlider, "Rng");
    setupNumberSlider (minSlider, "Min");
    setOpaque (true);
}

CcCtrlUnit::~CcCtrlUnit()
{
    // The attachments are released before the shared look-and-feels are cleared from the controls,
    // so no binding still drives a control during teardown.
    targetAttachment.reset();
    unitAttachments.clear();
    targetBox.setLookAndFeel (nullptr);
    rangeSlider.setLookAndFeel (nullptr);
    minSlider.setLookAndFeel (nullptr);
}

void CcCtrlUnit::fillTargetItems (juce::ComboBox& box)
{
    auto* menu = box.getRootMenu();
    // ID 1 is the no-target entry and controller n gets ID n + 2, so CC 0 is ID 2 and CC 127 is ID
    // 129. In item order the no-target entry is index 0 and CC n is index n + 1.
    menu->addItem (noTargetItemId, "----------");
    for (int first = 0; first < 128; first += 16)
    {
        juce::PopupMenu group;
        for (int number = first; number < first + 16; ++number)
            group.addItem (number + 2, "CC " + juce::String (number));
        // This makes eight groups: 0 - 15, 16 - 31, and so on up to 112 - 127.
        menu->addSubMenu ("CC " + juce::String (first) + " - " + juce::String (first + 15), group);
    }
}

void CcCtrlUnit::setupNumberSlider (juce::Slider& slider, const juce::String& name)
{
    MidiFxNumberControls::setupNumberSlider (*this, slider, name, sliderLook.get(), *palette);
    slider.setPopupMenuEnabled (true);
}

void CcCtrlUnit::setIndex (int index)
{
    // For example, index 2 gives n "3" and the IDs "fx_ccctrl_val3", its four "_moddep" and
    // "_modsrc" variants, "fx_ccctrl_val3max", "fx_ccctrl_val3min" and "fx_ccctrl_target3".
    controllerIndex = juce::jlimit (0, 7, index);
    const auto n = juce::String (controllerIndex + 1);
    valueKnob.mainKnob.setName (n);
    const auto value = "fx_ccctrl_val" + n;
    parameterIds = { value, value + "_moddep1", value + "_moddep2", value + "_modsrc1", value + "_modsrc2",
                     value + "max", value + "min", "fx_ccctrl_target" + n };
}

void CcCtrlUnit::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    valueKnob.attach (state, parameterIds[0]);
    unitAttachments.push_back (std::make_unique<SliderAttachment> (state, parameterIds[5], rangeSlider));
    unitAttachments.push_back (std::make_unique<SliderAttachment> (state, parameterIds[6], minSlider));
    targetAttachment.reset();
    targetAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (state, parameterIds[7], targetBox);

    // The knob's text reads the range and minimum sliders each time it is made, so it changes with
    // both.
    valueKnob.mainKnob.textFromValueFunction = [this] (double v)
    { return MidiFxValueTexts::ccValue (v, rangeSlider.getValue(), minSlider.getValue()); };
    rangeSlider.textFromValueFunction = MidiFxValueTexts::controllerRange;
    minSlider.textFromValueFunction = MidiFxValueTexts::controllerMinimum;
}

void CcCtrlUnit::loadState (const juce::ValueTree& tree)
{
    KwMidiFxPanelBase::loadModulatedControl (tree, parameterIds[0], valueKnob);

    double value = 0.0;
    if (KwMidiFxPanelBase::readNumber (tree, parameterIds[5], value))
        rangeSlider.setValue (value, juce::sendNotificationSync);
    if (KwMidiFxPanelBase::readNumber (tree, parameterIds[6], value))
        minSlider.setValue (value, juce::sendNotificationSync);

    // A stored target that is no item of the list selects nothing.
    if (KwMidiFxPanelBase::readNumber (tree, parameterIds[7], value))
    {
        // The stored number is taken as an item index counted across the sub-menus: 0 is the
        // no-target entry and n + 1 is CC n.
        const int index = (int) value;
        if (juce::isPositiveAndBelow (index, targetBox.getNumItems()))
            targetBox.setSelectedItemIndex (index, juce::sendNotificationSync);
        else
            targetBox.setSelectedId (0, juce::sendNotificationSync);
    }
}

void CcCtrlUnit::resetControls()
{
    targetBox.setSelectedId (noTargetItemId, juce::sendNotificationSync);
    valueKnob.resetValueAndModulation (0.0);
    rangeSlider.setValue (1.0, juce::sendNotificationSync);
    minSlider.setValue (0.0, juce::sendNotificationSync);
}

void CcCtrlUnit::paint (juce::Graphics& g) { g.fillAll ((*palette)[112]); }

void CcCtrlUnit::layoutControls()
{
    // Worked layout for 60 x 100: the knob is 57 high at the top, and the target box starts at y
    // 58 and is 13 high. The other 29 are split into halves of 14 with a gap of 2, so the range
    // slider sits at y 73 with height 12 and the minimum slider at y 87 with height 13.
    const int W = getWidth(), H = getHeight();
    const int kh = juce::jmin (H, (int) (0.57f * (float) H));
    const int r = H - kh;
    const int th = juce::jmin (r, (int) (0.333333f * (float) r));
    const int r2 = r - th;
    const int t1 = juce::jmin (th, 1);
    const int g = juce::jmax (1, (int) (0.09f * (float) r2));
    const int half = juce::jmin (r2, (int) (0.5f * (float) r2));

    valueKnob.setBounds (0, 0, W, kh);
    targetBox.setBounds (0, kh + t1, W, th - t1);

    // A slider without room keeps its bounds.
    juce::Rectangle<int> sliderAreas[] = { { 0, kh + th + g, W, juce::jmax (0, half - g) },
                                            { 0, kh + th + half + g, W, juce::jmax (0, r2 - half - g) } };
    juce::Slider* sliders[] = { &rangeSlider, &minSlider };
    int next = 0;
    // Areas with room go to the sliders in order, so if only the lower area has room, the range
    // slider takes it.
    for (auto& area : sliderAreas)
        if (! area.isEmpty())
            sliders[next++]->setBounds (area);
}

/*
 * Builds one controller column: a modulatable value knob above a range slider and, for every kind
 * except pitch bend, a minimum slider. attachParameters binds the knob to parameterId and the
 * sliders to parameterId with "max" or "min" appended. It also installs value-text functions that
 * read the sliders live, so the knob's popup reflects the current range and minimum. loadState and
 * resetControls set the same controls from a saved tree or from defaults, and layoutControls
 * splits the height between the knob and the slider boxes.
 */
#include "gui/midifx/MidiCtrlUnit.h"

#include "gui/midifx/KwMidiFxPanelBase.h"
#include "gui/midifx/MidiFxNumberControls.h"
#include "gui/midifx/MidiFxValueTexts.h"

MidiCtrlUnit::MidiCtrlUnit (const juce::String& kind) : unitKind (kind)
{
    const auto& colours = *palette;

    addAndMakeVisible (valueKnob);
    valueKnob.mainKnob.setName (kind);
    valueKnob.setKnobColour (colours[112]);
    valueKnob.setSlotOutlineColour (colours[119]);
    valueKnob.mainKnob.setColour (juce::Slider::thumbColourId, colours[118]);
    valueKnob.mainKnob.setTooltip ("CC Ctrl: Sets the value to send assigned cc");
    valueKnob.mainKnob.setPopupDisplayEnabled (true, true, nullptr, 2000);

    // The minimum slider is set up only for kinds that have a minimum; for "PB" it is never added
    // to this component.
    setupNumberSlider (rangeSlider, "Rng");
    if (hasMinimum())
        setupNumberSlider (minSlider, "Min");

    setOpaque (true);
}

MidiCtrlUnit::~MidiCtrlUnit()
{
    // The attachments are dropped before the sliders they point at, and the sliders' look-and-feel
    // is cleared before they are destroyed.
    unitAttachments.clear();
    rangeSlider.setLookAndFeel (nullptr);
    minSlider.setLookAndFeel (nullptr);
}

void MidiCtrlUnit::setupNumberSlider (juce::Slider& slider, const juce::String& name)
{
    MidiFxNumberControls::setupNumberSlider (*this, slider, name, sliderLook.get(), *palette);
}

juce::String MidiCtrlUnit::stem() const
{
    // Maps the kind to the prefix of its state-tree keys. An unknown kind gives an empty stem,
    // which makes loadState do nothing.
    if (unitKind == "MW") return "fx_midictrl_mw";
    if (unitKind == "AT") return "fx_midictrl_at";
    if (unitKind == "PB") return "fx_midictrl_pb";
    return {};
}

void MidiCtrlUnit::attachParameters (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    using Attachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    valueKnob.attach (state, parameterId);

    // The range parameter's ID is the knob's ID plus "max"; for example, "x" uses "xmax".
    unitAttachments.push_back (std::make_unique<Attachment> (state, parameterId + "max", rangeSlider));
    rangeSlider.textFromValueFunction = MidiFxValueTexts::controllerRange;

    if (hasMinimum())
    {
        unitAttachments.push_back (std::make_unique<Attachment> (state, parameterId + "min", minSlider));
        minSlider.textFromValueFunction = MidiFxValueTexts::controllerMinimum;
        // The lambda reads both sliders each time it is called, so the knob's text follows later
        // range and minimum changes. It captures this.
        valueKnob.mainKnob.textFromValueFunction = [this] (double v)
        { return MidiFxValueTexts::controllerValue (v, rangeSlider.getValue(), minSlider.getValue()); };
    }
    else
    {
        valueKnob.mainKnob.textFromValueFunction = [this] (double v)
        { return MidiFxValueTexts::pitchBendValue (v, rangeSlider.getValue()); };
    }
}

void MidiCtrlUnit::loadState (const juce::ValueTree& tree)
{
    const auto id = stem();
    if (id.isEmpty())
        return;

    KwMidiFxPanelBase::loadModulatedControl (tree, id, valueKnob);

    double value = 0.0;
    // Each slider is set only when its key reads as a number, and a missing key leaves the slider
    // as it was. The synchronous notification passes the value through the slider's attachment at
    // once.
    if (KwMidiFxPanelBase::readNumber (tree, id + "max", value))
        rangeSlider.setValue (value, juce::sendNotificationSync);
    if (hasMinimum() && KwMidiFxPanelBase::readNumber (tree, id + "min", value))
        minSlider.setValue (value, juce::sendNotificationSync);
}

void MidiCtrlUnit::resetControls()
{
    // The defaults are value 0 with modulation cleared, range 1 and minimum 0.
    valueKnob.resetValueAndModulation (0.0);
    rangeSlider.setValue (1.0, juce::sendNotificationSync);
    if (hasMinimum())
        minSlider.setValue (0.0, juce::sendNotificationSync);
}

void MidiCtrlUnit::paint (juce::Graphics& g) { g.fillAll ((*palette)[112]); }

void MidiCtrlUnit::resized() { layoutControls(); }

void MidiCtrlUnit::layoutControls()
{
    // The knob takes 60.5% of the height. The rest, a, holds a top gap t of 5% of a, then two
    // boxes sh apart, each preceded by a gap g of 11% of a. For example, H = 200 gives kh = 121, a
    // = 79, g = 8, t = 3, a2 = 76 and sh = 38, so the range box spans y 132..162 and the minimum
    // box spans 170..200.
    const int W = getWidth(), H = getHeight();
    const int kh = juce::jmin ((int) (0.605f * (float) H), H);
    const int a = H - kh;
    int g = (int) (0.11f * (float) a);
    // A gap that rounds down to 0 is raised to 1 pixel.
    if (g < 2)
        g = 1;
    const int t = juce::jmin ((int) (0.05f * (float) a), a);
    const int a2 = a - t;
    const int sh = juce::jmin ((int) (0.5f * (float) a2), a2);

    valueKnob.setBounds (0, 0, W, kh);
    const juce::Rectangle<int> rangeArea (0, kh + t + g, W, juce::jmax (sh - g, 0));
    const juce::Rectangle<int> minArea (0, kh + t + g + sh, W, juce::jmax (a2 - g - sh, 0));
    // Each box is inset by one pixel on every side, with sizes clamped at zero.
    auto shrink = [] (juce::Rectangle<int> r)
    { return juce::Rectangle<int> (r.getX() + 1, r.getY() + 1, juce::jmax (r.getWidth() - 2, 0), juce::jmax (r.getHeight() - 2, 0)); };
    rangeSlider.setBounds (shrink (rangeArea));
    minSlider.setBounds (shrink (minArea));
}

/*
 * Builds and lays out one unit's LFO page. The constructor creates the controls with shared
 * look-and-feels and fixed colours, and attachParameters binds them to that unit's parameters.
 * Edits to phase, offset, width and the three shaping switches schedule a redraw of the wave
 * display through a one-shot timer. A second, repeating timer copies the phase the engine
 * publishes into the display's phase line. updateLayout derives every rectangle from the page's
 * width and height, and resized places the components in them; the destructor stops both timers
 * and unhooks everything before the members go away.
 */
#include "gui/mod/LfoUnitPanel.h"
#include "gui/mod/ModPollingGate.h"
#include "gui/mod/ModRateText.h"
#include "engine/mod/KwMod2_EngineBase.h"
#include "engine/mod/KwMod_LfoEngine.h"
#include "gui/mod/ModPageLayout.h"

namespace
{
// Used for knob outlines, tracks, switch fills and the width slider, and handed to the wave
// display, which brightens it for the phase line.
const juce::Colour lfoBlue (0xff0073a8);
// The page fill and every control's background; LfoWaveDispPanel strokes its wave with the same
// value.
const juce::Colour darkPanel (0xff1e2123);

using ModPageLayout::truncated;
using ModPageLayout::span;
} // namespace

// waveDisplay keeps this page so that, when it renders, it can read the page's settings back
// through getDisplaySettings.
LfoUnitPanel::LfoUnitPanel (ModLfoData& lfoData) : waveDisplay (*this, lfoBlue)
{
    // The base entry of the unit colours, the same one ModFloatingWndw::getUnitColour returns for
    // unit 0.
    accentColour = (*palette)[KwColourPalette::modUnitColours];

    addAndMakeVisible (waveButtons);
    waveButtons.setAccentColour (accentColour);
    addAndMakeVisible (waveDisplay);
    waveDisplay.setAccentColour (accentColour);

    // From here on the panel shares the engine-side phase value; timerCallback reads it, and the
    // destructor drops the link.
    phaseValue.referTo (lfoData.phaseValue);

    // Rate and jitter get no redraw hook because the wave display draws neither of them.
    setUpKnob (rateKnob, "Rate", "Rate: Sets the lfo speed");
    setUpKnob (phaseKnob, "Phase", "Phase: Controls the waveform start phase position");
    setUpKnob (offsetKnob, "Offset", "Offset: Adds the offset to the LFO signal");
    setUpKnob (jitterKnob, "Jitter", "Jitte: Adds some randomness to the LFO signal");

    // Shows the value popup while dragging and on hover, for 2000 ms; its text comes from
    // textFromValueFunction, which attachParameters points at rateText.
    rateKnob.setPopupDisplayEnabled (true, true, this, 2000);
    // Phase shifts and offset raises the drawn cycle, so each edit asks for a redraw.
    phaseKnob.onValueChange = [this] { requestDisplayRefresh(); };
    offsetKnob.onValueChange = [this] { requestDisplayRefresh(); };

    // Sync has no click handler: it changes only how rateText reads the rate, not the drawn shape.
    setUpSwitch (syncSwitch, "Sync", "Rate Sync: LFO speed will sync to the host bpm speed");
    setUpSwitch (invertSwitch, "Phi", "Invert: inverts the LFO signal");
    setUpSwitch (squareSwitch, "Exp", "Square Root: Squares the LFO signal");
    setUpSwitch (saturateSwitch, "Sat", "Saturat: Saturates the LFO signal");

    // These three switches feed applySwitches in the display's render, so a click must redraw it.
    for (auto* shaping : { &invertSwitch, &squareSwitch, &saturateSwitch })
        shaping->onClick = [this] { requestDisplayRefresh(); };

    addAndMakeVisible (widthSlider);
    widthSlider.setName ("Width");
    // One look-and-feel instance is shared by every panel through the shared pointer; the
    // destructor resets the slider's look-and-feel before the panel goes.
    widthSlider.setLookAndFeel (&widthLookAndFeel.get());
    widthSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    // With no text box, the width is shown only by the track.
    widthSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    widthSlider.setTooltip ("Width: Controls the amp width of the LFO signal");
    widthSlider.setOpaque (true);
    widthSlider.setColour (juce::Slider::backgroundColourId, darkPanel);
    widthSlider.setColour (juce::Slider::rotarySliderOutlineColourId, accentColour.withAlpha ((juce::uint8) 0x4c));
    widthSlider.setColour (juce::Slider::trackColourId, lfoBlue);
    widthSlider.setColour (juce::Slider::thumbColourId, lfoBlue);
    // Width scales the drawn wave, so it redraws too.
    widthSlider.onValueChange = [this] { requestDisplayRefresh(); };

    addAndMakeVisible (widthLabel);
    widthLabel.setText ("Width", juce::dontSendNotification);
    widthLabel.setEditable (false, false, false);
    widthLabel.setLookAndFeel (&labelLookAndFeel.get());
    widthLabel.setJustificationType (juce::Justification::centred);
    widthLabel.setOpaque (true);
    widthLabel.setColour (juce::Label::textColourId, lfoBlue);
    widthLabel.setColour (juce::Label::backgroundColourId, darkPanel);

    setUpKnob (smoothKnob, "smooth", "Smooth: Smooths the LFO signal");
    // Replaces the knob look-and-feel that setUpKnob gave it, after the shared colours were set.
    smoothKnob.setLookAndFeel (&smoothLookAndFeel.get());

    // Opaque is safe here because paint fills the whole area.
    setOpaque (true);
}

// The timers stop first so that no callback runs on a half-destroyed page. The attachments go
// before the controls they drive, and each component drops its shared look-and-feel before the
// members are destroyed.
LfoUnitPanel::~LfoUnitPanel()
{
    stopTimer (displayRefreshTimer);
    stopTimer (phasePollTimer);
    phaseValue.referTo (juce::Value());
    buttonAttachments.clear();
    sliderAttachments.clear();

    for (auto* knob : { &rateKnob, &phaseKnob, &offsetKnob, &jitterKnob, &widthSlider, &smoothKnob })
        knob->setLookAndFeel (nullptr);
    for (auto* s : switches)
        s->setLookAndFeel (nullptr);
    widthLabel.setLookAndFeel (nullptr);
}

// Gives every knob the same colours, outline, track and text in lfoBlue on darkPanel, on top of
// the shared knob look-and-feel.
void LfoUnitPanel::setUpKnob (FxKnob& knob, const juce::String& name, const juce::String& tooltip)
{
    setupRotaryKnob (knob, &knobLookAndFeel.get(), name, tooltip);
    knob.setOpaque (true);
    knob.setColour (juce::Slider::rotarySliderOutlineColourId, lfoBlue);
    knob.setColour (juce::Slider::backgroundColourId, darkPanel);
    knob.setColour (juce::Slider::trackColourId, lfoBlue);
    knob.setColour (juce::Slider::textBoxTextColourId, lfoBlue);
}

// The switches toggle on click; their colours swap between states, with lfoBlue fill and dark text
// when on and a dark fill with lfoBlue text when off.
void LfoUnitPanel::setUpSwitch (juce::TextButton& button, const juce::String& text, const juce::String& tooltip)
{
    addAndMakeVisible (button);
    button.setButtonText (text);
    button.setTooltip (tooltip);
    button.setLookAndFeel (&switchLookAndFeel.get());
    button.setClickingTogglesState (true);
    button.setOpaque (true);
    button.setColour (juce::TextButton::buttonOnColourId, lfoBlue);
    button.setColour (juce::TextButton::buttonColourId, darkPanel);
    button.setColour (juce::TextButton::textColourOffId, lfoBlue);
    button.setColour (juce::TextButton::textColourOnId, darkPanel);
}

// unitIndex is zero-based, but parameter IDs are one-based: unit 0 binds "mod1_lfo_rate",
// "mod1_lfo_ph" and so on.
void LfoUnitPanel::attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex)
{
    const juce::String prefix = "mod" + juce::String (unitIndex + 1);

    waveButtons.attachParameter (state, prefix + "_lfo_wave");

    // Clearing first lets a second call rebind the controls instead of stacking two attachments on
    // one control.
    sliderAttachments.clear();
    buttonAttachments.clear();

    const std::pair<const char*, juce::Slider*> sliders[] = {
        { "_lfo_rate", &rateKnob },   { "_lfo_ph", &phaseKnob },   { "_lfo_offst", &offsetKnob },
        { "_lfo_jit", &jitterKnob }, { "_lfo_wid", &widthSlider }, { "_lfo_smth", &smoothKnob }
    };
    // An ID that the state does not hold is skipped, and that control stays unbound at its own
    // value; the same holds for the switches below.
    for (const auto& [suffix, slider] : sliders)
        if (state.getParameter (prefix + suffix) != nullptr)
            sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, prefix + suffix, *slider));

    const std::pair<const char*, juce::Button*> buttons[] = {
        { "_lfo_sync", &syncSwitch }, { "_lfo_inv", &invertSwitch }, { "_lfo_squ", &squareSwitch }, { "_lfo_sat", &saturateSwitch }
    };
    for (const auto& [suffix, button] : buttons)
        if (state.getParameter (prefix + suffix) != nullptr)
            buttonAttachments.add (new juce::AudioProcessorValueTreeState::ButtonAttachment (state, prefix + suffix, *button));

    // After the attachment, which installs the parameter's own text.
    rateKnob.textFromValueFunction = [this] (double value) { return rateText (value); };
    // Colours the rate popup's text with the panel fill of the current colour mode.
    rateKnob.setColour (juce::TooltipWindow::textColourId, palette->forMode (KwColourPalette::panelFill, colourMode));
}

// The sync switch is read at each call, so toggling it changes the text the next time the knob
// asks for it.
juce::String LfoUnitPanel::rateText (double value) const
{
    if (syncSwitch.getToggleState())
        return ModRateText::synced (value);

    using Engine = KwMod_LfoEngine<float>;
    // The value goes through the engine's own free-rate mapping, capped at maxRateHz, so the Hz
    // shown are the Hz the engine plays.
    return ModRateText::hertz (Engine::getFreeRate ((float) value, Engine::maxRateHz));
}

// A snapshot of the page's controls, read by the wave display each time it renders; it reads the
// controls directly, so it also works before any attachment.
LfoDisplaySettings LfoUnitPanel::getDisplaySettings() const
{
    LfoDisplaySettings settings;
    settings.saturate = saturateSwitch.getToggleState();
    settings.square = squareSwitch.getToggleState();
    settings.invert = invertSwitch.getToggleState();
    settings.width = (float) widthSlider.getValue();
    settings.phase = (float) phaseKnob.getValue();
    settings.offset = (float) offsetKnob.getValue();
    settings.waveIndex = waveButtons.selectedIndex;
    return settings;
}

// startTimer restarts a running timer, so a burst of edits less than 10 ms apart yields one
// render, 10 ms after the last edit.
void LfoUnitPanel::requestDisplayRefresh()
{
    startTimer (displayRefreshTimer, refreshDelayMs);
}

// Called on visibility and hierarchy changes, the moments when being on screen can change.
void LfoUnitPanel::updatePhasePolling()
{
    ModPollingGate::update (*this, phasePollTimer, phasePollIntervalMs, *this);
}

void LfoUnitPanel::visibilityChanged()
{
    updatePhasePolling();
}

void LfoUnitPanel::parentHierarchyChanged()
{
    updatePhasePolling();
}

// The refresh timer is one-shot: it is stopped before rendering. The poll timer repeats every 60
// ms and does nothing while the page is off screen.
void LfoUnitPanel::timerCallback (int timerId)
{
    if (timerId == displayRefreshTimer)
    {
        stopTimer (displayRefreshTimer);
        waveDisplay.startRender();
    }
    else if (timerId == phasePollTimer)
    {
        if (! ModPollingGate::isOnScreen (*this))
            return;

        // Going through the string accepts a number or text in the value; an empty value reads as
        // 0.
        const float phase = (float) phaseValue.getValue().toString().getDoubleValue();

        // Repaints only when the phase moved: a steady 0.25 read again is ignored.
        if (phase != lastPhase)
        {
            lastPhase = phase;
            waveDisplay.phaseOverlay.setPhase (phase);
        }
    }
}

void LfoUnitPanel::paint (juce::Graphics& g)
{
    g.fillAll (darkPanel);
}

// Column i pairs switch i above knob i: sync over rate, invert over phase, square over offset,
// saturate over jitter.
void LfoUnitPanel::resized()
{
    updateLayout();

    waveButtons.setBounds (waveButtonArea);
    waveDisplay.setBounds (displayArea);

    for (int i = 0; i < 4; ++i)
    {
        rowKnobs[i]->setBounds (knobAreas[i]);
        switches[i]->setBounds (switchAreas[i]);
    }

    widthSlider.setBounds (widthStrip);
    widthLabel.setBounds (widthLabelArea);
    smoothKnob.setBounds (smoothKnobArea);
}

// All sizes are fractions of the page, truncated toward zero; span gives an empty rectangle when
// an edge passes its partner, so a tiny page yields empty areas rather than negative ones.
void LfoUnitPanel::updateLayout()
{
    const int w = getWidth(), h = getHeight();
    const float fw = (float) w, fh = (float) h;

    // The inner rectangle; only its bottom edge bounds the wave buttons.
    const float m = juce::jlimit (1.0f, 3.0f, fw * 0.005f);
    // At 800 px wide the margin m is 3 (4 clamped), and n is 3.5 (4.5 clamped).
    const float n = juce::jlimit (1.0f, 3.5f, 1.5f * m);
    innerArea = getLocalBounds().toFloat().reduced (m, n);
    const float c = juce::jlimit (1.3f, 3.5f, innerArea.getWidth() * 0.002f);
    innerArea = innerArea.reduced (c);

    // The left column starts at 3.5% of the width, is 36.5% wide and runs from 10% to 90% of the
    // height.
    auto leftColumn = span (truncated (fw * 0.035f), truncated (fw * 0.035f) + juce::jmax (0, truncated (fw * 0.365f)),
                            truncated (fh * 0.1f), truncated (fh * 0.9f));
    const int leftRight = leftColumn.getX() + leftColumn.getWidth();

    // The right area starts a tenth of the left column's width past it and ends at 97% of the
    // width, running from 7% to 96% of the height.
    const auto right = span (leftRight + truncated (0.1f * (float) leftColumn.getWidth()), truncated (fw * 0.97f),
                             truncated (fh * 0.07f), truncated (fh * 0.96f));

    // r is the switch height and s the switch width; g, the gap between switches, is 30% of s.
    const int r = juce::jmax (0, truncated ((float) right.getHeight() * 0.2f));
    const int s = juce::jmax (0, truncated ((float) right.getWidth() * 0.2f));
    const int g = truncated ((float) s * 0.3f);
    // Centres four switches and three gaps: with the right area 427 wide, s = 85 and g = 25, so
    // the row takes 415 and starts 6 px in.
    const int firstX = right.getX() + truncated ((float) (right.getWidth() - 4 * s - 3 * g) * 0.5f);

    // Each knob is k high and q wide and hangs centred under its switch; knobs start half a switch
    // height below the switches.
    const int k = juce::jmax (0, truncated ((float) right.getHeight() * 0.44f));
    const int q = juce::jmax (0, truncated ((float) right.getWidth() * 0.18f));
    const int knobTop = right.getY() + r + truncated (0.5f * (float) r);

    // clearQuick keeps the storage; both arrays are refilled with exactly four entries, the
    // indices resized reads.
    switchAreas.clearQuick();
    knobAreas.clearQuick();
    for (int i = 0; i < 4; ++i)
    {
        const int x = firstX + i * (s + g);
        switchAreas.add ({ x, right.getY(), s, r });
        knobAreas.add ({ x + s / 2 - q / 2, knobTop, q, k });
    }

    // The width strip begins a tenth of a switch width past the left column and is 78% of the
    // right area wide; it starts 0.35 of a switch height below the knobs.
    auto strip = span (leftRight + truncated (0.1f * (float) s),
                       leftRight + truncated (0.1f * (float) s) + juce::jmax (0, truncated ((float) right.getWidth() * 0.78f)),
                       knobTop + k + truncated (0.35f * (float) r), truncated (fh * 0.963f));
    // The smoothing knob sits right of the strip, after a gap of 8% of the strip's width.
    smoothKnobArea = span (strip.getRight() + truncated (0.08f * (float) strip.getWidth()), truncated (fw * 0.968f),
                           strip.getY(), strip.getBottom());

    // The strip loses a pixel at each end, then rises by 7% of its height and loses one more
    // pixel.
    strip = strip.withTrimmedTop (1).withTrimmedBottom (1);
    strip = strip.withY (strip.getY() - truncated (0.07f * (float) strip.getHeight()))
                .withHeight (juce::jmax (0, strip.getHeight() - 1));

    // The label takes the strip's left quarter, then a 7% gap; the slider gets the rest.
    widthLabelArea = strip.removeFromLeft (juce::jmin (strip.getWidth(), truncated ((float) strip.getWidth() * 0.25f)));
    strip.removeFromLeft (juce::jmin (strip.getWidth(), truncated ((float) strip.getWidth() * 0.07f)));
    widthStrip = strip;

    // The label is inset by 26% of its height top and bottom and loses its left 30%.
    const int labelInset = truncated (0.26f * (float) widthLabelArea.getHeight());
    widthLabelArea = widthLabelArea.reduced (0, labelInset);
    widthLabelArea.removeFromLeft (juce::jmin (widthLabelArea.getWidth(), truncated ((float) widthLabelArea.getWidth() * 0.3f)));
    // Keeps the knob's height but centres it vertically on the label.
    smoothKnobArea.setY (widthLabelArea.getY() + widthLabelArea.getHeight() / 2 - smoothKnobArea.getHeight() / 2);

    // The wave display takes the top 65% of the left column, then a gap of 7% of the display's
    // height; the wave buttons get the rest.
    displayArea = leftColumn.removeFromTop (juce::jmin (leftColumn.getHeight(), truncated ((float) leftColumn.getHeight() * 0.65f)));
    leftColumn.removeFromTop (juce::jmin (leftColumn.getHeight(), truncated ((float) displayArea.getHeight() * 0.07f)));
    waveButtonArea = leftColumn;

    // Moving the bottom above the top moves the top with it.
    waveButtonArea.setBottom (truncated (innerArea.getBottom() - (float) truncated ((float) waveButtonArea.getHeight() * 0.1f)));

    // Records the page's bounds in integer and double form, as the phase overlay's updateLayout
    // also does.
    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
}

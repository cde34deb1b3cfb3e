/*
 * Builds the step LFO's sixteen-column wave and amplitude row. Each column pairs an IndexSlider
 * for amplitude with a wave slider that is never added as a child; the wave index is copied into
 * the amplitude slider's text suffix so the look-and-feel can draw the shape. The row takes all
 * mouse events itself and forwards them to the column under the pointer, while dropped shape names
 * set a column's wave. Parameters bind through attachSliders, and storeControls and
 * applyToControls move values to and from the "stepwave" document part. The playing step arrives
 * through positionValue and moves the LED asynchronously, but only while the row is enabled.
 */
#include "gui/mod/KwStepLfo_StepPanel.h"
#include "gui/kit/DocumentNumber.h"
#include "gui/mod/KwMod_StepLfoPanel.h"
#include "gui/seq/StepColumnLayout.h"
#include "gui/seq/StepShift.h"

namespace
{
const juce::Identifier stepWaveTreeType ("stepwave");
const juce::String ampStem ("wf_step");
const juce::String waveStem ("wf_wave");
constexpr double defaultAmplitude = 0.0;
constexpr int defaultWave = 0;

// Attribute names count from 1, so step 0 is stored as the stem followed by "1" and step 15 as the
// stem followed by "16"; the same numbering is used for the parameter IDs in attachSliders.
juce::Identifier ampAttribute (int step) { return ampStem + juce::String (step + 1); }
juce::Identifier waveAttribute (int step) { return waveStem + juce::String (step + 1); }
} // namespace

KwStepLfo_StepPanel::KwStepLfo_StepPanel() : waveSliderLookAndFeel (KwMod2_CLAF_WaveSlider::acquireShared())
{
    // This default reads the real keyboard state at the moment of the call; tests can assign their
    // own function.
    isShiftDown = [] { return juce::ModifierKeys::getCurrentModifiersRealtime().isShiftDown(); };

    resetStateTree();
    accentColour = (*palette)[KwColourPalette::modUnitColours];

    // A position in this list is the wave number that waveOfDescription returns, so a drag source
    // must describe itself with exactly one of these strings, from "steplfo0" to "steplfo12".
    for (int k = 0; k < numWaves; ++k)
        waveDragNames.add ("steplfo" + juce::String (k));

    const auto darkPanel = (*palette)[KwColourPalette::modulatorPanelFill];

    for (int i = 0; i < numSteps; ++i)
    {
        auto& slider = ampSliders[i];
        slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 80, 20);
        addAndMakeVisible (slider);
        // The suffix starts at defaultWave, which matches the wave slider's starting value of 0,
        // so the drawing and the wave agree before any binding.
        slider.setTextValueSuffix (juce::String (defaultWave));
        slider.setLookAndFeel (waveSliderLookAndFeel.get());
        slider.setSliderStyle (juce::Slider::LinearVertical);
        // The row hands its mouse events to the slider under the pointer.
        slider.setInterceptsMouseClicks (false, false);
        // This range matches the clamp in applyToControls, so document amplitudes outside 0 to 1
        // are limited the same way.
        slider.setRange (0.0, 1.0);
        slider.setColour (juce::Slider::backgroundColourId, darkPanel);
        slider.setColour (juce::Slider::thumbColourId, accentColour.brighter (0.2f));
        slider.setColour (juce::Slider::trackColourId, accentColour.darker (0.2f).withAlpha ((juce::uint8) 0x4c));
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, accentColour.withAlpha ((juce::uint8) 0));
        // index is how mouseDown looks up lockFlags for the slider that was hit.
        slider.index = i;

        // An interval of 1 keeps waves whole numbers from 0 to 12. onValueChange keeps the drawing
        // in step whenever a parameter attachment, setStepWave or applyToControls moves a wave.
        waveSliders[i].setRange (0.0, numWaves - 1.0, 1.0);
        waveSliders[i].onValueChange = [this, i] { showStepWave (i); };
    }

    // The LED lies on top of a column, so it must not take clicks; otherwise presses on the
    // playing step would never reach the row.
    stepLed.setInterceptsMouseClicks (false, false);
    stepLed.setLookAndFeel (&ledLookAndFeel.get());
    stepLed.setColour (juce::Label::backgroundColourId, accentColour.brighter (0.6f).withAlpha ((juce::uint8) 0x59));
    addAndMakeVisible (stepLed);

    setOpaque (true);
    setTooltip ("Step Wave/Amp: Sets the waveform that is triggered on that step and amplitude level of that waveform");
}

KwStepLfo_StepPanel::~KwStepLfo_StepPanel()
{
    // A queued LED update is cancelled so handleAsyncUpdate cannot run while the row is being
    // destroyed.
    cancelPendingUpdate();
    positionValue.removeListener (this);
    // The parameter bindings are released before the shared look-and-feels are detached from the
    // sliders.
    attachments.clear();

    for (auto& slider : ampSliders)
        slider.setLookAndFeel (nullptr);
    stepLed.setLookAndFeel (nullptr);
}

void KwStepLfo_StepPanel::attachSliders (juce::AudioProcessorValueTreeState& state, const juce::String& waveStemId,
                                         const juce::String& ampStemId)
{
    // Dropping the earlier bindings first is what lets a second call replace them instead of
    // binding a slider twice.
    attachments.clear();

    for (int i = 0; i < numSteps; ++i)
    {
        const auto number = juce::String (i + 1);

        // The attachment constructor needs a parameter that exists, so a step whose ID is missing
        // from the state simply stays unbound.
        if (state.getParameter (waveStemId + number) != nullptr)
            attachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, waveStemId + number, waveSliders[i]));
        if (state.getParameter (ampStemId + number) != nullptr)
            attachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, ampStemId + number, ampSliders[i]));

        // After binding, the suffix is brought into line with whatever wave the slider now holds.
        showStepWave (i);
        // The component ID is the amplitude parameter's ID. For example, stem "a" and step 0 give
        // "a1".
        ampSliders[i].setComponentID (ampStemId + number);
    }
}

void KwStepLfo_StepPanel::showStepWave (int step)
{
    // The cast truncates, but the interval of 1 set in the constructor keeps the value whole.
    const auto suffix = juce::String ((int) waveSliders[step].getValue());

    if (ampSliders[step].getTextValueSuffix() != suffix)
        ampSliders[step].setTextValueSuffix (suffix);

    ampSliders[step].repaint();
}

void KwStepLfo_StepPanel::setStepWave (int wave, int step)
{
    // Synchronous notification runs showStepWave and updates any bound parameter before this call
    // returns.
    waveSliders[step].setValue (wave, juce::sendNotificationSync);
    ampSliders[step].repaint();
}

void KwStepLfo_StepPanel::setStepAmplitude (float amplitude, int step)
{
    ampSliders[step].setValue (amplitude, juce::sendNotificationSync);
}

int KwStepLfo_StepPanel::getStepWave (int step) const
{
    return (int) waveSliders[step].getValue();
}

void KwStepLfo_StepPanel::showActiveRange (int first, int further)
{
    // Every column is first dimmed and disabled, then only the steps in the wrapped range are
    // restored.
    for (auto& slider : ampSliders)
    {
        slider.setAlpha (dimmedAlpha);
        slider.setEnabled (false);
    }

    for (int step : StepShift::wrappedRange (first, further))
    {
        ampSliders[step].setAlpha (1.0f);
        ampSliders[step].setEnabled (true);
    }
}

void KwStepLfo_StepPanel::shiftSteps (bool towardsEnd, int first, int further)
{
    struct WaveAndAmplitude
    {
        float amplitude, wave;
    };

    StepShift::shiftRange<WaveAndAmplitude> (
        towardsEnd, StepShift::wrappedRange (first, further),
        [this] (int step) { return WaveAndAmplitude { (float) ampSliders[step].getValue(), (float) waveSliders[step].getValue() }; },
        [this] (int step, const WaveAndAmplitude& moved)
        {
            // The wave and its suffix are set before the amplitude, so the amplitude change
            // repaints the column with the moved shape already in place.
            waveSliders[step].setValue (moved.wave, juce::sendNotificationSync);
            showStepWave (step);
            ampSliders[step].setValue (moved.amplitude, juce::sendNotificationSync);
        });
}

IndexSlider* KwStepLfo_StepPanel::findStepSlider (juce::Point<int> position) const
{
    // This is a linear search in row coordinates, and the first column containing the point wins.
    // It returns nullptr for points outside every column, including the two-pixel gaps that
    // updateLayout leaves between columns.
    for (auto& slider : ampSliders)
        if (slider.getBounds().contains (position))
            return const_cast<IndexSlider*> (&slider);

    return nullptr;
}

//==============================================================================
void KwStepLfo_StepPanel::resetStateTree()
{
    stateTree = juce::ValueTree (stepWaveTreeType);

    for (int i = 0; i < numSteps; ++i)
    {
        stateTree.setProperty (ampAttribute (i), defaultAmplitude, nullptr);
        stateTree.setProperty (waveAttribute (i), juce::String (defaultWave), nullptr);
    }
}

void KwStepLfo_StepPanel::storeControls()
{
    for (int i = 0; i < numSteps; ++i)
    {
        stateTree.setProperty (ampAttribute (i), (double) (float) ampSliders[i].getValue(), nullptr);
        stateTree.setProperty (waveAttribute (i), ampSliders[i].getTextValueSuffix(), nullptr);
    }
}

void KwStepLfo_StepPanel::applyToControls()
{
    for (int i = 0; i < numSteps; ++i)
    {
        // A wave entry that is no number in range would leave the drawing and the
        // parameter disagreeing: it reads as the first shape, a number out of range is
        // limited to the shapes there are.
        const int wave = (int) DocumentNumber::read (stateTree, waveAttribute (i), defaultWave, 0.0, numWaves - 1.0);
        const auto suffix = juce::String (wave);

        if (ampSliders[i].getTextValueSuffix() != suffix)
            ampSliders[i].setTextValueSuffix (suffix);

        ampSliders[i].setValue (DocumentNumber::read (stateTree, ampAttribute (i), defaultAmplitude, 0.0, 1.0),
                                juce::sendNotificationSync);
        waveSliders[i].setValue (wave, juce::sendNotificationSync);
        ampSliders[i].repaint();
    }
}

//==============================================================================
void KwStepLfo_StepPanel::releaseActiveSlider (const juce::MouseEvent& e)
{
    // Sending mouseUp to the previous slider ends its gesture before another one starts.
    if (activeSlider != nullptr)
        activeSlider->mouseUp (e.getEventRelativeTo (activeSlider));
}

void KwStepLfo_StepPanel::mouseDown (const juce::MouseEvent& e)
{
    releaseActiveSlider (e);
    // The slider under the press is remembered even when its step is locked; a locked step just
    // receives no mouseDown.
    activeSlider = findStepSlider (e.getPosition());

    if (activeSlider != nullptr && ! lockFlags[(size_t) activeSlider->index])
        activeSlider->mouseDown (e.getEventRelativeTo (activeSlider));
}

void KwStepLfo_StepPanel::mouseDrag (const juce::MouseEvent& e)
{
    // Each drag event closes the previous slider's gesture and opens a new mouseDown on the column
    // under the clamped point. A vertical slider's press sets its value from the pointer height,
    // which is what paints amplitudes during a sweep.
    releaseActiveSlider (e);

    // The pointer is held inside the columns, so a sweep past either end keeps setting
    // the end step; a sweep does not look at locks.
    const auto& first = ampSliders[0];
    const auto& last = ampSliders[numSteps - 1];
    // The limit stops two pixels short of the last column's right and bottom edges so the point
    // stays inside that column. For example, with the first x at 10 and the last right edge at
    // 410, e.x of 500 becomes 408 and e.x of -30 becomes 10. jmax keeps the lower limit at or
    // below the upper one when the layout has no width.
    const juce::Point<int> clamped (juce::jlimit (first.getX(), juce::jmax (first.getX(), last.getRight() - 2), e.x),
                                    juce::jlimit (first.getY(), juce::jmax (first.getY(), last.getBottom() - 2), e.y));

    activeSlider = findStepSlider (clamped);

    if (activeSlider != nullptr)
        activeSlider->mouseDown (e.getEventRelativeTo (activeSlider));
}

void KwStepLfo_StepPanel::mouseUp (const juce::MouseEvent& e)
{
    releaseActiveSlider (e);
    // Clearing the pointer stops later events from reaching a finished gesture.
    activeSlider = nullptr;
}

void KwStepLfo_StepPanel::mouseExit (const juce::MouseEvent& e)
{
    releaseActiveSlider (e);
    activeSlider = nullptr;

    // Every column gets mouseUp and mouseExit, so no slider keeps a drag or hover state after the
    // pointer leaves the row.
    for (auto& slider : ampSliders)
    {
        const auto relative = e.getEventRelativeTo (&slider);
        slider.mouseUp (relative);
        slider.mouseExit (relative);
    }
}

//==============================================================================
int KwStepLfo_StepPanel::waveOfDescription (const SourceDetails& details) const
{
    // indexOf gives -1 for an unknown description, which every caller treats as "not a shape".
    return waveDragNames.indexOf (details.description.toString());
}

int KwStepLfo_StepPanel::unlockedStepAt (juce::Point<int> position) const
{
    // A locked column returns -1 at once rather than searching on; columns do not overlap, so no
    // other column could match.
    for (int i = 0; i < stepBounds.size(); ++i)
        if (stepBounds.getReference (i).contains (position))
            return lockFlags[(size_t) i] ? -1 : i;

    return -1;
}

bool KwStepLfo_StepPanel::isInterestedInDragSource (const SourceDetails& details)
{
    // A disabled row refuses every drag, so neither hovering nor dropping changes waves.
    return isEnabled() && waveOfDescription (details) >= 0;
}

void KwStepLfo_StepPanel::itemDragMove (const SourceDetails& details)
{
    const int wave = waveOfDescription (details);

    // Hovering sets waves only while Shift is held. For example, dragging shape 3 across columns 2
    // to 5 with Shift gives each unlocked column wave 3, while without Shift only the drop sets a
    // wave.
    if (wave < 0 || ! isShiftDown())
        return;

    const int step = unlockedStepAt (details.localPosition);
    if (step >= 0)
        setStepWave (wave, step);
}

void KwStepLfo_StepPanel::itemDropped (const SourceDetails& details)
{
    const int wave = waveOfDescription (details);

    if (wave < 0)
        return;

    const int step = unlockedStepAt (details.localPosition);
    if (step >= 0)
        setStepWave (wave, step);
}

//==============================================================================
void KwStepLfo_StepPanel::attachValueListeners()
{
    // The row listens only when it sits inside both a plugin editor and a step LFO page; anywhere
    // else the LED stays where resized put it.
    if (findParentComponentOfClass<juce::AudioProcessorEditor>() != nullptr
        && findParentComponentOfClass<KwMod_StepLfoPanel>() != nullptr)
        positionValue.addListener (this);
}

void KwStepLfo_StepPanel::valueChanged (juce::Value&)
{
    // A step published while the row is disabled (its page hidden behind another tab)
    // is not shown, but the row keeps listening: the next step after the page comes
    // back moves the LED again.
    cancelPendingUpdate();

    if (isEnabled())
        triggerAsyncUpdate();
}

void KwStepLfo_StepPanel::enablementChanged()
{
    // Back on screen, the LED goes to the step playing now.
    if (isEnabled())
        triggerAsyncUpdate();
    else
        cancelPendingUpdate();
}

void KwStepLfo_StepPanel::handleAsyncUpdate()
{
    // The value is parsed as text. "7" gives 7 and "7.9" truncates to 7.
    const int step = (int) positionValue.getValue().toString().getDoubleValue();

    // -1 means no step is playing, so the LED stays where it is. A repeat of the current step does
    // no work.
    if (step == -1 || step == currentStep)
        return;

    // An out-of-range step such as 20 is limited to 15.
    currentStep = juce::jlimit (0, numSteps - 1, step);

    // Before the first layout stepBounds is empty, so the LED is placed only once the columns
    // exist.
    if (juce::isPositiveAndBelow (currentStep, stepBounds.size()))
        stepLed.setBounds (stepBounds.getReference (currentStep));
}

//==============================================================================
void KwStepLfo_StepPanel::applyAccentColour()
{
    for (auto& slider : ampSliders)
    {
        slider.setColour (juce::Slider::thumbColourId, accentColour.brighter (0.9f));
        slider.setColour (juce::Slider::trackColourId, accentColour.brighter (0.3f).withAlpha ((juce::uint8) 0xe6));
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, accentColour.withAlpha ((juce::uint8) 0));
    }

    stepLed.setColour (juce::Label::backgroundColourId, accentColour.brighter (0.6f).withAlpha ((juce::uint8) 0x33));
    stepLed.setColour (juce::Label::textColourId, accentColour.darker (0.1f));
}

void KwStepLfo_StepPanel::updateLayout()
{
    const int w = getWidth(), h = getHeight();
    // s is the column pitch taken from the width, and x0 is the offset taken from the width that
    // sixteen pitches leave over.
    const int s = juce::jmax (0, StepColumnLayout::share (w, 0.062f));
    const int x0 = StepColumnLayout::share (w - numSteps * s, 0.5f);

    stepBounds.clearQuick();
    // Each column is inset by one pixel on both sides, and jmax keeps widths non-negative. For
    // example, s = 30 and x0 = 5 put column 0 at x 6 with width 28 and column 1 at x 36. Other
    // step rows copy these bounds to line up.
    for (int i = 0; i < numSteps; ++i)
        stepBounds.add ({ x0 + i * s + 1, 0, juce::jmax (0, s - 2), juce::jmax (0, h) });

    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
}

void KwStepLfo_StepPanel::resized()
{
    updateLayout();

    for (int i = 0; i < numSteps; ++i)
        ampSliders[i].setBounds (stepBounds.getReference (i));

    // currentStep is limited again so the LED always lands on one of the columns.
    stepLed.setBounds (stepBounds.getReference (juce::jlimit (0, numSteps - 1, currentStep)));
}

void KwStepLfo_StepPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

#include "gui/mod/TwoValueSliderAttachment.h"

TwoValueSliderAttachment::TwoValueSliderAttachment (juce::AudioProcessorValueTreeState& state,
                                                    const juce::String& minParameterId,
                                                    const juce::String& maxParameterId, juce::Slider& slider)
    : pimpl (std::make_unique<Pimpl> (state, minParameterId, maxParameterId, slider))
{
}

TwoValueSliderAttachment::~TwoValueSliderAttachment() = default;

TwoValueSliderAttachment::Pimpl::Pimpl (juce::AudioProcessorValueTreeState& s, const juce::String& minParameterId,
                                        const juce::String& maxParameterId, juce::Slider& attachedSlider)
    : MultiValueAttachedControlBase (s, { minParameterId, maxParameterId }),
      minParamID (minParameterId), maxParamID (maxParameterId), slider (attachedSlider)
{
    const auto minRange = state.getParameterRange (minParamID);
    const auto maxRange = state.getParameterRange (maxParamID);
    slider.setRange (minRange.start, maxRange.end, maxRange.interval);
    slider.setSkewFactor (maxRange.skew, false);

    // The reports of the initial update are only stored: the thumbs then take both values
    // at once, so that neither is pushed by the slider's arbitrary starting position.
    initialising = true;
    sendInitialUpdate();
    initialising = false;
    showInitialRange();

    slider.addListener (this);
}

void TwoValueSliderAttachment::Pimpl::showInitialRange()
{
    const float low = getLastValue (minParamID), high = getLastValue (maxParamID);

    {
        const juce::ScopedLock lock (selfCallbackMutex);
        const juce::ScopedValueSetter<bool> ignoring (ignoreCallbacks, true);
        slider.setMinAndMaxValues (juce::jmin (low, high), juce::jmax (low, high), juce::sendNotificationSync);
    }

    // A range stored the wrong way round is written back in order: the values the engine
    // draws between stay the same, and the thumbs and the parameters agree.
    if (low > high)
    {
        setNewDenormalisedValue (minParamID, high);
        setNewDenormalisedValue (maxParamID, low);
    }
}

TwoValueSliderAttachment::Pimpl::~Pimpl()
{
    slider.removeListener (this);
    removeListeners();
}

void TwoValueSliderAttachment::Pimpl::setValue (const juce::String& parameterId, float newValue)
{
    if (initialising)
        return;

    const juce::ScopedLock lock (selfCallbackMutex);
    const juce::ScopedValueSetter<bool> ignoring (ignoreCallbacks, true);

    if (parameterId == minParamID)
    {
        const double maxBefore = slider.getMaxValue();
        slider.setMinValue (newValue, juce::sendNotificationSync, true);
        maxThumbPushed = maxThumbPushed || slider.getMaxValue() != maxBefore;
    }
    else if (parameterId == maxParamID)
    {
        const double minBefore = slider.getMinValue();
        slider.setMaxValue (newValue, juce::sendNotificationSync, true);
        minThumbPushed = minThumbPushed || slider.getMinValue() != minBefore;
    }
}

void TwoValueSliderAttachment::Pimpl::valuesApplied()
{
    const bool writeMin = std::exchange (minThumbPushed, false);
    const bool writeMax = std::exchange (maxThumbPushed, false);
    const auto minThumb = (float) slider.getMinValue(), maxThumb = (float) slider.getMaxValue();

    // Only a thumb that ends away from its parameter's last report is written (a thumb
    // pushed and then set by its own report in the same update is where it belongs). Each
    // write reports back through parameterChanged, which finds the thumb already there.
    if (writeMin && minThumb != getLastValue (minParamID))
        setNewDenormalisedValue (minParamID, minThumb);
    if (writeMax && maxThumb != getLastValue (maxParamID))
        setNewDenormalisedValue (maxParamID, maxThumb);
}

void TwoValueSliderAttachment::Pimpl::sliderValueChanged (juce::Slider*)
{
    const juce::ScopedLock lock (selfCallbackMutex);

    if (ignoreCallbacks || rightButtonDrag || juce::ModifierKeys::currentModifiers.isRightButtonDown())
        return;

    writeBothEnds();
}

void TwoValueSliderAttachment::Pimpl::writeBothEnds()
{
    // Both are offered; only the one whose value differs is written.
    setNewDenormalisedValue (minParamID, (float) slider.getMinValue());
    setNewDenormalisedValue (maxParamID, (float) slider.getMaxValue());
}

void TwoValueSliderAttachment::Pimpl::forEachParameter (const std::function<void (juce::RangedAudioParameter&)>& action)
{
    for (const auto& id : { minParamID, maxParamID })
        if (auto* parameter = state.getParameter (id))
            action (*parameter);
}

void TwoValueSliderAttachment::Pimpl::sliderDragStarted (juce::Slider*)
{
    rightButtonDrag = juce::ModifierKeys::currentModifiers.isRightButtonDown();
    forEachParameter ([] (juce::RangedAudioParameter& p) { p.beginChangeGesture(); });
}

void TwoValueSliderAttachment::Pimpl::sliderDragEnded (juce::Slider*)
{
    // A dragged thumb reports its moves asynchronously, so the last one may still be on its
    // way: it is written here, inside the gesture. A right-button drag writes nothing, also
    // when its last move arrives after the button is up.
    if (! rightButtonDrag)
    {
        const juce::ScopedLock lock (selfCallbackMutex);
        writeBothEnds();
    }

    forEachParameter ([] (juce::RangedAudioParameter& p) { p.endChangeGesture(); });
}

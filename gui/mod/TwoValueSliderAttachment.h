#pragma once

#include "gui/mod/MultiValueAttachedControlBase.h"

// Binds a two-thumb slider (juce::Slider::TwoValueHorizontal) to two parameters: the
// slider's minimum to one, its maximum to the other. It keeps the thumbs equal to the
// parameters, writes the parameters when the user moves a thumb, and brackets a drag
// with change gestures on both. Destroy it before the slider and the value tree state.
class TwoValueSliderAttachment
{
public:
    TwoValueSliderAttachment (juce::AudioProcessorValueTreeState& state, const juce::String& minParameterId,
                              const juce::String& maxParameterId, juce::Slider& slider);
    ~TwoValueSliderAttachment();

    class Pimpl;

private:
    std::unique_ptr<Pimpl> pimpl;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwoValueSliderAttachment)
};

class TwoValueSliderAttachment::Pimpl : public MultiValueAttachedControlBase,
                                        public juce::Slider::Listener
{
public:
    Pimpl (juce::AudioProcessorValueTreeState& state, const juce::String& minParameterId,
           const juce::String& maxParameterId, juce::Slider& slider);
    ~Pimpl() override;

    void setValue (const juce::String& parameterId, float newValue) override;

    void sliderValueChanged (juce::Slider*) override;
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

private:
    // A value set from one parameter may push the other thumb along (a minimum above the
    // maximum, or the reverse); the pushed thumb's parameter is then written at once, so
    // that the slider and the parameters never disagree. When both change together, the
    // maximum is applied last and wins.
    void valuesApplied() override;

    void showInitialRange();
    void writeBothEnds();
    void forEachParameter (const std::function<void (juce::RangedAudioParameter&)>& action);

    const juce::String minParamID, maxParamID;
    juce::Slider& slider;
    bool ignoreCallbacks = false;
    bool initialising = false;
    bool rightButtonDrag = false;   // from the press of a right-button drag until the next drag
    bool minThumbPushed = false, maxThumbPushed = false;
    juce::CriticalSection selfCallbackMutex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Pimpl)
};

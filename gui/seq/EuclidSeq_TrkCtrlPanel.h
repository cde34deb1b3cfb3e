#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwModulatableKnob.h"
#include "gui/kit/KwComboBox.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/kit/KwCLAF_TextButtons.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_ComboMenus.h"
#include "gui/kit/KwCLAF_KnobFaces.h"
#include "gui/kit/ScaleDisplayMap.h"

#include <vector>

// The controls of one Euclid track: power, "R", the Steps, Pulse, Rotate, Pitch, Velo and
// Gate knobs, the pitch modulation range and, for tracks 2 to 4, the relative-pitch switch
// with the pitch-shift knob that takes the Pitch knob's place while it is on. Whenever
// Steps, Pulse or Rotate change, the strip shows the rhythm they make in the Euclid
// panel's display, built by the engine's own rhythm function.
class EuclidSeq_TrkCtrlPanel : public KwVarnolt2_GuiBase
{
public:
    enum KnobIndex { stepsKnob, pulseKnob, rotateKnob, pitchKnob, veloKnob, gateKnob, numKnobs };

    // Acts as soon as a mouse button goes down: the right button initialises.
    class KwRndRstButton : public juce::TextButton
    {
    public:
        void mouseDown (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override {}
        void mouseDrag (const juce::MouseEvent&) override {}
    };

    explicit EuclidSeq_TrkCtrlPanel (int trackIndex);
    ~EuclidSeq_TrkCtrlPanel() override;

    void attachParameters (juce::AudioProcessorValueTreeState& state);

    // The rhythm of the current Steps, Pulse and Rotate values, to the Euclid panel's display.
    void updateRhythmPreview();
    // The pattern (1 pulse, 0 rest) that the engine plays for these control values.
    static std::vector<int> previewPattern (double stepsValue, double pulseValue, double rotateValue);

    // Random steps, pulses within them and a rotation within them; or the three back to
    // their defaults. Written through the parameters, so knobs and engine follow.
    void randomiseRhythm (bool initialise, juce::Random& random);

    // The note a pitch value sounds as after the scale (-1 when the scale drops it).
    static int scaledNote (int pitch, const ScaleDisplayMap* scale);
    // The Pitch knob's text: that note's name, a dropped note named as note 0.
    juce::String scaledPitchNameText (double value) const;

    void layoutStrip();
    void renderStripImage();
    bool isRelativeTrack() const noexcept { return trackIndex > 0; }
    juce::String parameterId (const char* suffix) const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    juce::SharedResourcePointer<KwCLAF_EuclidPowerButton> powerFace;
    juce::SharedResourcePointer<KwCLAF_SeqCtrlKnob> knobFace;
    juce::SharedResourcePointer<KwCLAF_EuclidModRangeLabel> rangeLabelFace;
    juce::SharedResourcePointer<KwCLAF_SeqStepMenu> menuFace;
    juce::SharedResourcePointer<KwCLAF_RcButton2> buttonFace;
    juce::SharedResourcePointer<KwCLAF_PitchRelativeButton> relativeFace;
    const int trackIndex;
    juce::TextButton trackPowerButton;
    KwModulatableKnob trackKnobs[numKnobs];
    KwModulatableKnob pitchShiftKnob;
    juce::Label modRangeLabel;
    KwComboBox modRangeBox;
    KwRndRstButton randomiseButton;
    juce::TextButton relativeModeButton;
    juce::Image stripImage;
    juce::StringArray pitchNoteNames;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment> trackPowerAttachment, relativeModeAttachment;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> modRangeAttachment;
    juce::CriticalSection stripLock;
    juce::AudioProcessorValueTreeState* parameterState = nullptr;

private:
    void initToggleButton (juce::TextButton& button, const juce::String& text, const juce::String& tooltip);
    void showPitchOrShift();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EuclidSeq_TrkCtrlPanel)
};

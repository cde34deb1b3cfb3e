#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_KnobFaces.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_IconButtons.h"
#include "gui/seq/HexaSeq_Knob.h"
#include "gui/seq/PlayedStepFollower.h"

// The Hexa sequencer's seven pitch knobs on the nodes of a hexagon: node 0 in the middle,
// nodes 1 to 6 on the corners clockwise from the top, each over a small numbered circle.
// A marker sits on the number of the node the engine plays. Outline, spokes, circles and
// numbers are drawn once per layout into an image; "R" sets random pitches (left click)
// or clears pitches and their modulation (right click).
class HexaSeq_HexaPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numNodes = 7;
    static constexpr juce::uint32 markerColour = 0xfffff352;

    // Acts as soon as a mouse button goes down: the right button initialises.
    class KwRndRstButton : public juce::TextButton
    {
    public:
        KwRndRstButton();
        void mouseDown (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override {}
        void mouseDrag (const juce::MouseEvent&) override {}
    };

    explicit HexaSeq_HexaPanel (const juce::Value& stepPositionSource);
    ~HexaSeq_HexaPanel() override;

    // Knob k to "hexa_pitch" k + 1 and its modulation companions.
    void attachParameters (juce::AudioProcessorValueTreeState& state);
    // Names every knob's note again after the main panel's scale.
    void updatePitchNames();
    // Random pitches 0..11, or every pitch and its modulation slots to 0, through the
    // processor's parameters; needs the Hexa panel and the editor above.
    void randomisePitches (bool initialise);

    void layoutHexagon();
    void renderHexagonImage();
    // Moves the marker to node n (held to 0..6); -1 hides it where it is.
    void showStep (int n);

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;
    // The panel's own background takes no part in editing.
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseEnter (const juce::MouseEvent&) override {}
    void mouseExit (const juce::MouseEvent&) override {}

    juce::SharedResourcePointer<KwCLAF_HexaKnob> knobFace;
    juce::SharedResourcePointer<KwCLAF_HexaStepLedLabel> markerFace;
    juce::SharedResourcePointer<KwCLAF_RcButton2> buttonFace;
    juce::Array<juce::Rectangle<float>> nodeRects, numberRects;
    HexaSeq_Knob pitchKnobs[numNodes];
    juce::Label stepLed;
    KwRndRstButton rndButton;
    juce::Image hexImage;
    juce::CriticalSection imageLock;
    // Last, so that it stops handing on steps before the marker goes.
    PlayedStepFollower stepPosition;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HexaSeq_HexaPanel)
};

#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_LinearSliders.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/FxModKnob.h"

#include <array>

// A row of five or seven narrow bars under a title, each with its symbol and one
// modulation slot below it: the Hexa step actions (kind 0), centre-step actions (kind 1)
// or step octaves (kind 2). The row edits like one multi-slider: a press sets the bar
// under the pointer to the pointer's height, and a sideways drag sets every bar it
// crosses. The bars ignore the mouse themselves; the row hit-tests and forwards.
class HexaSeq_MSlider : public KwVarnolt2_GuiBase
{
public:
    static constexpr int maxSteps = 7;
    using TextTable = std::array<juce::String, maxSteps>;

    HexaSeq_MSlider (int stepCount, int kind);
    ~HexaSeq_MSlider() override;

    // Bar i (from 1) to stem + i, its slot to stem + i + "_modsrc1" / "_moddep1".
    void attachParameters (juce::AudioProcessorValueTreeState& state);

    void layoutSteps();
    // The first bar in step order whose rectangle holds the point, or nullptr.
    juce::Slider* findSliderAt (juce::Point<int> p);

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

    static const char* titleForKind (int kind);
    static const char* stemForKind (int kind);
    static TextTable symbolsForKind (int kind);
    static void swapTextTables (TextTable& a, TextTable& b);

    juce::SharedResourcePointer<KwCLAF_ProbLFO_ProbSlider> barFace;
    juce::SharedResourcePointer<KwCLAF_HexaMsliderLabel> symbolFace;
    juce::SharedResourcePointer<KwCLAF_SecLabel3> titleFace;
    const int stepCount;
    const int sliderKind;
    TextTable symbolTexts;
    juce::Array<juce::Rectangle<int>> sliderRects;
    juce::Label titleLabel;
    juce::Label symbolLabels[maxSteps];
    juce::Slider stepSliders[maxSteps];
    FxModKnob modSlots[maxSteps];
    juce::Slider* activeSlider = nullptr;
    int dragY = 0, sliderTop = 0, dragMinX = 0, dragMaxX = 0;
    juce::OwnedArray<juce::AudioProcessorValueTreeState::SliderAttachment> sliderAttachments;

    juce::Array<juce::Rectangle<int>> symbolRects, slotRects;
    juce::Rectangle<int> titleRect;

private:
    void initBar (juce::Slider& bar);
    void initTitleLabel();
    // The event as a bar sees it: only the height below the bars' top counts.
    juce::MouseEvent forBar (const juce::MouseEvent& e) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HexaSeq_MSlider)
};

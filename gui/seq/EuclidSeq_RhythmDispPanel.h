#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "engine/seq/EuclidSeqData.h"
#include "gui/seq/PlayedStepFollower.h"

#include <array>
#include <functional>
#include <vector>

// The Euclid tracks as four concentric rings, track 1 outermost, one dot per step: hollow
// dots for pulses, small filled dots for rests. A translucent marker shows each track's
// current step while the sequence plays. Patterns arrive from the track strips' previews
// and from what the engine publishes; whichever came last is drawn. The rings are drawn
// into an image at every layout and pattern change, and marked again at the engine's
// current step; a step change copies them and adds the markers.
class EuclidSeq_RhythmDispPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numTracks = EuclidSeqData::numTracks;
    static constexpr int pollTimer = 0;
    static constexpr int pollIntervalMs = 40;
    static constexpr juce::uint32 markerColour = 0x7fffffff;
    using Pattern = std::vector<int>;   // non-zero: pulse, 0: rest

    EuclidSeq_RhythmDispPanel (EuclidSeqData* source, const juce::Value& stepDisplayValue);
    ~EuclidSeq_RhythmDispPanel() override;

    // A track index outside 0..3 is ignored.
    void setTrackPattern (int track, const Pattern& pattern);
    void setTrackOn (int track, bool on);

    // Takes a set of patterns the engine published since the last call, if there is one,
    // and draws it; returns whether there was.
    bool takePublishedPatterns();

    // Full pass (markerPass false): rings and dots into a new image. Marker pass: a copy of
    // the rings with each track's step marked.
    void renderImage (bool markerPass, int step);

    // The geometry of a display of W x H: the dot size, a track's area (fixed by its index),
    // its ring, and the centre of step j of n on that track.
    static float dotSize (float H);
    static juce::Rectangle<float> trackArea (int track, float W, float H);
    static juce::Rectangle<float> ringBounds (juce::Rectangle<float> area);
    static juce::Point<float> stepCentre (juce::Rectangle<float> area, float H, int j, int n);

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;
    void timerCallback (int timerId) override;

    juce::Image shownImage, ringImage;
    std::array<bool, numTracks> trackOn {};
    std::array<Pattern, numTracks> trackPatterns;
    EuclidSeqData* const patternSource;
    juce::CriticalSection displayLock;
    // Last, so that it stops handing on steps before the images go.
    PlayedStepFollower stepPosition;

private:
    juce::Colour trackColour (int track) const;
    // A full pass, marked at the engine's current step when it has published one.
    void renderRings();
    // A marker pass at the step and a repaint; a negative step leaves the picture alone.
    void markStep (int step);
    // Applies a change to a track's pattern or flag and redraws; other indices are ignored.
    void changeTrack (int track, const std::function<void()>& change);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EuclidSeq_RhythmDispPanel)
};

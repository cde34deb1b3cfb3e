/*
 * Keeps the Euclid rings current from two sources: the track strips call setTrackPattern and
 * setTrackOn, and a 40 ms timer takes what the engine published. Each pattern, flag or size change
 * runs a full pass that caches the rings in ringImage. Each step from the follower runs a marker
 * pass: it copies ringImage, adds markers and stores the result in shownImage, which paint only
 * stretches. displayLock guards the patterns and both images on these paths.
 */
#include "gui/seq/EuclidSeq_RhythmDispPanel.h"

EuclidSeq_RhythmDispPanel::EuclidSeq_RhythmDispPanel (EuclidSeqData* source, const juce::Value& stepDisplayValue)
    : patternSource (source),
      stepPosition (stepDisplayValue, [this] (int step) { markStep (step); })
{
    // Every track starts on with sixteen pulses, so rings can be drawn before a strip or the
    // engine supplies a pattern.
    trackOn.fill (true);
    trackPatterns.fill (Pattern (16, 1));

    startTimer (pollTimer, pollIntervalMs);
    setOpaque (true);
}

EuclidSeq_RhythmDispPanel::~EuclidSeq_RhythmDispPanel()
{
    stopTimer (pollTimer);
}

void EuclidSeq_RhythmDispPanel::setTrackPattern (int track, const Pattern& pattern)
{
    changeTrack (track, [&] { trackPatterns[(size_t) track] = pattern; });
}

void EuclidSeq_RhythmDispPanel::setTrackOn (int track, bool on)
{
    changeTrack (track, [&] { trackOn[(size_t) track] = on; });
}

void EuclidSeq_RhythmDispPanel::changeTrack (int track, const std::function<void()>& change)
{
    if (! juce::isPositiveAndBelow (track, numTracks))
        return;

    // The lock covers the change and the redraw together; it is re-entrant, so renderImage taking
    // it again does not block.
    const juce::ScopedLock sl (displayLock);
    change();
    renderRings();
    repaint();
}

bool EuclidSeq_RhythmDispPanel::takePublishedPatterns()
{
    const juce::ScopedLock sl (displayLock);
    std::vector<Pattern> published;

    if (patternSource == nullptr || ! patternSource->displayPatterns.take (published))
        return false;

    // Only tracks both sides have are replaced: two published patterns update tracks 1 and 2 and
    // leave 3 and 4 as they were; extra patterns are ignored.
    for (int t = 0; t < juce::jmin (numTracks, (int) published.size()); ++t)
        trackPatterns[(size_t) t] = published[(size_t) t];

    renderRings();
    repaint();
    return true;
}

void EuclidSeq_RhythmDispPanel::timerCallback (int timerId)
{
    if (timerId == pollTimer && isShowing())
        takePublishedPatterns();
}

void EuclidSeq_RhythmDispPanel::markStep (int step)
{
    // Followed while hidden too: a page in a back tab, or an editor still opening, must show
    // the engine's step when it comes to front.
    if (step < 0)
        return;

    // The marker pass starts from the unmarked ringImage, so the previous step's markers vanish
    // rather than pile up.
    renderImage (true, step);
    repaint();
}

void EuclidSeq_RhythmDispPanel::renderRings()
{
    // New rings carry no markers; the engine may have stopped since its last step, or played
    // it before there were rings to mark, so the markers go back on at the step it is at.
    renderImage (false, 0);
    stepPosition.showCurrentStep();
}

float EuclidSeq_RhythmDispPanel::dotSize (float H)
{
    // H 200 gives 2 × 4.2 = 8.4; below about 48 px the 1 px floor holds the size at 2.
    return 2.0f * juce::jmax (0.021f * H, 1.0f);
}

juce::Rectangle<float> EuclidSeq_RhythmDispPanel::trackArea (int track, float W, float H)
{
    // Each track is inset by another tenth of H on every side: W 300, H 200 and track index 2 give
    // (40, 40, 220, 120).
    const float s = 0.1f * H;
    juce::Rectangle<float> area (0.0f, 0.0f, W, H);

    for (int i = 0; i < track; ++i)
        area = { area.getX() + s, area.getY() + s, juce::jmax (area.getWidth() - 2.0f * s, 0.0f),
                 juce::jmax (area.getHeight() - 2.0f * s, 0.0f) };

    return area;
}

juce::Rectangle<float> EuclidSeq_RhythmDispPanel::ringBounds (juce::Rectangle<float> area)
{
    return area.reduced (0.052f * area.getHeight());
}

juce::Point<float> EuclidSeq_RhythmDispPanel::stepCentre (juce::Rectangle<float> area, float H, int j, int n)
{
    const float x = area.getX() + area.getWidth() / 2.0f;
    // Step j is the area's top point turned clockwise by j/n of a turn about the shared centre (x,
    // H/2); for n 8, step 2 is at the right. jmax keeps n 0 from dividing by zero.
    const float angle = 6.2831855f * (float) j / (float) juce::jmax (n, 1);
    return juce::Point<float> (x, area.getY() + 0.05f * area.getHeight())
        .transformedBy (juce::AffineTransform::rotation (angle, x, H / 2.0f));
}

juce::Colour EuclidSeq_RhythmDispPanel::trackColour (int track) const
{
    return palette->laneColour (colourMode, track);
}

void EuclidSeq_RhythmDispPanel::renderImage (bool markerPass, int step)
{
    const juce::ScopedLock sl (displayLock);
    const float W = (float) getWidth(), H = (float) getHeight();
    const float g = dotSize (H);

    auto dotAt = [&] (int t, int j, int n)
    {
        return juce::Rectangle<float> (g, g).withCentre (stepCentre (trackArea (t, W, H), H, j, n));
    };

    if (markerPass)
    {
        // Before the first full pass there are no rings to copy, so the step is dropped.
        if (! ringImage.isValid())
            return;

        auto image = ringImage.createCopy();
        juce::Graphics gr (image);
        gr.setColour (juce::Colour (markerColour));

        for (int t = 0; t < numTracks; ++t)
        {
            const auto& pattern = trackPatterns[(size_t) t];
            const int n = (int) pattern.size();

            if (! trackOn[(size_t) t] || n < 1)
                continue;

            // Steps wrap per track: step 13 marks index 3 on a 5-step track and index 13 on a
            // 16-step one.
            const int k = step % n;
            const auto dot = dotAt (t, k, n);
            // A rest's marker is shrunk to 60% of the dot's width.
            gr.fillEllipse (pattern[(size_t) k] != 0 ? dot : dot.reduced (0.2f * g));
        }

        shownImage = image;
        return;
    }

    juce::Image image (juce::Image::RGB, juce::jmax (getWidth(), 1), juce::jmax (getHeight(), 1), true);
    juce::Graphics gr (image);
    gr.fillAll (backgroundColour);

    for (int t = 0; t < numTracks; ++t)
    {
        if (! trackOn[(size_t) t])
            continue;

        const auto colour = trackColour (t);
        const auto& pattern = trackPatterns[(size_t) t];
        const int n = (int) pattern.size();

        // A faint ring, alpha 12 of 255, stroked as wide as a dot.
        gr.setColour (colour.withAlpha ((juce::uint8) 12));
        gr.drawEllipse (ringBounds (trackArea (t, W, H)), g);

        for (int j = 0; j < n; ++j)
        {
            const auto dot = dotAt (t, j, n);

            // A pulse is filled with the background to hide the ring under it, then outlined; a
            // rest is a darker dot half the width.
            if (pattern[(size_t) j] != 0)
            {
                juce::Path pulse;
                pulse.addEllipse (dot);
                gr.setColour (backgroundColour);
                gr.fillPath (pulse);
                gr.setColour (colour);
                gr.drawEllipse (dot, 1.0f);
            }
            else
            {
                gr.setColour (colour.darker (0.5f));
                gr.fillEllipse (dot.reduced (g / 4.0f));
            }
        }
    }

    ringImage = image;
    shownImage = image;
}

void EuclidSeq_RhythmDispPanel::resized()
{
    renderRings();
}

void EuclidSeq_RhythmDispPanel::paint (juce::Graphics& g)
{
    const juce::ScopedLock sl (displayLock);
    g.fillAll (backgroundColour);

    if (shownImage.isValid())
        g.drawImage (shownImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

void EuclidSeq_RhythmDispPanel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    repaint();
}

/*
 * Draws one cycle of the LFO as the owner page's settings shape it. resized lays out the wave area
 * and the phase overlay, then renders; startRender, also called by the page's refresh timer,
 * rebuilds the path from getDisplaySettings, the shared wave tables and the engine's switch
 * shaping, then repaints. paint only strokes the stored path.
 */
#include "gui/mod/LfoWaveDispPanel.h"
#include "gui/mod/LfoUnitPanel.h"
#include "engine/mod/KwMod_LfoEngine.h"

LfoWaveDispPanel::LfoWaveDispPanel (LfoUnitPanel& ownerPage, juce::Colour colour)
    : phaseOverlay (colour.brighter (0.7f)), owner (ownerPage)
{
    addAndMakeVisible (phaseOverlay);
    setOpaque (true);
}

LfoWaveDispPanel::~LfoWaveDispPanel() = default;

void LfoWaveDispPanel::applyAccentColour()
{
    phaseOverlay.setAccentColour (accentColour);
}

void LfoWaveDispPanel::computeLayout()
{
    const float w = (float) getWidth(), h = (float) getHeight();
    // Margins are 2% of the width and 8% of the height, never under 1 px.
    const float mx = juce::jmax (1.0f, w * 0.02f);
    const float my = juce::jmax (1.0f, h * 0.08f);

    waveArea = { mx, my, juce::jmax (0.0f, w - 2.0f * mx), juce::jmax (0.0f, h - 2.0f * my) };
    // The overlay covers the full height but shares the wave's horizontal inset, so its phase 0..1
    // lines up with the drawn cycle.
    overlayBounds = { juce::roundToInt (mx), 0, juce::roundToInt (juce::jmax (0.0f, w - 2.0f * mx)), getHeight() };
}

void LfoWaveDispPanel::updateLayout()
{
    computeLayout();
    startRender();
}

void LfoWaveDispPanel::resized()
{
    updateLayout();
    phaseOverlay.setBounds (overlayBounds);
}

void LfoWaveDispPanel::startRender()
{
    renderWavePath();
    repaint();
}

void LfoWaveDispPanel::renderWavePath()
{
    // An empty or collapsed area keeps the previous path.
    if (! (waveArea.getWidth() > 0.0f))
        return;

    const auto settings = owner.getDisplaySettings();
    // Offset 0..1 becomes -1..1: 0.75 gives 0.5. Width 0.5 adds 0.25 of centring, so a narrowed
    // wave stays mid-height.
    const float bipolarOffset = (settings.offset - 0.5f) * 2.0f;
    const float centring = (1.0f - settings.width) * 0.5f;

    juce::Path path;

    for (int i = 0; i < numPoints; ++i)
    {
        // 0.007874 is about 1/127, so the 128 points run from t = 0 to about t = 1.
        const float t = juce::jmin (1.0f, (float) i * 0.007874f);
        const float p = std::fmod (settings.phase + t, 1.0f);
        float u = displayTables->lookup (settings.waveIndex, p);
        u = KwMod_LfoEngine<float>::applySwitches (u, settings.invert, settings.square, settings.saturate);
        const float v = juce::jlimit (0.0f, 1.0f, u * settings.width + bipolarOffset + centring);

        // v = 1 maps to the top edge of the wave area and 0 to its bottom.
        const juce::Point<float> point (waveArea.getX() + waveArea.getWidth() * t,
                                        waveArea.getY() + (1.0f - v) * waveArea.getHeight());
        if (i == 0)
            path.startNewSubPath (point);
        else
            path.lineTo (point);
    }

    wavePath = path;
}

void LfoWaveDispPanel::paint (juce::Graphics& g)
{
    g.fillAll (accentColour);

    if (! wavePath.isEmpty())
    {
        g.setColour (juce::Colour (0xff1e2123));
        g.strokePath (wavePath, juce::PathStrokeType (1.5f));
    }

    g.setColour (accentColour.darker (0.3f));
    g.drawRect (getLocalBounds());
}

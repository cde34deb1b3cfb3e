#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/mod/LfoDisplayTables.h"
#include "gui/mod/LfoWavePhasePosOverlay.h"

class LfoUnitPanel;

// One cycle of the LFO's output as the page's settings shape it (wave, phase, offset,
// width and the three signal switches), drawn from the shapes the engine plays, with the
// phase line on top. The path is rebuilt only on request.
class LfoWaveDispPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int numPoints = 128;

    LfoWaveDispPanel (LfoUnitPanel& owner, juce::Colour colour);
    ~LfoWaveDispPanel() override;

    // Rebuilds the wave path from the owner's settings and repaints.
    void startRender();

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateLayout() override;
    void applyAccentColour() override;

    const juce::Path& getWavePath() const noexcept { return wavePath; }
    juce::Rectangle<float> getWaveArea() const noexcept { return waveArea; }

    LfoWavePhasePosOverlay phaseOverlay;

private:
    void computeLayout();
    void renderWavePath();

    juce::SharedResourcePointer<LfoDisplayTables> displayTables;
    LfoUnitPanel& owner;
    juce::Rectangle<float> waveArea;
    juce::Rectangle<int> overlayBounds;
    juce::Path wavePath;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LfoWaveDispPanel)
};

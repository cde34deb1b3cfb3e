#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/main/KwVarnolt2_BottomPanel.h"
#include "gui/main/KwVarnolt2_MenuPanel.h"
#include "gui/main/KwVarn2_SeqModeMainPanel.h"
#include "gui/kit/ScaleDisplayMap.h"
#include "gui/midifx/KwMidiFX_MainPanel.h"

class Kwvarnolt2_freeAudioProcessor;

// The editor's one child, filling it: from top to bottom the menu bar, the sequencer-mode
// area, the MIDI effects area and the bottom panel with the tooltip line. With the bottom
// panel hidden only the menu bar and the sequencer-mode area remain. It also keeps the scale
// that pitch knobs name their notes after.
class KwVarnolt2_MainPanel : public KwVarnolt2_GuiBase
{
public:
    // The window's four bands. While the bottom panel is hidden, the effects and bottom
    // bands are empty.
    struct Bands
    {
        juce::Rectangle<int> menuBand, sequencerMode, effects, bottom;

        // The menu bar sits in its band below one row of background.
        juce::Rectangle<int> menuBar() const;
    };

    static Bands computeBands (int width, int height, bool bottomPanelShown);

    explicit KwVarnolt2_MainPanel (Kwvarnolt2_freeAudioProcessor& processor);
    ~KwVarnolt2_MainPanel() override;

    // A new scale from the effects rack; pitch names follow it 100 ms after the last change.
    void setScaleDisplayMap (const std::array<int, 12>& map, bool rootShift, int root);
    const ScaleDisplayMap& getScaleDisplayMap() const noexcept { return scaleDisplayMap; }

    // The parts of "Initialize All Param Values" that live in the panels.
    void initialiseFxRack();
    void initialiseEnvelopeEditors();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void updateLayout() override;
    void timerCallback (int timerId) override;

    static constexpr int pitchNameTimer = 0;

    KwMidiFX_MainPanel fxPanel;
    KwVarnolt2_BottomPanel bottomPanel;
    KwVarnolt2_MenuPanel menuPanel;
    juce::ValueTree uiState;
    ScaleDisplayMap scaleDisplayMap;
    // The bands as last laid out; the sequencer-mode and effects panels take theirs from here.
    Bands bands;
    // Built last, after the other bands' panels.
    std::unique_ptr<KwVarn2_SeqModeMainPanel> seqModePanel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarnolt2_MainPanel)
};

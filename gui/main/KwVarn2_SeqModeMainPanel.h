#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_Base.h"
#include "gui/main/ModeButton2.h"
#include "gui/main/ClockSetPanel.h"
#include "gui/main/KwVarn2_SnapMainPanel.h"
#include "gui/main/KwVarn2_MidiTrigMainPanel.h"
#include "gui/main/KwVarn2_MidiMapMainPanel.h"
#include "gui/main/BottomModSelPanel.h"
#include "gui/main/MyDocumentWindow.h"
#include "gui/seq/CtrlPanel.h"
#include "gui/seq/KwVarn2_AcidPanel.h"
#include "gui/seq/KwVarn2_DarkPanel.h"
#include "gui/seq/KwVarn2_M5816Panel.h"
#include "gui/seq/KwVarn2_Step16Panel.h"
#include "gui/seq/KwVarn2_HexaPanel.h"
#include "gui/seq/KwVarn2_EuclidPanel.h"
#include "gui/mod/KwVarn2_ModMainPanel.h"
#include "gui/mod/ModFloatingWndw.h"
#include "engine/mod/ModHandlerRecords.h"

#include <array>

// The editor's working area below the menu bar: the control-strip column and the clock
// panel on the left, the sequencer panels (one per mode, one at a time) on the right, and
// along the bottom the mode strip, the page selector and the pages: modulation, snapshots,
// MIDI trigger and MIDI map. It also keeps the floating modulation window, which it shows
// inside the editor, and it is the drag-and-drop container for drags that start within it.
class KwVarn2_SeqModeMainPanel : public KwVarnolt2_GuiBase,
                                 public juce::DragAndDropContainer
{
public:
    static constexpr int numModes = ModeButton2::numModes;
    static constexpr int numBottomPages = BottomModSelPanel::numPages;

    // Everything the panel hands on to the panels it holds.
    struct Sources
    {
        juce::AudioProcessorValueTreeState& parameters;
        juce::ValueTree uiState;
        int colourMode = 0;
        juce::Value stepPosition;      // the step being played, for the sequencer panels
        juce::Value chainPosition;     // the chainer's position, for the snapshot panel
        juce::ValueTree midiMapState;
        ModHandlerRecords modRecords {};   // the modulator records and the units' display values
        EuclidSeqData* euclidData = nullptr;   // the patterns the Euclid engine plays
    };

    explicit KwVarn2_SeqModeMainPanel (const Sources& sources);
    ~KwVarn2_SeqModeMainPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void updateColourMode() override;

    // Brings the panel and the control strip of a sequencer mode to the front; an index
    // outside the modes shows no panel and leaves the strip.
    void selectSequencerTab (int index);
    // The Hexa hexagon names its pitches again after the main panel's scale.
    void updateHexaPitchNames();
    // Shows a bottom page (clamped to 0..3) and keeps the choice in "modsnapwndw".
    void selectBottomTab (int index);
    // Shows the floating window for a modulation unit (0..3), switches it to that unit, or
    // hides it when it already shows that unit.
    void showModUnitWindow (int unit);
    void hideModUnitWindow();
    // Every unit's envelope back to its initial shape.
    void initialiseModEnvelopes();
    // Enables the per-step rows of one Global/Step selector (0 velocity, 1 gate) when its
    // mode is 1 ("Step"), disables them otherwise.
    void applyGlobalStepModes (int selector, int mode);
    bool areStepRowsEnabled (int selector) const { return stepRowsEnabled[(size_t) juce::jlimit (0, 1, selector)]; }

    // The integer rectangle of a floating-point one: each of x, y, width and height rounded
    // to the nearest integer, halves to even.
    static juce::Rectangle<int> roundedRect (juce::Rectangle<float> r);

    juce::SharedResourcePointer<KwCLAF_Base> baseLook;

    // The layout's cells: the strip column, the clock cell, the sequencer area, and along the
    // bottom the mode, selector and page cells; then the children's bounds, among them where
    // the control-strip holder goes and where the floating window opens.
    juce::Rectangle<float> stripColumn, clockCell, sequencerArea, modeCell, selectorCell, pageCell;
    juce::Rectangle<int> stripHolderBounds, clockBounds, sequencerTabsBounds, modeStripBounds, bottomTabsBounds,
        windowBounds;

    CtrlPanel stripHolder;
    ModeButton2 modeStrip;
    // The sequencer panels built so far; the tabs below show them and go first.
    KwVarn2_AcidPanel acidPanel;
    KwVarn2_DarkPanel darkPanel;
    KwVarn2_M5816Panel m5816Panel;
    KwVarn2_Step16Panel step16Panel;
    KwVarn2_HexaPanel hexaPanel;
    KwVarn2_EuclidPanel euclidPanel;
    juce::TabbedComponent sequencerTabs { juce::TabbedButtonBar::TabsAtTop };
    // The sequencer panels in mode order: Acid, Dark, M5816, Step16, Hexa, Euclid.
    std::array<juce::Component*, numModes> sequencerPanels {};
    ClockSetPanel clockPanel;
    KwVarn2_SnapMainPanel snapshotPanel;
    KwVarn2_ModMainPanel modulationArea;
    KwVarn2_MidiTrigMainPanel midiTrigPanel;
    KwVarn2_MidiMapMainPanel midiMapOverview;
    juce::TabbedComponent bottomTabs { juce::TabbedButtonBar::TabsAtTop };
    BottomModSelPanel bottomSelector;
    juce::Image backgroundImage;
    MyDocumentWindow floatingWindow;
    ModFloatingWndw floatingContent;
    const juce::StringArray windowTitles { "MOD1", "MOD2", "MOD3", "MOD4" };
    juce::ValueTree uiState;
    juce::Value stepPosition;
    const juce::Identifier bottomTabKey { "modsnapwndw" };
    juce::CriticalSection imageLock;

private:
    void layoutChildren();
    void renderBackgroundImage();
    void followGlobalStepModes (juce::AudioProcessorValueTreeState& parameters);

    std::array<bool, 2> stepRowsEnabled {};
    std::array<int, 2> stepModes {};
    std::array<std::unique_ptr<juce::ParameterAttachment>, 2> stepModeFollowers;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_SeqModeMainPanel)
};

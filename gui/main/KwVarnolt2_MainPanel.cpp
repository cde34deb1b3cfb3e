/*
 * Splits the editor into bands and places the menu bar, the sequencer-mode panel, the effects
 * panel and the bottom panel in them. computeBands depends only on its arguments; updateLayout
 * reads whether the bottom panel is shown from the UI state each time it runs. A one-shot timer
 * defers the Hexa pitch-name refresh so a burst of scale changes gives a single refresh.
 */
#include "gui/main/KwVarnolt2_MainPanel.h"
#include "gui/main/KwEditorSizeRules.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

namespace
{
// A nonNegativeShare of a length: the single-precision product, truncated, never below 0.
int nonNegativeShare (int length, float fraction)
{
    return juce::jmax (0, (int) ((float) length * fraction));
}
} // namespace

juce::Rectangle<int> KwVarnolt2_MainPanel::Bands::menuBar() const
{
    // An empty band gives a zero-height menu bar; otherwise its top row is trimmed off.
    if (menuBand.getHeight() <= 0)
        return menuBand.withHeight (0);

    return menuBand.withTrimmedTop (1);
}

KwVarnolt2_MainPanel::Bands KwVarnolt2_MainPanel::computeBands (int width, int height, bool bottomPanelShown)
{
    Bands b;

    if (bottomPanelShown)
    {
        // With height 800 and the bottom panel shown: menu 30, rest 770, sequencer 513, rest 257,
        // effects 231, bottom 257 - 231 - 1 = 25; one row below the bottom band stays unused.
        const int menu = juce::jmin (height, nonNegativeShare (height, 0.0375f));
        int rest = height - menu;
        const int sequencer = juce::jmin (rest, nonNegativeShare (rest, 0.667f));
        rest -= sequencer;
        const int effects = juce::jmin (rest, nonNegativeShare (rest, 0.9f));

        b.menuBand = { 0, 0, width, menu };
        b.sequencerMode = { 0, menu, width, sequencer };
        b.effects = { 0, menu + sequencer, width, effects };
        b.bottom = { 0, menu + sequencer + effects, width, juce::jmax (rest - effects - 1, 0) };
    }
    else
    {
        // With height 800 and the bottom panel hidden: menu 42, rest 758, sequencer 745.
        const int menu = juce::jmin (height, nonNegativeShare (height, 0.052875f));
        const int rest = height - menu;

        b.menuBand = { 0, 0, width, menu };
        b.sequencerMode = { 0, menu, width, juce::jmin (rest, nonNegativeShare (rest, 0.983f)) };
    }

    return b;
}

KwVarnolt2_MainPanel::KwVarnolt2_MainPanel (Kwvarnolt2_freeAudioProcessor& processor)
    : fxPanel (processor),
      menuPanel (processor.uiStateTree),
      uiState (processor.uiStateTree)
{
    // It fills the whole editor, so nothing below it is painted.
    setOpaque (true);
    addAndMakeVisible (fxPanel);
    addAndMakeVisible (bottomPanel);
    addAndMakeVisible (menuPanel);

    menuPanel.followPresetName (processor.presetName);
    bottomPanel.applyAccentColour();

    // The sequencer-mode panel is added last, so it is the front-most child.
    seqModePanel = std::make_unique<KwVarn2_SeqModeMainPanel> (KwVarn2_SeqModeMainPanel::Sources {
        processor.getValueTreeState(), processor.uiStateTree, processor.colorMode, processor.stepDisplay,
        processor.chainPositionDisplay, processor.midiMapState, processor.modRecords, &processor.euclidSeqData });
    addAndMakeVisible (*seqModePanel);
}

KwVarnolt2_MainPanel::~KwVarnolt2_MainPanel()
{
    // The pending refresh is stopped before the panel it would reach is freed.
    stopTimer (pitchNameTimer);
    seqModePanel.reset();
}

void KwVarnolt2_MainPanel::setScaleDisplayMap (const std::array<int, 12>& map, bool rootShift, int root)
{
    scaleDisplayMap.map = map;
    scaleDisplayMap.rootShift = rootShift;
    scaleDisplayMap.root = root;
    // Each call restarts the timer, so only the last of quick changes is followed by a refresh.
    startTimer (pitchNameTimer, 100);
}

void KwVarnolt2_MainPanel::initialiseFxRack()
{
    // The effects area leaves a locked rack alone.
    fxPanel.initialiseRack();
    // This also cancels a pitch-name refresh that was still waiting.
    stopTimer (pitchNameTimer);
}

void KwVarnolt2_MainPanel::initialiseEnvelopeEditors()
{
    if (seqModePanel != nullptr)
        seqModePanel->initialiseModEnvelopes();

    // A refresh follows 10 ms after the envelopes are reset.
    startTimer (pitchNameTimer, 10);
}

void KwVarnolt2_MainPanel::timerCallback (int timerId)
{
    if (timerId != pitchNameTimer)
        return;

    // Stopping here makes the timer fire once per start.
    stopTimer (pitchNameTimer);

    if (seqModePanel != nullptr)
        seqModePanel->updateHexaPitchNames();
}

void KwVarnolt2_MainPanel::resized()
{
    updateLayout();
}

void KwVarnolt2_MainPanel::updateLayout()
{
    // The flag is read from the UI state, not from the bottom panel's visibility.
    const bool shown = KwEditorSizeRules::isBottomPanelShown (uiState);
    bands = computeBands (getWidth(), getHeight(), shown);

    fxPanel.setVisible (shown);
    menuPanel.setBounds (bands.menuBar());

    if (seqModePanel != nullptr)
        seqModePanel->setBounds (bands.sequencerMode);

    // Hidden, the effects area and the bottom panel keep their places below the
    // shortened window.
    if (shown)
    {
        fxPanel.setBounds (bands.effects);
        bottomPanel.setBounds (bands.bottom);
    }
}

void KwVarnolt2_MainPanel::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[1]);
}

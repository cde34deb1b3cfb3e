/*
 * Builds the plug-in window around the main panel and sizes it from the processor's stored scale
 * and the bottom-panel flag in the UI state. Resize limits and aspect are kept in step with that
 * flag. Each resize restarts a 300 ms timer; when it fires with the corner resizer on, the size
 * and a scale derived from the width go to the processor, which saves its settings. Dropped preset
 * archives load through the preset operations, and failures appear as a notice over the whole
 * window.
 */
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "gui/main/KwEditorSizeRules.h"
#include "gui/main/PresetArchive.h"
#include "gui/kit/OpaquePanelCache.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

using Rules = KwEditorSizeRules;

// aspectRatio starts at the value for a shown bottom panel; updateResizeLimits in the body
// replaces it with the value for the stored state. Failures of the preset operations are routed to
// reportFailure through the lambda.
Kwvarnolt2_freeAudioProcessorEditor::Kwvarnolt2_freeAudioProcessorEditor (Kwvarnolt2_freeAudioProcessor& owner)
    : KwEditorBase (owner),
      audioProcessor (owner),
      uiState (owner.uiStateTree),
      midiMapPanel (owner.midiMapState),
      aspectRatio (Rules::aspectRatio (true)),
      presetOperations (owner, *this, [this] (const juce::String& text) { reportFailure (text); })
{
    midiMapPanel.setSize (100, 100);
    midiMapWindow.showContent (midiMapPanel);

    mainPanel = std::make_unique<KwVarnolt2_MainPanel> (owner);
    addAndMakeVisible (*mainPanel);
    // A repaint copies what did not change from the panel's image.
    OpaquePanelCache::install (*mainPanel);

    // resizeRightCorner decides both resizability and the corner resizer, while limits and aspect
    // follow the bottom-panel flag stored in uiState.
    updateResizeLimits (audioProcessor.resizeRightCorner);

    // The size comes from the stored scale, and applyBottomPanelHeight then keeps that width but
    // sets the height that goes with the bottom panel's state.
    const auto size = Rules::sizeForScale (audioProcessor.windowScaleFactor);
    setSize (size.x, size.y);
    applyBottomPanelHeight();
}

Kwvarnolt2_freeAudioProcessorEditor::~Kwvarnolt2_freeAudioProcessorEditor()
{
    // The timer is stopped first so a pending size save cannot run while the notice and the main
    // panel are released.
    stopTimer (sizeSavingTimer);
    messageWindow.reset();
    mainPanel.reset();
}

void Kwvarnolt2_freeAudioProcessorEditor::applyBottomPanelHeight()
{
    // Only the height changes: Rules give it for the current width, with or without the bottom
    // panel.
    setSize (getWidth(), Rules::heightForWidth (getWidth(), Rules::isBottomPanelShown (uiState)));
}

void Kwvarnolt2_freeAudioProcessorEditor::updateResizeLimits (bool cornerResizer)
{
    const bool shown = Rules::isBottomPanelShown (uiState);

    setResizable (cornerResizer, cornerResizer);
    aspectRatio = Rules::aspectRatio (shown);

    // The framework makes an editor with distinct limits resizable by the host, whatever
    // the corner setting; it adds no corner resizer of its own.
    const auto limits = Rules::resizeLimits (shown);
    setResizeLimits (limits.minimumWidth, limits.minimumHeight, limits.maximumWidth, limits.maximumHeight);

    // setResizeLimits gives the editor a constrainer when it has none, so the aspect set here
    // applies to host and corner resizing alike.
    if (auto* sizeConstrainer = getConstrainer())
        sizeConstrainer->setFixedAspectRatio (aspectRatio);
}

void Kwvarnolt2_freeAudioProcessorEditor::setBottomPanelShown (bool shown)
{
    // The property is written first because updateResizeLimits and applyBottomPanelHeight both
    // read it back from uiState.
    uiState.setProperty ("bottompanel", shown, nullptr);
    updateResizeLimits (audioProcessor.resizeRightCorner);
    applyBottomPanelHeight();
}

void Kwvarnolt2_freeAudioProcessorEditor::undoOrRedo (bool redo)
{
    if (redo)
        audioProcessor.redo();
    else
        audioProcessor.undo();
}

void Kwvarnolt2_freeAudioProcessorEditor::showMidiMapWindow()
{
    midiMapWindow.showInside (*this);
}

void Kwvarnolt2_freeAudioProcessorEditor::showMessage (const juce::String& text, juce::Colour fill, juce::Colour textColour)
{
    const juce::Colour black (0xff000000);
    // Assigning the new window deletes any earlier notice, so at most one is shown; toFront
    // (false) raises it without taking keyboard focus.
    messageWindow = std::make_unique<KwMessageWindow> (text, fill, textColour, black, black, black, black);
    addAndMakeVisible (*messageWindow);
    messageWindow->toFront (false);
    messageWindow->setBounds (getLocalBounds());
}

juce::File Kwvarnolt2_freeAudioProcessorEditor::presetArchiveInDrop (const juce::StringArray& files)
{
    // Only the first dropped file counts: a drop of "a.txt" then "b.zip" yields juce::File(), so
    // nothing loads.
    if (files.isEmpty())
        return {};

    const juce::File first (files[0]);
    return PresetArchive::hasArchiveExtension (first) ? first : juce::File();
}

bool Kwvarnolt2_freeAudioProcessorEditor::isInterestedInFileDrag (const juce::StringArray&)
{
    // Every drag is accepted; the filtering happens in filesDropped, where a drop without an
    // archive does nothing.
    return true;
}

void Kwvarnolt2_freeAudioProcessorEditor::filesDropped (const juce::StringArray& files, int, int)
{
    const auto archive = presetArchiveInDrop (files);

    if (archive != juce::File())
        loadPresetFile (archive);
}

void Kwvarnolt2_freeAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[1]);
}

void Kwvarnolt2_freeAudioProcessorEditor::resized()
{
    // The null check covers calls made while there is no main panel.
    if (mainPanel != nullptr)
        mainPanel->setBounds (getLocalBounds());

    // Restarting the timer on each call means a drag saves once, 300 ms after the last resize.
    startTimer (sizeSavingTimer, sizeSavingDelayMs);
}

void Kwvarnolt2_freeAudioProcessorEditor::timerCallback (int timerId)
{
    if (timerId != sizeSavingTimer)
        return;

    stopTimer (sizeSavingTimer);

    // Sizes are stored only when the corner resizer is on; otherwise the timer simply ends.
    if (! audioProcessor.resizeRightCorner)
        return;

    audioProcessor.setWindowSize (getWidth(), getHeight());

    // The scale is derived from the width and written only when it differs, but the settings are
    // saved either way.
    const float scale = Rules::scaleForWidth (getWidth());

    if (scale != audioProcessor.windowScaleFactor)
        audioProcessor.setWindowScaleFactor (scale);

    audioProcessor.saveSettings();
}

void Kwvarnolt2_freeAudioProcessorEditor::handleCommandMessage (int commandId)
{
    // Command 1 follows every state load. The controls bound to parameters follow by
    // themselves, and so does the preset name; panels that keep copies of the state (the
    // floating modulation window, the macro buttons, the effects rack) re-read it here.
    if (commandId != refreshAfterStateLoad || mainPanel == nullptr)
        return;

    // The effects rack is refreshed even when there is no sequencer-mode panel.
    mainPanel->fxPanel.refreshRack();

    if (mainPanel->seqModePanel == nullptr)
        return;

    auto& sequencerMode = *mainPanel->seqModePanel;
    // The floating window re-reads the state from its own timer 30 ms later, not within this call.
    sequencerMode.floatingContent.startTimer (ModFloatingWndw::reloadTimer, 30);
    sequencerMode.modulationArea.macroButtonPanel.updateButtonModes();
}

void Kwvarnolt2_freeAudioProcessorEditor::reportFailure (const juce::String& text)
{
    // Notices use the palette's message-box fill and message-text colours.
    showMessage (text, (*palette)[KwColourPalette::messageBox], (*palette)[KwColourPalette::messageText]);
}

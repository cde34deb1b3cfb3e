#pragma once

#include "HostXErrorHandler.h"
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <memory>
#include <optional>
#include <random>

// A user of the editor for the soak, on the message thread: each step does one thing a user
// does (opens or closes the editor, switches modes, pages and unit kinds, opens and closes
// the floating and MIDI-map windows, moves a shown control, rearranges the effects rack,
// saves and loads presets and states, scales the window), chosen by a random sequence from
// a seed, so that a run that fails can be run again with the same actions. Presets go to a
// folder of its own. With an X display the editor sits on the desktop and paints there.
class SoakEditorUser
{
public:
    SoakEditorUser (Kwvarnolt2_freeAudioProcessor& processor, const juce::File& folder, unsigned int seed);
    ~SoakEditorUser();

    // One action; an editor that is closed is opened first.
    void step();
    void closeEditor();

    int getOpenings() const noexcept { return openings; }
    long getSteps() const noexcept { return steps; }
    // What the last step did, to name it in a report.
    const juce::String& getLastAction() const noexcept { return lastAction; }

private:
    void openEditor();
    void switchMode();
    void switchBottomPage();
    void toggleUnitWindow();
    void switchUnitKind();
    void toggleMidiMapWindow();
    void moveShownControl();
    void rearrangeRack();
    void usePreset();
    void saveOrLoadState();
    void scaleWindow();

    // A shown and enabled control of the editor that the test can use, or nullptr.
    template <typename Control>
    Control* pickShown (bool (*usable) (Control&));

    int pick (int count) { return (int) (random() % (unsigned int) count); }
    KwVarn2_SeqModeMainPanel& sequencerArea() { return *editor->getMainPanel()->seqModePanel; }

    Kwvarnolt2_freeAudioProcessor& processor;
    const juce::File presetFolder;
    std::mt19937 random;
    std::unique_ptr<Kwvarnolt2_freeAudioProcessorEditor> editor;
    juce::MemoryBlock savedState;
    juce::String typedName;
    juce::String lastAction;
    const bool onDesktop;
    std::optional<HostXErrorHandler> xErrorHandler;
    int openings = 0;
    long steps = 0;
};

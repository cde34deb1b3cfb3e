#include "tools/editorshots/EditorShots.h"
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "gui/main/MainMenuItemId.h"
#include "gui/midifx/KwMidiFX_Scaler.h"
#include "gui/midifx/KwMidiFX_Velo.h"
#include "gui/midifx/MidiFxUnitType.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/PlatformPaths.h"

#include "MessageLoop.h"
#include "PlayingProcessor.h"
#include "SequencerTestRig.h"

#include <functional>

namespace
{
using Editor = Kwvarnolt2_freeAudioProcessorEditor;

using Processor = Kwvarnolt2_freeAudioProcessor;

struct Page
{
    const char* name;
    int resizeItem;                              // the "Resize" menu item the page opens at
    std::function<void (Editor&)> prepare;       // brings the editor into the page's state
    // Brings the plug-in into the page's state before the editor opens.
    std::function<void (Processor&)> beforeOpening = {};
};

// A step value that arrives while the sequencer panel is on screen lights its lamp; the
// pages are drawn off screen, so the Dark page hands it on as the screen would.
void showPlayedDarkStep (Editor& editor)
{
    auto& processor = dynamic_cast<Processor&> (*editor.getAudioProcessor());
    editor.getMainPanel()->seqModePanel->darkPanel.showStep ((int) processor.stepDisplay.getValue());
}

// A page drawn off screen does not follow what the processor publishes while it is hidden:
// the Hexa marker and the Euclid patterns and markers are handed over as the editor opens.
void showPublishedState (Editor& editor)
{
    const int step = (int) dynamic_cast<Processor&> (*editor.getAudioProcessor()).stepDisplay.getValue();
    auto& area = *editor.getMainPanel()->seqModePanel;
    area.hexaPanel.hexagonPanel.showStep (step);
    area.euclidPanel.rhythmDisplay.takePublishedPatterns();
    area.euclidPanel.rhythmDisplay.renderImage (true, step);
}

juce::Image drawEditor (Editor& editor)
{
    juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
    juce::Graphics g (image);
    editor.paintEntireComponent (g, true);
    return image;
}

void clickMenuBarButton (Editor& editor, KwVarnolt2_MenuPanel::Element element)
{
    editor.getMainPanel()->menuPanel.getButton (element).triggerClick();
    // Clicks and call-out boxes arrive through the message queue.
    runMessageLoopFor (100);
}

// Plays blocks with the transport running from the play head's position on, or stopped.
void playBlocks (Processor& processor, int blocks, bool playing)
{
    // The processor hands its first play head on to its engine for good: one for all pages.
    static FakePlayHead playHead;
    constexpr int blockSize = 512;
    constexpr double sampleRate = 44100.0;

    if (processor.getPlayHead() != &playHead)
    {
        processor.setPlayHead (&playHead);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    juce::AudioBuffer<float> audio (2, blockSize);
    juce::MidiBuffer midi;
    playHead.playing = playing;
    if (! playing)
        playHead.ppq = 0.0;

    for (int block = 0; block < blocks; ++block)
    {
        midi.clear();
        processor.processBlock (audio, midi);
        if (playing)
            playHead.ppq += (double) blockSize / (sampleRate * 0.5);   // 120 bpm
    }
}

void chooseSequencerMode (Processor& processor, int mode)
{
    auto* parameter = processor.getValueTreeState().getParameter ("seq_mode");
    parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) mode));
}

// Chooses a sequencer mode and plays its engine for a few steps with a running transport, so
// the editor opens on that mode's panel with the engine's step lit.
void playSequencerMode (Processor& processor, int mode)
{
    chooseSequencerMode (processor, mode);

    // About five sixteenths at 120 bpm, from the start.
    playBlocks (processor, 1, false);
    playBlocks (processor, 56, true);

    // The processor publishes the engine's step on the message thread.
    runMessageLoopFor (100);
}

// Records a take as a user does: the transport stopped, the recorder armed for one bar, the
// bar played, and the transport stopped again.
void recordATake (Processor& processor)
{
    processor.setParameterValue ("record_leng", 1.0f);
    playBlocks (processor, 1, false);
    processor.midiRecData.armed = true;
    playBlocks (processor, 200, true);
    playBlocks (processor, 1, false);

    // The processor publishes the stopped transport on the message thread.
    runMessageLoopUntil ([&processor] { return (int) processor.midiRecData.runState.getValue() == 0; }, 2000);
}

KwVarn2_SeqModeMainPanel& sequencerMode (Editor& editor)
{
    return *editor.getMainPanel()->seqModePanel;
}

// Clicks the bottom area's page selector: 0 modulation, 1 snapshots, 2 trigger, 3 MIDI map.
void showBottomPage (Editor& editor, int page)
{
    sequencerMode (editor).bottomSelector.buttons[page].triggerClick();
    runMessageLoopFor (50);
}

void setParameter (Kwvarnolt2_freeAudioProcessor& processor, const juce::String& id, float plainValue)
{
    auto* parameter = processor.getValueTreeState().getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

// A step pattern of unit 1 with shapes, levels, switched-off and locked steps and a
// shorter active range, played until the engine is on its eleventh step.
void playStepPattern (PlayingProcessor& playing)
{
    auto& processor = playing.processor;
    const int waves[] = { 0, 2, 4, 6, 8, 10, 12, 1, 3, 5, 7, 9, 11, 0, 4, 10 };

    for (int i = 0; i < 16; ++i)
    {
        const auto step = juce::String (i + 1);
        setParameter (processor, "mod1_slfo_w" + step, (float) waves[i]);
        setParameter (processor, "mod1_slfo_vl" + step, 0.3f + 0.65f * std::abs (std::sin (0.45f * (float) i)));
        setParameter (processor, "mod1_slfo_on" + step, i % 5 == 3 ? 0.0f : 1.0f);
        setParameter (processor, "mod1_slfo_lk" + step, i == 2 || i == 9 ? 1.0f : 0.0f);
        setParameter (processor, "mod1_slfo_m1_r" + step, (float) ((i * 3) % 26));
    }

    setParameter (processor, "mod_unit1_type", 2.0f);
    setParameter (processor, "mod1_slfo_spd", 3.0f);
    setParameter (processor, "mod1_slfo_size", 13.0f);

    while (processor.modStepLfoData[0].displayStep.load() != 10)
        playing.runBlocks (1);

    processor.modDisplayRelay.relay();
}

// The unit window of unit 1 on its step-LFO page, with the pattern above playing.
SheetFiles::Picture drawStepLfoWindow (const char* name, int resizeItem)
{
    PlayingProcessor playing;
    auto& processor = playing.processor;
    playStepPattern (playing);

    Editor editor (processor);
    editor.handleMenuResult (resizeItem);
    sequencerMode (editor).showModUnitWindow (0);

    // The lock row hands its locks over, the active range is shown and the LED moves.
    auto& page = sequencerMode (editor).floatingContent.unitEditors[0]->stepLfoPage;
    page.lockPanel.timerCallback (KwStepLfo_LockButtonPanel::lockTimer);
    page.timerCallback (KwMod_StepLfoPanel::activeRangeTimer);
    runMessageLoopFor (100);

    return { name, drawEditor (editor) };
}

// All four units on, each with its own output level, two macros moved and one held.
void switchOnAllModulation (Editor& editor)
{
    auto& processor = dynamic_cast<Kwvarnolt2_freeAudioProcessor&> (*editor.getAudioProcessor());
    auto set = [&] (const juce::String& id, float value)
    {
        auto* parameter = processor.getValueTreeState().getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    };

    for (int unit = 1; unit <= 4; ++unit)
    {
        set ("mod_unit" + juce::String (unit) + "_onoff", 1.0f);
        processor.modUnitDisplayValues[unit - 1].store (0.2f * (float) unit);
    }

    set ("mod_macro2", 0.6f);
    set ("mod_macro6", 1.0f);
    sequencerMode (editor).modulationArea.timerCallback (KwVarn2_ModMainPanel::pollTimer);
}

// The unit window on one unit, its LFO page with a wave and settings of the unit's own.
void showUnitWindow (Editor& editor, int unit)
{
    auto& processor = dynamic_cast<Kwvarnolt2_freeAudioProcessor&> (*editor.getAudioProcessor());
    const auto prefix = "mod" + juce::String (unit + 1);
    const float settings[][3] = { { 0.0f, 0.0f, 0.5f }, { 5.0f, 0.2f, 0.5f }, { 2.0f, 0.0f, 0.7f }, { 6.0f, 0.5f, 0.4f } };

    for (auto [id, value] : { std::pair<juce::String, float> { prefix + "_lfo_wave", settings[unit][0] },
                              { prefix + "_lfo_ph", settings[unit][1] },
                              { prefix + "_lfo_offst", settings[unit][2] } })
    {
        auto* parameter = processor.getValueTreeState().getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }

    processor.modLfoData[unit].displayPhase.store (0.3);
    processor.modDisplayRelay.relay();
    sequencerMode (editor).showModUnitWindow (unit);
    // The wave redraw and the phase poll run on their timers.
    runMessageLoopFor (100);
}

// The rack with one effect unit, expanded, switched on or off.
std::function<void (Processor&)> showEffectUnit (int typeIndex, bool on)
{
    return [typeIndex, on] (Processor& processor)
    {
        processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:" + juce::String ((typeIndex + 1) * 10), nullptr);
        processor.setParameterValue (MidiFxUnitType::get (typeIndex).powerParameterId, on ? 1.0f : 0.0f);
    };
}

// The note-echo unit alone in the rack with three of its eight echoes enabled: falling
// velocities, the second echo off, the third shifted late, the free delay chosen.
std::function<void (Processor&)> showNoteEcho (bool on)
{
    return [on] (Processor& processor)
    {
        showEffectUnit (KwMidiFX_MainEngine::noteEcho, on) (processor);
        const std::pair<const char*, float> settings[] = {
            { "fx_necho_repeat", 2.0f },        { "fx_necho_pitch", 7.0f },        { "fx_necho_offset", 0.5f },
            { "fx_necho_delay_sync", 0.0f },    { "fx_necho_delay_ftime", 0.5f },  { "fx_necho_stepvel1", 0.9f },
            { "fx_necho_stepvel2", 0.6f },      { "fx_necho_stepvel3", 0.35f },    { "fx_necho_steponoff2", 0.0f },
            { "fx_necho_stepshift3", 0.5f },    { "fx_necho_stepshift1", -0.25f } };
        for (const auto& [id, value] : settings)
            processor.setParameterValue (id, value);
    };
}

// The unit window on a running unit of the given kind: the unit plays for a while with its
// output traced, block by block, as the display's timer would take it.
void showRunningUnitPage (Editor& editor, int unit, int kind, std::initializer_list<std::pair<const char*, float>> settings)
{
    auto& processor = dynamic_cast<Kwvarnolt2_freeAudioProcessor&> (*editor.getAudioProcessor());
    const auto prefix = "mod" + juce::String (unit + 1);
    auto set = [&] (const juce::String& id, float value)
    {
        auto* parameter = processor.getValueTreeState().getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    };

    set ("mod_unit" + juce::String (unit + 1) + "_onoff", 1.0f);
    set ("mod_unit" + juce::String (unit + 1) + "_type", (float) kind);
    for (auto [suffix, value] : settings)
        set (prefix + suffix, value);

    sequencerMode (editor).showModUnitWindow (unit);
    auto& unitEditor = *sequencerMode (editor).floatingContent.unitEditors[unit];

    constexpr int blockSize = 512;
    processor.prepareToPlay (44100.0, blockSize);
    juce::AudioBuffer<float> audio (2, blockSize);
    juce::MidiBuffer midi;

    for (int tick = 0; tick < 100; ++tick)
    {
        for (int block = 0; block < 4; ++block)
        {
            midi.clear();
            processor.processBlock (audio, midi);
        }

        processor.modDisplayRelay.relay();
        if (kind == KwModUnitPanel::probLfoKind)
            unitEditor.probLfoPage.display.timerCallback (KwProbLFO_WaveDispPanel::pollTimer);
        else
            unitEditor.sahPage.outputDisplay.timerCallback (KwSah_WaveDispPanel::pollTimer);
    }

    processor.releaseResources();
}

// Unit 3 as an MPE envelope with a shaped curve (break and curve points) playing at 60 % of
// its cycle.
void shapeEnvelope (Kwvarnolt2_freeAudioProcessor& processor)
{
    auto* type = processor.getValueTreeState().getParameter ("mod_unit3_type");
    type->setValueNotifyingHost (type->convertTo0to1 (3.0f));

    const auto envelope = juce::parseXML (R"(<mpe3>
        <poinst1 xfactor="0" yfactor="0.8" breakflag="1"/>
        <poinst2 xfactor="0.18" yfactor="0.08" breakflag="1"/>
        <poinst3 xfactor="0.34" yfactor="0.95" breakflag="0"/>
        <poinst4 xfactor="0.52" yfactor="0.35" breakflag="1"/>
        <poinst5 xfactor="0.7" yfactor="0.6" breakflag="1"/>
        <poinst6 xfactor="0.86" yfactor="0.02" breakflag="0"/></mpe3>)");
    processor.modMpeData[2].pointsTree.copyPropertiesAndChildrenFrom (juce::ValueTree::fromXml (*envelope), nullptr);
    processor.modMpeData[2].displayPosition.store (0.6);
    processor.modDisplayRelay.relay();
}

void showEnvelopeWindow (Editor& editor)
{
    sequencerMode (editor).showModUnitWindow (2);
    runMessageLoopFor (50);

    // The bar polls the relayed position only while on a screen; the picture is drawn off-screen.
    auto& bar = sequencerMode (editor).floatingContent.unitEditors[2]->mpePage.envelopePanel.positionBar;
    bar.position = (float) (double) bar.positionValue.getValue();
    bar.repaint();
}

// The effect unit of a kind in the rack (put first if it was not there), switched on.
template <typename Unit>
Unit& unitSwitchedOnInRack (Editor& editor)
{
    auto& rack = *editor.getMainPanel()->fxPanel.rackContent;
    auto& unit = dynamic_cast<Unit&> (rack.getUnitPanel (Unit::typeIndex));
    if (rack.units.indexOf (&unit) < 0)
        rack.insertUnit (Unit::typeIndex, 0);
    if (! unit.isPoweredOn())
        unit.powerButton.triggerClick();
    return unit;
}

// The scale unit first in the rack, switched on, with a minor scale on D.
void showScaleUnit (Editor& editor)
{
    auto& unit = unitSwitchedOnInRack<KwMidiFX_Scaler> (editor);
    unit.rootKnob.mainKnob.setValue (2.0, juce::sendNotificationSync);
    unit.mapEditor.parseScaleMap ("SCALE:0 0 2 3 3 5 5 7 8 8 10 -1");
    runMessageLoopFor (100);
}

// The velocity unit first in the rack, switched on, its curve bent by break points and
// smoothed by curve points, random amount and range set.
void showVelocityUnit (Editor& editor)
{
    auto& unit = unitSwitchedOnInRack<KwMidiFX_Velo> (editor);

    const auto curve = juce::parseXML (R"(<velocurve>
        <point1 xfactor="0" yfactor="0.92" breakflag="1"/>
        <point2 xfactor="0.22" yfactor="0.78" breakflag="1"/>
        <point3 xfactor="0.45" yfactor="0.2" breakflag="0"/>
        <point4 xfactor="0.62" yfactor="0.7" breakflag="0"/>
        <point5 xfactor="0.8" yfactor="0.15" breakflag="1"/>
        <point6 xfactor="1" yfactor="0.05" breakflag="1"/></velocurve>)");
    juce::ValueTree preset ("MidiFX_Velocity");
    preset.setProperty ("fx_vel_rnd", 0.25, nullptr);
    preset.setProperty ("fx_vel_rnghi", 0.9, nullptr);
    preset.setProperty ("fx_vel_rnglo", 0.1, nullptr);
    preset.appendChild (juce::ValueTree::fromXml (*curve), nullptr);
    unit.loadUnitState (preset);
    runMessageLoopFor (100);
}
} // namespace

std::vector<SheetFiles::Picture> EditorShots::drawAll()
{
    constexpr int scale100 = firstResizeItemId + 5;
    constexpr int scale130 = firstResizeItemId + 8;
    constexpr int scale200 = lastResizeItemId;

    const Page pages[] = {
        { "editor-1x", scale100, {} },
        { "editor-1.3x", scale130, {} },
        { "editor-2x", scale200, {} },
        { "editor-1x-bottom-hidden", scale100,
          [] (Editor& e) { clickMenuBarButton (e, KwVarnolt2_MenuPanel::bottomButton); } },
        { "editor-1x-save-prompt", scale100,
          [] (Editor& e) { clickMenuBarButton (e, KwVarnolt2_MenuPanel::saveButton); } },
        { "editor-1x-about", scale100, [] (Editor& e) { e.handleMenuResult (aboutItemId); } },
        // The private folder has no preset folder yet.
        { "editor-1x-preset-folder-not-found", scale100,
          [] (Editor& e)
          {
              e.handleMenuResult (openPresetFolderItemId);
              // The message opens in a call-out box a message later: wait for it, not a time.
              runMessageLoopUntil ([&e]
                                   {
                                       for (auto* child : e.getChildren())
                                           if (dynamic_cast<juce::CallOutBox*> (child) != nullptr)
                                               return true;
                                       return false;
                                   },
                                   5000);
          } },
        { "editor-1x-load-failure", scale100,
          [] (Editor& e)
          {
              const auto broken = PlatformPaths::getTemporaryFolder().getChildFile ("Broken.zip");
              broken.getParentDirectory().createDirectory();
              broken.replaceWithText ("no archive");
              e.filesDropped ({ broken.getFullPathName() }, 0, 0);
              broken.deleteFile();
          } },
        { "editor-1x-page-mod", scale100, [] (Editor& e) { showBottomPage (e, 0); } },
        { "editor-1x-page-snap", scale100, [] (Editor& e) { showBottomPage (e, 1); } },
        { "editor-1x-page-trig", scale100, [] (Editor& e) { showBottomPage (e, 2); } },
        { "editor-1x-page-midimap", scale100, [] (Editor& e) { showBottomPage (e, 3); } },
        { "editor-1x-midimap-window", scale100,
          [] (Editor& e)
          {
              showBottomPage (e, 3);
              sequencerMode (e).midiMapOverview.mapEditorButton.triggerClick();
              runMessageLoopFor (50);
          } },
        { "editor-1x-floating-window", scale100, [] (Editor& e) { sequencerMode (e).showModUnitWindow (0); } },
        // Each mode's control strip, before any engine has played.
        { "editor-1x-mode-acid", scale100, {}, [] (auto& p) { chooseSequencerMode (p, 0); } },
        { "editor-1x-mode-dark", scale100, {}, [] (auto& p) { chooseSequencerMode (p, 1); } },
        { "editor-1x-mode-m5816", scale100, {}, [] (auto& p) { chooseSequencerMode (p, 2); } },
        { "editor-1x-mode-step16", scale100, {}, [] (auto& p) { chooseSequencerMode (p, 3); } },
        { "editor-1x-mode-hexa", scale100, {}, [] (auto& p) { chooseSequencerMode (p, 4); } },
        { "editor-1x-mode-euclid", scale100, {}, [] (auto& p) { chooseSequencerMode (p, 5); } },
        { "editor-1x-step16", scale100, {}, [] (auto& p) { playSequencerMode (p, 3); } },
        { "editor-2x-step16", scale200, {}, [] (auto& p) { playSequencerMode (p, 3); } },
        { "editor-1x-acid", scale100, {}, [] (auto& p) { playSequencerMode (p, 0); } },
        { "editor-2x-acid", scale200, {}, [] (auto& p) { playSequencerMode (p, 0); } },
        { "editor-1x-m5816", scale100, {}, [] (auto& p) { playSequencerMode (p, 2); } },
        { "editor-2x-m5816", scale200, {}, [] (auto& p) { playSequencerMode (p, 2); } },
        { "editor-1x-dark", scale100, showPlayedDarkStep, [] (auto& p) { playSequencerMode (p, 1); } },
        { "editor-2x-dark", scale200, showPlayedDarkStep, [] (auto& p) { playSequencerMode (p, 1); } },
        { "editor-1x-hexa", scale100, showPublishedState, [] (auto& p) { playSequencerMode (p, 4); } },
        { "editor-2x-hexa", scale200, showPublishedState, [] (auto& p) { playSequencerMode (p, 4); } },
        { "editor-1x-euclid", scale100, showPublishedState, [] (auto& p) { playSequencerMode (p, 5); } },
        { "editor-2x-euclid", scale200, showPublishedState, [] (auto& p) { playSequencerMode (p, 5); } },
        { "editor-1x-page-mod-units-on", scale100, [] (Editor& e) { switchOnAllModulation (e); } },
        { "editor-2x-page-mod-units-on", scale200, [] (Editor& e) { switchOnAllModulation (e); } },
        { "editor-1x-unit-window-mod1", scale100, [] (Editor& e) { showUnitWindow (e, 0); } },
        { "editor-1x-unit-window-mod2", scale100, [] (Editor& e) { showUnitWindow (e, 1); } },
        { "editor-1x-unit-window-mod3", scale100, [] (Editor& e) { showUnitWindow (e, 2); } },
        { "editor-1x-unit-window-mod4", scale100, [] (Editor& e) { showUnitWindow (e, 3); } },
        { "editor-2x-unit-window-mod2", scale200, [] (Editor& e) { showUnitWindow (e, 1); } },
        { "editor-1x-unit-window-problfo", scale100,
          [] (Editor& e)
          {
              showRunningUnitPage (e, 1, KwModUnitPanel::probLfoKind,
                                   { { "_plfo_rate", 0.62f }, { "_plfo_wp2", 0.1f }, { "_plfo_wp5", 0.9f }, { "_plfo_wp8", 0.3f },
                                     { "_plfo_raterngonoff", 1.0f }, { "_plfo_raterngmin", 0.05f }, { "_plfo_raterngmax", 0.25f },
                                     { "_plfo_phrngonoff", 1.0f }, { "_plfo_phrngmax", 0.5f } });
          } },
        { "editor-2x-unit-window-problfo", scale200,
          [] (Editor& e) { showRunningUnitPage (e, 1, KwModUnitPanel::probLfoKind, { { "_plfo_sync", 1.0f } }); } },
        { "editor-1x-unit-window-sah", scale100,
          [] (Editor& e)
          {
              showRunningUnitPage (e, 2, KwModUnitPanel::sahKind,
                                   { { "_sah_srcwave", 0.0f }, { "_sah_srcrate", 0.55f }, { "_sah_dstrate", 0.62f }, { "_sah_smth", 0.2f } });
          } },
        { "editor-2x-unit-window-sah", scale200,
          [] (Editor& e)
          {
              showRunningUnitPage (e, 3, KwModUnitPanel::sahKind,
                                   { { "_sah_srcwave", 2.0f }, { "_sah_srcrate", 0.6f }, { "_sah_dstrate", 0.75f } });
          } },
        { "editor-1x-unit-window-mpe", scale100, showEnvelopeWindow, shapeEnvelope },
        { "editor-2x-unit-window-mpe", scale200, showEnvelopeWindow, shapeEnvelope },
        // These change the processor's state: they come last.
        { "editor-1x-recorder-take", scale100,
          [] (Editor& e)
          {
              // The take watch that the record button started shows the drag icon.
              e.getMainPanel()->fxPanel.recorderPanel.timerCallback (KwVarn2_RecorderPanel::takeWatchTimer);
          },
          [] (auto& p)
          {
              p.setParameterValue ("fx_oct", 1.0f);
              recordATake (p);
          } },
        { "editor-1x-effects-scale", scale100, [] (Editor& e) { showScaleUnit (e); } },
        { "editor-1x-effects-velocity", scale100, [] (Editor& e) { showVelocityUnit (e); } },
        { "editor-2x-effects-velocity", scale200, [] (Editor& e) { showVelocityUnit (e); } },
        { "editor-1x-effects-minimised", scale100,
          [] (Editor& e) { e.getMainPanel()->fxPanel.handleRackMenuResult (KwMidiFX_MainPanel::minimiseAllItem); } },
        // Effect units of their own, each on and off.
        { "editor-1x-effect-transpose-on", scale100, {}, showEffectUnit (1, true) },
        { "editor-1x-effect-transpose-off", scale100, {}, showEffectUnit (1, false) },
        { "editor-1x-effect-note-chance-on", scale100, {}, showEffectUnit (5, true) },
        { "editor-1x-effect-note-chance-off", scale100, {}, showEffectUnit (5, false) },
        { "editor-1x-effect-midi-controller-on", scale100, {}, showEffectUnit (7, true) },
        { "editor-1x-effect-midi-controller-off", scale100, {}, showEffectUnit (7, false) },
        { "editor-1x-effect-cc-on", scale100, {}, showEffectUnit (8, true) },
        { "editor-1x-effect-cc-off", scale100, {}, showEffectUnit (8, false) },
        { "editor-1x-effect-harmonizer-on", scale100, {}, showEffectUnit (2, true) },
        { "editor-1x-effect-harmonizer-off", scale100, {}, showEffectUnit (2, false) },
        { "editor-1x-effect-note-echo-on", scale100, {}, showNoteEcho (true) },
        { "editor-1x-effect-note-echo-off", scale100, {}, showNoteEcho (false) },
        { "editor-2x-effect-note-echo-on", scale200, {}, showNoteEcho (true) },
    };

    // Settings and presets of a private folder: drawing never touches the user's files.
    const auto home = juce::File::createTempFile ("editorshots");
    const PlatformPaths::ScopedOverride paths (home);
    std::vector<SheetFiles::Picture> pictures;

    {
        Kwvarnolt2_freeAudioProcessor processor;
        processor.setPresetName ("Preset");

        for (const auto& page : pages)
        {
            processor.uiStateTree.setProperty ("bottompanel", true, nullptr);
            processor.uiStateTree.setProperty ("modsnapwndw", 0, nullptr);
            chooseSequencerMode (processor, 0);

            if (page.beforeOpening)
                page.beforeOpening (processor);

            Editor editor (processor);
            editor.handleMenuResult (page.resizeItem);

            if (page.prepare)
                page.prepare (editor);

            pictures.push_back ({ page.name, drawEditor (editor) });
        }
    }

    pictures.push_back (drawStepLfoWindow ("editor-1x-unit-window-steplfo", scale100));
    pictures.push_back (drawStepLfoWindow ("editor-2x-unit-window-steplfo", scale200));

    home.deleteRecursively();
    return pictures;
}

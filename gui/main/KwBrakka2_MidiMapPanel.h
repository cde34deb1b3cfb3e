#pragma once

#include <juce_audio_utils/juce_audio_utils.h>
#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwComboBox.h"

// The content of the "Midi Input Map" window: the whole MIDI keyboard with the transpose,
// snapshot and trigger zones marked under it, and one box per zone that sets its base
// note in the "MidiMapState" tree (128 switches the zone off).
class KwBrakka2_MidiMapPanel : public KwVarnolt2_GuiBase
{
public:
    static constexpr int zoneOff = 128;
    static constexpr int offItemId = 129;

    explicit KwBrakka2_MidiMapPanel (const juce::ValueTree& midiMapTree);
    ~KwBrakka2_MidiMapPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // Where note n starts, from the keyboard's left edge, in white keys of the given width.
    static float keyStart (int note, float keyWidth);

    juce::MidiKeyboardState keyboardState;
    juce::MidiKeyboardComponent keyboard { keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard };
    juce::Rectangle<float> octaveLabelBounds;
    juce::Rectangle<float> transposeMarker, snapshotMarker, triggerMarker;
    juce::Label zoneLabels[3];
    KwComboBox zoneBoxes[3];
    const juce::Identifier zoneIds[3] { "midimap_tp", "midimap_snap", "midimap_trig" };
    const juce::Colour panelColour { 0xff2e3d4a };
    juce::ValueTree mapState;
    juce::Rectangle<int> topArea, bottomArea;

private:
    void onZoneBoxChanged (juce::ComboBox& box);
    int zoneValue (int zone) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwBrakka2_MidiMapPanel)
};

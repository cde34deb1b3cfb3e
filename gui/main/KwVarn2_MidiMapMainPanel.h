#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_TextButtons.h"

// The "Midi Map" page of the bottom area: what the MIDI input map does, the current range
// of each zone, and the button that opens the map window.
class KwVarn2_MidiMapMainPanel : public KwVarnolt2_GuiBase,
                                 public juce::ValueTree::Listener
{
public:
    explicit KwVarn2_MidiMapMainPanel (const juce::ValueTree& midiMapTree);
    ~KwVarn2_MidiMapMainPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;
    void handleAsyncUpdate() override;

    // Draws the three zone columns into the range image.
    void renderMapImage();
    // The range text of one column (0 transpose, 1 snapshot, 2 trigger) for a base value.
    static juce::String rangeText (int column, int value);

    juce::SharedResourcePointer<KwCLAF_MultilineLabel> descriptionLook;
    juce::SharedResourcePointer<KwCLAF_MidiMapButton> buttonLook;
    juce::Rectangle<int> imageBounds;
    juce::Rectangle<int> columnRects[3];
    juce::Label descriptionLabel;
    juce::TextButton mapEditorButton;
    juce::Image rangeImage;
    const juce::Identifier zoneIds[3] { "midimap_tp", "midimap_snap", "midimap_trig" };
    juce::ValueTree mapState;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwVarn2_MidiMapMainPanel)
};

#pragma once

#include "engine/NoteOffEvent.h"
#include "engine/SeqNote.h"
#include "plugin/MidiMapEvent.h"

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_dsp/juce_dsp.h>

#include <vector>

class NoteOutput;

// Stand-in for the MIDI effects rack: no effect is built yet, so the generated notes
// pass through unchanged and nothing is added. The interface is the one the main
// engine calls; the real rack replaces this class.
class KwMidiFX_MainEngine
{
public:
    KwMidiFX_MainEngine() = default;

    void prepare (const juce::dsp::ProcessSpec&) {}
    void reset() {}

    void processRack (juce::MidiBuffer& /*hostMidi*/, juce::MidiBuffer& /*out*/, NoteOutput* /*noteOutput*/,
                      std::vector<SeqNote>& /*notes*/, const juce::dsp::AudioBlock<float>& /*modulation*/,
                      const std::vector<MidiMapEvent>& /*events*/, int32_t /*channel*/,
                      double /*samplesPerBeat*/, int32_t /*numSamples*/) {}

    void processTail (juce::MidiBuffer& /*out*/, std::vector<NoteOffEvent>& /*noteOffs*/,
                      std::vector<NoteOffEvent>& /*echoNoteOffs*/, int32_t /*channel*/, int32_t /*numSamples*/) {}
};

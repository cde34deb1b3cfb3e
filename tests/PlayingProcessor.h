#pragma once

// The processor played like a host plays it: a running transport at 120 bpm, blocks
// of 512 samples, the play head at each block's first sample.
#include "SequencerTestRig.h"

#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <vector>

struct PlayingProcessor
{
    explicit PlayingProcessor (double rate = 44100.0) : sampleRate (rate)
    {
        processor.setPlayHead (&playHead);
        processor.prepareToPlay (sampleRate, 512);
    }

    // Runs blocks; collects the note-ons' absolute sample positions when asked to.
    void runBlocks (int blocks, std::vector<long long>* noteOns = nullptr)
    {
        for (int b = 0; b < blocks; ++b)
        {
            playHead.ppq = (double) position / (sampleRate * 0.5);
            midi.clear();
            processor.processBlock (audio, midi);
            if (noteOns != nullptr)
                for (const auto m : midi)
                    if (m.getMessage().isNoteOn())
                        noteOns->push_back (position + m.samplePosition);
            position += 512;
        }
    }

    double sampleRate;
    Kwvarnolt2_freeAudioProcessor processor;
    FakePlayHead playHead;
    juce::AudioBuffer<float> audio { 2, 512 };
    juce::MidiBuffer midi;
    long long position = 0;
};

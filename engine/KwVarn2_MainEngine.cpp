#include "engine/KwVarn2_MainEngine.h"

KwVarn2_MainEngine::KwVarn2_MainEngine() = default;
KwVarn2_MainEngine::~KwVarn2_MainEngine() = default;

void KwVarn2_MainEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    reset();
}

void KwVarn2_MainEngine::reset()
{
    ++resetCount;
    firstPlayPending = true;
    beatSynced = false;
    loopWrapArmed = false;
}

void KwVarn2_MainEngine::processMidiBlock (juce::MidiBuffer&, juce::MidiBuffer&,
                                           const std::vector<MidiMapEvent>&, int)
{
    stopRequest.store (false);
}

/*
 * Once the shared clock gives a send position, each slot with a controller target gets its ranged,
 * optionally modulated value. A controller message is added only when that value differs from what
 * the slot last sent. reset clears the clock and the remembered values, so after it any slot whose
 * output is not zero is sent again.
 */
#include "engine/midifx/KwMidiFX_CCEngine.h"

void KwMidiFX_CCEngine::reset()
{
    clock.reset();
    // Zero is the remembered value, so after a reset a slot whose output is 0 stays unsent until
    // it changes.
    lastValues.fill (0.0f);
}

void KwMidiFX_CCEngine::processEffect (juce::MidiBuffer& outputBuffer, std::vector<SeqNote>& notes, std::vector<FxNote>&,
                                       std::vector<FxNote>&, const ModBlock& modBlock, const std::vector<MidiMapEvent>&,
                                       double, int32_t channel, int32_t numSamples)
{
    if (! data.enabled.load())
        return;

    // A negative position means no send is due in this block, so nothing is sent.
    const int32_t position = clock.advance (numSamples);
    if (position < 0)
        return;

    const int32_t sampleIndex = modulationSampleIndex (notes, numSamples);
    // Channels 1..16 become status nibbles 0..15, and others are clamped; channel 10 gives 9.
    const auto status = juce::jlimit (0, 15, (int) channel - 1);

    for (size_t i = 0; i < lastValues.size(); ++i)
    {
        const auto& slot = data.slots[i];
        const int target = slot.ccTarget.load();
        // Targets are stored one above the controller number, so 0 or less turns the slot off;
        // target 8 sends controller 7.
        if (target <= 0)
            continue;

        const float output = rangedOutput (slot.ccValue, slot.ccMin.load(), slot.ccMax.load(), modBlock, sampleIndex);

        // The float is compared exactly, so every change of the output is sent.
        if (output != lastValues[i])
        {
            lastValues[i] = output;
            outputBuffer.addEvent (juce::MidiMessage (0xB0 | status, (target - 1) & 0x7F, controllerByte (output)), position);
        }
    }
}

/*
 * Once the shared clock gives a send position, works out the mod wheel and channel pressure
 * through their ranged outputs. Pitch bend is taken from its value and modulation and scaled by
 * the bend maximum. Each of the three goes out as a channel message only when it differs from the
 * value last sent, and those last values are the engine's only state besides the clock.
 */
#include "engine/midifx/KwMidiFX_MidiCtrlEngine.h"

void KwMidiFX_MidiCtrlEngine::reset()
{
    clock.reset();
    // Only the mod wheel is sent again after a reset; pressure and bend keep what
    // the receiver last got.
    lastModWheel = 0.0f;
}

void KwMidiFX_MidiCtrlEngine::processEffect (juce::MidiBuffer& outputBuffer, std::vector<SeqNote>& notes, std::vector<FxNote>&,
                                             std::vector<FxNote>&, const ModBlock& modBlock, const std::vector<MidiMapEvent>&,
                                             double, int32_t channel, int32_t numSamples)
{
    if (! data.enabled.load())
        return;

    const int32_t position = clock.advance (numSamples);
    if (position < 0)
        return;

    const int32_t sampleIndex = modulationSampleIndex (notes, numSamples);
    const float modWheel = rangedOutput (data.modWheel, data.modWheelMin.load(), data.modWheelMax.load(), modBlock, sampleIndex);
    const float aftertouch = rangedOutput (data.aftertouch, data.aftertouchMin.load(), data.aftertouchMax.load(), modBlock, sampleIndex);

    float bend = data.pitchBend.value.load();
    if (data.pitchBend.modulationActive.load())
        bend = juce::jlimit (-1.0f, 1.0f, bend + 2.0f * sumModulation (modBlock, data.pitchBend, sampleIndex));
    // The maximum is applied after the clamp, so the result can go past ±1; the send below clamps
    // it to ±2.
    bend *= data.pitchBendMax.load();

    const auto status = juce::jlimit (0, 15, (int) channel - 1);

    if (modWheel != lastModWheel)
    {
        lastModWheel = modWheel;
        outputBuffer.addEvent (juce::MidiMessage (0xB0 | status, 1, controllerByte (modWheel)), position);
    }

    if (aftertouch != lastAftertouch)
    {
        lastAftertouch = aftertouch;
        outputBuffer.addEvent (juce::MidiMessage (0xD0 | status, controllerByte (aftertouch)), position);
    }

    if (bend != lastPitchBend)
    {
        lastPitchBend = bend;
        // A bend that is not finite sends the centre; otherwise ±2 maps to ±16384 before the
        // 14-bit clamp.
        const float offset = std::isfinite (bend) ? juce::jlimit (-2.0f, 2.0f, bend) * 8192.0f : 0.0f;
        // Centred on 8192 and kept within 14 bits: bend 0.5 gives 8192 + 4096 = 12288.
        const int value = juce::jlimit (0, 16383, 8192 + (int) offset);
        // The low seven bits go first: 12288 is sent as 0 and 96.
        outputBuffer.addEvent (juce::MidiMessage (0xE0 | status, value & 0x7F, (value >> 7) & 0x7F), position);
    }
}

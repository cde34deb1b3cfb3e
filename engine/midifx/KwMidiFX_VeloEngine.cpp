/*
 * Reshapes velocities inside a range each block. A newly drawn curve is taken when offered, the
 * random spread and the low..high range are derived with their modulation, and each live velocity
 * inside the range gets a random offset and then passes through the curve.
 */
#include "engine/midifx/KwMidiFX_VeloEngine.h"

#include <cmath>

void KwMidiFX_VeloEngine::processEffect (juce::MidiBuffer&, std::vector<SeqNote>& notes, std::vector<FxNote>& extraNotes,
                                         std::vector<FxNote>& echoNotes, const ModBlock& modBlock, const std::vector<MidiMapEvent>&,
                                         double, int32_t, int32_t numSamples)
{
    if (! data.enabled.load())
        return;

    // If the take fails, the previous curve stays in use for this block.
    if (data.curveChanged.load() && data.tryTakeVelocityCurve (curveBuffer))
        curve.setPoints (curveBuffer);

    float amount = juce::jlimit (0.0f, 1.0f, data.randomAmount.value.load());
    if (data.randomAmount.modulationActive.load())
        amount = juce::jlimit (0.0f, 1.0f, amount + sumModulation (modBlock, data.randomAmount, modulationSampleIndex (notes, numSamples)));

    // Spread rises slower than the amount: 0.5 gives about 0.406. The offset is uniform within
    // ±spread / 2.
    const float spread = std::pow (amount, 1.3f);

    // The margin lets a velocity equal to the upper bound be treated.
    float low = data.rangeLow.value.load();
    float high = juce::jmax (data.rangeHigh.value.load() + 0.008f, low);

    if (data.rangeHigh.modulationActive.load())
    {
        // Modulated edges read the block maximum (index -1) and are clamped to 0..1.
        high = juce::jlimit (0.0f, 1.0f, high + 0.008f + sumModulation (modBlock, data.rangeHigh, -1));
        low = juce::jmin (high, low);
    }

    if (data.rangeLow.modulationActive.load())
    {
        low = juce::jlimit (0.0f, 1.0f, low + sumModulation (modBlock, data.rangeLow, -1));
        high = juce::jmax (low, high);
    }

    forEachLiveNote (notes, extraNotes, echoNotes, [&] (int32_t&, float& velocity)
    {
        float v = velocity;
        // Velocities outside low..high are left exactly as they are; high is exclusive.
        if (! (low <= v && v < high))
            return;

        if (spread > 0.0f)
            v = juce::jlimit (0.0f, 1.0f, v + (random.nextFloat() - 0.5f) * spread);

        // The curve shapes the already-offset velocity.
        velocity = juce::jlimit (0.0f, 1.0f, curve.lookup (v));
    });
}

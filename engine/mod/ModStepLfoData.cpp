/*
 * Holds a unit's step LFO settings. Five global settings are followed by five families of numSteps
 * per-step values. buildParameterIds lists the IDs in that order, and storeValue decodes an index
 * back into the same family and step.
 */
#include "engine/mod/ModStepLfoData.h"

ModStepLfoData::ModStepLfoData()
{
    for (int i = 0; i < numSteps; ++i)
    {
        // Each step starts switched on with a rate factor of 1.
        stepRateFactor[i].store (1.0f);
        stepOn[i].store (1.0f);
    }
}

void ModStepLfoData::buildParameterIds (int newUnitIndex)
{
    unitIndex = newUnitIndex;
    const juce::String prefix = "mod" + juce::String (unitIndex + 1);
    parameterIds.clear();

    for (auto* suffix : { "_slfo_spd", "_slfo_start", "_slfo_size", "_slfo_stepratemode", "_slfo_swg" })
        parameterIds.add (prefix + suffix);

    for (auto* family : { "_slfo_w", "_slfo_vl", "_slfo_m1_r", "_slfo_m2_r", "_slfo_on" })
        for (int step = 1; step <= numSteps; ++step)
            parameterIds.add (prefix + family + juce::String (step));
}

float ModStepLfoData::rateFactorFromParameter (float value) noexcept
{
    // Piecewise linear from 0.1 to 20, with 1 at the midpoint. For example, 0 gives 0.1, 0.25
    // gives 0.55, 0.5 gives 1 and 1 gives 1 + 0.5 * 2 * 19 = 20.
    if (value > 0.5f)
        return 1.0f + (value - 0.5f) * 2.0f * 19.0f;
    if (value < 0.5f)
        return 0.1f + value * 2.0f * 0.9f;
    return 1.0f;
}

void ModStepLfoData::storeValue (int index, float value)
{
    constexpr int firstStepIndex = 5;

    switch (index)
    {
        // Only speed raises a changed flag among the global settings.
        case 0: speed.exchange (ParameterValue::toWhole (value)); speedChanged.exchange (true); return;
        case 1: start.exchange (ParameterValue::toWhole (value)); return;
        case 2: size.exchange (ParameterValue::toWhole (value)); return;
        case 3: rateMode.exchange (ParameterValue::toWhole (value)); return;
        case 4: swing.exchange (value); return;
        default: break;
    }

    // After the five global settings, the index divides into a family and a step. Index 5 is
    // family 0, step 0 (the "_slfo_w1" ID), and index 5 + numSteps is family 1, step 0.
    const int family = (index - firstStepIndex) / numSteps;
    const int step = (index - firstStepIndex) % numSteps;

    switch (family)
    {
        case 0: stepWave[step].exchange (ParameterValue::toWhole (value)); break;
        case 1: stepValue[step].exchange (value); break;
        // A new rate index raises stepRatesChanged, but a new rate factor does not.
        case 2: stepRateIndex[step].exchange (ParameterValue::toWhole (value)); stepRatesChanged.exchange (true); break;
        case 3: stepRateFactor[step].exchange (rateFactorFromParameter (value)); break;
        case 4: stepOn[step].exchange (value); break;
        // Indices past the last family are ignored.
        default: break;
    }
}

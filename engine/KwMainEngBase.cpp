/*
 * Constructs the engine base as an AudioProcessor with no buses.
 */
#include "engine/KwMainEngBase.h"

KwMainEngBase::KwMainEngBase()
    : juce::AudioProcessor (BusesProperties())
{
}

/*
 * Registers one record-length parameter id and stores its value, converted by
 * ParameterValue::toWhole, into recordLength.
 */
#include "engine/MidiRecData.h"

void MidiRecData::buildParameterIds()
{
    parameterIds.clear();
    parameterIds.add ("record_leng");
}

void MidiRecData::setParameterValue (const juce::String& parameterId, float value)
{
    if (parameterIds.indexOf (parameterId) == 0)
        recordLength.exchange (ParameterValue::toWhole (value));
}

/*
 * Parameter index 0 sets the switch and index 1 sets the mode, the order in which
 * buildParameterIds lists their IDs; any other index is ignored.
 */
#include "plugin/MidiTrigData.h"

void MidiTrigData::buildParameterIds()
{
    parameterIds.clear();
    parameterIds.add ("miditrig_onoff");
    parameterIds.add ("miditrig_mode");
}

void MidiTrigData::storeValue (int index, float value)
{
    if (index == 0)
        on.exchange (ParameterValue::toSwitch (value));
    else if (index == 1)
        mode.exchange (ParameterValue::toWhole (value));
}

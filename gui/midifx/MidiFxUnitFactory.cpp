#include "gui/midifx/MidiFxUnitFactory.h"

#include "gui/midifx/KwMidiFX_Oct.h"
#include "gui/midifx/KwMidiFX_StandInUnit.h"
#include "gui/midifx/MidiFxUnitType.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

std::unique_ptr<KwMidiFxPanelBase> MidiFxUnitFactory::create (int typeIndex, Kwvarnolt2_freeAudioProcessor& processor)
{
    switch (typeIndex)
    {
        case MidiFxUnitType::octave: return std::make_unique<KwMidiFX_Oct> (processor.midiFxOctData);
        default: break;
    }

    return std::make_unique<KwMidiFX_StandInUnit> (typeIndex, dataModelOf (typeIndex, processor));
}

MidiFxDataModelBase& MidiFxUnitFactory::dataModelOf (int typeIndex, Kwvarnolt2_freeAudioProcessor& processor)
{
    switch (typeIndex)
    {
        case MidiFxUnitType::transpose:      return processor.midiFxTranspData;
        case MidiFxUnitType::harmonizer:     return processor.midiFxHarmonizerData;
        case MidiFxUnitType::scale:          return processor.midiFxScaleData;
        case MidiFxUnitType::velocity:       return processor.midiFxVeloData;
        case MidiFxUnitType::noteChance:     return processor.midiFxNoteChanceData;
        case MidiFxUnitType::noteEcho:       return processor.midiFxNoteEchoData;
        case MidiFxUnitType::midiController: return processor.midiFxMidiCtrlData;
        case MidiFxUnitType::midiCc:         return processor.midiFxCcData;
        default:                             return processor.midiFxOctData;
    }
}

#include "gui/midifx/MidiFxUnitFactory.h"

#include "gui/midifx/KwMidiFX_Oct.h"
#include "gui/midifx/KwMidiFX_StandInUnit.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

std::unique_ptr<KwMidiFxPanelBase> MidiFxUnitFactory::create (int typeIndex, Kwvarnolt2_freeAudioProcessor& processor)
{
    switch (typeIndex)
    {
        case 0: return std::make_unique<KwMidiFX_Oct> (processor.midiFxOctData);
        default: break;
    }

    return std::make_unique<KwMidiFX_StandInUnit> (typeIndex, dataModelOf (typeIndex, processor));
}

MidiFxDataModelBase& MidiFxUnitFactory::dataModelOf (int typeIndex, Kwvarnolt2_freeAudioProcessor& processor)
{
    switch (typeIndex)
    {
        case 1:  return processor.midiFxTranspData;
        case 2:  return processor.midiFxHarmonizerData;
        case 3:  return processor.midiFxScaleData;
        case 4:  return processor.midiFxVeloData;
        case 5:  return processor.midiFxNoteChanceData;
        case 6:  return processor.midiFxNoteEchoData;
        case 7:  return processor.midiFxMidiCtrlData;
        case 8:  return processor.midiFxCcData;
        default: return processor.midiFxOctData;
    }
}

/*
 * Maps an effect type index to a new unit panel built on the processor's state for that type. Each
 * case passes the panel that effect's data model. Some panels also get shared state: the scale
 * tree for the scaler, the MIDI-map state for the transposer, and the velocity curve tree with the
 * undo manager for the velocity unit. Any other index builds nothing and returns nullptr. The
 * caller owns the panel it gets back.
 */
#include "gui/midifx/MidiFxUnitFactory.h"

#include "gui/midifx/KwMidiFX_CC.h"
#include "gui/midifx/KwMidiFX_Harmonizer.h"
#include "gui/midifx/KwMidiFX_MidiCtrl.h"
#include "gui/midifx/KwMidiFX_NoteEcho.h"
#include "gui/midifx/KwMidiFX_Oct.h"
#include "gui/midifx/KwMidiFX_Scaler.h"
#include "gui/midifx/KwMidiFX_Transp.h"
#include "gui/midifx/KwMidiFX_TrigChance.h"
#include "gui/midifx/KwMidiFX_Velo.h"
#include "gui/midifx/MidiFxUnitType.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

std::unique_ptr<KwMidiFxPanelBase> MidiFxUnitFactory::create (int typeIndex, Kwvarnolt2_freeAudioProcessor& processor)
{
    switch (typeIndex)
    {
        case KwMidiFX_MainEngine::octave: return std::make_unique<KwMidiFX_Oct> (processor.midiFxOctData);
        case KwMidiFX_MainEngine::scale: return std::make_unique<KwMidiFX_Scaler> (processor.scaleTree, processor.midiFxScaleData);
        case KwMidiFX_MainEngine::transpose: return std::make_unique<KwMidiFX_Transp> (processor.midiFxTranspData, processor.midiMapState);
        case KwMidiFX_MainEngine::harmonizer: return std::make_unique<KwMidiFX_Harmonizer> (processor.midiFxHarmonizerData);
        case KwMidiFX_MainEngine::noteChance: return std::make_unique<KwMidiFX_TrigChance> (processor.midiFxNoteChanceData);
        case KwMidiFX_MainEngine::midiController: return std::make_unique<KwMidiFX_MidiCtrl> (processor.midiFxMidiCtrlData);
        case KwMidiFX_MainEngine::midiCc: return std::make_unique<KwMidiFX_CC> (processor.midiFxCcData);
        // The only panel that also receives the processor's undo manager along with its curve
        // tree.
        case KwMidiFX_MainEngine::velocity:
            return std::make_unique<KwMidiFX_Velo> (processor.veloCurveTree, processor.undoManager, processor.midiFxVeloData);
        case KwMidiFX_MainEngine::noteEcho: return std::make_unique<KwMidiFX_NoteEcho> (processor.midiFxNoteEchoData);
        default: break;
    }

    return nullptr;
}

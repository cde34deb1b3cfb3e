#pragma once

#include "engine/KwVarn2_MainEngine.h"

class AcidSeqData;
class DarkSeqData;
class M5816SeqData;
class EuclidSeqData;
class Step16SeqData;
class HexaSeqData;

// The data models the sequencer engines play; an engine whose model is missing
// (or not built yet) is the stand-in engine in its mode's slot.
struct SeqEngineModels
{
    AcidSeqData* acid = nullptr;
    Step16SeqData* step16 = nullptr;
    HexaSeqData* hexa = nullptr;
    DarkSeqData* dark = nullptr;
    M5816SeqData* m5816 = nullptr;
    EuclidSeqData* euclid = nullptr;
};

// The main engine's engine list in sequencer-mode order (Acid, Dark, M5816,
// Step16, Hexa, Euclid).
KwVarn2_MainEngine::EngineList createSeqEngineList (const SeqEngineModels& models);

/*
 * Builds the main engine's list of six sequencer engines. It starts from the list that
 * KwVarn2_MainEngine creates and puts a real engine into a slot only when that mode's model is
 * present. Each engine receives the model pointer as it is given.
 */
#include "engine/seq/SeqEngineList.h"

#include "engine/seq/KwVarn2_AcidEngine.h"
#include "engine/seq/KwVarn2_DarkEngine.h"
#include "engine/seq/KwVarn2_EuclidEngine.h"
#include "engine/seq/KwVarn2_M5816Engine.h"
#include "engine/seq/KwVarn2_HexaEngine.h"
#include "engine/seq/KwVarn2_Step16Engine.h"

KwVarn2_MainEngine::EngineList createSeqEngineList (const SeqEngineModels& models)
{
    auto list = KwVarn2_MainEngine::createStandInEngines();

    // The slots follow the mode order in the header. A null model leaves its slot exactly as
    // createStandInEngines filled it.
    if (models.acid != nullptr)
        list[0] = std::make_unique<KwVarn2_AcidEngine> (models.acid);
    if (models.dark != nullptr)
        list[1] = std::make_unique<KwVarn2_DarkEngine> (models.dark);
    if (models.m5816 != nullptr)
        list[2] = std::make_unique<KwVarn2_M5816Engine> (models.m5816);
    if (models.step16 != nullptr)
        list[3] = std::make_unique<KwVarn2_Step16Engine> (models.step16);
    if (models.hexa != nullptr)
        list[4] = std::make_unique<KwVarn2_HexaEngine> (models.hexa);

    if (models.euclid != nullptr)
        list[5] = std::make_unique<KwVarn2_EuclidEngine> (models.euclid);

    return list;
}

#pragma once

#include <memory>

class KwMidiFxPanelBase;
class Kwvarnolt2_freeAudioProcessor;
class MidiFxDataModelBase;

// Builds the rack's unit panel of each effect type from the processor's models.
// A type whose panel is not built yet gets a stand-in; a new panel takes its
// place with one line in `create`.
class MidiFxUnitFactory
{
public:
    static std::unique_ptr<KwMidiFxPanelBase> create (int typeIndex, Kwvarnolt2_freeAudioProcessor& processor);

    // The effect data model of a type (0..8).
    static MidiFxDataModelBase& dataModelOf (int typeIndex, Kwvarnolt2_freeAudioProcessor& processor);
};

#pragma once

#include <memory>

class KwMidiFxPanelBase;
class Kwvarnolt2_freeAudioProcessor;

// Builds the rack's unit panel of each effect type from the processor: the one
// place where a unit panel joins the rack.
//
// To bring in a new unit panel: write it as a KwMidiFxPanelBase (see the contract
// there), then give its type a case in `create` that builds it from the
// processor's data model of that type (and from whatever state it shares with
// the processor, such as the MIDI-map settings, the "scale" or the "velocurve"
// tree). The rack binds it with its `attachParameters`, lays it out, reorders,
// saves and loads it through the frame; nothing else needs to know it.
class MidiFxUnitFactory
{
public:
    // nullptr for a type outside 0..8.
    static std::unique_ptr<KwMidiFxPanelBase> create (int typeIndex, Kwvarnolt2_freeAudioProcessor& processor);
};

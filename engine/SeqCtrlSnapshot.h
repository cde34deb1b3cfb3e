/*
 * Declares a snapshot as fifteen modulatable controls held in one array, plus two global-step
 * switches and a fixed slot index. Each control is reachable by enum through control() or through
 * a named reference member bound to its array element, so both paths read and write the same
 * storage. The copy constructor is deleted and assignment copies values only, so each slot keeps
 * its index and its references keep pointing at its own array.
 */
#pragma once

#include "engine/SeqCtrlValue.h"

#include <array>
#include <cstddef>

// One snapshot of the sequencer controls that all engines share. The twelve snapshots
// of SeqCtrlData are selected by the same index as the engines' own snapshots.
class SeqCtrlSnapshot
{
public:
    enum Control
    {
        directionControl,
        clockMultiplierControl,
        shuffleControl,
        startControl,
        sizeControl,
        velocityControl,
        gateControl,
        accentControl,
        resetCountControl,
        darkDirection1Control,
        darkDirection2Control,
        darkOctave1Control,
        darkOctave2Control,
        darkKnobRangeControl,
        pitchShiftControl,
        // The array size and the loop bound of resetToInitial; a new control goes before this
        // entry, and its enum value becomes both its array index and its place in the reset order.
        numControls
    };

    explicit SeqCtrlSnapshot (int32_t snapshotIndex = 0);

    // Copies every control, flag, source, depth and switch; the slot's own index stays.
    SeqCtrlSnapshot& operator= (const SeqCtrlSnapshot& source) noexcept;
    // A generated copy constructor would bind the reference members below to the source's array,
    // so snapshots are copied only by assignment into an existing slot.
    SeqCtrlSnapshot (const SeqCtrlSnapshot&) = delete;

    void resetToInitial() noexcept;

    SeqCtrlValue& control (Control c) noexcept { return controls[(std::size_t) c]; }
    const SeqCtrlValue& control (Control c) const noexcept { return controls[(std::size_t) c]; }

    static float initialValue (Control c) noexcept;

    const int32_t index;

    // This array must stay declared before the reference members, because members are initialised
    // in declaration order and each reference is bound to one of its elements.
    std::array<SeqCtrlValue, numControls> controls;
    SeqCtrlValue& direction = controls[directionControl];
    SeqCtrlValue& clockMultiplier = controls[clockMultiplierControl];
    SeqCtrlValue& shuffle = controls[shuffleControl];
    SeqCtrlValue& start = controls[startControl];
    SeqCtrlValue& size = controls[sizeControl];
    SeqCtrlValue& velocity = controls[velocityControl];
    SeqCtrlValue& gate = controls[gateControl];
    SeqCtrlValue& accent = controls[accentControl];
    SeqCtrlValue& resetCount = controls[resetCountControl];
    SeqCtrlValue& darkDirection1 = controls[darkDirection1Control];
    SeqCtrlValue& darkDirection2 = controls[darkDirection2Control];
    SeqCtrlValue& darkOctave1 = controls[darkOctave1Control];
    SeqCtrlValue& darkOctave2 = controls[darkOctave2Control];
    SeqCtrlValue& darkKnobRange = controls[darkKnobRangeControl];
    SeqCtrlValue& pitchShift = controls[pitchShiftControl];

    std::atomic<bool> velocityGlobalStep { false };
    std::atomic<bool> gateGlobalStep { false };
};

#pragma once

#include <juce_graphics/juce_graphics.h>

// The vector icons of the editor's buttons. Every call hands out a copy of its own, so a
// caller may scale or transform it freely without touching anyone else's.
namespace KwButtonIcons
{
    enum class Icon
    {
        chevronLeft, chevronRight, roundChevronLeft, roundChevronRight, power, plugJoined, plugApart,
        metronome, tick, pianoKeys, skipForward, speakerMuted, circleCross, lockClosed, lockOpen, popOut,
        curvedArrow, diceFive, eraser, hamburger, layoutGrid, undo, redo, moveArrows, triangleRight,
        triangleDown, camera, stopwatch, pulseLine, exclamation, circularArrow, phaseSign, squareSign, fuelPump
    };

    constexpr int numIcons = 34;

    juce::Path get (Icon icon);
}

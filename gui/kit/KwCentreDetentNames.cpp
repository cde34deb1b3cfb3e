/*
 * Fills the fixed list of centre-detent knob names once, at construction.
 */
#include "gui/kit/KwCentreDetentNames.h"

KwCentreDetentNames::KwCentreDetentNames()
    : names ({ "Oct", "TP", "Shift", "Shuffle", "P-Shift", "Clk Mul" })
{
}

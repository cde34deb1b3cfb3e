#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the modulatable controls put their main part and their two modulation slots, for
// a widget of W x H pixels (truncating integer arithmetic). Each returns the two slot
// rectangles and shrinks the main part's rectangle; a slot rectangle without area comes
// back empty (the slot is then not shown), and so does the second when the first is.
namespace KwModSlotLayout
{
    using SlotPair = std::pair<juce::Rectangle<int>, juce::Rectangle<int>>;

    // Knob: slots in a row below a knob 1.13 W high.
    SlotPair knobRowBelow (int W, int H, juce::Rectangle<int>& knob);
    // Knob, compact: a square knob (or a bar 0.78 H high) over a taller row of slots.
    SlotPair knobRowCompact (int W, int H, bool verticalBar, juce::Rectangle<int>& knob);
    // Knob: slots in a column right of the knob.
    SlotPair knobColumnRight (int W, int H, juce::Rectangle<int>& knob);

    // Number box with one or two slots on its right; other counts leave the box whole.
    SlotPair numbBox (int W, int H, int slotCount, juce::Rectangle<int>& box);

    // Two slots side by side or stacked.
    SlotPair pair (int W, int H, bool sideBySide);

    // The largest size up to start whose double is below the limit; never below 0.
    int shrinkUntilPairFits (int start, int limit);
}

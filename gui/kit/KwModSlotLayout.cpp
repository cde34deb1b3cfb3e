/*
 * Computes where a module's one or two small slots go next to its knob or number box, and shrinks
 * that knob or box to make room. Each layout takes the component's width W and height H and writes
 * the reduced size into the rectangle it is given. It returns a SlotPair from keepIfAreas, which
 * drops both slots when the first is empty and drops an empty second one. shrinkUntilPairFits
 * gives the largest side at which two slots fit.
 */
#include "gui/kit/KwModSlotLayout.h"

namespace KwModSlotLayout
{
    namespace
    {
        // Because an empty first slot clears both, callers can test the first slot alone.
        SlotPair keepIfAreas (juce::Rectangle<int> first, juce::Rectangle<int> second)
        {
            if (first.isEmpty())
                return {};

            return { first, second.isEmpty() ? juce::Rectangle<int>() : second };
        }

        SlotPair rowBelow (int W, int H, juce::Rectangle<int>& knob, int knobHeight, bool capRow, float shrink)
        {
            knob.setHeight (knobHeight);
            // For the knob row with W = 40 and H = 80, the knob is 45 high and the row is capped
            // at 22. The margin is 2, so the side shrinks to 18 and d = 1. The slots are (1, 53,
            // 18, 18) and (21, 53, 18, 18).
            const int h99 = (int) ((float) H * 0.99f);
            const int top = juce::jmin (h99, knobHeight);
            const int area = juce::jmax (0, h99 - knobHeight);
            int row = juce::jmax (0, h99 - knobHeight);

            if (capRow)
                row = juce::jmin (row, (int) ((float) H * 0.275f));

            const int margin = (int) ((float) row * shrink);
            const int s = shrinkUntilPairFits (juce::jmax (0, row - 2 * margin), W - 2);
            const int g = W - 2 * s;
            // Each edge gets a quarter of the space left beside the two slots, and the middle gets
            // the rest.
            const int d = (int) (0.5 * (double) (g - (int) ((double) g * 0.5)));
            const int y = top + area / 2 - s / 2;
            return keepIfAreas ({ d, y, s, s }, { W - s - d, y, s, s });
        }
    }

    int shrinkUntilPairFits (int start, int limit)
    {
        // A limit of 0 or less fits no pair: stop at 0 instead of counting down for ever.
        int s = juce::jmax (0, start);

        // The pair fits only when 2 s is below the limit. From 20 with a limit of 38, s steps down
        // to 18.
        while (s > 0 && 2 * s >= limit)
            --s;

        return s;
    }

    SlotPair knobRowBelow (int W, int H, juce::Rectangle<int>& knob)
    {
        return rowBelow (W, H, knob, (int) ((float) W * 1.13f), true, 0.1f);
    }

    SlotPair knobRowCompact (int W, int H, bool verticalBar, juce::Rectangle<int>& knob)
    {
        // With a vertical bar the knob takes 78% of the height. Otherwise it is as tall as it is
        // wide.
        return rowBelow (W, H, knob, verticalBar ? (int) ((float) H * 0.78f) : W, false, 0.05f);
    }

    SlotPair knobColumnRight (int W, int H, juce::Rectangle<int>& knob)
    {
        // The slots take a column of 32% of the width on the right.
        const int side = juce::jmin (W, (int) ((float) W * 0.32f));
        knob.setWidth (W - side);
        const int gap = juce::jmin (side, (int) ((float) side * 0.13f));
        const int rest = side - gap - juce::jmin (1, side - gap);
        const int margin = juce::jmax (1, (int) ((float) rest * 0.05f));
        const int column = rest - 2 * margin;
        const int v = (int) ((float) H * 0.07f);
        const int x = knob.getWidth() + gap + margin;
        const int s = shrinkUntilPairFits (juce::jmax (0, column), juce::jmax (0, H - 2 * v) - 2);
        const int g = H - 2 * s;
        // d is about a third of the height left over, so the space above, between and below the
        // slots is about equal.
        const int d = (int) (0.5 * (double) (g - (int) ((double) g * 0.333333)));
        const int w = juce::jmax (0, column);
        return keepIfAreas ({ x, v + d, w, s }, { x, H - s - d, w, s });
    }

    SlotPair numbBox (int W, int H, int slotCount, juce::Rectangle<int>& box)
    {
        if (slotCount == 2)
        {
            // The slots take a strip up to 1.9 H wide on the right, each 45% of the strip less 2
            // px, with the second 1 px after the first. For 100 x 20 the box is 62 wide and the
            // slots are (64, 1, 16, 18) and (81, 1, 16, 18).
            const int w2 = juce::jmin (W, (int) ((double) H * 1.9));
            box.setWidth (W - w2);
            const juce::Rectangle<int> first (W - w2 + 2, 1, juce::jmax (0, (int) ((double) juce::jmax (0, w2 - 2) * 0.45)),
                                              juce::jmax (0, H - 2));
            return keepIfAreas (first, first.translated (first.getWidth() + 1, 0));
        }

        if (slotCount == 1)
        {
            // One square slot of side min(W - 1, H) sits at the right. The box loses that width
            // and then another 5%.
            const int s = juce::jmin (W - 1, H);
            int width = W - 1 - s;
            width -= juce::jmin (width, (int) ((float) width * 0.05f));
            box.setWidth (width);
            return keepIfAreas ({ W - s, 1, juce::jmax (0, s - 2), juce::jmax (0, H - 2) }, {});
        }

        // Any other count gives no slots and leaves the box as it was.
        return {};
    }

    SlotPair pair (int W, int H, bool sideBySide)
    {
        const int cx = W / 2, cy = H / 2;

        if (sideBySide)
        {
            // The halves are side by side with a margin of 5% of H. Stacked halves instead use 5%
            // of half the height.
            const int e = (int) ((float) H * 0.05f);
            const int w = juce::jmax (0, cx - 2 * e), h = juce::jmax (0, H - 2 * e);
            return keepIfAreas ({ e, e, w, h }, { cx + e, e, w, h });
        }

        const int e = (int) ((float) cy * 0.05f);
        const int w = juce::jmax (0, W - 2 * e), h = juce::jmax (0, cy - 2 * e);
        return keepIfAreas ({ e, e, w, h }, { e, cy + e, w, h });
    }
}

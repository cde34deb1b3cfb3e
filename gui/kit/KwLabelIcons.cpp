#include "gui/kit/KwLabelIcons.h"
#include "gui/kit/KwPathBuilding.h"

namespace KwLabelIcons
{
    juce::Path information()
    {
        // The disc winds clockwise on screen; the dot and the stem run counter-clockwise,
        // so non-zero winding leaves them as holes.
        juce::Path p;
        p.addEllipse (0.0f, 0.0f, 923.0f, 923.0f);
        KwPathBuilding::addCircleCounterClockwise (p, 500.0f, 240.0f, 70.0f);
        p.addPath (KwPathBuilding::polyline ({ { 430.0f, 370.0f }, { 350.0f, 700.0f }, { 300.0f, 700.0f },
                                               { 290.0f, 760.0f }, { 480.0f, 760.0f }, { 570.0f, 370.0f } }, true));
        return p;
    }

    juce::Path equalsBars()
    {
        juce::Path p;
        p.addRoundedRectangle (0.0f, 0.0f, 16.0f, 4.0f, 2.0f);
        p.addRoundedRectangle (0.0f, 7.0f, 16.0f, 4.0f, 2.0f);
        return p;
    }

    juce::Path questionMark()
    {
        juce::Path hook;
        hook.startNewSubPath (136.0f, 170.0f);
        hook.cubicTo (136.0f, 60.0f, 376.0f, 60.0f, 376.0f, 170.0f);
        hook.cubicTo (376.0f, 250.0f, 256.0f, 260.0f, 256.0f, 350.0f);

        juce::Path p;
        juce::PathStrokeType (64.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded)
            .createStrokedPath (p, hook);
        p.addEllipse (216.0f, 412.0f, 80.0f, 80.0f);
        // Pin the design box so that fitting keeps the question mark's place in it.
        p.startNewSubPath (0.0f, 0.0f);
        p.startNewSubPath (512.0f, 512.0f);
        return p;
    }

    juce::Path cornersIn()
    {
        juce::Path p;
        const float s = 40.5f;

        // Each arrow: a shaft from the corner towards the centre and a head at its inner end.
        auto arrow = [&p] (float cx, float cy, float dx, float dy)
        {
            juce::Path a = KwPathBuilding::polyline ({ { 0.0f, -1.5f }, { 9.0f, -1.5f }, { 9.0f, -5.0f },
                                                       { 15.0f, 0.0f }, { 9.0f, 5.0f }, { 9.0f, 1.5f },
                                                       { 0.0f, 1.5f } }, true);
            a.applyTransform (juce::AffineTransform::rotation (std::atan2 (dy, dx)).translated (cx, cy));
            p.addPath (a);
        };

        arrow (0.0f, 0.0f, 1.0f, 1.0f);
        arrow (s, 0.0f, -1.0f, 1.0f);
        arrow (0.0f, s, 1.0f, -1.0f);
        arrow (s, s, -1.0f, -1.0f);
        return p;
    }
}

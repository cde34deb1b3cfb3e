/*
 * Builds the editor's vector button icons from hand-placed geometry and hands out copies from a
 * table filled on first use. Each icon is drawn in its own design coordinates, and only its
 * proportions matter, since the path is later scaled to fit. Small helpers turn centre lines into
 * filled outlines by stroking, and reverse-wound circles and rectangles cut holes, so every icon
 * ends up as one path that is only ever filled. Specks of 0.5 units or less that some icons add
 * are far too small to see and only move the path's bounds, and with them the framing.
 */
#include "gui/kit/KwButtonIcons.h"
#include "gui/kit/KwPathBuilding.h"

#include <array>

namespace
{
    using juce::Path;

    // Used for the solid arrowheads and triangles below; the true argument asks
    // KwPathBuilding::polyline for a closed shape.
    Path polygon (std::initializer_list<juce::Point<float>> points)
    {
        return KwPathBuilding::polyline (points, true);
    }

    // Replaces a centre line by the outline of its stroke, with curved joints and rounded ends by
    // default, so thin lines can live in a path that is only filled and still hold their thickness
    // when scaled.
    Path stroked (const Path& centreLine, float thickness,
                  juce::PathStrokeType::EndCapStyle cap = juce::PathStrokeType::rounded)
    {
        Path out;
        juce::PathStrokeType (thickness, juce::PathStrokeType::curved, cap).createStrokedPath (out, centreLine);
        return out;
    }

    // With the rounded cap, the stroke reaches half the thickness past each end; with butt it
    // stops at the end points.
    Path line (float x1, float y1, float x2, float y2, float thickness,
               juce::PathStrokeType::EndCapStyle cap = juce::PathStrokeType::rounded)
    {
        Path p;
        p.startNewSubPath (x1, y1);
        p.lineTo (x2, y2);
        return stroked (p, thickness, cap);
    }

    // Angles are in radians, clockwise from 12 o'clock, as addCentredArc takes them; the true flag
    // starts a new sub-path so the arc is not joined to anything before it.
    Path arc (float cx, float cy, float r, float fromAngle, float toAngle, float thickness,
              juce::PathStrokeType::EndCapStyle cap = juce::PathStrokeType::rounded)
    {
        Path p;
        p.addCentredArc (cx, cy, r, r, 0.0f, fromAngle, toAngle, true);
        return stroked (p, thickness, cap);
    }

    // A circle wound against the usual direction: inside a filled shape under non-zero
    // winding it cuts a hole.
    void addHole (Path& p, float cx, float cy, float r)
    {
        p.addCentredArc (cx, cy, r, r, 0.0f, juce::MathConstants<float>::twoPi, 0.0f, true);
        p.closeSubPath();
    }

    // Traced down the left side first, the opposite turn to addRectangle's, so under non-zero
    // winding it cuts a hole just as addHole does.
    void addRectHole (Path& p, float x, float y, float w, float h)
    {
        p.startNewSubPath (x, y);
        p.lineTo (x, y + h);
        p.lineTo (x + w, y + h);
        p.lineTo (x + w, y);
        p.closeSubPath();
    }

    // An open V pointing left. Right mirrors it with x → 10.2 − x, so the stroke's span of
    // 0.2..9.8 (1.6 and 8.4 plus or minus half of 2.8) becomes 0.4..10.0.
    Path roundChevron (bool right)
    {
        Path p;
        p.startNewSubPath (8.4f, 1.6f);
        p.lineTo (1.6f, 7.2f);
        p.lineTo (8.4f, 12.8f);
        Path s = stroked (p, 2.8f);

        if (right)
            s.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f).translated (10.2f, 0.0f));

        return s;
    }

    // Two plug halves along a 512-wide mid line, each rounding only its outer corners through the
    // corner flags. Joined: wires meet bodies that nearly touch, 17.4 apart at the centre. Apart:
    // bodies at 77..210.3 and 301.7..435, mirror images about 256, with two thin prongs from the
    // left body into the gap.
    Path plug (bool joined)
    {
        Path p;

        if (joined)
        {
            p.addRectangle (0.0f, 233.6f, 101.7f, 44.8f);
            p.addRoundedRectangle (90.0f, 169.7f, 157.3f, 172.6f, 60.0f, 60.0f, true, false, true, false);
            p.addRoundedRectangle (264.7f, 169.7f, 157.3f, 172.6f, 60.0f, 60.0f, false, true, false, true);
            p.addRectangle (410.3f, 233.6f, 101.7f, 44.8f);
        }
        else
        {
            p.addRectangle (0.0f, 233.6f, 77.0f, 44.8f);
            p.addRoundedRectangle (77.0f, 177.0f, 133.3f, 158.0f, 50.0f, 50.0f, true, false, true, false);
            p.addRectangle (210.0f, 238.0f, 43.3f, 16.0f);
            p.addRectangle (210.0f, 258.0f, 43.3f, 16.0f);
            p.addRoundedRectangle (301.7f, 177.0f, 133.3f, 158.0f, 50.0f, 50.0f, false, true, false, true);
            p.addRectangle (435.0f, 233.6f, 77.0f, 44.8f);
        }

        return p;
    }

    // Body 700 wide with a keyhole cut out. The open lock drops the body by 50 to 450, while the
    // shackle's right leg stops at 330, leaving a gap of 120 between them.
    Path lock (bool open)
    {
        Path p;
        const float bodyTop = open ? 450.0f : 400.0f;
        p.addRoundedRectangle (0.0f, bodyTop, 700.0f, 450.0f, 60.0f);
        // The keyhole: a round hole 180 below the body top, joined by a 50-wide slot from 200 to
        // 340 below it.
        addHole (p, 350.0f, bodyTop + 180.0f, 55.0f);
        addRectHole (p, 325.0f, bodyTop + 200.0f, 50.0f, 140.0f);

        // The shackle: a U of thickness 100 above the body, raised on the right when open.
        Path shackle;

        if (open)
        {
            shackle.startNewSubPath (130.0f, bodyTop);
            shackle.lineTo (130.0f, 400.0f);
            shackle.lineTo (130.0f, 270.0f);
            shackle.addCentredArc (350.0f, 270.0f, 220.0f, 220.0f, 0.0f, -juce::MathConstants<float>::halfPi,
                                   juce::MathConstants<float>::halfPi, false);
            shackle.lineTo (570.0f, 330.0f);
            p.addPath (stroked (shackle, 100.0f, juce::PathStrokeType::butt));
            // Reach the top of the design box: the raised shackle adds height.
            p.addRectangle (0.0f, 0.0f, 0.001f, 0.001f);
        }
        else
        {
            shackle.startNewSubPath (130.0f, bodyTop);
            shackle.lineTo (130.0f, 270.0f);
            shackle.addCentredArc (350.0f, 270.0f, 220.0f, 220.0f, 0.0f, -juce::MathConstants<float>::halfPi,
                                   juce::MathConstants<float>::halfPi, false);
            shackle.lineTo (570.0f, bodyTop);
            p.addPath (stroked (shackle, 100.0f, juce::PathStrokeType::butt));
        }

        return p;
    }

    Path undoArrow (bool mirrored)
    {
        Path curve;
        curve.startNewSubPath (1.8f, 2.4f);
        curve.lineTo (5.0f, 2.4f);
        curve.cubicTo (8.0f, 2.4f, 8.0f, 5.5f, 5.0f, 5.5f);
        curve.lineTo (3.0f, 5.5f);
        Path p = stroked (curve, 0.9f);
        p.addPath (polygon ({ { 0.0f, 2.4f }, { 2.4f, 0.0f }, { 2.4f, 4.8f } }));

        if (mirrored)
            p.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f).translated (8.0f, 0.0f));

        return p;
    }

    Path roundedTriangle (bool down)
    {
        Path p;
        p.startNewSubPath (0.0f, 64.0f);
        p.quadraticTo (0.0f, 0.0f, 56.0f, 32.0f);
        p.lineTo (520.0f, 480.0f);
        p.quadraticTo (576.0f, 512.0f, 520.0f, 544.0f);
        p.lineTo (56.0f, 992.0f);
        p.quadraticTo (0.0f, 1024.0f, 0.0f, 960.0f);
        p.closeSubPath();

        if (down) // swap the axes: pointing down, 1024 wide and 576 high
            p.applyTransform (juce::AffineTransform (0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.0f));

        return p;
    }

    // Design boxes differ from icon to icon (24, 64, 512, 1024, 1200, 1792 units and so on).
    Path buildIcon (KwButtonIcons::Icon icon)
    {
        using I = KwButtonIcons::Icon;
        const float pi = juce::MathConstants<float>::pi;

        switch (icon)
        {
            case I::chevronLeft:
                return polygon ({ { 419.92f, 71.82f }, { 348.08f, 0.0f }, { 92.08f, 256.01f },
                                  { 348.08f, 512.0f }, { 419.92f, 440.18f }, { 235.74f, 256.01f } });
            case I::chevronRight:
                return polygon ({ { 163.92f, 0.0f }, { 92.08f, 71.82f }, { 276.26f, 256.0f },
                                  { 92.08f, 440.18f }, { 163.92f, 512.0f }, { 419.92f, 256.0f } });
            case I::roundChevronLeft:   return roundChevron (false);
            case I::roundChevronRight:  return roundChevron (true);

            case I::power:
            {
                // Ring of radius 159.5..243.4 open at the top, and the bar through the gap.
                Path p = arc (256.0f, 268.6f, 201.45f, 0.75f, 2.0f * pi - 0.75f, 83.9f);
                // The bar runs from y 42 into the ring, its rounded cap reaching y 0. The ring's
                // gaps of 0.75 rad on either side of 12 o'clock leave room for it.
                p.addPath (line (256.0f, 42.0f, 256.0f, 226.6f, 84.0f));
                return p;
            }

            case I::plugJoined:  return plug (true);
            case I::plugApart:   return plug (false);

            case I::metronome:
            {
                // Outlined body on a solid foot, the pendulum swung to the right.
                Path body;
                body.startNewSubPath (26.0f, 2.5f);
                body.lineTo (38.0f, 2.5f);
                body.lineTo (47.0f, 61.5f);
                body.lineTo (16.86f, 61.5f);
                body.closeSubPath();
                Path p = stroked (body, 5.0f, juce::PathStrokeType::square);
                p.addPath (polygon ({ { 18.0f, 48.0f }, { 46.0f, 48.0f }, { 50.0f, 64.0f }, { 13.86f, 64.0f } }));
                p.addPath (line (32.0f, 48.0f, 44.0f, 14.0f, 3.5f));
                // A speck at (32, 0), on the centre line at the top of the 64-unit box.
                p.addRectangle (32.0f, 0.0f, 0.01f, 0.01f);
                return p;
            }

            case I::tick:
            {
                Path p;
                p.startNewSubPath (469.4f, 35.49f);
                p.cubicTo (334.09f, 110.66f, 197.11f, 324.5f, 197.11f, 324.5f);
                p.lineTo (73.51f, 184.18f);
                p.lineTo (0.0f, 254.34f);
                p.lineTo (178.73f, 476.51f);
                p.lineTo (243.88f, 474.0f);
                p.cubicTo (327.41f, 223.41f, 512.0f, 55.54f, 512.0f, 55.54f);
                p.lineTo (469.4f, 35.49f);
                p.closeSubPath();
                return p;
            }

            // A frame 512 wide with its inside cut out, six 8-wide dividers for seven white keys
            // (keyW ≈ 66.29, so the first divider starts at x ≈ 86.29), and 40-wide black keys
            // centred on boundaries 1, 2, 4, 5 and 6, with none on 3. The pieces added after the
            // hole are wound like the frame, so they fill.
            case I::pianoKeys:
            {
                Path p;
                p.addRectangle (0.0f, 48.89f, 512.0f, 414.21f);
                addRectHole (p, 24.0f, 72.0f, 464.0f, 367.0f);
                const float keyW = 464.0f / 7.0f;

                for (int k = 1; k < 7; ++k)
                    p.addRectangle (24.0f + keyW * (float) k - 4.0f, 72.0f, 8.0f, 367.0f);

                for (int k : { 1, 2, 4, 5, 6 })
                    p.addRectangle (24.0f + keyW * (float) k - 20.0f, 72.0f, 40.0f, 220.0f);

                return p;
            }

            // A triangle with its point at x 780, and a bar from 820 to 1024; both share the y
            // range of −2..1546.
            case I::skipForward:
            {
                Path p = polygon ({ { 0.0f, -2.0f }, { 780.0f, 772.0f }, { 0.0f, 1546.0f } });
                p.addRectangle (820.0f, -2.0f, 204.0f, 1548.0f);
                return p;
            }

            // Speaker box and cone on the left, and a cross of two butt-capped strokes to the
            // right. The speck at x 513 lies just past the cross's right end.
            case I::speakerMuted:
            {
                Path p = polygon ({ { 0.0f, 180.0f }, { 110.0f, 180.0f }, { 260.0f, 92.15f }, { 260.0f, 419.9f },
                                    { 110.0f, 332.0f }, { 0.0f, 332.0f } });
                p.addPath (line (330.0f, 190.0f, 480.0f, 322.0f, 40.0f, juce::PathStrokeType::butt));
                p.addPath (line (480.0f, 190.0f, 330.0f, 322.0f, 40.0f, juce::PathStrokeType::butt));
                p.addRectangle (513.0f, 256.0f, 0.5f, 0.5f);
                return p;
            }

            // A ring of radius 540 and thickness 120 around (600, 600), so it spans 0..1200
            // exactly, with a rounded cross inside.
            case I::circleCross:
            {
                Path p = arc (600.0f, 600.0f, 540.0f, 0.0f, 2.0f * pi, 120.0f, juce::PathStrokeType::butt);
                p.addPath (line (380.0f, 380.0f, 820.0f, 820.0f, 110.0f));
                p.addPath (line (820.0f, 380.0f, 380.0f, 820.0f, 110.0f));
                return p;
            }

            case I::lockClosed:  return lock (false);
            case I::lockOpen:    return lock (true);

            // A square frame left open at the top-right corner, a shaft from the centre toward
            // that corner, and a solid triangle filling the corner of the 1200 box as its head.
            // The square caps close the frame's outer corners.
            case I::popOut:
            {
                Path frame;
                frame.startNewSubPath (520.0f, 120.0f);
                frame.lineTo (120.0f, 120.0f);
                frame.lineTo (120.0f, 1080.0f);
                frame.lineTo (1080.0f, 1080.0f);
                frame.lineTo (1080.0f, 680.0f);
                Path p = stroked (frame, 100.0f, juce::PathStrokeType::square);
                p.addPath (line (560.0f, 640.0f, 1000.0f, 200.0f, 100.0f));
                p.addPath (polygon ({ { 700.0f, 0.0f }, { 1200.0f, 0.0f }, { 1200.0f, 500.0f } }));
                return p;
            }

            // The same hook as undoArrow at a larger scale: a stroke 5 thick, with a triangular
            // head pointing left, its point at x 0.
            case I::curvedArrow:
            {
                Path curve;
                curve.startNewSubPath (10.0f, 6.0f);
                curve.lineTo (20.0f, 6.0f);
                curve.cubicTo (36.0f, 6.0f, 36.0f, 30.0f, 20.0f, 30.0f);
                curve.lineTo (12.0f, 30.0f);
                Path p = stroked (curve, 5.0f);
                p.addPath (polygon ({ { 0.0f, 6.0f }, { 11.0f, 0.0f }, { 11.0f, 12.0f } }));
                return p;
            }

            // A rounded square with five round pips cut out by reverse-wound circles: four at the
            // corners and one at the centre, 110 apart along each axis.
            case I::diceFive:
            {
                Path p;
                p.addRoundedRectangle (36.0f, 36.0f, 440.0f, 440.0f, 70.0f);

                for (auto c : { juce::Point<float> (146.0f, 146.0f), { 366.0f, 146.0f }, { 256.0f, 256.0f },
                                { 146.0f, 366.0f }, { 366.0f, 366.0f } })
                    addHole (p, c.x, c.y, 40.0f);

                return p;
            }

            // A 300 by 150 block, rotated by −π/4 about the origin and moved by (300, 210), over a
            // flat base line. The two specks at y 27.31 widen the bounds to x −4.69 and 516.6.
            case I::eraser:
            {
                Path body;
                body.addRoundedRectangle (-90.0f, -60.0f, 300.0f, 150.0f, 24.0f);
                body.applyTransform (juce::AffineTransform::rotation (-pi / 4.0f).translated (300.0f, 210.0f));
                Path p = body;
                p.addRectangle (100.0f, 450.0f, 380.0f, 30.0f);
                p.addRectangle (-4.69f, 27.31f, 0.1f, 0.1f);
                p.addRectangle (516.6f, 27.31f, 0.1f, 0.1f);
                return p;
            }

            // Three bars 100 high, their ends fully rounded with radius 50, at a pitch of 200.
            case I::hamburger:
            {
                Path p;

                for (float y : { 0.0f, 200.0f, 400.0f })
                    p.addRoundedRectangle (0.0f, y, 700.0f, 100.0f, 50.0f);

                return p;
            }

            // A 38-unit frame from a 2-wide square-capped stroke. Dashed centre lines are made of
            // 2×2 squares every 4 units, for t = 4..32, eight of them on each axis. A solid band
            // covers the bottom 8 units.
            case I::layoutGrid:
            {
                Path frame;
                frame.addRectangle (1.0f, 1.0f, 36.0f, 36.0f);
                Path p = stroked (frame, 2.0f, juce::PathStrokeType::square);

                for (float t = 4.0f; t < 34.0f; t += 4.0f)
                {
                    p.addRectangle (18.0f, t, 2.0f, 2.0f);
                    p.addRectangle (t, 18.0f, 2.0f, 2.0f);
                }

                p.addRectangle (0.0f, 30.0f, 38.0f, 8.0f);
                return p;
            }

            case I::undo:  return undoArrow (false);
            case I::redo:  return undoArrow (true);

            // Shafts 120 thick crossing at (896, 896), with a triangular head 600 wide at each end
            // of the 1792 box.
            case I::moveArrows:
            {
                Path p;
                p.addRectangle (836.0f, 300.0f, 120.0f, 1192.0f);
                p.addRectangle (300.0f, 836.0f, 1192.0f, 120.0f);
                p.addPath (polygon ({ { 896.0f, 0.0f }, { 1196.0f, 320.0f }, { 596.0f, 320.0f } }));
                p.addPath (polygon ({ { 896.0f, 1792.0f }, { 596.0f, 1472.0f }, { 1196.0f, 1472.0f } }));
                p.addPath (polygon ({ { 0.0f, 896.0f }, { 320.0f, 596.0f }, { 320.0f, 1196.0f } }));
                p.addPath (polygon ({ { 1792.0f, 896.0f }, { 1472.0f, 1196.0f }, { 1472.0f, 596.0f } }));
                return p;
            }

            case I::triangleRight:  return roundedTriangle (false);
            case I::triangleDown:   return roundedTriangle (true);

            // A body with a raised bump on top, a round hole of radius 110 for the lens, and a
            // solid disc of radius 70 inside it, so the lens shows as a ring 40 wide.
            case I::camera:
            {
                Path p;
                p.addRoundedRectangle (0.0f, 130.0f, 512.0f, 329.4f, 50.0f);
                p.addRoundedRectangle (160.0f, 52.59f, 192.0f, 110.0f, 30.0f);
                addHole (p, 256.0f, 300.0f, 110.0f);
                p.addEllipse (186.0f, 230.0f, 140.0f, 140.0f);
                return p;
            }

            // In a 24-unit design: a ring of radius 8.5 around (12, 14), a crown and stem on top,
            // and a filled pie of radius 6 from 12 o'clock to 3 o'clock.
            case I::stopwatch:
            {
                Path p = arc (12.0f, 14.0f, 8.5f, 0.0f, 2.0f * pi, 3.0f, juce::PathStrokeType::butt);
                p.addRectangle (9.0f, 0.0f, 6.0f, 2.5f);
                p.addRectangle (11.0f, 2.0f, 2.0f, 3.0f);
                p.addPieSegment (6.0f, 8.0f, 12.0f, 12.0f, 0.0f, pi / 2.0f, 0.0f);
                return p;
            }

            // A zigzag line with a dot at each end. The specks at y 2 and 21.99 pad the bounds to
            // y 2..22, a little beyond the stroke's own 2.5..21.5.
            case I::pulseLine:
            {
                Path zig;
                zig.startNewSubPath (2.0f, 12.0f);
                zig.lineTo (7.0f, 12.0f);
                zig.lineTo (9.5f, 3.5f);
                zig.lineTo (14.5f, 20.5f);
                zig.lineTo (17.0f, 12.0f);
                zig.lineTo (22.0f, 12.0f);
                Path p = stroked (zig, 2.0f);
                p.addEllipse (0.0f, 10.0f, 4.0f, 4.0f);
                p.addEllipse (20.0f, 10.0f, 4.0f, 4.0f);
                p.addRectangle (12.0f, 2.0f, 0.01f, 0.01f);
                p.addRectangle (12.0f, 21.99f, 0.01f, 0.01f);
                return p;
            }

            case I::exclamation:
            {
                Path p;
                p.addRoundedRectangle (211.0f, 0.0f, 90.0f, 340.0f, 40.0f);
                p.addEllipse (201.1f, 402.2f, 109.8f, 109.8f);
                return p;
            }

            // The lower half of a 60-thick ring is solid, from 3 o'clock through 6 to 9. The upper
            // half is five dashes, each π/8 long, starting π/5 apart just after 9 o'clock. For
            // example, the last runs from about 0.99 to 1.38 rad, short of 3 o'clock at 1.57. A
            // triangle near the bottom forms the head.
            case I::circularArrow:
            {
                Path p = arc (256.0f, 256.0f, 210.0f, pi * 0.5f, pi * 1.5f, 60.0f, juce::PathStrokeType::butt);

                for (int i = 0; i < 5; ++i)
                {
                    const float a0 = -pi * 0.5f + (float) i * pi / 5.0f + 0.05f;
                    p.addPath (arc (256.0f, 256.0f, 210.0f, a0, a0 + pi / 8.0f, 60.0f, juce::PathStrokeType::butt));
                }

                p.addPath (polygon ({ { 150.0f, 499.8f }, { 250.0f, 400.0f }, { 250.0f, 499.8f } }));
                p.addRectangle (0.0f, 12.15f, 0.1f, 0.1f);
                p.addRectangle (511.9f, 12.15f, 0.1f, 0.1f);
                return p;
            }

            // A ring of radius 95, crossed by a rounded diagonal stroke from lower left to upper
            // right.
            case I::phaseSign:
            {
                Path p = arc (136.7f, 135.7f, 95.0f, 0.0f, 2.0f * pi, 30.0f, juce::PathStrokeType::butt);
                p.addPath (line (13.0f, 258.0f, 260.0f, 13.0f, 30.0f));
                return p;
            }

            // A rounded cross within x 4..40, with the small stroked path two above and to the
            // right of it.
            case I::squareSign:
            {
                Path p = line (4.0f, 12.0f, 40.0f, 48.0f, 7.0f);
                p.addPath (line (40.0f, 12.0f, 4.0f, 48.0f, 7.0f));
                Path two;
                two.startNewSubPath (46.0f, 6.0f);
                two.cubicTo (48.0f, 1.5f, 58.0f, 1.5f, 58.0f, 7.0f);
                two.cubicTo (58.0f, 11.0f, 48.0f, 15.0f, 46.0f, 19.0f);
                two.lineTo (59.0f, 19.0f);
                p.addPath (stroked (two, 3.5f));
                return p;
            }

            // Pump body with a window cut out, on a wider foot, and a stroked hose from the body's
            // right side down and back up. The speck at y −0.81 sets the top of the bounds.
            case I::fuelPump:
            {
                Path p;
                p.addRoundedRectangle (29.69f, 20.0f, 150.0f, 260.0f, 16.0f);
                p.addRectangle (15.0f, 270.0f, 180.0f, 29.5f);
                addRectHole (p, 55.0f, 50.0f, 99.0f, 70.0f);
                Path hose;
                hose.startNewSubPath (180.0f, 60.0f);
                hose.lineTo (230.0f, 90.0f);
                hose.lineTo (245.0f, 230.0f);
                hose.cubicTo (250.0f, 260.0f, 210.0f, 260.0f, 205.0f, 230.0f);
                hose.lineTo (195.0f, 150.0f);
                hose.lineTo (180.0f, 140.0f);
                p.addPath (stroked (hose, 20.0f));
                p.addRectangle (100.0f, -0.81f, 0.1f, 0.1f);
                return p;
            }
        }

        // An empty path for values the switch does not list; get only passes 0..numIcons − 1.
        return {};
    }
}

juce::Path KwButtonIcons::get (Icon icon)
{
    // Built once: buttons ask for their icons on every paint.
    static const auto icons = []
    {
        // The lambda runs on the first call only; C++ runs such a static initialisation once, even
        // when several threads call at the same time.
        std::array<juce::Path, numIcons> built;
        for (int i = 0; i < numIcons; ++i)
        {
            built[(size_t) i] = buildIcon ((Icon) i);
            // Non-zero winding is what makes the reverse-wound circles and rectangles cut holes,
            // while overlapping pieces of the same direction merge into one solid.
            built[(size_t) i].setUsingNonZeroWinding (true);
        }
        return built;
    }();

    const auto index = (int) icon;
    // isPositiveAndBelow rejects negatives and anything of numIcons or above, so an Icon cast from
    // 34 gives an empty path rather than a read past the array.
    return juce::isPositiveAndBelow (index, numIcons) ? icons[(size_t) index] : juce::Path();
}

#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// The filled areas of an editor picture, and whether two pictures show the same panels.
//
// Two builds of the editor draw their panels with the same code, but their text with
// different renderers (glyph shapes, anti-aliasing and placement differ by a pixel or so),
// and their edges may blend differently. So pictures are not compared pixel by pixel, but
// by the areas that are filled with one colour:
//
// - A pixel is "solid" when it and its eight neighbours have exactly the same colour. Text,
//   anti-aliased edges, gradients and thin lines are never solid; the inside of a panel,
//   a button or a field is, around the holes that its text punches.
// - An area is the set of pixels of one colour, 4-connected, that holds at least one solid
//   pixel: its bounds, its colour and its size. A large area (at least `minimumPixels`, with
//   a square of `minimumCore` pixels of its colour in it) is a panel that must be found in
//   the other picture too; the others (the strokes of large glyphs, as text has at 2x, and
//   slivers between text and edges) only help to find it.
// - Text can cut an area in two in one picture and not in the other (a name that fills a
//   field's height, a renderer that blends more pixels). So the areas of both pictures that
//   cover one pixel with colours within `colourLevels` on every channel are joined into
//   groups, and each group that holds a large area must cover the same bounds in both
//   pictures, every edge within `position` pixels.
//
// A panel that moved or changed its size or colour, one that is missing or added, and a
// different page are reported; text, edges and colours a few levels apart are not. (A panel
// that moves over a panel of its own colour joins that one's group, and is seen only where
// it leaves that one's bounds.)
struct FilledAreaTolerance
{
    int position = 2;        // pixels, for every edge
    int colourLevels = 3;    // on each of red, green and blue
    int minimumPixels = 150;
    int minimumCore = 8;     // the side of the largest square of the area's colour in it
};

class FilledAreas
{
public:
    using Tolerance = FilledAreaTolerance;

    struct Area
    {
        juce::Rectangle<int> bounds;
        juce::uint32 rgb = 0;    // 0xrrggbb
        int pixels = 0;
        int core = 0;            // the side of the largest square of its colour inside it
    };

    explicit FilledAreas (const juce::Image& picture, Tolerance tolerance = {});

    // Every area, large or small, in the order of their first pixel from the top left.
    const std::vector<Area>& all() const noexcept { return areas; }
    bool isLarge (const Area& area) const noexcept;

    // The large area that covers the point, or nullptr.
    const Area* largeAreaAt (juce::Point<int> point) const;

    // What differs between the panels of two pictures, one line each (at most a few dozen);
    // empty when they show the same panels.
    static juce::StringArray differences (const juce::Image& first, const juce::Image& second, Tolerance tolerance = {});

private:
    int width = 0, height = 0;
    Tolerance tolerance;
    std::vector<juce::uint32> pixels;    // 0xrrggbb, row after row
    std::vector<int> areaOfPixel;        // index into areas, or -1 where the pixel is not solid
    std::vector<Area> areas;
};

/*
 * Splits a picture into areas of connected pixels of one exact colour and compares two pictures by
 * those areas. The constructor reads the colours, marks solid pixels, measures the largest
 * one-coloured square ending at each pixel, then flood-fills from solid pixels to record each
 * area's colour, bounds, pixel count and core square. differences builds the areas of both
 * pictures and joins areas that share a pixel with matching colours into groups. It reports groups
 * holding a large area that appear in only one picture or whose bounds shift beyond the position
 * tolerance.
 */
#include "FilledAreas.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace
{
// Checks the three low bytes (shifts 0, 8 and 16) separately; with levels 1, 0x102030 against
// 0x122030 fails because the byte at shift 16 differs by 2.
bool filledColoursMatch (juce::uint32 a, juce::uint32 b, int levels)
{
    for (int shift = 0; shift <= 16; shift += 8)
        if (std::abs ((int) ((a >> shift) & 0xff) - (int) ((b >> shift) & 0xff)) > levels)
            return false;
    return true;
}

// Each of the four edges must stay within position, so one edge moved by 2 fails when position is
// 1, even if the others match.
bool filledBoundsMatch (juce::Rectangle<int> a, juce::Rectangle<int> b, int position)
{
    return std::abs (a.getX() - b.getX()) <= position && std::abs (a.getY() - b.getY()) <= position
        && std::abs (a.getRight() - b.getRight()) <= position && std::abs (a.getBottom() - b.getBottom()) <= position;
}

// Pads the hex colour to six digits, so 0xff prints as #0000ff.
juce::String describeFilledArea (juce::uint32 rgb, juce::Rectangle<int> bounds)
{
    return "#" + juce::String::toHexString ((int) rgb).paddedLeft ('0', 6) + " area at " + juce::String (bounds.getX())
         + ", " + juce::String (bounds.getY()) + " (" + juce::String (bounds.getWidth()) + " x "
         + juce::String (bounds.getHeight()) + ")";
}

// Groups of areas that cover the same pixels, over the areas of both pictures.
class FilledAreaGroups
{
public:
    // A union-find over area indices, where each index starts as its own root.
    explicit FilledAreaGroups (size_t count) : parent (count)
    {
        for (size_t i = 0; i < count; ++i)
            parent[i] = (int) i;
    }

    // Path halving: each step points i at its grandparent, which shortens later lookups of the
    // same chain.
    int rootOf (int i)
    {
        while (parent[(size_t) i] != i)
            i = parent[(size_t) i] = parent[(size_t) parent[(size_t) i]];
        return i;
    }

    // Links the root of a to the root of b; only which areas end up sharing a root matters, not
    // the direction.
    void join (int a, int b) { parent[(size_t) rootOf (a)] = rootOf (b); }

private:
    std::vector<int> parent;
};
} // namespace

FilledAreas::FilledAreas (const juce::Image& picture, Tolerance t)
    : width (picture.getWidth()), height (picture.getHeight()), tolerance (t)
{
    // Pixels are stored row-major at y * width + x, the layout every later index relies on.
    const auto count = (size_t) width * (size_t) height;
    pixels.resize (count);
    {
        // Alpha is masked off below, so areas and comparisons depend on RGB only.
        const juce::Image::BitmapData data (picture, juce::Image::BitmapData::readOnly);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[(size_t) (y * width + x)] = data.getPixelColour (x, y).getARGB() & 0xffffffu;
    }

    // Solid: the pixel and its neighbours inside the picture have exactly one colour.
    std::vector<char> solid (count, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const auto colour = pixels[(size_t) (y * width + x)];
            bool same = true;
            // The neighbourhood is clipped at the picture edges, so a corner pixel is checked
            // against four pixels only; the loops stop at the first mismatch.
            for (int ny = std::max (0, y - 1); same && ny <= std::min (height - 1, y + 1); ++ny)
                for (int nx = std::max (0, x - 1); same && nx <= std::min (width - 1, x + 1); ++nx)
                    same = pixels[(size_t) (ny * width + nx)] == colour;
            solid[(size_t) (y * width + x)] = same ? 1 : 0;
        }

    // The side of the largest square of one colour that ends at each pixel (at its bottom
    // right): what tells a panel from the stroke of a large glyph.
    std::vector<int> square (count, 1);
    // Row 0 and column 0 keep the side 1. In a 3 x 3 block of one colour, the centre gets 2 and
    // the bottom-right pixel gets 1 + min (2, 2, 2) = 3.
    for (int y = 1; y < height; ++y)
        for (int x = 1; x < width; ++x)
        {
            const auto i = (size_t) (y * width + x), up = i - (size_t) width;
            if (pixels[i] == pixels[i - 1] && pixels[i] == pixels[up] && pixels[i] == pixels[up - 1])
                square[i] = 1 + std::min ({ square[i - 1], square[up], square[up - 1] });
        }

    // Areas: the pixels of one colour connected to each other, where at least one of them is
    // solid. Thin lines, glyphs and anti-aliased edges have no solid pixel; the thin strips
    // of a field's colour above and below its text still join the field's parts left and
    // right of the text into one area.
    areaOfPixel.assign (count, -1);
    std::vector<char> seen (count, 0);
    std::vector<int> pending, members;
    // Only solid pixels seed a fill, but the fill then takes in any connected pixel of the same
    // colour; pixels that no fill reaches keep the area index -1.
    for (int start = 0; start < (int) count; ++start)
    {
        if (! solid[(size_t) start] || seen[(size_t) start])
            continue;

        Area area;
        area.rgb = pixels[(size_t) start];
        int left = width, top = height, right = -1, bottom = -1;
        // Marking a pixel as seen when it is pushed, rather than when it is popped, keeps it from
        // entering the stack twice.
        seen[(size_t) start] = 1;
        pending.push_back (start);
        members.clear();

        while (! pending.empty())
        {
            const int p = pending.back();
            pending.pop_back();
            members.push_back (p);
            // The core is the largest square side found at any member, which is what isLarge tests
            // against minimumCore.
            area.core = std::max (area.core, square[(size_t) p]);
            const int x = p % width, y = p / width;
            left = std::min (left, x);
            right = std::max (right, x);
            top = std::min (top, y);
            bottom = std::max (bottom, y);

            // Only four neighbours are visited, so pixels that touch only at a corner form
            // separate areas.
            const auto visit = [&] (int nx, int ny)
            {
                if (nx < 0 || ny < 0 || nx >= width || ny >= height)
                    return;
                const auto q = (size_t) (ny * width + nx);
                if (! seen[q] && pixels[q] == area.rgb)
                {
                    seen[q] = 1;
                    pending.push_back ((int) q);
                }
            };
            visit (x - 1, y);
            visit (x + 1, y);
            visit (x, y - 1);
            visit (x, y + 1);
        }

        // The new area's index is the current size of areas, because it is appended just below.
        for (const int p : members)
            areaOfPixel[(size_t) p] = (int) areas.size();

        area.pixels = (int) members.size();
        // right and bottom are inclusive pixel positions, hence the + 1 to build the rectangle.
        area.bounds = juce::Rectangle<int>::leftTopRightBottom (left, top, right + 1, bottom + 1);
        areas.push_back (area);
    }
}

// An area counts as large only when it meets both the pixel count and the core side thresholds.
bool FilledAreas::isLarge (const Area& area) const noexcept
{
    return area.pixels >= tolerance.minimumPixels && area.core >= tolerance.minimumCore;
}

const FilledAreas::Area* FilledAreas::largeAreaAt (juce::Point<int> point) const
{
    // Returns nullptr for points outside the picture, for pixels in no area and for areas that are
    // not large.
    if (! juce::Rectangle<int> (width, height).contains (point))
        return nullptr;

    const int index = areaOfPixel[(size_t) (point.y * width + point.x)];
    return index >= 0 && isLarge (areas[(size_t) index]) ? &areas[(size_t) index] : nullptr;
}

juce::StringArray FilledAreas::differences (const juce::Image& firstPicture, const juce::Image& secondPicture, Tolerance t)
{
    // Pictures of different sizes produce a single line, and no areas are compared.
    if (firstPicture.getBounds() != secondPicture.getBounds())
        return { "the pictures differ in size: " + juce::String (firstPicture.getWidth()) + " x "
                 + juce::String (firstPicture.getHeight()) + " and " + juce::String (secondPicture.getWidth()) + " x "
                 + juce::String (secondPicture.getHeight()) };

    const FilledAreas first (firstPicture, t), second (secondPicture, t);
    const auto firstCount = first.areas.size();
    // Indices below firstCount name the first picture's areas; the second picture's areas follow,
    // offset by firstCount.
    const auto& areaAt = [&] (size_t k) -> const Area& { return k < firstCount ? first.areas[k] : second.areas[k - firstCount]; };
    const auto total = firstCount + second.areas.size();

    // Areas of both pictures that cover one pixel with matching colours are one group.
    FilledAreaGroups groups (total);
    // Both pictures have the same size here, so index p is the same pixel in each.
    for (size_t p = 0; p < first.areaOfPixel.size(); ++p)
    {
        const int a = first.areaOfPixel[p], b = second.areaOfPixel[p];
        if (a >= 0 && b >= 0 && filledColoursMatch (first.pixels[p], second.pixels[p], t.colourLevels))
            groups.join (a, (int) firstCount + b);
    }

    struct Group
    {
        juce::Rectangle<int> inFirst, inSecond;
        const Area* large = nullptr;
        bool largeInFirst = false;
    };
    std::map<int, Group> byRoot;

    for (size_t k = 0; k < total; ++k)
    {
        const auto& area = areaAt (k);
        auto& group = byRoot[groups.rootOf ((int) k)];
        auto& covered = k < firstCount ? group.inFirst : group.inSecond;
        // A group's bounds in each picture are the union of its areas there; an empty rectangle
        // means the group has no area in that picture.
        covered = covered.isEmpty() ? area.bounds : covered.getUnion (area.bounds);

        // The first large area in index order, with the first picture's areas before the second's,
        // supplies the colour shown in the report.
        if (group.large == nullptr && (k < firstCount ? first : second).isLarge (area))
        {
            group.large = &area;
            group.largeInFirst = k < firstCount;
        }
    }

    juce::StringArray found;
    int more = 0;
    for (const auto& [root, group] : byRoot)
    {
        // Groups without a large area, such as glyphs and thin lines, are never reported.
        if (group.large == nullptr)
            continue;

        juce::String line;
        if (group.inSecond.isEmpty())
            line = "the first picture's " + describeFilledArea (group.large->rgb, group.inFirst) + " is not in the second";
        else if (group.inFirst.isEmpty())
            line = "the second picture's " + describeFilledArea (group.large->rgb, group.inSecond) + " is not in the first";
        else if (! filledBoundsMatch (group.inFirst, group.inSecond, t.position))
            line = "the " + describeFilledArea (group.large->rgb, group.inFirst) + " of the first picture covers "
                 + juce::String (group.inSecond.getX()) + ", " + juce::String (group.inSecond.getY()) + " ("
                 + juce::String (group.inSecond.getWidth()) + " x " + juce::String (group.inSecond.getHeight())
                 + ") in the second";

        if (line.isEmpty())
            continue;
        // Keeps at most 30 lines and counts the rest, which are summed up in one final line.
        if (found.size() < 30)
            found.add (line);
        else
            ++more;
    }

    if (more > 0)
        found.add ("and " + juce::String (more) + " more");
    return found;
}

// The comparison of editor pictures by their filled areas, which tells whether the editor
// of another build shows the same panels although it draws its text differently.
#include "FilledAreas.h"
#include "HostRun.h"
#include "ModeStateFile.h"
#include "XvfbDisplay.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// A small picture drawn as the editor draws its panels: a background, two framed panels,
// a field with a name in it, a thin strip with a caption, and labels.
struct PanelPicture
{
    // The only panel the cases move, resize or recolour; the other panels stay where draw puts
    // them.
    juce::Rectangle<int> leftPanel { 20, 20, 160, 120 };
    juce::Colour leftColour { 0xff30353c };
    // Clearing rightPanel gives the "missing" case. extraPanel lies wholly inside the right panel
    // (230..290 within 200..380) in another colour, so it is a panel added on top of a panel.
    bool rightPanel = true, extraPanel = false;
    juce::String name = "Preset", label = "Shuffle";
    juce::Font font { juce::Font::getDefaultSansSerifFontName(), 15.0f, juce::Font::plain };
    // Shifts all three texts but no panel, so a case can move text alone.
    juce::Point<int> textOffset;
    bool letterAcrossStrip = false;

    // A 400 x 300 picture, cleared and then filled with the background colour, then panels, then
    // texts drawn over them.
    juce::Image draw() const
    {
        juce::Image image (juce::Image::RGB, 400, 300, true);
        juce::Graphics g (image);
        g.fillAll (juce::Colour (0xff1e2123));

        // The outline is drawn half a pixel in and one pixel wide in a brighter colour, so it
        // takes the outermost ring of pixels. For { 20, 20, 160, 120 } the solid inside is
        // therefore { 21, 21, 158, 118 }, as the first test expects.
        const auto panel = [&g] (juce::Rectangle<int> area, juce::Colour colour)
        {
            g.setColour (colour);
            g.fillRoundedRectangle (area.toFloat(), 4.0f);
            g.setColour (colour.brighter (0.4f));
            g.drawRoundedRectangle (area.toFloat().reduced (0.5f), 4.0f, 1.0f);
        };
        panel (leftPanel, leftColour);
        if (rightPanel)
            panel ({ 200, 20, 180, 120 }, juce::Colour (0xff5b5e5f));
        if (extraPanel)
            panel ({ 230, 50, 60, 40 }, juce::Colour (0xff006898));

        // The field and the strip have no outline, so their areas keep the bounds they are filled
        // with.
        g.setColour (juce::Colour (0xff111315));
        g.fillRect (40, 170, 140, 30);
        g.setColour (juce::Colour (0xff404448));
        g.fillRect (20, 230, 360, 12);

        g.setFont (font);
        g.setColour (juce::Colour (0xffdddddd));
        // The name lies in the field and "Macro1" in the left panel, so both punch holes. The
        // label (y 150..170) lies below the right panel on the background.
        g.drawText (name, juce::Rectangle<int> (40, 170, 140, 30) + textOffset, juce::Justification::centred);
        g.drawText (label, juce::Rectangle<int> (220, 150, 120, 20) + textOffset, juce::Justification::centredLeft);
        g.drawText ("Macro1", juce::Rectangle<int> (40, 60, 100, 20) + textOffset, juce::Justification::centred);
        // Fills x 100..103 and y 226..246 in the text colour, which covers every row of the strip
        // (230..242). The strip becomes two areas, one left of x 100 and one right of x 103.
        if (letterAcrossStrip)
            g.fillRect (100, 226, 3, 20);   // a tall glyph's stroke cuts the strip in two
        return image;
    }
};

// A picture's pixels put through `change`, which gets each pixel with its right and lower
// neighbours (as 0xrrggbb).
juce::Image filtered (const juce::Image& source, const std::function<juce::Colour (juce::Colour, juce::Colour, juce::Colour)>& change)
{
    // Not cleared, because the loop writes every pixel.
    juce::Image result (juce::Image::RGB, source.getWidth(), source.getHeight(), false);
    for (int y = 0; y < source.getHeight(); ++y)
        for (int x = 0; x < source.getWidth(); ++x)
        {
            // Clamped, so the last column and the last row use their own pixel as the right or
            // lower neighbour.
            const auto right = source.getPixelAt (std::min (x + 1, source.getWidth() - 1), y);
            const auto below = source.getPixelAt (x, std::min (y + 1, source.getHeight() - 1));
            result.setPixelAt (x, y, change (source.getPixelAt (x, y), right, below));
        }
    return result;
}

// Text drawn by another renderer: every edge and glyph blended with its neighbours, as a
// renderer with other anti-aliasing and a slightly other placement draws it.
juce::Image smeared (const juce::Image& source)
{
    // Inside an area of one colour all three pixels are equal, so the colour stays. Only pixels at
    // a colour boundary change, and each moves toward its right and lower neighbours.
    return filtered (source, [] (juce::Colour pixel, juce::Colour right, juce::Colour below)
                     { return pixel.interpolatedWith (right, 0.5f).interpolatedWith (below, 0.33f); });
}

// Text drawn bolder: light strokes grow by a pixel.
juce::Image emboldened (const juce::Image& source)
{
    // A pixel takes its right neighbour when that one is brighter. A light stroke at column x + 1
    // therefore also covers column x. Panel outlines, being brighter, widen the same way.
    return filtered (source, [] (juce::Colour pixel, juce::Colour right, juce::Colour)
                     { return pixel.getBrightness() >= right.getBrightness() ? pixel : right; });
}

juce::String joined (const juce::StringArray& lines) { return lines.joinIntoString ("\n"); }
} // namespace

TEST (FilledAreas, FindPanelsApartFromTheirText)
{
    const auto picture = PanelPicture().draw();
    const FilledAreas areas (picture);

    // The panels' bounds as drawn, their colours; the labels inside punch holes but do not
    // change them.
    struct Expected { juce::Point<int> inside; juce::Rectangle<int> bounds; juce::uint32 rgb; };
    // Each point lies in a panel away from its text. The outlined panels expect bounds one pixel
    // inside the drawn rectangle; the field and the strip expect exactly their rectangle.
    const Expected expected[] = { { { 30, 120 }, { 21, 21, 158, 118 }, 0x30353c },
                                  { { 300, 120 }, { 201, 21, 178, 118 }, 0x5b5e5f },
                                  { { 45, 175 }, { 40, 170, 140, 30 }, 0x111315 },
                                  { { 25, 235 }, { 20, 230, 360, 12 }, 0x404448 } };
    for (const auto& e : expected)
    {
        const auto* area = areas.largeAreaAt (e.inside);
        ASSERT_NE (area, nullptr) << e.inside.toString();
        // Each edge may be one pixel off, which allows for the anti-aliased rounded corners and
        // outlines.
        EXPECT_TRUE (std::abs (area->bounds.getX() - e.bounds.getX()) <= 1 && std::abs (area->bounds.getRight() - e.bounds.getRight()) <= 1
                     && std::abs (area->bounds.getY() - e.bounds.getY()) <= 1 && std::abs (area->bounds.getBottom() - e.bounds.getBottom()) <= 1)
            << area->bounds.toString() << " for " << e.bounds.toString();
        EXPECT_EQ (area->rgb, e.rgb) << e.inside.toString();
    }

    // Text is never a panel of its own.
    for (const auto& area : areas.all())
        EXPECT_FALSE (areas.isLarge (area) && area.rgb == 0xdddddd) << area.bounds.toString();
}

TEST (FilledAreas, TellPanelChangesFromTextChanges)
{
    struct Case { const char* what; std::function<void (PanelPicture&)> change; bool samePanels; };
    // The default tolerance allows 2 pixels and 3 levels. A one-pixel shift and +2 on each channel
    // (0x30353c to 0x32373e) pass; 4 pixels, a bottom edge 5 lower, and a brightness multiplied by
    // 1.3 do not. The cut strip passes because both halves overlap the original strip, so they
    // join one group with its bounds.
    const Case cases[] = {
        { "nothing", [] (PanelPicture&) {}, true },
        { "other names in another typeface and size",
          [] (PanelPicture& p) { p.name = "Warm Bass 07"; p.label = "Swing"; p.font = juce::Font (juce::Font::getDefaultSerifFontName(), 17.0f, juce::Font::bold); }, true },
        { "the text a pixel lower and to the right", [] (PanelPicture& p) { p.textOffset = { 1, 1 }; }, true },
        { "a glyph cutting a strip in two", [] (PanelPicture& p) { p.letterAcrossStrip = true; }, true },
        { "a panel a pixel to the right", [] (PanelPicture& p) { p.leftPanel.translate (1, 0); }, true },
        { "a panel's colour two levels off", [] (PanelPicture& p) { p.leftColour = juce::Colour (0xff32373e); }, true },
        { "a panel four pixels to the right", [] (PanelPicture& p) { p.leftPanel.translate (4, 0); }, false },
        { "a panel five pixels taller", [] (PanelPicture& p) { p.leftPanel.setHeight (125); }, false },
        { "a panel's colour twelve levels off", [] (PanelPicture& p) { p.leftColour = juce::Colour (0xff30353c).withMultipliedBrightness (1.3f); }, false },
        { "a panel missing", [] (PanelPicture& p) { p.rightPanel = false; }, false },
        { "a panel added", [] (PanelPicture& p) { p.extraPanel = true; }, false },
    };

    // Each case is compared with this unchanged picture, in both orders.
    const auto original = PanelPicture().draw();
    for (const auto& c : cases)
    {
        PanelPicture changed;
        c.change (changed);
        const auto differences = FilledAreas::differences (original, changed.draw());
        EXPECT_EQ (differences.isEmpty(), c.samePanels) << c.what << "\n" << joined (differences);
        // The comparison is the same either way round.
        EXPECT_EQ (FilledAreas::differences (changed.draw(), original).isEmpty(), c.samePanels) << c.what;
    }

    // Pictures of different sizes yield a single line naming both sizes.
    EXPECT_EQ (joined (FilledAreas::differences (original, original.rescaled (200, 150))),
               "the pictures differ in size: 400 x 300 and 200 x 150");
}

TEST (FilledAreas, EditorPicturesOfOnePageMatchWhateverTheirTextAndOtherPagesOrPanelsDoNot)
{
    // The editor runs in separate host processes drawing on this display. Without it the test is
    // skipped instead of failing.
    XvfbDisplay display (1400, 900);
    if (! display.isRunning())
        GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not opened";

    // createTempFile only picks an unused name; createDirectory makes that name a folder.
    const auto folder = juce::File::createTempFile ("filled-areas");
    ASSERT_TRUE (folder.createDirectory());

    // The processor exists only inside this block. Only its saved chunk, carrying the long preset
    // name, is passed on to a host.
    const auto renamedState = folder.getChildFile ("renamed.chunk");
    {
        Kwvarnolt2_freeAudioProcessor processor;
        processor.setPresetName ("Warm Bass Line 07");
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        ASSERT_TRUE (renamedState.replaceWithData (chunk.getData(), chunk.getSize()));
    }

    // Runs the host on the plug-in with a screenshot path in the folder and DISPLAY set to the
    // virtual server. It adds --load-state only when a state file is given, so an empty File shows
    // the default state. It returns the loaded picture, which is invalid if no file was written.
    const auto shoot = [&] (const juce::String& name, const juce::File& state)
    {
        const auto shot = folder.getChildFile (name + ".png");
        juce::StringArray arguments { KW_TEST_PLUGIN_PATH, "--screenshot", shot.getFullPathName() };
        if (state != juce::File())
            arguments.addArray ({ "--load-state", state.getFullPathName() });
        const auto run = runHost (arguments, { "DISPLAY=" + display.name() });
        EXPECT_EQ (run.exitCode, 0) << name << "\n" << run.output;
        return juce::ImageFileFormat::loadFrom (shot);
    };

    const auto page = shoot ("page", {});
    const auto again = shoot ("again", {});
    const auto renamed = shoot ("renamed", renamedState);
    const auto otherMode = shoot ("hexa", stateWithMode (folder, 4));
    ASSERT_TRUE (page.isValid() && again.isValid() && renamed.isValid() && otherMode.isValid());

    // The sequencer band's panel, as the tests of the editor know it.
    const FilledAreas areas (page);
    // A point that the band's panel covers on the default page; its colour is checked before the
    // edits below rely on band.
    const auto* band = areas.largeAreaAt ({ 600, 300 });
    ASSERT_NE (band, nullptr);
    EXPECT_EQ (band->rgb, 0x30353cu);

    // Each edit works on a copy, so page stays the reference for every case.
    const auto edited = [&page] (const std::function<void (juce::Image&)>& edit)
    {
        auto copy = page.createCopy();
        edit (copy);
        return copy;
    };
    // Redraws the band's own pixels 3 pixels to the right. Its right edge moves 3 pixels, one more
    // than the tolerance, while its left edge stays covered by the old pixels.
    const auto bandShifted = edited ([&] (juce::Image& image)
    {
        juce::Graphics g (image);
        g.drawImageAt (page.getClippedImage (band->bounds), band->bounds.getX() + 3, band->bounds.getY());
    });
    // Adds 4 rows of the band's colour under it, inset 10 pixels on each side. The bottom edge
    // moves 4 pixels, but no new area forms.
    const auto bandTaller = edited ([&] (juce::Image& image)
    {
        juce::Graphics g (image);
        g.setColour (juce::Colour (0xff000000 | band->rgb));
        g.fillRect (band->bounds.getX() + 10, band->bounds.getBottom(), band->bounds.getWidth() - 20, 4);
    });
    // Adding levels to the packed 0xrrggbb value changes only the blue byte (0x3c + 12 = 0x48, no
    // carry). Only pixels of exactly the band's colour inside its bounds change, so its text and
    // edges stay as they were.
    const auto recoloured = [&] (int levels)
    {
        return edited ([&] (juce::Image& image)
        {
            for (int y = band->bounds.getY(); y < band->bounds.getBottom(); ++y)
                for (int x = band->bounds.getX(); x < band->bounds.getRight(); ++x)
                    if ((image.getPixelAt (x, y).getARGB() & 0xffffffu) == band->rgb)
                        image.setPixelAt (x, y, juce::Colour (0xff000000 | (band->rgb + (juce::uint32) levels)));
        });
    };

    struct Case { const char* what; juce::Image picture; bool samePanels; };
    const Case cases[] = {
        { "the same page shot again", again, true },
        { "another preset name", renamed, true },
        { "text and edges smeared", smeared (page), true },
        { "text drawn bolder", emboldened (page), true },
        { "the band's colour two levels off", recoloured (2), true },
        { "another sequencer mode's page", otherMode, false },
        { "the band moved three pixels", bandShifted, false },
        { "the band four pixels taller", bandTaller, false },
        { "the band's colour twelve levels off", recoloured (12), false },
    };

    for (const auto& c : cases)
    {
        // Each picture is compared with the first default shot.
        const auto differences = FilledAreas::differences (page, c.picture);
        EXPECT_EQ (differences.isEmpty(), c.samePanels) << c.what << "\n" << joined (differences);
    }

    folder.deleteRecursively();
}

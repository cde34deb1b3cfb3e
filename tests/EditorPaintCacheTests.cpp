// The editor keeps what its main panel drew in an image and draws again only what changed
// since. After each change a repaint must show what a complete paint shows, and the first
// paint must be what drawing the panel directly gives, to the pixel.
#include "EditorTestFixture.h"
#include "HostXErrorHandler.h"
#include "XvfbDisplay.h"

#include "gui/main/KwEditorSizeRules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace
{
using Editor = Kwvarnolt2_freeAudioProcessorEditor;

juce::Image paintEditor (Editor& editor, float hostScale = 1.0f)
{
    juce::Image image (juce::Image::ARGB, juce::roundToInt ((float) editor.getWidth() * hostScale),
                       juce::roundToInt ((float) editor.getHeight() * hostScale), true);
    juce::Graphics g (image);
    g.addTransform (juce::AffineTransform::scale (hostScale));
    editor.paintEntireComponent (g, true);
    return image;
}

// The main panel drawn anew as a whole, then the editor painted.
juce::Image paintAfresh (Editor& editor)
{
    editor.getMainPanel()->repaint();
    return paintEditor (editor);
}

struct Difference
{
    int pixels = 0;    // pixels with a channel differing by more than the allowance
    int largest = 0;   // the largest difference of a channel
};

Difference compare (const juce::Image& a, const juce::Image& b, int allowance = 0)
{
    Difference d;
    if (a.getBounds() != b.getBounds())
        return { a.getWidth() * a.getHeight(), 255 };

    const juce::Image::BitmapData pa (a, juce::Image::BitmapData::readOnly), pb (b, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto ca = pa.getPixelColour (x, y), cb = pb.getPixelColour (x, y);
            const int channel = juce::jmax (std::abs (ca.getRed() - cb.getRed()), std::abs (ca.getGreen() - cb.getGreen()),
                                            std::abs (ca.getBlue() - cb.getBlue()), std::abs (ca.getAlpha() - cb.getAlpha()));
            d.largest = juce::jmax (d.largest, channel);
            if (channel > allowance)
                ++d.pixels;
        }

    return d;
}

// Where a partial repaint's clip cuts an anti-aliased edge, the renderer rounds that edge's
// pixels a step or two apart from a complete paint (a window repainting part of itself shows
// the same); a panel left stale differs by far more.
constexpr int clipRounding = 3;

void setParameter (Kwvarnolt2_freeAudioProcessor& processor, const juce::String& id, float plainValue)
{
    auto* parameter = processor.getValueTreeState().getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

// Delivers what the change posted to the message queue until nothing is left.
void deliverPostedMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
    }
}

struct Change
{
    const char* name;
    std::function<void (EditorFixture&)> apply;
};

// Changes one editor in turn, and after each compares its repaint with a complete paint.
void expectEachRepaintToShowTheChange (EditorFixture& f)
{
    ASSERT_NE (f.mainPanel().getCachedComponentImage(), nullptr);

    auto& area = *f.mainPanel().seqModePanel;
    const std::vector<Change> changes {
        { "every parameter moved",
          [] (EditorFixture& e)
          {
              juce::Random random (7);
              for (auto* parameter : e.processor.getParameters())
                  parameter->setValueNotifyingHost (random.nextFloat());
          } },
        { "the Dark sequencer mode", [] (EditorFixture& e) { setParameter (e.processor, "seq_mode", 1.0f); } },
        { "the M5816 sequencer mode", [] (EditorFixture& e) { setParameter (e.processor, "seq_mode", 2.0f); } },
        { "the Step16 sequencer mode", [] (EditorFixture& e) { setParameter (e.processor, "seq_mode", 3.0f); } },
        { "the Hexa sequencer mode", [] (EditorFixture& e) { setParameter (e.processor, "seq_mode", 4.0f); } },
        { "the Euclid sequencer mode", [] (EditorFixture& e) { setParameter (e.processor, "seq_mode", 5.0f); } },
        { "the snapshot page", [&] (EditorFixture&) { area.selectBottomTab (1); } },
        { "the trigger page", [&] (EditorFixture&) { area.selectBottomTab (2); } },
        { "the MIDI map page", [&] (EditorFixture&) { area.selectBottomTab (3); } },
        { "the unit window opened", [&] (EditorFixture&) { area.showModUnitWindow (1); } },
        { "a knob moved under the unit window", [] (EditorFixture& e) { setParameter (e.processor, "seq_mode", 0.0f); } },
        { "the unit window closed", [&] (EditorFixture&) { area.showModUnitWindow (1); } },
        { "the MIDI map window opened", [] (EditorFixture& e) { e.editor->showMidiMapWindow(); } },
        { "the MIDI map window closed", [] (EditorFixture& e) { e.editor->getMidiMapWindow().closeButtonPressed(); } },
        { "an effect unit inserted", [] (EditorFixture& e) { e.mainPanel().fxPanel.rackContent->insertUnit (4, 0); } },
        { "the bottom panel hidden", [] (EditorFixture& e) { e.editor->setBottomPanelShown (false); } },
        { "the bottom panel shown", [] (EditorFixture& e) { e.editor->setBottomPanelShown (true); } },
        { "the editor at twice the size",
          [] (EditorFixture& e)
          {
              const auto size = KwEditorSizeRules::sizeForScale (2.0f);
              e.editor->setSize (size.x, size.y);
          } },
        { "a state loaded",
          [] (EditorFixture& e)
          {
              juce::MemoryBlock chunk;
              {
                  Kwvarnolt2_freeAudioProcessor other;
                  setParameter (other, "seq_mode", 3.0f);
                  other.midiFxTree.setProperty ("midifx_order", "MIDIFX:91 10", nullptr);
                  other.getStateInformation (chunk);
              }
              e.processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
              e.editor->handleCommandMessage (Editor::refreshAfterStateLoad);
          } },
    };

    auto before = paintEditor (*f.editor);

    for (const auto& change : changes)
    {
        SCOPED_TRACE (change.name);
        change.apply (f);
        deliverPostedMessages();

        const auto repainted = paintEditor (*f.editor);
        const auto complete = paintAfresh (*f.editor);
        EXPECT_GT (compare (before, complete).pixels, 0) << "the change shows nowhere";

        const auto difference = compare (repainted, complete, clipRounding);
        EXPECT_EQ (difference.pixels, 0) << "largest difference " << difference.largest;
        before = complete;
    }
}
} // namespace

// Off screen the framework repaints nothing for children that move, appear or disappear.
TEST (EditorPaintCache, ARepaintAfterEachChangeShowsWhatACompletePaintShows)
{
    EditorFixture f;
    expectEachRepaintToShowTheChange (f);
}

// On a desktop, where the window paints on its own between the changes as well.
TEST (EditorPaintCache, OnTheDesktopARepaintAfterEachChangeShowsWhatACompletePaintShows)
{
    // Both last until the process ends, after the framework has closed its connection to
    // the server; the server going first would end the process with an error.
    static XvfbDisplay display (2400, 1400);
    if (! display.isRunning())
        GTEST_SKIP() << "no X server could be started (Xvfb): the editor is not shown";

    setenv ("DISPLAY", display.name().toRawUTF8(), 1);
    static HostXErrorHandler xErrors;
    EditorFixture f;
    f.editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    f.editor->setVisible (true);
    ASSERT_TRUE (f.mainPanel().isShowing());

    expectEachRepaintToShowTheChange (f);
    f.editor->removeFromDesktop();
}

TEST (EditorPaintCache, TheFirstPaintIsTheDirectPaintToThePixel)
{
    struct Case
    {
        const char* name;
        float scale;       // the editor's own scale
        float hostScale;   // a host display's scale over it
        std::function<void (EditorFixture&)> show;
    };

    const std::vector<Case> cases {
        { "the unit window over the panel", 1.0f, 1.0f, [] (EditorFixture& e) { e.mainPanel().seqModePanel->showModUnitWindow (0); } },
        { "the MIDI map window at 2x", 2.0f, 1.0f, [] (EditorFixture& e) { e.editor->showMidiMapWindow(); } },
        { "a host's 200 % display", 1.0f, 2.0f, {} },
        { "a host's 125 % display", 1.0f, 1.25f, {} },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        EditorFixture f (c.scale);
        if (c.show)
            c.show (f);
        deliverPostedMessages();

        const auto cached = paintEditor (*f.editor, c.hostScale);
        f.mainPanel().setCachedComponentImage (nullptr);
        const auto direct = paintEditor (*f.editor, c.hostScale);

        const auto difference = compare (cached, direct);
        EXPECT_EQ (difference.pixels, 0) << "largest difference " << difference.largest;
    }
}

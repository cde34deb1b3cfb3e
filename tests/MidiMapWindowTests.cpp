// The MIDI map window (the keyboard, the zone boxes writing "MidiMapState" and with it the
// settings file, the zone markers) and the MIDI map overview page with its range texts.
#include <gtest/gtest.h>
#include "tests/SeqModeAreaFixture.h"
#include "gui/main/KwBrakka2_MidiMapPanel.h"
#include "gui/main/MyDocumentWindowForMap.h"
#include "plugin/PlatformPaths.h"

using namespace SeqModeArea;

namespace
{
    // A processor with a settings folder of its own, and the map panel on its tree.
    struct MapFixture
    {
        // Runs pending messages so that updates posted while the panel was being built have landed
        // before a test reads anything.
        MapFixture() { dispatchPendingMessages(); }
        // Removes the temporary settings folder together with whatever the processor wrote into
        // it.
        ~MapFixture() { folder.getFile().deleteRecursively(); }

        juce::File settingsFile() const { return folder.getFile().getChildFile ("AppData/Corvalen/KW-Varnolt2 free.ini"); }

        // Parses the settings file and returns the val attribute of the child whose name attribute
        // equals key. -1000 means the file did not parse or the key is absent, a value no
        // expectation in these tests uses.
        int savedValue (const juce::String& key) const
        {
            if (auto xml = juce::XmlDocument::parse (settingsFile()))
                for (auto* entry : xml->getChildIterator())
                    if (entry->getStringAttribute ("name") == key)
                        return entry->getIntAttribute ("val");

            return -1000;
        }

        // Zone 0 is transpose, 1 snapshot and 2 trigger, writing midimap_tp, midimap_snap and
        // midimap_trig.
        KwComboBox& box (int zone) { return panel.zoneBoxes[zone]; }

        // Declaration order matters. The folder and path override come first, so the processor
        // reads and writes its settings only inside this temporary folder, and the panel is built
        // last on the processor's midiMapState.
        juce::TemporaryFile folder;
        PlatformPaths::ScopedOverride paths { folder.getFile() };
        GuiKitTest::ScopedBaseLookAndFeel look;
        Kwvarnolt2_freeAudioProcessor processor;
        KwBrakka2_MidiMapPanel panel { processor.midiMapState };
    };

    // Marker strokes are lighter than the panel's dark blue: counts the pixels that are.
    int countMarkerPixels (const juce::Image& image, juce::Rectangle<int> area)
    {
        int count = 0;

        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                count += image.getPixelAt (x, y).getRed() >= 0x50;

        return count;
    }
}

TEST (MidiMapWindow, ZoneBoxesOfferTheirNotes)
{
    MapFixture f;

    struct BoxCase
    {
        int zone, items;
        int probeIndex, probeId;
        const char* probeText;
    };

    // Item ids are note + 1, so id 61 is note 60 ("C3"), and note 0 reads "-C2". The transpose box
    // lists only C notes from 0 to 96, the snapshot box notes 0 to 120, and the trigger box notes
    // 0 to 127, each followed by the off entry.
    const BoxCase cases[] = { { 0, 10, 5, 61, "C3" }, { 0, 10, 0, 1, "-C2" },  { 1, 122, 120, 121, "C8" },
                              { 2, 129, 127, 128, "G8" }, { 2, 129, 24, 25, "C0" }, { 2, 129, 13, 14, "-C#1" } };

    for (const auto& c : cases)
    {
        auto& box = f.box (c.zone);
        EXPECT_EQ (box.getNumItems(), c.items) << c.zone;
        EXPECT_EQ (box.getItemId (c.probeIndex), c.probeId) << c.zone;
        EXPECT_EQ (box.getItemText (c.probeIndex), c.probeText) << c.zone;
        // Every box ends with the off entry, shown as four dashes with id 129.
        EXPECT_EQ (box.getItemText (c.items - 1), "----") << c.zone;
        EXPECT_EQ (box.getItemId (c.items - 1), 129) << c.zone;
    }

    EXPECT_EQ (f.box (0).getName(), "Midi Transp");
    EXPECT_EQ (f.panel.zoneLabels[2].getText(), "Midi Trigger(Uses 1 key)");
}

TEST (MidiMapWindow, OpensOnTheStoredNotesAndLeavesUnknownValuesAlone)
{
    {
        MapFixture f;
        // The default bases 60, 36 and 48 show as C3, C1 and C2.
        EXPECT_EQ (f.box (0).getText(), "C3");
        EXPECT_EQ (f.box (1).getText(), "C1");
        EXPECT_EQ (f.box (2).getText(), "C2");
        EXPECT_EQ ((int) f.processor.midiMapState["midimap_tp"], 60);
        EXPECT_EQ ((int) f.processor.midiMapState["midimap_snap"], 36);
        EXPECT_EQ ((int) f.processor.midiMapState["midimap_trig"], 48);
    }

    // A transpose base off the C notes has no item: the box shows "----" and writes nothing.
    Kwvarnolt2_freeAudioProcessor processor;
    // 61 is not a C, so the transpose box finds no item. 128 maps to the trigger box's off item,
    // id 129.
    processor.midiMapState.setProperty ("midimap_tp", 61, nullptr);
    processor.midiMapState.setProperty ("midimap_trig", 128, nullptr);
    KwBrakka2_MidiMapPanel panel (processor.midiMapState);
    dispatchPendingMessages();

    EXPECT_EQ (panel.zoneBoxes[0].getSelectedId(), 0);
    EXPECT_EQ (panel.zoneBoxes[0].getTextWhenNothingSelected(), "----");
    // Opening the panel leaves the unmatched value in the tree as it was.
    EXPECT_EQ ((int) processor.midiMapState["midimap_tp"], 61);
    EXPECT_EQ (panel.zoneBoxes[2].getSelectedId(), 129);
    EXPECT_EQ ((int) processor.midiMapState["midimap_trig"], 128);
}

TEST (MidiMapWindow, AChosenNoteReachesTheTreeTheSettingsFileAndThePanels)
{
    MapFixture f;
    KwVarn2_MidiTrigMainPanel trigger (f.processor.midiMapState);
    KwVarn2_SnapMainPanel snapshots (f.processor.chainPositionDisplay, f.processor.midiMapState);

    // Id 73 stores note 72. A synchronous notification carries it to the tree, the settings file,
    // the trigger data and the trigger panel's label before the next line runs.
    f.box (2).setSelectedId (73, juce::sendNotificationSync);
    EXPECT_EQ ((int) f.processor.midiMapState["midimap_trig"], 72);
    EXPECT_EQ (f.savedValue ("midimap_trig"), 72);
    EXPECT_EQ (f.processor.midiTrigData.triggerNote.load(), 72);
    EXPECT_EQ (trigger.noteLabel.getText(), "C4");

    // The off item stores 128, and the snapshot panel then shows dashes instead of a range.
    f.box (1).setSelectedId (129, juce::sendNotificationSync);
    EXPECT_EQ ((int) f.processor.midiMapState["midimap_snap"], 128);
    EXPECT_EQ (f.savedValue ("midimap_snap"), 128);
    EXPECT_EQ (snapshots.rangeLabel.getText(), "----");

    f.box (0).setSelectedId (97, juce::sendNotificationSync);
    // Id 97 saves 96, the highest C the transpose box offers.
    EXPECT_EQ (f.savedValue ("midimap_tp"), 96);

    // The settings file is replaced whole: no stray temporary file is left beside it.
    EXPECT_EQ (f.settingsFile().getParentDirectory().getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST (MidiMapWindow, MarkersFollowTheZones)
{
    MapFixture f;
    f.panel.setSize (1003, 376);
    // Rendering lays out the keyboard and the markers before their positions are read.
    GuiKitTest::render (f.panel);

    const auto& keys = f.panel.keyboard;
    const float kw = keys.getKeyWidth();
    const float kx = (float) keys.getX();

    // The transpose bracket spans two octaves from its base, ending inside the top key.
    EXPECT_FLOAT_EQ (f.panel.transposeMarker.getX(), kx + KwBrakka2_MidiMapPanel::keyStart (60, kw) + 2.0f);
    // Two octaves up from 60 reach key 84, and keyStart of 85 is where key 84 ends. The marker
    // stops 2 px short of that point, just as it starts 2 px inside key 60.
    EXPECT_NEAR (f.panel.transposeMarker.getRight(), kx + KwBrakka2_MidiMapPanel::keyStart (85, kw) - 2.0f, 0.01f);
    EXPECT_FLOAT_EQ (f.panel.transposeMarker.getY(), (float) keys.getBottom() + 3.0f);

    struct TriggerCase
    {
        int note;
        bool towardsRight;
    };

    // Up to note 63 the trigger marker leans right; from 64 on it leans left.
    for (const auto& c : { TriggerCase { 48, true }, TriggerCase { 63, true }, TriggerCase { 64, false }, TriggerCase { 100, false } })
    {
        f.processor.midiMapState.setProperty ("midimap_trig", c.note, nullptr);
        const auto image = GuiKitTest::render (f.panel);
        const auto m = f.panel.triggerMarker;
        const int w = (int) m.getWidth();
        const int y = (int) m.getBottom() - 2;
        // Two probe strips, each w - 8 px wide and 5 px high near the marker's bottom: one
        // starting just right of its x, one a full width to the left.
        const juce::Rectangle<int> right ((int) m.getX() + 4, y, w - 8, 5), left ((int) m.getX() - w + 4, y, w - 8, 5);

        EXPECT_EQ (countMarkerPixels (image, right) > 0, c.towardsRight) << c.note;
        EXPECT_EQ (countMarkerPixels (image, left) > 0, ! c.towardsRight) << c.note;
    }

    // A zone switched off draws no marker.
    const auto snapshotArea = f.panel.snapshotMarker.toNearestInt().expanded (1);
    EXPECT_GT (countMarkerPixels (GuiKitTest::render (f.panel), snapshotArea), 0);
    // Choosing off for the snapshot zone empties the area on the next render.
    f.box (1).setSelectedId (129, juce::sendNotificationSync);
    EXPECT_EQ (countMarkerPixels (GuiKitTest::render (f.panel), snapshotArea), 0);
}

TEST (MidiMapWindow, OpensCentredInTheEditorAndClosesWithItsButton)
{
    GuiKitTest::EditorFixture editorFixture;
    auto& editor = editorFixture.editor;
    juce::ValueTree map ("MidiMapState");
    KwBrakka2_MidiMapPanel panel (map);
    MyDocumentWindowForMap window;
    panel.setSize (100, 100);
    // The panel is placed in the window before the window is shown inside the editor.
    window.showContent (panel);

    EXPECT_EQ (window.getName(), "Midi Input Map");
    EXPECT_EQ (window.getComponentID(), "midimap");

    window.showInside (editor);
    EXPECT_EQ (window.getParentComponent(), &editor);
    // The window sits inside the editor rather than on the desktop, at 1003 x 376, even though the
    // panel was set to 100 x 100.
    EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (69, 137, 1003, 376));
    EXPECT_TRUE (window.isAlwaysOnTop());
    EXPECT_FALSE (window.isOnDesktop());
    EXPECT_EQ (panel.getParentComponent(), &window);

    // Pressed again while open, it is only placed again.
    window.setTopLeftPosition (0, 0);
    // A second showInside only moves the window back; the editor still holds a single child.
    window.showInside (editor);
    EXPECT_EQ (window.getPosition(), juce::Point<int> (69, 137));
    EXPECT_EQ (editor.getNumChildComponents(), 1);

    // Closing detaches the window from the editor but keeps the panel inside it; the second call
    // closes a window that is already closed.
    window.closeButtonPressed();
    EXPECT_EQ (window.getParentComponent(), nullptr);
    EXPECT_EQ (panel.getParentComponent(), &window);
    window.closeButtonPressed();
}

TEST (MidiMapOverview, ShowsTheRangeOfEachZone)
{
    struct RangeCase
    {
        int column, value;
        const char* text;
    };

    // A transpose range spans two octaves (60 gives C3 to C5), a snapshot range one octave ending
    // on B, and a trigger range a single key. 128, 129 and negative values show dashes.
    const RangeCase cases[] = { { 0, 60, "C3 to C5" }, { 1, 36, "C1 to B1" }, { 2, 48, "C2" },     { 0, 96, "C6 to C8" },
                                { 0, 128, "--------" }, { 1, 129, "--------" }, { 2, -3, "--------" }, { 1, 0, "-C2 to -B2" } };

    for (const auto& c : cases)
        EXPECT_EQ (KwVarn2_MidiMapMainPanel::rangeText (c.column, c.value), c.text) << c.column << " " << c.value;

    Kwvarnolt2_freeAudioProcessor processor;
    KwVarn2_MidiMapMainPanel overview (processor.midiMapState);
    overview.setSize (694, 53);
    // A copy of the first drawing to compare against once the tree has changed.
    const auto first = overview.rangeImage.createCopy();

    // A change of the tree redraws the ranges once the message loop runs.
    processor.midiMapState.setProperty ("midimap_trig", 128, nullptr);
    processor.midiMapState.setProperty ("midimap_snap", 40, nullptr);
    // Tree changes only mark the overview for an update; the redraw happens when messages are
    // dispatched.
    EXPECT_TRUE (overview.isUpdatePending());
    dispatchPendingMessages();
    EXPECT_FALSE (overview.isUpdatePending());

    bool changed = false;
    // Both loops stop at the first pixel that differs.
    for (int y = 0; y < first.getHeight() && ! changed; ++y)
        for (int x = 0; x < first.getWidth() && ! changed; ++x)
            changed = first.getPixelAt (x, y) != overview.rangeImage.getPixelAt (x, y);

    EXPECT_TRUE (changed);
    EXPECT_EQ (overview.mapEditorButton.getButtonText(), "Map Editor");
    EXPECT_EQ (overview.mapEditorButton.getTooltip(), "Opens the midi map window.");
}

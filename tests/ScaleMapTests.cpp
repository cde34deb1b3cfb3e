// The scale map as text, its grid editor and the scale unit: what the state
// holds after each edit, and what the host plays.
#include "EditorTestFixture.h"
#include "HostRun.h"
#include "engine/midifx/MidiFxScaleData.h"
#include "engine/midifx/ScaleMapText.h"
#include "TemporaryFolder.h"
#include "gui/midifx/KwMidiFX_MainPanel.h"
#include "gui/midifx/KwMidiFX_RackContentPanel.h"
#include "gui/midifx/KwMidiFX_Scaler.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Map = ScaleMapText::Map;

// A left-button event at p with c as both its component and its origin, one click and the same
// time for press and event; the tests pass it straight to mouseDown, skipping the desktop's hit
// testing.
juce::MouseEvent clickAt (juce::Component& c, juce::Point<float> p)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, juce::ModifierKeys::leftButtonModifier,
                             0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &c, &c, now, p, now, 1, false);
}

// Reads scale_map as text; a missing property converts to an empty string.
juce::String mapText (const juce::ValueTree& scaleTree) { return scaleTree.getProperty ("scale_map").toString(); }

// Looks a parameter up by id and reads it by the index it finds.
float parameterValue (Kwvarnolt2_freeAudioProcessor& p, const juce::String& id) { return p.getParameterValue (p.getParameterIndex (id)); }

KwMidiFX_Scaler& scaleUnitOf (EditorFixture& f)
{
    // A reference dynamic_cast throws std::bad_cast if the panel at this type index is not a
    // KwMidiFX_Scaler.
    return dynamic_cast<KwMidiFX_Scaler&> (f.mainPanel().fxPanel.rackContent->getUnitPanel (KwMidiFX_Scaler::typeIndex));
}

// Columns 1, 4, 6, 8 and 11 map one note down and the rest to themselves, so this map differs from
// the identity wherever a check needs to see a change.
const Map dorian { 0, 0, 2, 3, 3, 5, 5, 7, 7, 9, 10, 10 };
} // namespace

TEST (ScaleMapText, ReadsAndWritesTheOneLineFormat)
{
    const Map identity = ScaleMapText::identity();
    // The format is the prefix "SCALE:" followed by twelve space-separated numbers.
    EXPECT_EQ (ScaleMapText::write (identity), "SCALE:0 1 2 3 4 5 6 7 8 9 10 11");
    EXPECT_EQ (ScaleMapText::write ({ -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12 }), "SCALE:-1 1 2 3 4 5 6 7 8 9 10 12");
    // Writing clamps each entry to -1..12: -7 becomes -1 and 40 becomes 12.
    EXPECT_EQ (ScaleMapText::write ({ -7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 40 }), "SCALE:-1 1 2 3 4 5 6 7 8 9 10 12");

    const juce::String huge = juce::String::repeatedString ("9", 100000);
    // Parsing skips the first six characters whatever they are, reads an empty token between
    // separators as 0, reads a token's leading digits ("4x" is 4, "x" is 0), clamps to -1..12,
    // ignores tokens after the twelfth and keeps the fallback entry for any position the text does
    // not reach.
    const struct { const char* description; juce::String text; Map expected; } cases[] = {
        { "the default", "SCALE:0 1 2 3 4 5 6 7 8 9 10 11", identity },
        { "out of range", "SCALE:0 1 2 3 4 5 6 7 8 9 99 -5", { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, -1 } },
        { "double space", "SCALE:3  5 6 7 8 9 10 11 1 2 3 4", { 3, 0, 5, 6, 7, 8, 9, 10, 11, 1, 2, 3 } },
        { "other prefix", "XXXXXX2 2 2 2 2 2 2 2 2 2 2 2", { 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2 } },
        { "short text keeps the rest", "SCALE:5 -1", { 5, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
        { "trailing separator reads 0", "SCALE:5\t", { 5, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
        { "prefix only", "SCALE:", identity },
        { "empty", "", identity },
        { "not a number, then digits", "SCALE:x 4x 12", { 0, 4, 12, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
        { "extra tokens ignored", "SCALE:1 1 1 1 1 1 1 1 1 1 1 1 5 5 5", { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } },
        { "endless digits saturate", "SCALE:" + huge + " -" + huge, { 12, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
    };
    // The second argument supplies the entries the text leaves out; here it is the identity.
    for (const auto& c : cases)
        EXPECT_EQ (ScaleMapText::parse (c.text, identity), c.expected) << c.description;

    MidiFxScaleData data;
    // The data object's setter clamps the same way, so 99 and -5 are stored as 12 and -1.
    data.setScaleTableText ("SCALE:0 1 2 3 4 5 6 7 8 9 99 -5");
    EXPECT_EQ (data.getScaleTable(), (Map { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, -1 }));
}

TEST (ScaleMapEditor, ClicksSelectMoveAndClearACellsColumn)
{
    juce::ValueTree scaleTree ("scale");
    scaleTree.setProperty ("scale_map", "", nullptr);
    MidiFxScaleData data;
    // With an empty map text the editor keeps the identity, and the data stays on its default
    // text.
    MapEditor editor (scaleTree, &data);
    EXPECT_EQ (editor.scaleMap, ScaleMapText::identity()) << "an empty text leaves the identity";
    EXPECT_EQ (data.getScaleText(), MidiFxScaleData::defaultScaleText);

    // 12 columns of 10 px plus a 1 px border on each side make 122 px wide; 13 rows of 10 px plus
    // the borders make 132 px high.
    editor.setBounds (0, 0, 122, 132);   // cells of 10 x 10 inside a 1 px border
    // Rows count from the bottom: row 12 is centred at y = 1 + 0 * 10 + 5 = 6 and row 0 at y = 1 +
    // 12 * 10 + 5 = 126.
    auto centreOf = [] (int column, int row) { return juce::Point<float> (1.0f + column * 10 + 5, 1.0f + (12 - row) * 10 + 5); };

    // In the identity, column 0 maps to row 0, so this click hits the lit cell and clears the
    // column to -1.
    editor.mouseDown (clickAt (editor, centreOf (0, 0)));
    EXPECT_EQ (mapText (scaleTree), "SCALE:-1 1 2 3 4 5 6 7 8 9 10 11") << "the lit cell clears its column";
    // Column 11 maps to 11; clicking row 12 moves it to 12, the top row.
    editor.mouseDown (clickAt (editor, centreOf (11, 12)));
    EXPECT_EQ (mapText (scaleTree), "SCALE:-1 1 2 3 4 5 6 7 8 9 10 12") << "another row moves the selection";
    // This point lies in the bottom-right border, outside every cell.
    editor.mouseDown (clickAt (editor, { 121.5f, 131.5f }));
    EXPECT_EQ (mapText (scaleTree), "SCALE:-1 1 2 3 4 5 6 7 8 9 10 12") << "outside every cell the map is written unchanged";

    // Root 0 shades cells whose column and row are both black keys; row 12 repeats row 0.
    auto shaded = [&] (int column, int row) { return editor.keyShadeShape.contains (centreOf (column, row)); };
    // Column 1 and row 3 are both black keys, so the cell is shaded; column 0 is white, and row 12
    // is white as row 0 is.
    EXPECT_TRUE (shaded (1, 3));
    EXPECT_FALSE (shaded (0, 3));
    EXPECT_FALSE (shaded (1, 12));
    // With root 1 column c is shaded as column c + 1 was with root 0: column 0 and row 0 now count
    // as black, and row 3 (like row 4 before) does not.
    editor.setRoot (1);
    EXPECT_TRUE (shaded (0, 0)) << "root 1 moves the shading down and left by one";
    EXPECT_TRUE (shaded (0, 12));
    EXPECT_FALSE (shaded (1, 3));
}

TEST (ScaleMapEditor, AHostsTextIsKeptAsItWasRead)
{
    juce::ValueTree scaleTree ("scale");
    // After the six skipped prefix characters this reads 3, an empty token as 0, 5, and 99 clamped
    // to 12, with positions 4 to 11 kept from the identity.
    scaleTree.setProperty ("scale_map", "XXXXXX3  5 99", nullptr);
    MidiFxScaleData data;
    {
        // data is declared outside this block so it outlives the editor, which holds its address.
        MapEditor editor (scaleTree, &data);
        // The editor writes the normalised text back to the tree and into the data, so the host's
        // malformed text is not kept.
        EXPECT_EQ (mapText (scaleTree), "SCALE:3 0 5 12 4 5 6 7 8 9 10 11");
        EXPECT_EQ (data.getScaleText(), "SCALE:3 0 5 12 4 5 6 7 8 9 10 11");
        // Before setBounds the editor has no cells, so a click there writes nothing.
        editor.mouseDown (clickAt (editor, { 0.0f, 0.0f })); // before any layout: nothing happens
        EXPECT_EQ (mapText (scaleTree), "SCALE:3 0 5 12 4 5 6 7 8 9 10 11");
    }
}

TEST (ScaleUnit, TheWorkedLayoutAndItsInitialState)
{
    Kwvarnolt2_freeAudioProcessor processor;
    KwMidiFX_Scaler unit (processor.scaleTree, processor.midiFxScaleData);
    unit.attachParameters (processor.getValueTreeState());
    unit.setBounds (0, 0, 300, 200);
    // The content area is set by hand before layoutControls, so every bound below follows from 300
    // x 200 and this area alone.
    unit.contentArea = { 0, 40, 300, 160 };
    unit.layoutControls();

    EXPECT_EQ (unit.mapEditor.getBounds(), juce::Rectangle<int> (8, 46, 148, 148));
    EXPECT_EQ (unit.presetArrowButtons[0].getBounds(), juce::Rectangle<int> (176, 48, 24, 19));
    EXPECT_EQ (unit.presetArrowButtons[1].getBounds(), juce::Rectangle<int> (206, 48, 24, 19));
    EXPECT_EQ (unit.rootLabel.getBounds(), juce::Rectangle<int> (235, 44, 45, 25));
    EXPECT_EQ (unit.rootKnob.getBounds(), juce::Rectangle<int> (200, 70, 56, 82));
    EXPECT_EQ (unit.rootShiftButton.getBounds(), juce::Rectangle<int> (202, 159, 52, 29));
    const auto plate = unit.controlPlate.getBounds();
    EXPECT_NEAR (plate.getX(), 166.08f, 0.01f);
    EXPECT_NEAR (plate.getY(), 5.0f, 0.01f);
    EXPECT_NEAR (plate.getWidth(), 123.84f, 0.01f);
    EXPECT_NEAR (plate.getHeight(), 190.0f, 0.01f);

    // The root knob drives both the note name and the editor's root: 3 reads "D#".
    unit.rootKnob.mainKnob.setValue (3.0, juce::sendNotificationSync);
    EXPECT_EQ (unit.rootLabel.getText(), "D#");
    EXPECT_EQ (unit.mapEditor.root, 3);
    // Root shift and map are moved off their defaults so initialiseUnit has each of them to reset.
    unit.rootShiftButton.setToggleState (true, juce::sendNotificationSync);
    unit.mapEditor.parseScaleMap ("SCALE:0 0 2 2 4 5 5 7 7 9 9 11");

    unit.initialiseUnit();
    EXPECT_EQ (unit.rootLabel.getText(), "C");
    EXPECT_FALSE (unit.rootShiftButton.getToggleState());
    EXPECT_EQ (mapText (processor.scaleTree), "SCALE:0 1 2 3 4 5 6 7 8 9 10 11");

    // A preset brings its map only.
    unit.rootKnob.mainKnob.setValue (2.0, juce::sendNotificationSync);
    juce::ValueTree preset ("MidiFX_Scale");
    preset.setProperty ("fx_scale_table", "SCALE:0 0 2 2 4 5 5 7 7 9 9 11", nullptr);
    preset.setProperty ("fx_scale_root", 7, nullptr);
    unit.loadUnitState (preset);
    EXPECT_EQ (mapText (processor.scaleTree), "SCALE:0 0 2 2 4 5 5 7 7 9 9 11");
    EXPECT_EQ (unit.rootLabel.getText(), "D");
}

TEST (ScaleUnit, TheMapClickedInTheEditorChangesTheNotesPlayedAndNamed)
{
    EditorFixture f;
    auto& processor = f.processor;
    auto& rack = *f.mainPanel().fxPanel.rackContent;
    // The scaler is inserted at slot 0 only if the rack does not already hold it.
    if (rack.units.indexOf (&rack.getUnitPanel (KwMidiFX_Scaler::typeIndex)) < 0)
        rack.insertUnit (KwMidiFX_Scaler::typeIndex, 0);
    auto& unit = dynamic_cast<KwMidiFX_Scaler&> (rack.getUnitPanel (KwMidiFX_Scaler::typeIndex));
    // The power click takes effect through the message loop, so its state is awaited for up to
    // 5000 ms.
    if (! unit.isPoweredOn())
        unit.powerButton.triggerClick();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return unit.isPoweredOn(); }, 5000));

    // Saves the processor's whole state and passes it to keysPlayedWithState, so the notes come
    // from the stored state, map included.
    auto keysNow = [&processor]
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        return keysPlayedWithState (chunk);
    };
    const auto plain = keysNow();
    // More than 8 keys are needed so that the comparison from index 4 on still covers several
    // notes.
    ASSERT_GT (plain.size(), 8u);

    // Every column one row higher (column 11 to the octave's root).
    auto& editor = unit.mapEditor;
    editor.setBounds (0, 0, 122, 132);
    // Column c is clicked on row c + 1, so column 0 goes to 1 and column 11 to 12.
    for (int column = 0; column < 12; ++column)
        editor.mouseDown (clickAt (editor, { 1.0f + column * 10 + 5, 1.0f + (12 - (column + 1)) * 10 + 5 }));
    EXPECT_EQ (mapText (processor.scaleTree), "SCALE:1 2 3 4 5 6 7 8 9 10 11 12");

    const auto keys = keysNow();
    ASSERT_EQ (keys.size(), plain.size());
    for (size_t i = 4; i < keys.size(); ++i)
        EXPECT_EQ (keys[i], plain[i] + 1) << "note " << i;

    // The main panel's display map follows the powered unit's map (column 0 reads 1), and returns
    // to the identity once the unit is off.
    EXPECT_EQ (f.mainPanel().getScaleDisplayMap().map[0], 1) << "the pitch knobs name notes after the scale";
    unit.powerButton.triggerClick();
    ASSERT_TRUE (runMessageLoopUntil ([&] { return ! unit.isPoweredOn(); }, 5000));
    EXPECT_EQ (f.mainPanel().getScaleDisplayMap().map[0], 0) << "a scale unit switched off names notes as they are";
}

TEST (ScaleUnit, EveryInitialiseNamesTheUnitScaleAgainWithTheDefaultMapRootAndShift)
{
    EditorFixture f;
    auto& fx = f.mainPanel().fxPanel;
    auto& rack = *fx.rackContent;
    auto& unit = scaleUnitOf (f);
    TemporaryFolder folder;
    // The preset file holds only fx_scale_table, with the non-identity map written out as text.
    folder.add ("Dorian.midifxscale", "<MidiFX_Scale fx_scale_table=\"" + ScaleMapText::write (dorian) + "\"/>");
    // Points the scaler's preset folder at the temporary folder, so the unit's menu lists exactly
    // that one file.
    f.processor.midiFxPresetFolders[KwMidiFX_Scaler::typeIndex] = folder.root;

    const struct { const char* path; std::function<void()> initialise; } cases[] = {
        { "the unit's Initialize", [&] { unit.handleUnitMenuResult (KwMidiFxPanelBase::initialiseItem); } },
        { "Delete This FX", [&] { unit.handleUnitMenuResult (KwMidiFxPanelBase::deleteItem); } },
        { "the rack's Initialize", [&] { fx.handleRackMenuResult (KwMidiFX_MainPanel::initialiseItem); } },
    };
    for (const auto& c : cases)
    {
        // "Delete This FX" takes the unit out of the rack, so each round puts it back before
        // choosing the preset.
        if (rack.units.indexOf (&unit) < 0)
            rack.insertUnit (KwMidiFX_Scaler::typeIndex, 0);
        // Building the menu scans the folder; choosing the first preset names the unit after the
        // file and loads its map.
        unit.buildUnitMenu();
        ASSERT_EQ (unit.presets.files.size(), 1);
        unit.handleUnitMenuResult (KwMidiFxPanelBase::firstPresetItem);
        // Root and shift are set off their defaults after the preset so the reset of each is
        // visible.
        unit.rootKnob.mainKnob.setValue (2.0, juce::sendNotificationSync);
        unit.rootShiftButton.setToggleState (true, juce::sendNotificationSync);
        ASSERT_EQ (unit.unitLabel.getText(), "Dorian");
        ASSERT_EQ (f.processor.midiFxScaleData.getScaleTable(), dorian);

        c.initialise();
        // The label is checked both on screen and in midifx_scalelabel, which a reopened editor
        // reads.
        EXPECT_EQ (unit.unitLabel.getText(), juce::String ("Scale")) << c.path;
        EXPECT_EQ (f.processor.midiFxTree.getProperty ("midifx_scalelabel").toString(), juce::String ("Scale"))
            << c.path << ": the name a reopened editor shows";
        EXPECT_EQ (unit.mapEditor.scaleMap, ScaleMapText::identity()) << c.path;
        // The grid, the stored text and the effect's table are checked separately, so each of the
        // three must be reset.
        EXPECT_EQ (mapText (f.processor.scaleTree), juce::String (MidiFxScaleData::defaultScaleText)) << c.path;
        EXPECT_EQ (f.processor.midiFxScaleData.getScaleTable(), ScaleMapText::identity()) << c.path << ": what the effect plays";
        EXPECT_EQ (parameterValue (f.processor, "fx_scale_root"), 0.0f) << c.path;
        EXPECT_EQ (parameterValue (f.processor, "fx_scale_rootshft"), 0.0f) << c.path;
    }
}

TEST (ScaleUnit, AStateWithoutAMapBringsTheDefaultMapToTheGridAndTheEffect)
{
    // Without the property, or with the empty text of an instance whose map was never set.
    const std::function<void (juce::ValueTree&)> maplessStates[] = {
        [] (juce::ValueTree& scale) { scale.removeProperty ("scale_map", nullptr); },
        [] (juce::ValueTree& scale) { scale.setProperty ("scale_map", juce::String(), nullptr); },
    };
    for (const auto& makeMapless : maplessStates)
    {
        juce::MemoryBlock chunk;
        {
            // The other processor lives only in this block; its state is saved into chunk with the
            // map removed or empty.
            Kwvarnolt2_freeAudioProcessor other;
            makeMapless (other.scaleTree);
            other.getStateInformation (chunk);
        }

        {
            EditorFixture f;
            auto& unit = scaleUnitOf (f);
            // Loading the non-identity map first makes the return to the identity visible.
            unit.mapEditor.parseScaleMap (ScaleMapText::write (dorian));
            ASSERT_EQ (f.processor.midiFxScaleData.getScaleTable(), dorian);

            // The processor posts the refresh to the editor a host opened; this one was
            // opened by the test, which hands it the command itself.
            f.processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
            f.editor->handleCommandMessage (Kwvarnolt2_freeAudioProcessorEditor::refreshAfterStateLoad);
            EXPECT_EQ (unit.mapEditor.scaleMap, ScaleMapText::identity());
            EXPECT_EQ (mapText (f.processor.scaleTree), juce::String (MidiFxScaleData::defaultScaleText));
            EXPECT_EQ (f.processor.midiFxScaleData.getScaleTable(), ScaleMapText::identity()) << "what the effect plays";
        }

        // With no editor open, the effect plays the default map as well.
        Kwvarnolt2_freeAudioProcessor p;
        p.scaleTree.setProperty ("scale_map", ScaleMapText::write (dorian), nullptr);
        // Setting the tree property updates the data's table at once, so the effect plays the map
        // without any editor.
        ASSERT_EQ (p.midiFxScaleData.getScaleTable(), dorian);
        p.setStateInformation (chunk.getData(), (int) chunk.getSize());
        // Without an editor the table may change later, through the message loop; the wait's
        // result is not checked, and the EXPECT below checks the table.
        runMessageLoopUntil ([&] { return p.midiFxScaleData.getScaleTable() == ScaleMapText::identity(); }, 5000);
        EXPECT_EQ (p.midiFxScaleData.getScaleTable(), ScaleMapText::identity()) << "what the effect plays with the editor closed";
    }
}

// The modulator and effect records beyond plain routing: the step LFO's rate
// factor, the MPE envelope table's text form, the scale text and the settings
// trees the effect panels save.
#include "engine/midifx/MidiFxCcData.h"
#include "engine/midifx/MidiFxHarmonizerData.h"
#include "engine/midifx/MidiFxNoteEchoData.h"
#include "engine/midifx/MidiFxScaleData.h"
#include "engine/midifx/MidiFxVeloData.h"
#include "engine/mod/ModMpeData.h"
#include "engine/mod/ModStepLfoData.h"

#include <gtest/gtest.h>

TEST (ModStepLfoData, RateFactorRunsFromATenthToTwentyWithOneInTheMiddle)
{
    struct Case { float parameter, factor; };
    // Each half of the range is a straight line, bent only at the middle: 0.25 lies halfway
    // between 0.1 and 1.0 (0.55), and 0.75 lies halfway between 1.0 and 20 (10.5).
    for (const auto& c : { Case { 0.0f, 0.1f }, Case { 0.25f, 0.55f }, Case { 0.5f, 1.0f }, Case { 0.75f, 10.5f }, Case { 1.0f, 20.0f } })
        EXPECT_FLOAT_EQ (ModStepLfoData::rateFactorFromParameter (c.parameter), c.factor) << c.parameter;

    ModStepLfoData record;
    // Index 2 yields ids numbered 3, so the argument counts from zero and the ids from one; the 85
    // ids run from the speed, at index 0, to the sixteenth on switch, at index 84.
    record.buildParameterIds (2);
    ASSERT_EQ (record.parameterIds.size(), 85);
    EXPECT_EQ (record.parameterIds[0], "mod3_slfo_spd");
    EXPECT_EQ (record.parameterIds[84], "mod3_slfo_on16");
    // The flag is cleared first, so only the change below can set it.
    record.speedChanged = false;
    record.parameterChanged ("mod3_slfo_spd", 4.0f);
    EXPECT_TRUE (record.speedChanged.load());
}

TEST (ModMpeData, TableSurvivesItsTextFormAndCleansWhatItReads)
{
    ModMpeData written;
    juce::MemoryBlock bytes;
    for (int i = 0; i < ModMpeData::tableSize; ++i)
    {
        // Entry i is i / (tableSize - 1), so the table rises evenly from exactly 0 to exactly 1,
        // and an entry read back at the wrong place would show.
        const float entry = (float) i / (float) (ModMpeData::tableSize - 1);
        bytes.append (&entry, sizeof (entry));
    }
    ASSERT_TRUE (written.setTableFromString (bytes.toBase64Encoding()));
    // After a good read the table is marked ready and no longer updating.
    EXPECT_TRUE (written.tableReady.load());
    EXPECT_FALSE (written.tableUpdating.load());

    const auto text = written.getTableAsString();
    // The text form is an entry count, a dot, then the encoded entries.
    EXPECT_TRUE (text.startsWith ("4096."));

    ModMpeData read;
    ASSERT_TRUE (read.setTableFromString (text));
    EXPECT_EQ (read.savedTable, written.savedTable);
    // One read fills both the saved table and the engine's table with the same values.
    EXPECT_EQ (read.engineTable, written.savedTable);

    // An empty record still writes a whole table of zeros.
    ModMpeData empty;
    ModMpeData fromEmpty;
    ASSERT_TRUE (fromEmpty.setTableFromString (empty.getTableAsString()));
    EXPECT_EQ (fromEmpty.savedTable.size(), ModMpeData::tableSize);
    EXPECT_EQ (fromEmpty.savedTable[512], 0.0f);

    // The inputs are, in order: empty, no dot, no count, a negative count, a count too large for
    // an int, and a count with a non-digit.
    for (const char* hostile : { "", "abc", ".AAAA", "-1.AAAA", "99999999999999999999.AAAA", "12x.AAAA" })
        EXPECT_FALSE (read.setTableFromString (hostile)) << hostile;
    // A rejected text leaves the table from the last good read in place.
    EXPECT_EQ (read.savedTable, written.savedTable);

    // A declared size beyond the table reads only one table.
    EXPECT_TRUE (read.setTableFromString ("8192." + text.fromFirstOccurrenceOf (".", false, false)));
    // The entries declared past the table are dropped, and the table equals the one written.
    EXPECT_EQ (read.savedTable, written.savedTable);
}

TEST (MidiFxScaleData, ParsesOnlyNewTextsIntoTwelveClampedEntries)
{
    MidiFxScaleData scale;
    scale.tableChanged = false;

    // The default text counts as no change, so the flag cleared above stays false.
    scale.setScaleTableText (MidiFxScaleData::defaultScaleText);
    EXPECT_FALSE (scale.tableChanged.load());

    // Spaces, tabs and newlines all separate entries. Of the 14 numbers only the first 12 are
    // used, and they are clamped: -5 becomes -1 and 30 becomes 12, while 77 and 88 are never read.
    scale.setScaleTableText ("SCALE:-5 0\t2\n2 4 5 5 7 7 9 9 30 77 88");
    EXPECT_TRUE (scale.tableChanged.load());
    const std::array<int, 12> expected { -1, 0, 2, 2, 4, 5, 5, 7, 7, 9, 9, 12 };
    EXPECT_EQ (scale.getScaleTable(), expected);

    scale.setScaleTableText ("SCALE:3");   // a short text changes only what it holds
    EXPECT_EQ (scale.getScaleTable()[0], 3);
    // Entry 1 keeps the 0 from the previous text.
    EXPECT_EQ (scale.getScaleTable()[1], 0);
}

TEST (MidiFxDataModels, SettingsTreesHoldWhatThePanelsSave)
{
    MidiFxHarmonizerData harmonizer;
    harmonizer.buildParameterIds();
    ASSERT_EQ (harmonizer.parameterIds.size(), 61);
    EXPECT_EQ (harmonizer.parameterIds[3], "fx_harm_pshift1_moddep1");
    EXPECT_EQ (harmonizer.parameterIds[60], "fx_harm_vel6_moddep2");
    harmonizer.parameterChanged ("fx_harm_pshift4", 7.0f);
    harmonizer.parameterChanged ("fx_harm_vel4_modsrc2", 5.0f);
    harmonizer.parameterChanged ("fx_harm_vel4_moddep2", 0.5f);
    // Voice 4's velocity lives at index 3. With source 5 and depth 0.5 set on its second slot, its
    // modulation counts as active.
    EXPECT_TRUE (harmonizer.voiceVelocity[3].modulationActive.load());

    auto state = harmonizer.getState();
    // The state tree is keyed by parameter id under the unit's own type name.
    EXPECT_EQ (state.getType().toString(), "MidiFX_Harmonizer");
    EXPECT_EQ ((double) state["fx_harm_pshift4"], 7.0);
    EXPECT_EQ ((int) state["fx_harm_vel4_modsrc2"], 5);
    harmonizer.parameterChanged ("fx_harm_pshift4", 2.0f);
    EXPECT_EQ ((double) state["fx_harm_pshift4"], 7.0);   // a copy, not the live tree

    MidiFxNoteEchoData echo;
    echo.buildParameterIds();
    ASSERT_EQ (echo.parameterIds.size(), 39);
    EXPECT_EQ (echo.parameterIds[2], "fx_necho_delayt_modsrc1");
    EXPECT_EQ (echo.parameterIds[38], "fx_necho_delay_sync");
    const auto echoState = echo.getState();
    // By default echo modulation has no source (0) and every echo step is on, the eighth included.
    EXPECT_EQ ((int) echoState["fx_necho_delayt_modsrc1"], 0);
    EXPECT_TRUE ((bool) echoState["fx_necho_steponoff8"]);

    MidiFxCcData cc;
    cc.buildParameterIds();
    ASSERT_EQ (cc.parameterIds.size(), 65);
    EXPECT_EQ (cc.parameterIds[7], "fx_ccctrl_val1max");
    EXPECT_EQ (cc.parameterIds[64], "fx_ccctrl_val8min");

    MidiFxScaleData scale;
    scale.buildParameterIds();
    // The scale state keeps the table as text under its own id, starting from the default text.
    EXPECT_EQ (scale.getState()["fx_scale_table"].toString(), MidiFxScaleData::defaultScaleText);

    MidiFxVeloData velocity;
    velocity.buildParameterIds();
    MidiFxVeloData::Curve curve {};
    curve[1023] = 1.0f;
    // Setting a curve takes the caller's points and raises curveChanged.
    velocity.setVelocityCurve (curve);
    EXPECT_TRUE (velocity.curveChanged.load());
    EXPECT_EQ (velocity.curvePoints[1023], 1.0f);
    EXPECT_EQ (curve[1023], 0.0f);   // the caller gets the previous buffer back
}

// The host parameter list: the fixed entries exactly as saved projects and hosts
// know them, the appended entries in their settled order, and what a host sees
// of each registered parameter.
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/ParameterList.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Golden files are looked up in the "golden" folder under KW_TEST_SOURCE_DIR, so the tests do not
// depend on the working directory.
juce::File goldenFile (const char* name)
{
    return juce::File (KW_TEST_SOURCE_DIR).getChildFile ("golden").getChildFile (name);
}

// For example, "0.500000" loses its trailing zeros to become "0.5", and "10.000000" becomes "10".
// The loop stops once no '.' is left, so zeros before the point stay. "-0.000000" ends as "-0",
// which is reported as "0".
juce::String formatNumber (float value)
{
    // Matches the golden files' "%g" form for the values the list uses.
    auto text = juce::String (value, 6);
    while (text.containsChar ('.') && (text.endsWithChar ('0') || text.endsWithChar ('.')))
        text = text.dropLastCharacters (1);
    return text == "-0" ? "0" : text;
}

// Builds one golden-file line, pipe-separated: index, ID, name, range start, end, interval and
// default.
juce::String describe (const ParameterList& list, int i)
{
    const auto& range = list.ranges[i];
    return juce::String (i) + "|" + list.ids[i] + "|" + list.names[i] + "|" + formatNumber (range.start) + "|"
         + formatNumber (range.end) + "|" + formatNumber (range.interval) + "|" + formatNumber (list.defaults[i]);
}

// Golden line k is compared with list entry first + k, so the golden file decides how many entries
// are checked.
void expectMatchesGolden (const ParameterList& list, const juce::StringArray& golden, int first)
{
    for (int line = 0; line < golden.size(); ++line)
        EXPECT_EQ (describe (list, first + line), golden[line]) << "entry " << first + line;
}

// Blank lines are removed, so a trailing newline in a golden file is not counted as an entry.
juce::StringArray readLines (const juce::File& file)
{
    juce::StringArray lines;
    lines.addLines (file.loadFileAsString());
    lines.removeEmptyStrings();
    return lines;
}
} // namespace

TEST (ParameterList, FixedEntriesMatchTheTableEntryByEntry)
{
    ParameterList list;
    list.build();

    const auto golden = readLines (goldenFile ("ParameterListFixed.txt"));
    // Asserting the count first stops the test before expectMatchesGolden reads past either list.
    ASSERT_EQ (golden.size(), ParameterList::numFixedEntries);
    expectMatchesGolden (list, golden, 0);

    // Every range must be linear, with a skew of 1.
    for (int i = 0; i < list.size(); ++i)
        EXPECT_FLOAT_EQ (list.ranges[i].skew, 1.0f) << list.ids[i];
    EXPECT_TRUE (list.nonAutomatable.isEmpty());
}

TEST (ParameterList, AppendedEntriesKeepTheirSettledOrder)
{
    ParameterList list;
    list.build();

    const auto golden = readLines (goldenFile ("ParameterListAppended.txt"));
    // The appended golden file has to cover every entry from numFixedEntries to the end of the
    // list.
    ASSERT_EQ (golden.size(), list.size() - ParameterList::numFixedEntries);
    expectMatchesGolden (list, golden, ParameterList::numFixedEntries);
}

TEST (ParameterList, IdsAndDisplayNamesAreUnique)
{
    ParameterList list;
    list.build();

    std::set<juce::String> ids, names;
    for (int i = 0; i < list.size(); ++i)
    {
        EXPECT_TRUE (ids.insert (list.ids[i]).second) << "repeated ID " << list.ids[i];
        EXPECT_TRUE (names.insert (list.names[i]).second) << "repeated name " << list.names[i];
        // juce::Range::contains excludes the end, so a default sitting on the range's end is
        // accepted separately.
        EXPECT_TRUE (list.ranges[i].getRange().contains (list.defaults[i]) || list.defaults[i] == list.ranges[i].end)
            << list.ids[i];
    }
}

TEST (ParameterList, EffectBlockIsTheFixedEffectsAndTheAppendedEffects)
{
    ParameterList list;
    list.build();

    // An entry counts as an effect parameter exactly when its ID starts with "fx_".
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ (list.isEffectParameter (i), list.ids[i].startsWith ("fx_")) << list.ids[i];
}

TEST (ParameterList, HostSeesEveryEntryUnderItsIndex)
{
    Kwvarnolt2_freeAudioProcessor processor;
    const auto& list = processor.parameterList;
    const auto& parameters = processor.getParameters();

    ASSERT_EQ (parameters.size(), list.size());
    for (int i = 0; i < list.size(); ++i)
    {
        // A parameter that is not a RangedAudioParameter fails the assertion and ends the test
        // before it is dereferenced.
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[i]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->paramID, list.ids[i]);
        // Asking for up to 100 characters checks the full name, not a shortened one.
        EXPECT_EQ (parameter->getName (100), list.names[i]);
        EXPECT_EQ (parameter->getLabel(), list.names[i]);
        EXPECT_FALSE (parameter->isDiscrete()) << list.ids[i];
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FLOAT_EQ (processor.getParameterValue (i), list.defaults[i]) << list.ids[i];
    }

    EXPECT_EQ (processor.parameterIds[336], "snapshot_snap");
    EXPECT_EQ (processor.parameterIds[367], "fx_tp");
    EXPECT_EQ (processor.parameterIds[389], "record_leng");
    EXPECT_EQ (parameters[82]->getNumSteps(), 13);   // a Hexa pitch, 0..12
    EXPECT_EQ (parameters[45]->getNumSteps(), 1025); // "seq_reset", 0..1024
}

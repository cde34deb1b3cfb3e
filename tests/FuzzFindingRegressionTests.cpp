// Inputs and host behaviour that the fuzz targets and the soak found faults with,
// replayed in the plain build. The inputs are in tests/fuzz/findings/.
#include "gui/kit/DocumentTree.h"
#include "gui/mod/EnvelopePointsFormat.h"
#include "tests/StepLfoPageRig.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/PlatformPaths.h"
#include "plugin/PluginSettingState.h"
#include "plugin/StateChunk.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace
{
juce::File findingFile (const char* name)
{
    return juce::File (KW_TEST_SOURCE_DIR).getChildFile ("fuzz").getChildFile ("findings").getChildFile (name);
}

class UserFolder : public ::testing::Test
{
protected:
    ~UserFolder() override { folder.getFile().deleteRecursively(); }

    juce::File settingsFile() const
    {
        return folder.getFile().getChildFile ("AppData/Corvalen/KW-Varnolt2 free.ini");
    }

    juce::TemporaryFile folder;
    PlatformPaths::ScopedOverride paths { folder.getFile() };
};
} // namespace

// The framework's XML parser never returned from this settings file (broken UTF-8):
// a plug-in instance would have hung the host while opening.
TEST_F (UserFolder, ASettingsFileOfBrokenUtf8IsSetAsideNotParsed)
{
    const auto input = findingFile ("settings-file-broken-utf8-hang.ini");
    ASSERT_TRUE (input.existsAsFile());
    settingsFile().getParentDirectory().createDirectory();
    ASSERT_TRUE (input.copyFileTo (settingsFile()));

    PluginSettingState settings;
    settings.loadSettings();

    EXPECT_EQ (settings.getWindowSize(), std::make_pair (PluginSettingState::defaultWindowWidth, PluginSettingState::defaultWindowHeight));
    const auto keptAside = settingsFile().getSiblingFile ("KW-Varnolt2 free.ini.unreadable");
    ASSERT_TRUE (keptAside.existsAsFile());
    EXPECT_EQ (keptAside.getSize(), input.getSize());

    // The next save writes a sound file in its place.
    settings.setWindowSize (800, 600);
    EXPECT_TRUE (settings.saveSettings());
    PluginSettingState reread;
    reread.loadSettings();
    EXPECT_EQ (reread.getWindowSize(), std::make_pair (800, 600));
}

TEST_F (UserFolder, ADeeplyNestedSettingsFileIsSetAsideToo)
{
    juce::String text ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROPERTIES>");
    for (int i = 0; i < 100000; ++i)
        text << "<a>";
    settingsFile().getParentDirectory().createDirectory();
    ASSERT_TRUE (settingsFile().replaceWithText (text));

    PluginSettingState settings;
    settings.loadSettings();
    EXPECT_TRUE (settingsFile().getSiblingFile ("KW-Varnolt2 free.ini.unreadable").existsAsFile());
}

// A processing instruction followed by text inside an element sends the framework's
// parser into an endless loop; the fuzzer found it in a settings file, and state
// text reaches the same parser.
TEST_F (UserFolder, AProcessingInstructionInsideTheDocumentIsNeverParsed)
{
    const auto input = findingFile ("settings-file-processing-instruction-hang.ini");
    ASSERT_TRUE (input.existsAsFile());
    settingsFile().getParentDirectory().createDirectory();
    ASSERT_TRUE (input.copyFileTo (settingsFile()));

    PluginSettingState settings;
    settings.loadSettings();
    EXPECT_TRUE (settingsFile().getSiblingFile ("KW-Varnolt2 free.ini.unreadable").existsAsFile());

    const char* const texts[] = {
        "<DUVOZAVOD2UDAZ><?x?>text</DUVOZAVOD2UDAZ>",
        "<?xml version=\"1.0\"?><DUVOZAVOD2UDAZ><a/><?y z?>more</DUVOZAVOD2UDAZ>",
    };
    for (const auto* text : texts)
        EXPECT_EQ (StateChunk::parseText (text), nullptr) << text;

    // The declaration at the start is no stray instruction.
    EXPECT_NE (StateChunk::parseText ("  <?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DUVOZAVOD2UDAZ a=\"1\"/>"), nullptr);
}

// Chunk text that is no valid UTF-8 became a string that the parser and later
// substring calls read past its end.
TEST (StateChunkText, BrokenUtf8IsRefusedAndTheStateStays)
{
    Kwvarnolt2_freeAudioProcessor processor (juce::PluginHostType::UnknownHost);
    const auto before = processor.createStateXml()->toString();

    auto document = processor.createStateXml();
    document->setAttribute ("presetName", "broken");
    juce::MemoryBlock chunk;
    StateChunk::write (*document, chunk);

    // Turn the 'b' of the preset name into a lead byte without its continuation.
    auto* bytes = static_cast<char*> (chunk.getData());
    const auto text = juce::String::fromUTF8 (bytes + 8, (int) chunk.getSize() - 8);
    const int at = text.indexOf ("broken");
    ASSERT_GT (at, 0);
    bytes[8 + at] = (char) 0xe2;

    EXPECT_EQ (StateChunk::read (chunk.getData(), (int) chunk.getSize()), nullptr);
    processor.setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_EQ (processor.createStateXml()->toString(), before);
}

// A host saving from its own thread while the editor saved on the message thread
// rebuilt the same snapshot trees at once (a heap overflow under the soak).
TEST (StateChunkText, SavesFromTwoThreadsAtOnceBothReadBack)
{
    Kwvarnolt2_freeAudioProcessor processor (juce::PluginHostType::UnknownHost);
    std::atomic<int> unreadable { 0 };

    auto saveMany = [&]
    {
        juce::MemoryBlock chunk;
        for (int i = 0; i < 20; ++i)
        {
            processor.getStateInformation (chunk);
            if (StateChunk::read (chunk.getData(), (int) chunk.getSize()) == nullptr)
                ++unreadable;
        }
    };

    std::thread host (saveMany);
    saveMany();
    host.join();
    EXPECT_EQ (unreadable.load(), 0);
}

// The framework's UTF-8 check lets overlong forms through ("\xc1\xb4" for 't');
// its strings then miscount their bytes and write past their end (the fuzzer
// found it through the scale text). Such text is refused where it enters.
TEST (StateChunkText, OnlyWellFormedUtf8IsAccepted)
{
    const std::pair<const char*, bool> cases[] = {
        { "plain ASCII", true },
        { "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb9", true },   // 2-, 3- and 4-byte forms
        { "\xc1\xb4", false },                                          // overlong 't'
        { "\xe0\x80\xaf", false },                                      // overlong '/'
        { "\xed\xa0\x80", false },                                      // a surrogate
        { "\xf4\x90\x80\x80", false },                                  // above U+10FFFF
        { "\x80", false },                                              // stray continuation
        { "\xc3", false },                                              // cut short
        { "\xff", false },
        { "long plain ASCII before \xc3\xa9 and after it", true },    // past the eight-byte steps
        { "long plain ASCII before \xc1\xb4 and after it", false },
        { "long plain ASCII, then cut short \xe2\x82", false },
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ (StateChunk::isValidUtf8 (text, (int) std::strlen (text)), valid) << text;

    Kwvarnolt2_freeAudioProcessor processor;
    processor.setParameterValue ("fx_tp", 3.0f);
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    const auto before = chunk;

    // Replace two ASCII bytes inside an attribute value by an overlong form: the
    // document stays well-formed XML otherwise.
    auto* text = static_cast<char*> (chunk.getData()) + 8;
    const auto at = juce::String (text).indexOf ("pluginVersion=\"") + 15;
    text[at] = '\xc1';
    text[at + 1] = '\xb4';

    Kwvarnolt2_freeAudioProcessor target;
    target.setParameterValue ("fx_tp", -4.0f);
    target.setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_FLOAT_EQ (target.getParameterValue (target.getParameterIndex ("fx_tp")), -4.0f);
}

// An exponent of many digits overflowed the framework's number reader (the fuzzer
// found it in an envelope point's factor): it reads as out of range, which the
// envelope reads as 0.
TEST (EnvelopePointsText, AnExponentOfManyDigitsReadsAsOutOfRange)
{
    const auto document = StateChunk::parseText ("<mpe1><poinst1 xfactor=\"0.67e6971478462219\" yfactor=\"5e-99999999999\" breakflag=\"1\"/>"
                                                 "<poinst2 xfactor=\"0.25\" yfactor=\"-1e99999999999\" breakflag=\"0\"/></mpe1>");
    ASSERT_NE (document, nullptr);

    using Point = EnvelopePointsFormat::Point;
    EXPECT_EQ (EnvelopePointsFormat::readPoints (*document), (std::vector<Point> { { 0.0f, 0.0f, true }, { 0.25f, 0.0f, false } }));
}

// Documents from outside become value trees for the pages that read them. The
// framework's conversion gave a repeated attribute two values of one name, so that a
// pasted step-LFO pattern and the one copied from it afterwards differed (the fuzzer
// found it), and it decoded a "base64:" attribute into a block of the size its text
// announced (2 GB for a 46-byte effect preset).
TEST (DocumentTree, TakesAttributesAsTextOncePerName)
{
    const auto element = StateChunk::parseText ("<a x=\"1\" base64:y=\"2000000000.AAAA\" x=\"2\">text<b z=\".5\"/></a>");
    ASSERT_NE (element, nullptr);
    const auto tree = DocumentTree::fromXml (*element);
    EXPECT_EQ (tree.getNumProperties(), 2);
    EXPECT_EQ (tree["x"].toString(), "1");
    EXPECT_EQ (tree["base64:y"].toString(), "2000000000.AAAA");
    ASSERT_EQ (tree.getNumChildren(), 1);
    EXPECT_EQ (tree.getChild (0)["z"].toString(), ".5");

    juce::XmlElement wide ("w");
    for (int i = 0; i < DocumentTree::maximumAttributes + 10; ++i)
        wide.setAttribute ("a" + juce::String (i), i);
    EXPECT_EQ (DocumentTree::fromXml (wide).getNumProperties(), DocumentTree::maximumAttributes);
}

TEST (DocumentTree, APastedPatternWithARepeatedAttributeCopiesAsItWasRead)
{
    StepLfoTest::Rig rig;
    auto& presets = rig.page.presets;
    presets.readClipboard = []
    {
        return juce::String ("<steplfo><stepwave/><steplock/>"
                             "<steprate rate_mode2_step6=\".0316768646\" rate_mode2_step6=\".0.6676\"/></steplfo>");
    };
    ASSERT_TRUE (presets.paste());

    const auto copied = StateChunk::parseText (rig.page.createClipboardText());
    ASSERT_NE (copied, nullptr);
    const auto* rates = copied->getChildByName ("steprate");
    ASSERT_NE (rates, nullptr);

    int written = 0;
    for (int i = 0; i < rates->getNumAttributes(); ++i)
        written += rates->getAttributeName (i) == "rate_mode2_step6" ? 1 : 0;
    EXPECT_EQ (written, 1);
    EXPECT_NEAR (rates->getDoubleAttribute ("rate_mode2_step6"), 0.0316768646, 1.0e-6);
}

// The state document's own text writer and reader against the framework's: the same
// numbers, escapes and bytes written, the same document read from every text.
#include "engine/XmlNumberText.h"
#include "engine/XmlTextWriter.h"
#include "engine/XmlViewDocument.h"
#include "plugin/StateChunk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
juce::String frameworkText (double value) { return juce::var (value).toString(); }

juce::String ourText (double value)
{
    char buffer[XmlNumberText::bufferSize];
    return juce::String::fromUTF8 (buffer, XmlNumberText::write (value, buffer));
}

juce::String writtenByUs (const std::function<void (XmlTextWriter&)>& write)
{
    std::string text;
    XmlTextWriter writer (text);
    write (writer);
    return juce::String::fromUTF8 (text.data(), (int) text.size());
}

juce::String writtenByFramework (const juce::XmlElement& element)
{
    return element.toString (juce::XmlElement::TextFormat().singleLine().withoutHeader());
}

// The document as the framework's value trees see it (the form every reader of the
// state takes it in): tags, attributes with their first values, element children.
juce::ValueTree asTree (const juce::XmlElement* element) { return element != nullptr ? juce::ValueTree::fromXml (*element) : juce::ValueTree(); }
juce::ValueTree asTree (const XmlViewDocument* document) { return document != nullptr ? document->getRoot().toValueTree() : juce::ValueTree(); }
} // namespace

TEST (XmlNumberText, WritesEveryNumberAsTheFrameworkDoes)
{
    const double cases[] = {
        0.0, -0.0, 1.0, -3.0, 0.5, 0.63, 0.1, 1.0e-5, -1.0e-5, 1.0e6, 999999.5, 12345.678, 1.0e-7,
        3.0e20, 2147483647.0, -2147483648.0, 4.0e9, 0.30000000000000004, 1.0 / 3.0, 1.5e-300,
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(), 127.0, 0.001, 0.0001,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), std::nan ("")
    };
    for (auto value : cases)
        EXPECT_EQ (ourText (value), frameworkText (value)) << value;

    // Parameter values and snapshot cells are floats; across every magnitude a state holds.
    juce::Random random (7);
    for (int i = 0; i < 30000; ++i)
    {
        const auto magnitude = std::pow (10.0, random.nextDouble() * 16.0 - 8.0);
        const auto value = (random.nextBool() ? -1.0 : 1.0) * magnitude;
        ASSERT_EQ (ourText ((double) (float) value), frameworkText ((double) (float) value)) << value;
        ASSERT_EQ (ourText (value), frameworkText (value)) << value;
        const auto whole = (double) (random.nextInt (4000001) - 2000000) / (double) (1 + random.nextInt (8));
        ASSERT_EQ (ourText (whole), frameworkText (whole)) << whole;
    }
}

// Numbers read from outside: the framework's reading, except that an exponent of any
// length is read without overflowing (past double's range it reads as infinity or 0).
TEST (XmlNumberText, ReadsTheLeadingNumberWithExponentsOfAnyLength)
{
    for (const auto* text : { "0.5", "  -2.25abc", "+1e3", "1e-0003", "12.e12", "7e", "-.5e-2x", "abc", "" })
        EXPECT_EQ (XmlNumberText::read (text), juce::String (text).getDoubleValue()) << text;

    const auto inf = std::numeric_limits<double>::infinity();
    const std::pair<const char*, double> longExponents[] = {
        { "0.67e6971478462219", inf },
        { "-5E+99999999999", -inf },
        { "5e-99999999999", 0.0 },
        { "1e-00000000000000000003", 0.001 },
        { "e99999999999", 0.0 },
        { ".e99999999999", 0.0 },
    };
    for (const auto& [text, expected] : longExponents)
        EXPECT_EQ (XmlNumberText::read (text), expected) << text;
}

TEST (XmlTextWriter, WritesWhatTheFrameworkWrites)
{
    // Every character class the escaping treats apart, and text beyond the basic plane.
    juce::String allKinds;
    for (juce::juce_wchar c = 1; c < 0x300; ++c)
        allKinds += juce::String::charToString (c);
    allKinds += juce::String (juce::CharPointer_UTF8 ("\xe2\x99\xab \xf0\x9f\x8e\xb9 \xef\xbf\xbf"));

    juce::XmlElement expected ("ROOT");
    expected.setAttribute ("text", allKinds);
    expected.setAttribute ("empty", juce::String());
    expected.setAttribute ("number", 0.63);
    expected.setAttribute ("whole", 42);
    auto* child = expected.createNewChildElement ("child");
    child->setAttribute ("flag", juce::var (true).toString());
    child->createNewChildElement ("leaf");
    juce::ValueTree tree ("tree");
    tree.setProperty ("d", 1.0e-7, nullptr);
    tree.setProperty ("i", -12, nullptr);
    tree.setProperty ("b", false, nullptr);
    tree.setProperty ("s", "a<b>&\"c\"", nullptr);
    tree.appendChild (juce::ValueTree ("inner"), nullptr);
    expected.addChildElement (tree.createXml().release());
    expected.createNewChildElement ("last");

    const auto written = writtenByUs ([&] (XmlTextWriter& out)
    {
        out.startElement ("ROOT");
        out.attribute ("text", allKinds);
        out.attribute ("empty", juce::String());
        out.attribute ("number", 0.63);
        out.attribute ("whole", 42);
        out.startElement ("child");
        out.attribute ("flag", true);
        out.startElement ("leaf");
        out.endElement();
        out.endElement();
        out.startElement ("tree");
        for (int i = 0; i < tree.getNumProperties(); ++i)
            out.attribute (XmlTextWriter::viewOf (tree.getPropertyName (i).toString()), tree.getProperty (tree.getPropertyName (i)));
        out.element (*tree.getChild (0).createXml());
        out.endElement();
        out.element (juce::XmlElement ("last"));
        out.endElement();
    });

    EXPECT_EQ (written, writtenByFramework (expected));
    EXPECT_EQ (writtenByUs ([] (XmlTextWriter& out) { out.writeDeclaration(); }),
               juce::XmlElement ("x").toString (juce::XmlElement::TextFormat().singleLine()).upToLastOccurrenceOf ("<x/>", false, false));
}

// Texts in the written form are read without the framework's parser; anything
// else goes to it. Either way the document is the one the framework reads, and
// texts the framework's parser must not see, or that it reads only in part, are
// refused alike.
TEST (StateDocumentText, ReadsEveryTextAsTheFrameworkDoes)
{
    struct Case
    {
        const char* text;
        bool writtenForm;
    };

    const Case cases[] = {
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <S a=\"1.5\" b=\"x &amp; &lt;y&gt; &quot;z&quot; &apos;&#9;&#233;&#127929;\"><c d='2'/><e></e></S>", true },
        { "  \r\n<S\ta = \"1\"\nb=\"2\"c=\"3\" >\n  <c/>\t</S>\n", true },
        { "<S a=\"\"/>", true },
        { "<S a=\"1\" a=\"2\"/>", false },                      // a name twice: the first counts
        { "<S><c a=\"1\" a=\"2\"/></S>", false },
        { "<S a=\"&AMP;&#x41;&#0065;&#1a;\"/>", false },        // entities the framework reads its own way
        { "<S a=\"&#0;&#55296;&#1114112;&#12345678;&bogus;\"/>", false },
        { "<S>text</S>", false },                               // text elements
        { "<S>text<c a=\"an attribute longer than the framework's line width of sixty characters\"/></S>", false },
        { "<S><![CDATA[x]]><!-- note --><c/></S>", false },
        { "<!DOCTYPE S><S/>", false },
        { "<S></T>", false },                                   // another end tag closes it too
        { "<S><c></c ></S>", false },
        { "< S/>", false },
        { "<S base64:a=\"AAAA\"/>", false },                    // a value tree reads it as binary
        { "<S \xc3\xa9=\"1\"/>", false },                       // non-ASCII names
        { "<S a=\"\xc3\xa9\xe2\x82\xac\"/>", true },
        { "<S a=\"1\"/> <T/>", false },                         // text after the root
        { "<S a=\"1\"><c/>", false },                           // breaks off
        { "<S a=\"1\"", false },
        { "<S a=1/>", false },
        { "", false },
        { "<?xml version=\"1.0\"?><S/><?other?>", false },      // a stray processing instruction
        { "<S>\v\f</S>", true },
    };

    for (const auto& c : cases)
    {
        std::string text (c.text);
        const auto fast = XmlViewDocument::parseWrittenForm (text);
        EXPECT_EQ (fast != nullptr, c.writtenForm) << c.text;

        const auto framework = StateChunk::parseText (juce::String::fromUTF8 (c.text));
        const auto ours = StateChunk::parseDocument (c.text);
        ASSERT_EQ (ours != nullptr, framework != nullptr) << c.text;
        EXPECT_TRUE (asTree (ours.get()).isEquivalentTo (asTree (framework.get()))) << c.text;
        if (fast != nullptr)
        {
            EXPECT_TRUE (asTree (fast.get()).isEquivalentTo (asTree (framework.get()))) << c.text;
        }
        if (framework != nullptr)
        {
            EXPECT_TRUE (asTree (XmlViewDocument::fromXml (*framework).get()).isEquivalentTo (asTree (framework.get()))) << c.text;
        }
    }

    // Elements built in code, with what no parser gives: names that are no XML
    // names, line breaks and tabs in values, text beside elements.
    juce::XmlElement built ("S");
    built.setAttribute ("a b", "1");
    built.setAttribute ("c", "x\r\ny\tz");
    auto* mixed = built.createNewChildElement ("t");
    mixed->addTextElement ("words");
    mixed->createNewChildElement ("after")->setAttribute ("long", juce::String::repeatedString ("x", 100));
    for (const auto* element : { &built, built.getChildElement (0) })
        EXPECT_TRUE (asTree (XmlViewDocument::fromXml (*element).get()).isEquivalentTo (asTree (element)));

    // Lookups find the first of two equal names, as the framework's do.
    const auto repeated = StateChunk::parseDocument ("<S a=\"1\" b=\"x\" a=\"2\"/>");
    ASSERT_NE (repeated, nullptr);
    EXPECT_EQ (repeated->getRoot().getDoubleAttribute ("a"), 1.0);
    EXPECT_EQ (repeated->getRoot().findAttribute ("missing"), nullptr);
}

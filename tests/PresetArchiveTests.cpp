// Whole-plug-in preset archives through real files in a temporary folder: the
// bytes of the archive, save as / save / load / load from the menu / the arrows
// with the name and path they leave, and the failures that must change nothing.
#include "gui/kit/PresetFileWriter.h"
#include "gui/main/KwMainMenuHandler.h"
#include "gui/main/PresetArchive.h"
#include "gui/main/PresetArchiveOperations.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
using Processor = Kwvarnolt2_freeAudioProcessor;

// Plain value of a parameter, found by its ID.
float valueOf (Processor& p, const char* id) { return p.getParameterValue (p.getParameterIndex (id)); }

// An archive with the given entries, written as the framework writes any ZIP.
void writeZip (const juce::File& file, const std::vector<std::pair<juce::String, juce::MemoryBlock>>& entries)
{
    // Each entry is added with compression level 1.
    juce::ZipFile::Builder builder;
    for (const auto& [name, bytes] : entries)
        builder.addEntry (new juce::MemoryInputStream (bytes, true), 1, name, juce::Time::getCurrentTime());

    // FileOutputStream writes after a file's existing content, so any old file is deleted first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());
    ASSERT_TRUE (builder.writeToStream (out, nullptr));
}

// The text's UTF-8 bytes, without a terminating zero.
juce::MemoryBlock bytesOf (const juce::String& text) { return { text.toRawUTF8(), text.getNumBytesAsUTF8() }; }

// The editor's preset operations on a processor, with the dialogs answered by the test.
struct PresetRig
{
    PresetRig()
    {
        // The rig's preset folder is the temporary folder, so saves and menus stay inside it.
        processor.presetLocation = folder.root.getFullPathName();
        // The save dialog stub records the folder it was opened at. It answers with typedName
        // inside that folder, or with an empty File (a cancelled dialog) when typedName is empty.
        operations.chooseFileToSave = [this] (const juce::File& start, std::function<void (const juce::File&)> done)
        {
            dialogStart = start;
            done (typedName.isEmpty() ? juce::File() : start.getChildFile (typedName));
        };
        // Records the file name of each replace question and continues only when answerReplace is
        // set.
        operations.confirmReplace = [this] (const juce::File& archive, std::function<void()> confirmed)
        {
            replaceQuestions.add (archive.getFileName());
            if (answerReplace)
                confirmed();
        };
    }

    // Save As: savePreset(true) goes through the dialog stub.
    void saveAs (const juce::String& name)
    {
        typedName = name;
        operations.savePreset (true);
    }

    juce::String name() { return processor.presetName.toString(); }

    TemporaryFolder folder;
    Processor processor;
    KwMainMenuHandler menus;
    juce::StringArray failures;
    // Declared after processor, menus and failures because its initializer refers to all three;
    // every reported failure text is collected.
    PresetArchiveOperations operations { processor, menus, [this] (const juce::String& text) { failures.add (text); } };

    juce::String typedName;
    juce::File dialogStart;
    juce::StringArray replaceQuestions;
    bool answerReplace = false;
};
} // namespace

// The archive's bytes are read by hand against the ZIP local file header: signature, flags,
// method, date, sizes and name. The entry's content is then checked against the document's default
// text form.
TEST (PresetArchive, OneDeflatedEntryHoldingTheStateInTheDefaultXmlText)
{
    Processor processor;
    processor.setParameterValue ("seq_clock", 3.0f);
    auto document = processor.createStateXml();
    document->setAttribute ("presetName", "Bass");

    juce::MemoryOutputStream archive;
    const auto before = juce::Time::getCurrentTime();
    ASSERT_TRUE (PresetArchive::writeToStream (archive, *document, "Bass", juce::Time::getCurrentTime()));
    const auto after = juce::Time::getCurrentTime();

    juce::MemoryInputStream in (archive.getMemoryBlock(), true);
    // Signature of a ZIP local file header.
    EXPECT_EQ ((juce::uint32) in.readInt(), 0x04034b50u);
    in.readShort();                                       // version needed
    EXPECT_EQ (in.readShort(), 1 << 11);                  // UTF-8 names
    EXPECT_EQ (in.readShort(), 8);                        // deflate
    in.readShort();                                       // time
    // DOS date fields are 16 bits; the cast stops the sign from being extended.
    const int date = (juce::uint16) in.readShort();
    // DOS date: day in the low 5 bits, month from 1 in the next 4 (getMonth counts from 0), and
    // years since 1980 above them.
    auto dosDate = [] (juce::Time t) { return t.getDayOfMonth() + ((t.getMonth() + 1) << 5) + ((t.getYear() - 1980) << 9); };
    // Either moment is accepted, in case the day changed during the write.
    EXPECT_TRUE (date == dosDate (before) || date == dosDate (after));
    in.readInt();                                         // checksum
    const int compressedSize = in.readInt();
    const int uncompressedSize = in.readInt();
    const int nameLength = in.readShort();
    // No extra field follows the name.
    EXPECT_EQ (in.readShort(), 0);
    juce::MemoryBlock name;
    in.readIntoMemoryBlock (name, nameLength);
    EXPECT_EQ (name.toString(), "Bass.kwpreset");

    juce::MemoryBlock compressed;
    in.readIntoMemoryBlock (compressed, compressedSize);

    // The entry unpacks to exactly the framework's default text of the document.
    const auto expectedText = document->toString();
    EXPECT_EQ (uncompressedSize, (int) expectedText.getNumBytesAsUTF8());
    // The text starts with the XML declaration, two CRLF line ends, then the root element.
    EXPECT_TRUE (expectedText.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<DUVOZAVOD2UDAZ"));
    const auto text = expectedText.toStdString();
    // Counts line feeds that are not preceded by a carriage return. There must be none, so every
    // line ends in CRLF.
    int bareNewLines = 0;
    for (size_t i = 0; i < text.size(); ++i)
        bareNewLines += (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ? 1 : 0;
    EXPECT_EQ (bareNewLines, 0);
    juce::StringArray lines;
    lines.addLines (expectedText);
    EXPECT_TRUE (lines[2].startsWith ("<DUVOZAVOD2UDAZ pluginVersion=\"1.0\" presetName=\"Bass\""));
    // Attributes after the first few wrap onto lines indented by 16 spaces, and the first wrapped
    // one is a seq_ parameter.
    EXPECT_TRUE (lines[3].startsWith (juce::String::repeatedString (" ", 16) + "seq_")) << lines[3];

    // Read back by the framework, the single entry yields exactly the expected text.
    juce::ZipFile zip (new juce::MemoryInputStream (archive.getMemoryBlock(), true), true);
    ASSERT_EQ (zip.getNumEntries(), 1);
    std::unique_ptr<juce::InputStream> entry (zip.createStreamForEntry (0));
    EXPECT_EQ (entry->readEntireStreamAsString(), expectedText);

    // Deflated at level 1: the size of a fast deflate, well above the best one's.
    auto deflatedSize = [&expectedText] (int level)
    {
        juce::MemoryOutputStream out;
        {
            juce::GZIPCompressorOutputStream deflater (out, level, juce::GZIPCompressorOutputStream::windowBitsRaw);
            deflater << expectedText;
        }
        return (int) out.getDataSize();
    };
    const int fast = deflatedSize (1), best = deflatedSize (9);
    // The stored size must lie within a tenth of the gap between a fast and a best deflate of the
    // same text, measured from the fast size.
    EXPECT_LT (std::abs (compressedSize - fast), (fast - best) / 10) << fast << " " << best;

    // One entry in the directory.
    const auto* end = static_cast<const char*> (archive.getData()) + archive.getDataSize() - 22;
    // The end-of-central-directory record is the last 22 bytes when there is no archive comment.
    // Its signature is at offset 0 and the total entry count at offset 10.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (end), 0x06054b50u);
    EXPECT_EQ (juce::ByteOrder::littleEndianShort (end + 10), 1);
}

TEST (PresetArchive, SaveAsThenLoadRestoresTheStateNameAndPath)
{
    PresetRig rig;
    rig.processor.setParameterValue ("seq_clock", 3.0f);
    rig.processor.setParameterValue ("fx_tp", 5.0f);
    // The starred old name must give way to the typed one.
    rig.processor.setPresetName ("*old");

    rig.saveAs ("Bass");

    const auto archive = rig.folder.root.getChildFile ("Bass.zip");
    // Only the archive is written into the folder; nothing else appears.
    EXPECT_EQ (rig.folder.names(), juce::StringArray ("Bass.zip"));
    EXPECT_EQ (rig.name(), "Bass");
    // Save As remembers the archive's full path and its folder.
    EXPECT_EQ (rig.processor.currentPresetFile, archive.getFullPathName());
    EXPECT_EQ (rig.processor.lastSaveFolder, rig.folder.root.getFullPathName());
    // The dialog opens at the preset folder.
    EXPECT_EQ (rig.dialogStart, rig.folder.root);
    EXPECT_TRUE (rig.failures.isEmpty());

    juce::ZipFile zip (archive);
    ASSERT_EQ (zip.getNumEntries(), 1);
    EXPECT_EQ (zip.getEntry (0)->filename, "Bass.kwpreset");

    Processor restored;
    KwMainMenuHandler menus;
    juce::StringArray failures;
    PresetArchiveOperations loader (restored, menus, [&] (const juce::String& t) { failures.add (t); });
    ASSERT_TRUE (loader.loadPresetFile (archive));
    EXPECT_EQ (valueOf (restored, "seq_clock"), 3.0f);
    EXPECT_EQ (valueOf (restored, "fx_tp"), 5.0f);
    EXPECT_EQ (restored.presetName.toString(), "Bass");
    EXPECT_TRUE (restored.currentPresetFile.isEmpty());   // a plain load keeps the path
    EXPECT_TRUE (failures.isEmpty());

    // "Save" then writes over the same archive, with the same name.
    rig.processor.setParameterValue ("seq_clock", 5.0f);
    rig.processor.setPresetName ("*Bass");
    rig.operations.savePreset (false);
    EXPECT_EQ (rig.folder.names(), juce::StringArray ("Bass.zip"));
    EXPECT_EQ (rig.name(), "Bass");
    ASSERT_TRUE (loader.loadPresetFile (archive));
    EXPECT_EQ (valueOf (restored, "seq_clock"), 5.0f);
}

TEST (PresetArchive, TheTypedNameGivesTheArchiveAndTheName)
{
    // ".zip" and ".kwpreset" are taken off before ".zip" is added; ".kwpreset" is matched in any
    // case, but "Bass.ZIP" keeps its ending. The entry inside the archive is always the name plus
    // ".kwpreset", and subfolders in the typed name are created.
    struct Case { const char* typed; const char* archive; const char* name; };
    const Case cases[] = {
        { "Bass", "Bass.zip", "Bass" },
        { "Bass.zip", "Bass.zip", "Bass" },
        { "Bass.kwpreset", "Bass.zip", "Bass" },
        { "Bass.KwPreset", "Bass.zip", "Bass" },
        { "Bass.ZIP", "Bass.ZIP.zip", "Bass.ZIP" },
        { "Bass.txt", "Bass.txt.zip", "Bass.txt" },
        { "new/deeper/Bass", "new/deeper/Bass.zip", "Bass" },   // missing folders are made
    };

    for (const auto& c : cases)
    {
        PresetRig rig;
        rig.saveAs (c.typed);
        const auto archive = rig.folder.root.getChildFile (c.archive);
        EXPECT_TRUE (archive.existsAsFile()) << c.typed;
        EXPECT_EQ (rig.name(), c.name) << c.typed;
        EXPECT_EQ (rig.processor.currentPresetFile, archive.getFullPathName()) << c.typed;
        EXPECT_EQ (juce::ZipFile (archive).getEntry (0)->filename, juce::String (c.name) + ".kwpreset") << c.typed;
        EXPECT_EQ (rig.processor.lastSaveFolder, archive.getParentDirectory().getFullPathName()) << c.typed;
    }
}

TEST (PresetArchive, ReplacingAnotherFileThanTheDialogConfirmedIsAskedFirst)
{
    PresetRig rig;
    const auto archive = rig.folder.root.getChildFile ("Bass.zip");
    const auto chosen = rig.folder.root.getChildFile ("Bass.kwpreset");
    ASSERT_TRUE (archive.replaceWithText ("the old archive"));
    ASSERT_TRUE (chosen.replaceWithText ("a file of the user's"));
    rig.processor.setPresetName ("Lead");

    // The dialog confirmed Bass.kwpreset; Bass.zip is another file: refused here.
    rig.saveAs ("Bass.kwpreset");
    // Exactly one question is asked, about the archive rather than the chosen file. Declining
    // leaves the old archive, the name and the empty path untouched.
    EXPECT_EQ (rig.replaceQuestions, juce::StringArray ("Bass.zip"));
    EXPECT_EQ (archive.loadFileAsString(), "the old archive");
    EXPECT_EQ (rig.name(), "Lead");
    EXPECT_TRUE (rig.processor.currentPresetFile.isEmpty());

    // With a yes, the archive is replaced by a real one-entry ZIP and the name changes.
    rig.answerReplace = true;
    rig.saveAs ("Bass");
    EXPECT_EQ (juce::ZipFile (archive).getNumEntries(), 1);
    EXPECT_EQ (rig.name(), "Bass");

    // The chosen ".kwpreset" is never written over or deleted.
    EXPECT_EQ (chosen.loadFileAsString(), "a file of the user's");

    // Choosing the archive itself was confirmed by the dialog: no second question.
    rig.replaceQuestions.clear();
    rig.saveAs ("Bass.zip");
    EXPECT_TRUE (rig.replaceQuestions.isEmpty());
    EXPECT_TRUE (rig.failures.isEmpty());
}

// A save that cannot write reports once and keeps the previous name, path and files.
TEST (PresetArchive, AFailedSaveReportsAndKeepsNamePathAndFiles)
{
    PresetRig rig;
    rig.processor.setPresetName ("Lead");

    // A folder stands where the archive should go.
    ASSERT_TRUE (rig.folder.root.getChildFile ("Bass.zip").createDirectory());
    rig.saveAs ("Bass");
    ASSERT_EQ (rig.failures.size(), 1);
    // The failure text starts with this fixed sentence and a line break.
    EXPECT_TRUE (rig.failures[0].startsWith ("The preset \"Bass\" was not saved.\n"));
    EXPECT_EQ (rig.name(), "Lead");
    EXPECT_TRUE (rig.processor.currentPresetFile.isEmpty());

    // "Save" into a folder that has gone away makes no folder again.
    rig.saveAs ("kept/Pad");
    // The Save As into the subfolder worked: no new failure, and the name is now "Pad".
    ASSERT_TRUE (rig.failures.size() == 1 && rig.name() == "Pad");
    ASSERT_TRUE (rig.folder.root.getChildFile ("kept").deleteRecursively());
    rig.processor.setPresetName ("*Pad");
    // The plain save fails, adds a second failure, recreates no folder and keeps the starred name.
    rig.operations.savePreset (false);
    EXPECT_EQ (rig.failures.size(), 2);
    EXPECT_FALSE (rig.folder.root.getChildFile ("kept").exists());
    EXPECT_EQ (rig.name(), "*Pad");

    // A cancelled dialog does nothing at all.
    rig.saveAs ({});
    EXPECT_EQ (rig.failures.size(), 2);
    // Only the folder standing in for Bass.zip remains.
    EXPECT_EQ (rig.folder.names(), juce::StringArray ("Bass.zip"));
}

TEST (PresetArchive, ArchivesThatCannotBeReadChangeNothingAndSaySo)
{
    TemporaryFolder folder;
    // A valid state text from a fresh processor, used as a readable entry.
    const auto valid = Processor().createStateXml()->toString();

    juce::MemoryBlock notUtf8;
    // Eleven bytes that are not valid UTF-8.
    notUtf8.append ("\x89PNG\r\n\x1a\n\xff\xfe\xfd", 11);
    juce::String tooLarge = "<DUVOZAVOD2UDAZ presetName=\"Huge\"/>";
    // The padding alone reaches the size limit, so the whole entry is larger than it.
    tooLarge += juce::String::repeatedString (" ", PresetArchive::maximumEntrySize);

    struct Case { const char* file; std::vector<std::pair<juce::String, juce::MemoryBlock>> entries; const char* says; };
    // "none.zip" is never created. "empty.zip" is a ZIP with no entries and "text.zip" is plain
    // text. In "binary.zip" a readable preset follows an unreadable entry, and the load must still
    // fail. "rack.zip" holds a document with another root.
    const Case cases[] = {
        { "none.zip", {}, "does not exist" },
        { "empty.zip", {}, "is no preset archive" },
        { "text.zip", {}, "is no preset archive" },
        { "binary.zip", { { "picture.png", notUtf8 }, { "Bass.kwpreset", bytesOf (valid) } }, "holds no readable preset" },
        { "words.zip", { { "Bass.kwpreset", bytesOf ("just words") } }, "holds no readable preset" },
        { "rack.zip", { { "Rack.kwpreset", bytesOf ("<MidiFxRack midifx_order=\"MIDIFX:\"/>") } }, "holds no preset of this plug-in" },
        { "huge.zip", { { "Huge.kwpreset", bytesOf (tooLarge) } }, "holds a preset larger than 8 MB" },
    };

    for (const auto& c : cases)
    {
        const auto file = folder.root.getChildFile (c.file);
        // The empty and text cases both have no entries, so the file name chooses how each file is
        // made.
        if (juce::String (c.file) == "empty.zip")
            writeZip (file, {});
        else if (juce::String (c.file) == "text.zip")
            file.replaceWithText ("not an archive");
        else if (! c.entries.empty())
            writeZip (file, c.entries);

        Processor processor;
        processor.setParameterValue ("seq_clock", 3.0f);
        processor.setPresetName ("Kept");
        processor.setCurrentPresetFile ("/presets/Kept.zip");

        KwMainMenuHandler menus;
        // The menu lists only this file, so menu item 1 refers to it.
        menus.presetFiles.add (file);
        juce::StringArray failures;
        PresetArchiveOperations operations (processor, menus, [&] (const juce::String& t) { failures.add (t); });

        // Loading from the menu and loading the file directly must both fail and change nothing.
        EXPECT_FALSE (operations.loadPresetFromMenu (1)) << c.file;
        EXPECT_FALSE (operations.loadPresetFile (file)) << c.file;
        EXPECT_EQ (valueOf (processor, "seq_clock"), 3.0f) << c.file;
        EXPECT_EQ (processor.presetName.toString(), "Kept") << c.file;
        EXPECT_EQ (processor.currentPresetFile, "/presets/Kept.zip") << c.file;
        ASSERT_FALSE (failures.isEmpty()) << c.file;
        // The last failure starts with the fixed sentence and names the reason.
        EXPECT_TRUE (failures.strings.getLast().startsWith ("The preset was not loaded.\n")) << c.file;
        EXPECT_TRUE (failures.strings.getLast().contains (c.says)) << c.file << ": " << failures.strings.getLast();
    }
}

// A preset read as plain UTF-8, UTF-8 with a byte order mark, or UTF-16 with a byte order mark
// must load the same. Without a presetName attribute, the name becomes "--------".
TEST (PresetArchive, ReadableEncodingsAndAMissingName)
{
    TemporaryFolder folder;
    Processor source;
    source.setParameterValue ("seq_clock", 4.0f);
    auto document = source.createStateXml();
    document->removeAttribute ("presetName");
    const auto text = document->toString();

    juce::MemoryBlock withUtf8Mark ("\xef\xbb\xbf", 3);
    withUtf8Mark.append (text.toRawUTF8(), text.getNumBytesAsUTF8());

    juce::MemoryOutputStream utf16;
    // Writes UTF-16 with a byte order mark.
    utf16.writeText (text, true, true, nullptr);

    for (const auto& bytes : { bytesOf (text), withUtf8Mark, utf16.getMemoryBlock() })
    {
        const auto file = folder.root.getChildFile ("Nameless.zip");
        writeZip (file, { { "Nameless.kwpreset", bytes } });

        Processor processor;
        processor.setPresetName ("Before");
        KwMainMenuHandler menus;
        // No failure callback: every one of these loads must succeed.
        PresetArchiveOperations operations (processor, menus, {});
        EXPECT_TRUE (operations.loadPresetFile (file));
        EXPECT_EQ (valueOf (processor, "seq_clock"), 4.0f);
        EXPECT_EQ (processor.presetName.toString(), "--------");
    }
}

TEST (PresetArchive, MenuItemsAndArrowsLoadAndSetTheCurrentPath)
{
    PresetRig rig;
    // "Drums/kick" goes into a subfolder, so the menu mixes folders and files.
    for (auto [name, clock] : { std::pair ("a", 1.0f), std::pair ("B", 2.0f), std::pair ("Drums/kick", 3.0f) })
    {
        rig.processor.setParameterValue ("seq_clock", clock);
        rig.saveAs (name);
    }
    // With no current file, the first step forward goes to menu item 1.
    rig.processor.setCurrentPresetFile ({});

    // Menu order: Drums/kick 1, a 2, B 3.
    auto step = [&rig] (bool next)
    {
        EXPECT_TRUE (rig.operations.selectAdjacentPreset (next));
        return juce::File (rig.processor.currentPresetFile).getFileName() + " " + juce::String (valueOf (rig.processor, "seq_clock"));
    };
    // Stepping past the last item wraps to the first, and stepping back from the first wraps to
    // the last.
    EXPECT_EQ (step (true), "kick.zip 3");
    EXPECT_EQ (step (true), "a.zip 1");
    EXPECT_EQ (step (true), "B.zip 2");
    EXPECT_EQ (step (true), "kick.zip 3");
    EXPECT_EQ (step (false), "B.zip 2");
    EXPECT_EQ (rig.name(), "B");

    // An item whose file has gone since the menu was built loads nothing and says so.
    rig.menus.createPresetMenu (rig.processor.getPresetFolder(), {});
    ASSERT_TRUE (rig.folder.root.getChildFile ("a.zip").deleteFile());
    // The stale item fails, the current path stays at B.zip, and the message names the missing
    // file.
    EXPECT_FALSE (rig.operations.loadPresetFromMenu (2));
    EXPECT_EQ (rig.processor.currentPresetFile, rig.folder.root.getChildFile ("B.zip").getFullPathName());
    ASSERT_EQ (rig.failures.size(), 1);
    EXPECT_TRUE (rig.failures[0].contains ("\"a.zip\" is no longer there"));

    // An empty preset folder: the arrows do nothing.
    rig.processor.presetLocation = rig.folder.root.getChildFile ("nothing here").getFullPathName();
    EXPECT_FALSE (rig.operations.selectAdjacentPreset (true));
    EXPECT_FALSE (rig.operations.selectAdjacentPreset (false));
    EXPECT_EQ (rig.failures.size(), 1);
}

// A writer callback that returns false leaves the old content and no temporary file beside it.
TEST (PresetFileWriter, AFailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    TemporaryFolder folder;
    const auto target = folder.root.getChildFile ("Rack.midifxrack");
    ASSERT_TRUE (target.replaceWithText ("old"));

    const auto failed = PresetFileWriter::write (target, [] (juce::OutputStream& out) { out << "half"; return false; });
    EXPECT_TRUE (failed.failed());
    EXPECT_EQ (target.loadFileAsString(), "old");
    EXPECT_EQ (folder.names(), juce::StringArray ("Rack.midifxrack"));

    juce::XmlElement rack ("MidiFxRack");
    // writeXml writes the element's default text form, again leaving only the target in the
    // folder.
    EXPECT_TRUE (PresetFileWriter::writeXml (target, rack).wasOk());
    EXPECT_EQ (target.loadFileAsString(), rack.toString());
    EXPECT_EQ (folder.names(), juce::StringArray ("Rack.midifxrack"));

    const auto deeper = folder.root.getChildFile ("a/b/Unit.midifxoct");
    // With false, missing folders are not created, so the write fails and makes no folder. With
    // the default, the folders are created and the write succeeds.
    EXPECT_TRUE (PresetFileWriter::writeXml (deeper, rack, false).failed());
    EXPECT_FALSE (deeper.getParentDirectory().exists());
    EXPECT_TRUE (PresetFileWriter::writeXml (deeper, rack).wasOk());
    EXPECT_TRUE (deeper.existsAsFile());
}

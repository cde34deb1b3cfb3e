// The state document and the host chunk: what a saved state restores, the rules
// of later loads, and documents from outside that are corrupt or hostile.
#include "MessageLoop.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"
#include "plugin/StateChunk.h"

#include <gtest/gtest.h>

#include <limits>
#include <thread>

namespace
{
using Processor = Kwvarnolt2_freeAudioProcessor;

// Looks up the parameter's index by its id, then reads the stored value at that index, so each
// check goes through the same index-based access a host uses.
float valueOf (Processor& p, const char* id) { return p.getParameterValue (p.getParameterIndex (id)); }
void set (Processor& p, const char* id, float value) { p.setParameterValue (id, value); }

// Returns the chunk exactly as a host would receive it, so two states can be compared byte for
// byte with MemoryBlock equality.
juce::MemoryBlock chunkOf (Processor& p)
{
    juce::MemoryBlock chunk;
    p.getStateInformation (chunk);
    return chunk;
}

// Builds a chunk by hand: a header word, then a length word chosen by the caller, then the UTF-8
// text and a closing zero byte. Because the length is never checked against the text here, the
// refusal cases can claim lengths that are zero, negative, too short or far too long.
juce::MemoryBlock chunkWithText (const juce::String& text, int lengthWord)
{
    juce::MemoryBlock chunk;
    juce::MemoryOutputStream out (chunk, false);
    out.writeInt (0x21324356);
    out.writeInt (lengthWord);
    out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
    out.writeByte (0);
    return chunk;
}

// Touches parameters, the preset name and every tree the document holds, so a restore that drops
// any one of them fails a later comparison.
void changeSomething (Processor& p)
{
    set (p, "seq_clock", 3.0f);
    // seq_midich and record_leng are the two values that only a first load restores; see the test
    // that follows.
    set (p, "seq_midich", 9.0f);
    set (p, "record_leng", 16.0f);
    set (p, "fx_tp", 5.0f);
    set (p, "fx_harm_pshift2", -7.0f);
    set (p, "mod3_lfo_rate", 0.8f);
    set (p, "rnd_button4", 1.0f);
    p.setPresetName ("Night Drive");
    p.uiStateTree.setProperty ("bottompanel", 3, nullptr);
    p.midiFxTree.setProperty ("midifx_order", "MIDIFX:30 20", nullptr);
    p.scaleTree.setProperty ("scale_map", "SCALE:0 0 2 2 4 5 5 7 7 9 9 11", nullptr);
    // modMpeData[1] is the second table, so this point list is written under the "mpe2" child.
    p.modMpeData[1].pointsTree.setProperty ("points", "0 0.5 1", nullptr);
}
} // namespace

TEST (StateDocument, HoldsTheVersionNameParametersAndTreesInOrder)
{
    Processor processor;
    changeSomething (processor);
    const auto document = processor.createStateXml();

    EXPECT_EQ (document->getTagName(), "DUVOZAVOD2UDAZ");
    EXPECT_EQ (document->getAttributeName (0), "pluginVersion");
    EXPECT_EQ (document->getDoubleAttribute ("pluginVersion"), 1.0);
    EXPECT_EQ (document->getAttributeName (1), "presetName");
    EXPECT_EQ (document->getAttributeName (2), "seq_mode");
    // The table attributes come right after the parameters: two leading attributes, then one per
    // registered parameter, then the first table. That is why the total on the next line is 2 +
    // parameters + 4.
    EXPECT_EQ (document->getAttributeName (2 + processor.getNumRegisteredParameters()), "mpetblstr1");
    EXPECT_EQ (document->getNumAttributes(), 2 + processor.getNumRegisteredParameters() + 4);
    EXPECT_EQ (document->getDoubleAttribute ("fx_tp"), 5.0);

    juce::StringArray children;
    for (auto* child : document->getChildIterator())
        children.add (child->getTagName());
    // The order matters: snapshots first, then the editor's UI state, the effects rack, the scale,
    // and the four MPE trees.
    EXPECT_EQ (children, juce::StringArray ({ "SeqCtrl_Snapshot", "Hexa_Snapshot", "Acid_Snapshot", "Dark_Snapshot",
                                              "M5816_Snapshot", "Step16_Snapshot", "Euclid_Snapshot",
                                              "uistate", "midifx", "scale", "mpe1", "mpe2", "mpe3", "mpe4" }));

    // The envelope table travels as exactly 4096 bytes.
    EXPECT_TRUE (document->getStringAttribute ("mpetblstr1").startsWith ("4096."));
}

TEST (StateDocument, AFirstLoadRestoresEverythingALaterOneKeepsChannelAndLength)
{
    Processor source;
    changeSomething (source);
    const auto chunk = chunkOf (source);

    for (const bool first : { true, false })
    {
        Processor target;
        target.loadAllParameters = first;
        target.setStateInformation (chunk.getData(), (int) chunk.getSize());

        EXPECT_EQ (valueOf (target, "seq_clock"), 3.0f);
        EXPECT_EQ (valueOf (target, "fx_tp"), 5.0f);
        EXPECT_EQ (valueOf (target, "fx_harm_pshift2"), -7.0f);
        EXPECT_FLOAT_EQ (valueOf (target, "mod3_lfo_rate"), 0.8f);
        // modLfoData[2] belongs to mod3, which is zero-based. This checks that the value reaches
        // the engine's data and not only the parameter store.
        EXPECT_FLOAT_EQ (target.modLfoData[2].rate.load(), 0.8f);
        EXPECT_EQ (valueOf (target, "rnd_button4"), 1.0f);
        EXPECT_EQ (valueOf (target, "seq_midich"), first ? 9.0f : 0.0f);
        EXPECT_EQ (valueOf (target, "record_leng"), first ? 16.0f : 0.0f);
        EXPECT_EQ (target.presetName.toString(), "Night Drive");
        EXPECT_EQ ((int) target.uiStateTree["bottompanel"], 3);
        EXPECT_EQ (target.midiFxTree["midifx_order"].toString(), "MIDIFX:30 20");
        EXPECT_EQ (target.rackOrder.toString(), "MIDIFX:30 20");
        EXPECT_EQ (target.midiFxScaleData.getScaleTable()[1], 0);
        EXPECT_EQ (target.modMpeData[1].pointsTree["points"].toString(), "0 0.5 1");
        EXPECT_FALSE (target.loadAllParameters.load());
        EXPECT_FALSE (target.restoring.load());

        // The restored state writes the same document again.
        target.setParameterValue ("seq_midich", 9.0f);
        // Giving back the two values a later load keeps out makes the target equal to the source,
        // so the byte comparison checks that everything else round-trips exactly.
        target.setParameterValue ("record_leng", 16.0f);
        EXPECT_EQ (chunkOf (target), chunk);
    }
}

TEST (StateDocument, TheEffectLockKeepsEffectsRackAndScaleOnLaterLoads)
{
    Processor source;
    changeSomething (source);
    // The source saves the lock as 0, yet the target keeps its own 1, so the loaded document's
    // lock value does not release it.
    source.midiFxTree.setProperty ("midifx_lock", 0, nullptr);
    const auto chunk = chunkOf (source);

    Processor target;
    target.loadAllParameters = false;
    target.midiFxTree.setProperty ("midifx_lock", 1, nullptr);
    target.setStateInformation (chunk.getData(), (int) chunk.getSize());

    // With the lock held, the effect parameters stay at 0, the rack order stays "MIDIFX:20 10 40"
    // and the scale map stays empty, instead of taking the source's values.
    EXPECT_EQ (valueOf (target, "fx_tp"), 0.0f);
    EXPECT_EQ (valueOf (target, "fx_harm_pshift2"), 0.0f);
    EXPECT_EQ (target.midiFxTree["midifx_order"].toString(), "MIDIFX:20 10 40");
    EXPECT_EQ (target.scaleTree["scale_map"].toString(), "");
    EXPECT_EQ ((int) target.midiFxTree["midifx_lock"], 1);
    // Everything else still loads.
    EXPECT_EQ (valueOf (target, "seq_clock"), 3.0f);
    EXPECT_EQ ((int) target.uiStateTree["bottompanel"], 3);
    EXPECT_EQ (target.modMpeData[1].pointsTree["points"].toString(), "0 0.5 1");
}

TEST (StateDocument, RefusedChunksLeaveTheStateAsItWas)
{
    Processor processor;
    changeSomething (processor);
    const auto before = chunkOf (processor);
    // The chunk's text begins after its two 4-byte header words and runs up to the zero byte.
    const auto text = juce::String (static_cast<const char*> (before.getData()) + 8);

    juce::String deep;
    // 100000 opening tags that are never closed.
    for (int i = 0; i < 100000; ++i)
        deep << "<a>";

    juce::MemoryBlock wrongMagic (before);
    wrongMagic[0] = 0;

    // A zero-filled block 16 bytes past StateChunk::maximumSize, carrying a valid 8-byte header,
    // so that its size alone has to refuse it.
    juce::MemoryBlock huge ((size_t) StateChunk::maximumSize + 16, true);
    std::memcpy (huge.getData(), before.getData(), 8);

    struct Case { const char* name; juce::MemoryBlock chunk; };
    const Case cases[] = {
        { "empty", {} },
        { "header only", juce::MemoryBlock (before.getData(), 8) },
        { "wrong magic", wrongMagic },
        { "zero length", chunkWithText (text, 0) },
        { "negative length", chunkWithText (text, -40) },
        { "truncated text", chunkWithText (text.substring (0, text.length() / 2), text.getNumBytesAsUTF8()) },
        { "length beyond the data", chunkWithText (text.substring (0, 300), std::numeric_limits<int>::max()) },
        { "not XML", chunkWithText ("definitely not xml", 18) },
        { "broken off in a tag", chunkWithText ("<DUVOZAVOD2UDAZ seq_mode=", 1 << 30) },
        { "broken off in the closing tag", chunkWithText (text.trimEnd().dropLastCharacters (1), 1 << 30) },
        { "another root", chunkWithText ("<MidiFxRack fx_tp=\"2\"/>", 23) },
        { "deep nesting", chunkWithText (deep, deep.length()) },
        { "oversized", huge },
    };

    for (const auto& c : cases)
    {
        processor.setStateInformation (c.chunk.getData(), (int) c.chunk.getSize());
        // Every refused chunk must leave the processor writing byte for byte the chunk it wrote
        // before; the case name goes into the failure message.
        EXPECT_EQ (chunkOf (processor), before) << c.name;
    }
    // A null document reports failure and, like the refused chunks, changes nothing.
    EXPECT_FALSE (processor.readStateFromXml (nullptr));
    EXPECT_EQ (chunkOf (processor), before);
}

TEST (StateDocument, HostileValuesAreClampedOrIgnoredNeverStored)
{
    Processor processor;
    set (processor, "mod1_lfo_rate", 0.3f);

    auto document = processor.createStateXml();
    document->setAttribute ("mod1_lfo_rate", "nan");
    document->setAttribute ("fx_tp", "inf");
    document->setAttribute ("fx_oct", "-inf");
    document->setAttribute ("seq_clock", "1e300");
    document->setAttribute ("fx_oct_modsrc1", "99");
    document->setAttribute ("seq_mode", "17");
    document->setAttribute ("mod2_slfo_spd", "-123456789012");
    // toBase64Encoding writes "<byte count>.<base64>"; a count far too large, a negative count and
    // a text without that form all leave their tables empty.
    document->setAttribute ("mpetblstr1", "99999999999999.AAAA");
    document->setAttribute ("mpetblstr2", "-5.AAAA");
    document->setAttribute ("mpetblstr3", "not a table");
    document->removeAttribute ("seq_size");

    juce::MemoryBlock shortTable;
    // Four floats, 16 bytes: NaN becomes 0, 5 clamps to 1, -2 clamps to 0 and 0.25 is kept. The
    // rest of the table, up to ModMpeData::tableSize, is filled with 0.
    const float entries[] = { std::numeric_limits<float>::quiet_NaN(), 5.0f, -2.0f, 0.25f };
    shortTable.append (entries, sizeof (entries));
    document->setAttribute ("mpetblstr4", shortTable.toBase64Encoding());

    auto* scale = document->getChildByName ("scale");
    ASSERT_NE (scale, nullptr);
    juce::String manyNumbers ("SCALE:");
    // The numbers run -20, -13, -6, 1, … 253. Index 0 is expected at -1, index 3 (which is 1) is
    // kept, and index 11 (which is 57) clamps to 12.
    for (int i = 0; i < 40; ++i)
        manyNumbers << (i * 7 - 20) << " ";
    scale->setAttribute ("scale_map", manyNumbers);

    // A full load, so every parameter in the document is written and checked.
    processor.loadAllParameters = true;
    ASSERT_TRUE (processor.readStateFromXml (document.get()));

    EXPECT_FLOAT_EQ (valueOf (processor, "mod1_lfo_rate"), 0.3f);   // not a number: kept
    EXPECT_FLOAT_EQ (processor.modLfoData[0].rate.load(), 0.3f);
    EXPECT_EQ (valueOf (processor, "fx_tp"), 12.0f);
    EXPECT_EQ (valueOf (processor, "fx_oct"), -2.0f);
    EXPECT_EQ (valueOf (processor, "seq_clock"), 9.0f);
    EXPECT_EQ (valueOf (processor, "fx_oct_modsrc1"), 12.0f);
    EXPECT_EQ (processor.midiFxOctData.octave.source1.load(), 12);
    EXPECT_EQ (valueOf (processor, "seq_mode"), 5.0f);
    EXPECT_EQ (processor.modStepLfoData[1].speed.load(), 0);
    EXPECT_EQ (valueOf (processor, "seq_size"), 0.0f);             // missing: 0

    EXPECT_TRUE (processor.modMpeData[0].savedTable.isEmpty());      // refused texts change nothing
    EXPECT_TRUE (processor.modMpeData[1].savedTable.isEmpty());
    EXPECT_TRUE (processor.modMpeData[2].savedTable.isEmpty());
    const auto& table = processor.modMpeData[3].savedTable;
    ASSERT_EQ (table.size(), ModMpeData::tableSize);
    EXPECT_EQ (table[0], 0.0f);
    EXPECT_EQ (table[1], 1.0f);
    EXPECT_EQ (table[2], 0.0f);
    EXPECT_EQ (table[3], 0.25f);
    EXPECT_EQ (table[1023], 0.0f);

    const auto scaleTable = processor.midiFxScaleData.getScaleTable();
    EXPECT_EQ (scaleTable[0], -1);
    EXPECT_EQ (scaleTable[3], 1);
    EXPECT_EQ (scaleTable[11], 12);

    // Every stored parameter value is a finite number inside its range.
    for (int i = 0; i < processor.getNumRegisteredParameters(); ++i)
    {
        const float value = processor.getParameterValue (i);
        EXPECT_TRUE (std::isfinite (value)) << processor.parameterIds[i];
        // Range::contains leaves out the end value, so a value clamped to the very top is allowed
        // separately.
        EXPECT_TRUE (processor.parameterList.ranges[i].getRange().contains (value) || value == processor.parameterList.ranges[i].end)
            << processor.parameterIds[i];
    }
}

TEST (StateDocument, TreeListenersKeepRackScaleAndSettingsInStep)
{
    Processor processor;

    processor.scaleTree.setProperty ("scale_map", "SCALE:-1 1 2 3 4 5 6 7 8 9 10 11", nullptr);
    EXPECT_EQ (processor.midiFxScaleData.getScaleTable()[0], -1);
    // The scale listener fills the table right away and raises tableChanged for whoever reads the
    // table next.
    EXPECT_TRUE (processor.midiFxScaleData.tableChanged.load());

    processor.midiFxTree.setProperty ("midifx_order", "MIDIFX:90", nullptr);
    EXPECT_NE (processor.rackOrder.toString(), "MIDIFX:90");   // the rack follows through a short timer
    // Runs the message loop until the timer has copied the new order into rackOrder.
    runMessageLoopUntil ([&] { return processor.rackOrder.toString() == "MIDIFX:90"; });
    EXPECT_EQ (processor.rackOrder.toString(), "MIDIFX:90");
}

TEST (StateDocument, HostThreadsNeverTouchTheTreesTheEditorListensTo)
{
    Processor source;
    changeSomething (source);
    // Lets the queued messages run first, so the reference chunk comes from the settled state.
    dispatchPendingMessages();
    const auto onMessageThread = chunkOf (source);

    juce::MemoryBlock onHostThread;
    // A chunk written on a host thread must be identical to the one written on the message thread.
    std::thread ([&] { source.getStateInformation (onHostThread); }).join();
    EXPECT_EQ (onHostThread, onMessageThread);

    Processor target;
    std::thread ([&] { target.setStateInformation (onHostThread.getData(), (int) onHostThread.getSize()); }).join();

    // Parameters arrive at once; the trees follow on the message thread.
    EXPECT_EQ (valueOf (target, "fx_tp"), 5.0f);
    // Right after a load on another thread, the tree still holds 1; the new value arrives only
    // once the message loop runs.
    EXPECT_EQ ((int) target.uiStateTree["bottompanel"], 1);
    runMessageLoopUntil ([&] { return (int) target.uiStateTree["bottompanel"] == 3; });
    EXPECT_EQ ((int) target.uiStateTree["bottompanel"], 3);
    EXPECT_EQ (target.midiFxTree["midifx_order"].toString(), "MIDIFX:30 20");
}

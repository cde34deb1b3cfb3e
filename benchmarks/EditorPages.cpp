/*
 * Builds the list of pages the editor benchmarks open, each given as a step on the processor, an
 * optional step on the opened editor and an optional check that what the steps posted has arrived.
 * EditorPage::open runs them in a fixed order: prepare the processor, construct the editor, size
 * it for the scale, run the show step, run the message loop for 50 ms, then wait up to 3000 ms for
 * the check. Parameters are set with plain values that are converted to the normalized range
 * before the host is notified.
 */
#include "EditorPages.h"

#include "gui/main/KwEditorSizeRules.h"
#include "gui/midifx/MidiFxUnitType.h"
#include "gui/mod/KwModUnitPanel.h"

#include "MessageLoop.h"

namespace
{
using Processor = EditorPage::Processor;
using Editor = EditorPage::Editor;

// Takes the plain value, such as sequencer mode 3, and converts it to the parameter's 0..1 range
// before notifying.
void setParameter (Processor& processor, const juce::String& id, float plainValue)
{
    auto* parameter = processor.getValueTreeState().getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

KwVarn2_SeqModeMainPanel& sequencerArea (Editor& editor)
{
    return *editor.getMainPanel()->seqModePanel;
}

std::function<void (Processor&)> sequencerMode (int mode)
{
    return [mode] (Processor& p) { setParameter (p, "seq_mode", (float) mode); };
}

// Every modulation unit on, with one macro moved and one held, so that every meter moves.
void switchOnAllUnits (Processor& processor)
{
    // Unit ids run from mod_unit1_onoff to mod_unit4_onoff.
    for (int unit = 1; unit <= 4; ++unit)
        setParameter (processor, "mod_unit" + juce::String (unit) + "_onoff", 1.0f);

    setParameter (processor, "mod_macro2", 0.6f);
    setParameter (processor, "mod_macro6", 1.0f);
}

std::function<void (Editor&)> bottomTab (int tab)
{
    return [tab] (Editor& e) { sequencerArea (e).selectBottomTab (tab); };
}

// Unit 1 on, of the given kind, its window open.
EditorPage unitWindow (const char* name, int kind)
{
    return { name,
             [kind] (Processor& p)
             {
                 setParameter (p, "mod_unit1_onoff", 1.0f);
                 setParameter (p, "mod_unit1_type", (float) kind);
             },
             [] (Editor& e) { sequencerArea (e).showModUnitWindow (0); } };
}

// All nine effects in the rack, expanded and on.
void fillTheRack (Processor& processor)
{
    juce::String order ("MIDIFX:");
    // One rack entry per effect type, each numbered (type + 1) * 10; with nine types the order
    // reads "MIDIFX:10 20 30 40 50 60 70 80 90" once trimEnd drops the trailing space.
    for (int type = 0; type < MidiFxUnitType::count; ++type)
    {
        order << (type + 1) * 10 << ' ';
        setParameter (processor, MidiFxUnitType::get (type).powerParameterId, 1.0f);
    }

    processor.midiFxTree.setProperty ("midifx_order", order.trimEnd(), nullptr);
}

bool showsTheWholeRack (Editor& editor)
{
    // The rack is complete once it holds one unit per effect type; open polls this because the
    // order arrives through the message queue.
    return editor.getMainPanel()->fxPanel.rackContent->units.size() == MidiFxUnitType::count;
}
} // namespace

std::unique_ptr<Editor> EditorPage::open (Processor& processor, float scale) const
{
    prepare (processor);

    // The editor is built only after prepare, so it opens on the page's state.
    auto editor = std::make_unique<Editor> (processor);
    const auto size = KwEditorSizeRules::sizeForScale (scale);
    editor->setSize (size.x, size.y);

    if (show)
        show (*editor);

    // Clicks, rack orders and window contents arrive through the message queue.
    runMessageLoopFor (50);
    // The editor is returned whether or not the check passed within 3000 ms.
    if (isShown)
        runMessageLoopUntil ([&] { return isShown (*editor); }, 3000);

    return editor;
}

const std::vector<EditorPage>& EditorPage::all()
{
    // A function-local static, built on the first call; references to its pages stay valid for the
    // rest of the program.
    static const std::vector<EditorPage> pages {
        { "mode-acid", sequencerMode (0) },
        { "mode-dark", sequencerMode (1) },
        { "mode-m5816", sequencerMode (2) },
        { "mode-step16", sequencerMode (3) },
        { "mode-hexa", sequencerMode (4) },
        { "mode-euclid", sequencerMode (5) },
        { "tab-modulation", switchOnAllUnits, bottomTab (0) },
        { "tab-snapshots", sequencerMode (0), bottomTab (1) },
        { "tab-trigger", sequencerMode (0), bottomTab (2) },
        { "tab-midimap", sequencerMode (0), bottomTab (3) },
        unitWindow ("unit-lfo", KwModUnitPanel::lfoKind),
        unitWindow ("unit-problfo", KwModUnitPanel::probLfoKind),
        unitWindow ("unit-steplfo", KwModUnitPanel::stepLfoKind),
        unitWindow ("unit-mpe", KwModUnitPanel::mpeKind),
        unitWindow ("unit-sah", KwModUnitPanel::sahKind),
        { "effects-rack", fillTheRack, {}, showsTheWholeRack },
        { "midimap-window", sequencerMode (0), [] (Editor& e) { e.showMidiMapWindow(); } },
    };

    return pages;
}

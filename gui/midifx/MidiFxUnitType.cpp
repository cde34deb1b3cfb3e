/*
 * Holds one fixed description per effect type, in type index order, and answers lookups into that
 * table. A type can be looked up by its index, which is clamped into range, or by its state tree
 * type name. The file also gives each type's default preset folder below the user's documents
 * folder.
 */
#include "gui/midifx/MidiFxUnitType.h"

#include "plugin/PlatformPaths.h"

namespace
{
// The row order must follow the engine's effect numbering, because get and indexOfTreeType use a
// row's position as its type index.
const MidiFxUnitType unitTypes[MidiFxUnitType::count] = {
    { "MidiFX_Octave",     "Octave",     0.12,  ".midifxoct",      "Corvalen/KW-Sablet/Octave",      "Octave",          "fx_oct_onoff" },
    { "MidiFX_Transpose",  "Transpose",  0.27,  ".midifxtp",       "Corvalen/KW-Sablet/Transpose",   "Transposer",      "fx_tp_onoff" },
    { "MidiFX_Harmonizer", "Harmonizer", 0.3,   ".midifxharm",     "Corvalen/KW-Sablet/Harmonizer",  "Harmonizer",      "fx_harm_onoff" },
    { "MidiFX_Scale",      "Scale",      0.295, ".midifxscale",    "Corvalen/KW-Sablet/Scale",       "Scaler",          "fx_scale_onoff" },
    { "MidiFX_Velocity",   "Velocity",   0.345, ".midifxvel",      "Corvalen/KW-Sablet/Velocity",    "Velocity",        "fx_vel_onoff" },
    { "MidiFX_Chance",     "Chance",     0.2,   ".midifxchance",   "Corvalen/KW-Sablet/Note Chance", "Note Chance",     "fx_chance_onoff" },
    { "MidiFX_NoteEcho",   "Note Echo",  0.43,  ".midifxnecho",    "Corvalen/KW-Sablet/Note Echo",   "Note Echo",       "fx_necho_onoff" },
    { "MidiFX_MidiCtrl",   "Midi Ctrl",  0.25,  ".midifxmidictrl", "Corvalen/KW-Sablet/Midi Ctrl",   "Midi Controller", "fx_midictrl_onoff" },
    { "MidiFX_MidiCC",     "CC",         0.28,  ".midifxcc",       "Corvalen/KW-Sablet/Midi CC",     "Midi CC",         "fx_ccctrl_onoff" },
};
} // namespace

const MidiFxUnitType& MidiFxUnitType::get (int typeIndex)
{
    // An out-of-range index never fails: -1 gives the octave row and 12 gives the CC row.
    return unitTypes[juce::jlimit (0, count - 1, typeIndex)];
}

int MidiFxUnitType::indexOfTreeType (const juce::String& treeType)
{
    for (int i = 0; i < count; ++i)
        if (treeType == unitTypes[i].treeType)
            return i;
    return -1;
}

juce::File MidiFxUnitType::defaultPresetFolder (int folderIndex)
{
    const auto documents = PlatformPaths::getDocumentsFolder();
    // Rack presets have no row of their own, so index 9 is caught here before get would clamp it
    // to the CC row.
    if (folderIndex == rackPresetFolderIndex)
        return documents.getChildFile ("Corvalen/KW-Sablet/Rack");
    return documents.getChildFile (get (folderIndex).presetFolder);
}

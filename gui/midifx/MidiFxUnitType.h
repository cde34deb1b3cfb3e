#pragma once

#include <juce_core/juce_core.h>

#include "engine/midifx/KwMidiFX_MainEngine.h"

// What the rack and the unit frame know of each effect type, by type index (the
// order in which the effects engine numbers the effects and the rack order text
// names them): 0 octave, 1 transpose, 2 harmonizer, 3 scale, 4 velocity, 5 note
// chance, 6 note echo, 7 MIDI controller, 8 MIDI CC.
struct MidiFxUnitType
{
    // The type indices are the engine's effect indices (KwMidiFX_MainEngine::octave ...).
    using Index = KwMidiFX_MainEngine::EffectIndex;
    static constexpr int count = KwMidiFX_MainEngine::numEffects;
    // The rack's own entry among the settings' effect preset folders.
    static constexpr int rackPresetFolderIndex = 9;

    const char* treeType;        // the unit state tree's type, also the unit preset's root
    const char* headerText;      // written up the unit's header strip
    double widthFactor;          // expanded width as a share of the rack's layout width
    const char* presetExtension;
    const char* presetFolder;    // below the user's documents folder
    const char* insertMenuText;
    const char* powerParameterId;

    static const MidiFxUnitType& get (int typeIndex);

    // The type whose state tree has this type name, or -1.
    static int indexOfTreeType (const juce::String& treeType);

    // The default preset folder of a type (0..8) or of the rack presets (9).
    static juce::File defaultPresetFolder (int folderIndex);
};

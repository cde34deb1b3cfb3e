#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The host parameter list: ID, display name, range and default of every host
// parameter, in host order. The position of an entry is the index under which the
// host and the rest of the plug-in address the parameter, so entries are only
// ever appended; the first 390 are fixed.
struct ParameterList
{
    static constexpr int numFixedEntries = 390;

    // Index ranges other parts refer to directly.
    enum FixedIndex
    {
        seqModeIndex = 0,
        midiChannelIndex = 4,
        firstHexaPitchIndex = 82,
        firstHexaPitchCompanionIndex = 89,
        snapshotIndex = 336,
        firstFixedEffectIndex = 359,
        transposeIndex = 367,
        lastFixedEffectIndex = 378,
        recordLengthIndex = 389
    };

    // Fills an empty list: the fixed entries, then the appended ones.
    void build();

    int size() const noexcept { return ids.size(); }

    // Whether the entry belongs to the effect block that "midifx_lock" protects.
    bool isEffectParameter (int index) const noexcept;

    juce::StringArray ids;
    juce::StringArray names;
    juce::Array<juce::NormalisableRange<float>> ranges;
    juce::Array<float> defaults;
    juce::Array<int> nonAutomatable;

    // First index after the fixed part that belongs to the appended effects, and
    // one past their last: the effect block's appended share.
    int firstAppendedEffectIndex = 0;
    int endAppendedEffectIndex = 0;

private:
    void add (const juce::String& id, const juce::String& name, float start, float end, float step, float defaultValue);
    void addSwitch (const juce::String& id, const juce::String& name, float defaultValue);
    // The two modulation slots of a control, in the order src 1, src 2, depth 1, depth 2.
    void addTwoSlots (const juce::String& id, const juce::String& name);
    void addOneSlot (const juce::String& id, const juce::String& name);
    // A control immediately followed by its two slots.
    void addModulatable (const juce::String& id, const juce::String& name, float start, float end, float step, float defaultValue);

    void addSharedSequencerControls();
    void addHexa();
    void addModulationUnit (int unit, float onDefault);
    void addMacrosSnapshotsAndTrigger();
    void addFixedEffects();
    void addReservedSwitchesAndRecorder();

    void addHarmonizer();
    void addVelocity();
    void addNoteChance();
    void addNoteEcho();
    void addMidiController();
    void addMidiCc();

    void addAcid();
    void addDark();
    void addM5816();
    void addStep16();
    void addEuclid();
};

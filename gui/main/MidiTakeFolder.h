#pragma once

#include <juce_core/juce_core.h>

// A folder of the temporary folder that belongs to one recorder panel alone: made
// fresh with a name nobody can guess and, where the system has permissions, open
// to its user only, so no other user can plant a file or link there and no other
// plug-in instance writes into it. It is made on first use and stays when the panel
// or the plug-in goes: a host may still read a dropped take from there after the
// user has closed the editor (the system clears its temporary folder in time).
class MidiTakeFolder
{
public:
    MidiTakeFolder() = default;

    // The folder, made when first asked for; juce::File() when it cannot be made.
    juce::File getFolder();

private:
    static juce::File makePrivateFolder (const juce::File& parent);

    juce::File folder;

    JUCE_DECLARE_NON_COPYABLE (MidiTakeFolder)
};

#include "gui/seq/PitchNoteName.h"
#include "gui/main/KwVarnolt2_MainPanel.h"

#include <algorithm>

juce::String noteNameForPitch (double pitch, const ScaleDisplayMap* scale)
{
    // The octave's C closes the table, for the top value of a knob that spans 0..12.
    static const juce::StringArray names { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C" };

    const int value = (int) pitch;
    int note = value;

    if (scale != nullptr)
    {
        // Pitch classes index the map, so they must not go negative.
        const int pitchClass = scale->rootShift ? ((value % 12) + 12) % 12
                                                : std::max (0, value - scale->root + 12) % 12;
        const int entry = scale->map[(size_t) pitchClass];

        // A pitch the scale drops stays dropped, whatever the root.
        if (entry < 0)
            return "--";

        note = (entry + scale->root) % 12;
    }

    if (note < 0)
        return "--";

    return names[std::min (note, 12)];
}

juce::String noteNameForPitch (double pitch, const juce::Component& knob)
{
    const auto* mainPanel = knob.findParentComponentOfClass<KwVarnolt2_MainPanel>();
    return noteNameForPitch (pitch, mainPanel != nullptr ? &mainPanel->getScaleDisplayMap() : nullptr);
}

/*
 * Maps host parameter IDs to the chainer's atomics by their position in the ID list, and clamps
 * the stored values when they are read. buildParameterIds must run first: the order it adds
 * (on/off, size, step increment, sixteen steps, MIDI snap) is exactly what setParameterValue
 * decodes, and until it runs no ID is owned.
 */
#include "engine/SnapshotChainerData.h"

void SnapshotChainerData::buildParameterIds()
{
    // Clearing first means a second call rebuilds the list instead of appending duplicates, which
    // would shift no positions but make indexOf miss nothing either.
    parameterIds.clearQuick();
    parameterIds.add ("snapshot_chainer_onoff");
    parameterIds.add ("snapshot_chainer_size");
    parameterIds.add ("snapshot_chainer_stepinc");

    for (int step = 1; step <= numChainSteps; ++step)
        parameterIds.add ("snapshot_chainer_step" + juce::String (step));

    parameterIds.add ("snapshot_snapmidi");
}

bool SnapshotChainerData::parameterChanged (const juce::String& id, float value)
{
    if (! parameterIds.contains (id))
        return false;

    setParameterValue (id, (double) value);
    return true;
}

void SnapshotChainerData::setParameterValue (const juce::String& id, double value)
{
    const int position = parameterIds.indexOf (id);

    // An ID that is not in the list gives -1, matches no branch and stores nothing.
    if (position == 0)
        on.exchange (value > 0.5);
    else if (position == 1)
        size.exchange ((int32_t) value);
    else if (position == 2)
        stepIncrement.exchange ((int32_t) value);
    else if (position >= 3 && position < 3 + numChainSteps)
        steps[position - 3].exchange ((int32_t) value);
    else if (position == 3 + numChainSteps)
        snapMidi.exchange (value > 0.5);
}

int SnapshotChainerData::getStepsPerChainStep() const noexcept
{
    // The default stepIncrement of 2 gives 1 << 4 = 16 steps; stored values are clamped to 0..4,
    // which gives 4 to 64.
    return 1 << (juce::jlimit (0, 4, (int) stepIncrement.load()) + 2);
}

int SnapshotChainerData::getChainLength() const noexcept
{
    return juce::jlimit (0, numChainSteps - 1, (int) size.load()) + 1;
}

int SnapshotChainerData::getSnapshotOfChainStep (int chainStep) const noexcept
{
    return juce::jlimit (0, 11, (int) steps[juce::jlimit (0, numChainSteps - 1, chainStep)].load());
}

#pragma once

#include "gui/kit/KwSelectorStrip.h"
#include "gui/main/SnapButtonBase.h"

// The twelve snapshot buttons "1" to "12" over "snapshot_snap"; each is also a drag
// source and drop target for copying snapshots.
class SnapshotButton : public KwSelectorStrip
{
public:
    static constexpr int numSnapshots = 12;

    SnapshotButton();

    void updateLayout() override;

    SnapButtonBase& getSnapButton (int index) const { return static_cast<SnapButtonBase&> (getButton (index)); }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SnapshotButton)
};

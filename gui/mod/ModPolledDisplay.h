#pragma once

#include "gui/kit/KwVarnolt2_GuiBase.h"

// A display that polls what the processor publishes every 40 ms, but only while the user
// can see it: another kind's page, a hidden unit editor or a closed window stops its timer.
class ModPolledDisplay : public KwVarnolt2_GuiBase
{
public:
    static constexpr int pollTimer = 0;
    static constexpr int pollIntervalMs = 40;

    ~ModPolledDisplay() override;

    // Polls while on screen, stops otherwise. Owners call it when their visibility changes.
    void updatePolling();

    void timerCallback (int timerId) override;
    void visibilityChanged() override;
    void parentHierarchyChanged() override;

protected:
    // Takes the published values; runs on the message thread, only while on screen.
    virtual void poll() = 0;
};

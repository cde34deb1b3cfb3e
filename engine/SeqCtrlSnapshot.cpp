/*
 * Gives each snapshot its starting values and copies one snapshot into another. The constructor
 * resets every control through initialValue, and assignment copies control by control with atomic
 * exchanges, so a reader on another thread sees each single field either before or after the copy.
 */
#include "engine/SeqCtrlSnapshot.h"

SeqCtrlSnapshot::SeqCtrlSnapshot (int32_t snapshotIndex)
    : index (snapshotIndex)
{
    resetToInitial();
}

float SeqCtrlSnapshot::initialValue (Control c) noexcept
{
    switch (c)
    {
        case clockMultiplierControl:
        case shuffleControl:
        case velocityControl:
        case gateControl:
        case accentControl:
            return 0.5f;
        case sizeControl:
            return 15.0f;
        case darkOctave1Control:
        case darkOctave2Control:
            return 1.0f;
        default:
            return 0.0f;
    }
}

void SeqCtrlSnapshot::resetToInitial() noexcept
{
    for (int c = 0; c < numControls; ++c)
        controls[(std::size_t) c].resetTo (initialValue ((Control) c));

    // The two global-step switches sit outside the controls array, so the loop above does not
    // reach them and they are reset to off here.
    velocityGlobalStep.exchange (false);
    gateGlobalStep.exchange (false);
}

SeqCtrlSnapshot& SeqCtrlSnapshot::operator= (const SeqCtrlSnapshot& source) noexcept
{
    // Self-assignment returns early, so copyFrom never reads a field it is in the middle of
    // overwriting.
    if (&source == this)
        return *this;

    for (std::size_t c = 0; c < controls.size(); ++c)
        controls[c].copyFrom (source.controls[c]);

    velocityGlobalStep.exchange (source.velocityGlobalStep.load());
    gateGlobalStep.exchange (source.gateGlobalStep.load());
    return *this;
}

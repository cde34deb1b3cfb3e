#pragma once

#include "gui/seq/SeqDirSelectorBase.h"

// The running direction of the Acid and M5816 strips ("seq_dir"): forwards, backwards,
// two ping-pongs and two random orders, in two rows of three.
class SeqDirButton : public SeqDirSelectorBase
{
public:
    SeqDirButton();

protected:
    void layoutButtons() override;
};

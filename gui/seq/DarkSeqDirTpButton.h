#pragma once

#include "gui/seq/SeqDirSelectorBase.h"

// A row setting of the Dark strip, three choices in one row: the running direction of a
// row of eight steps ("darkseq_dir1", "darkseq_dir2") or its octave ("darkseq_oct1",
// "darkseq_oct2").
class DarkSeqDirTpButton : public SeqDirSelectorBase
{
public:
    DarkSeqDirTpButton();

    // true: the direction choices ">", "<", "?"; false: the octave choices "-1", "0", "+1".
    void setDirectionMode (bool directions);

    bool directionMode = true;

protected:
    void layoutButtons() override;
};

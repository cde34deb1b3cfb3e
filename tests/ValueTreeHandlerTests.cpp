// Setting and reading parameters by index, the default trees, and the operations
// on many parameters at once.
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
// Looks up a parameter by id; an index below zero records a failure naming the id but is still
// returned, so the test goes on and later calls receive that out-of-range index.
int indexOf (Kwvarnolt2_freeAudioProcessor& processor, const char* id)
{
    const int index = processor.getParameterIndex (id);
    EXPECT_GE (index, 0) << id;
    return index;
}
} // namespace

// The pitch is stepped, so it is clamped to 0..12 and rounded to the nearest whole step (4.6 reads
// 5, 4.4 reads 4); the depth is only clamped to -1..1, with infinities clamped like any other
// value.
TEST (ValueTreeHandler, SetParameterValueClampsSnapsAndRefusesWhatItCannotSet)
{
    Kwvarnolt2_freeAudioProcessor processor;
    const int pitch = indexOf (processor, "hexa_pitch1");       // 0..12, whole steps
    const int depth = indexOf (processor, "seq_dir_moddep1");   // -1..1, continuous

    // Each case gives the index set, the value written and the value expected when it is read
    // back.
    struct Case { int index; float value; float expected; };
    const Case cases[] = {
        { pitch, 20.0f, 12.0f }, { pitch, -3.0f, 0.0f }, { pitch, 4.6f, 5.0f }, { pitch, 4.4f, 4.0f },
        { depth, 0.25f, 0.25f }, { depth, 7.0f, 1.0f }, { depth, std::numeric_limits<float>::infinity(), 1.0f },
        { depth, -std::numeric_limits<float>::infinity(), -1.0f },
    };
    for (const auto& c : cases)
    {
        processor.setParameterValue (c.index, c.value);
        EXPECT_FLOAT_EQ (processor.getParameterValue (c.index), c.expected) << c.index << " <- " << c.value;
    }

    processor.setParameterValue (depth, 0.5f);
    // A NaN is refused: the 0.5 written just before stays in place.
    processor.setParameterValue (depth, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ (processor.getParameterValue (depth), 0.5f);

    // Indices outside the list reach no parameter.
    for (int index : { -1, processor.getNumRegisteredParameters(), 1 << 30 })
    {
        // -1, one past the last registered index and 1 << 30 all lie outside the list; writing
        // changes nothing and reading gives 0.
        processor.setParameterValue (index, 1.0f);
        EXPECT_EQ (processor.getParameterValue (index), 0.0f);
    }
}

// The default velocity curve runs from (0, 1) to (1, 0) with the end point marked as a break, and
// its table string, like the scale map, starts empty.
TEST (ValueTreeHandler, BuildsTheDefaultTrees)
{
    Kwvarnolt2_freeAudioProcessor processor;

    EXPECT_EQ (processor.getValueTreeState().state.getType().toString(), "DUVOZAVOD2UDAZ");

    const auto& curve = processor.veloCurveTree;
    ASSERT_EQ (curve.getNumChildren(), 2);
    EXPECT_EQ (curve.getChild (0).getType().toString(), "point1");
    EXPECT_EQ ((double) curve.getChild (0)["xfactor"], 0.0);
    EXPECT_EQ ((double) curve.getChild (0)["yfactor"], 1.0);
    EXPECT_EQ (curve.getChild (1).getType().toString(), "point2");
    EXPECT_EQ ((double) curve.getChild (1)["xfactor"], 1.0);
    EXPECT_EQ ((double) curve.getChild (1)["yfactor"], 0.0);
    EXPECT_TRUE ((bool) curve.getChild (1)["breakflag"]);
    EXPECT_EQ (curve["tablestr"].toString(), "");

    EXPECT_EQ (processor.scaleTree["scale_map"].toString(), "");
    EXPECT_EQ (processor.midiFxTree["midifx_order"].toString(), "MIDIFX:20 10 40");
    EXPECT_EQ ((int) processor.midiFxTree["midifx_lock"], 0);
    EXPECT_EQ (processor.midiFxTree["midifx_scalelabel"].toString(), "Scale");
    EXPECT_EQ ((int) processor.uiStateTree["bottompanel"], 1);
    EXPECT_EQ ((int) processor.uiStateTree["macrobutton_mode4"], 0);
}

TEST (ValueTreeHandler, InitialiseKeepsTheChannelAndHonoursTheEffectLock)
{
    // One round with the effect lock off and one with it on, each on a fresh processor so that the
    // rounds share no state.
    for (const int lock : { 0, 1 })
    {
        Kwvarnolt2_freeAudioProcessor processor;
        const int channel = indexOf (processor, "seq_midich");
        const int transpose = indexOf (processor, "fx_tp");
        const int harmony = indexOf (processor, "fx_harm_pshift3");
        const int length = indexOf (processor, "record_leng");
        const int rate = indexOf (processor, "mod3_lfo_rate");

        for (int index : { channel, transpose, harmony, length })
            processor.setParameterValue (index, 5.0f);
        processor.setParameterValue (rate, 0.9f);
        processor.midiFxTree.setProperty ("midifx_lock", lock, nullptr);

        // After initialising, the channel keeps its 5, the two fx_ parameters fall back to 0 only
        // when unlocked, record_leng falls back to 0 either way, and the LFO rate lands on 0.5.
        processor.initializeAllParameters();

        EXPECT_EQ (processor.getParameterValue (channel), 5.0f);
        EXPECT_EQ (processor.getParameterValue (transpose), lock ? 5.0f : 0.0f);
        EXPECT_EQ (processor.getParameterValue (harmony), lock ? 5.0f : 0.0f);
        EXPECT_EQ (processor.getParameterValue (length), 0.0f);
        EXPECT_FLOAT_EQ (processor.getParameterValue (rate), 0.5f);
    }
}

TEST (ValueTreeHandler, RandomizeTouchesOnlyTheHexaPitchesAndTheirSlots)
{
    Kwvarnolt2_freeAudioProcessor processor;
    const int firstPitch = ParameterList::firstHexaPitchIndex;
    const int firstSlot = ParameterList::firstHexaPitchCompanionIndex;

    processor.setParameterValue (firstSlot, 3.0f);
    // Twenty rounds of drawing give a pitch outside 0..11 many chances to show.
    for (int round = 0; round < 20; ++round)
    {
        // Mode 0 draws the seven pitches and leaves the first companion slot at the 3 written
        // before.
        processor.randomizeParameters (0);
        for (int k = 0; k < 7; ++k)
        {
            const float pitch = processor.getParameterValue (firstPitch + k);
            EXPECT_GE (pitch, 0.0f);
            EXPECT_LE (pitch, 11.0f);
        }
    }
    EXPECT_EQ (processor.getParameterValue (firstSlot), 3.0f);

    processor.setParameterValue (firstSlot + 27, -0.5f);
    // Mode 1 sets every index from the first pitch through the 28th slot to 0, including the -0.5
    // written to the last slot.
    processor.randomizeParameters (1);
    // The loop checks every index in that span, so any parameter lying between the pitches and the
    // slots must also read 0.
    for (int i = firstPitch; i < firstSlot + 28; ++i)
        EXPECT_EQ (processor.getParameterValue (i), 0.0f) << processor.parameterIds[i];
}

/*
 * Tests a two-value slider attachment that ties a slider's minimum and maximum thumbs to two
 * parameters of the rig's state. The fixture shows a horizontal two-thumb slider without a text
 * box, and `attach` builds the attachment. `drag` feeds the slider a mouse down, drag and up, then
 * runs the message loop until the slider's posted updates are handled. `ParameterLog` counts
 * gestures and value changes so that a test can check what was written. The cases cover the first
 * display, automation from another thread, drags with either button, one end pushing the other, a
 * range stored in reverse, and an id with no parameter.
 */
#include <gtest/gtest.h>
#include "tests/ModPanelTestRig.h"
#include "tests/SeqPanelTestSupport.h"
#include "gui/mod/TwoValueSliderAttachment.h"

#include <thread>

namespace
{
// Counts a parameter's gestures and value changes, from whatever thread they come.
struct ParameterLog : public juce::AudioProcessorParameter::Listener
{
    // The log registers itself when built and unregisters when destroyed. Each test's locals go
    // before the fixture's rig, so the parameter still exists at removal.
    explicit ParameterLog (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
    ~ParameterLog() override { parameter.removeListener (this); }

    void parameterValueChanged (int, float) override { ++changes; }
    // A complete gesture leaves `begun` and `ended` at one each.
    void parameterGestureChanged (int, bool starting) override { (starting ? begun : ended)++; }

    juce::AudioProcessorParameter& parameter;
    // The counters are atomic because `setValueNotifyingHost` calls listeners on whatever thread
    // makes the call, including the test's automation threads.
    std::atomic<int> changes { 0 }, begun { 0 }, ended { 0 };
};

struct TwoValueAttachment : public ::testing::Test
{
    TwoValueAttachment()
    {
        slider.setSliderStyle (juce::Slider::TwoValueHorizontal);
        // Hiding the text box keeps the whole 200-pixel width for the track.
        slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
        rig.show (slider, 200, 20);
    }

    // A test can pass its own ids, for example one that names no parameter.
    void attach (const juce::String& minId = "mod2_plfo_raterngmin", const juce::String& maxId = "mod2_plfo_raterngmax")
    {
        attachment = std::make_unique<TwoValueSliderAttachment> (rig.state(), minId, maxId, slider);
    }

    // A drag with the left (or right) button from one value's position to another's.
    void drag (double from, double to, juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier)
    {
        // A y of 10 is the middle of the 20-pixel-high slider.
        const juce::Point<float> start ((float) slider.getPositionOfValue (from), 10.0f);
        const juce::Point<float> end ((float) slider.getPositionOfValue (to), 10.0f);
        // The global modifier state matches the event's button during the drag. It is cleared
        // afterwards so it does not carry into later tests.
        juce::ModifierKeys::currentModifiers = button;
        slider.mouseDown (SeqPanelTest::mouseAt (slider, start, button, start));
        slider.mouseDrag (SeqPanelTest::mouseAt (slider, end, button, start));
        // The mouse up carries no buttons, and every event keeps the mouse-down point as its
        // origin.
        slider.mouseUp (SeqPanelTest::mouseAt (slider, end, {}, start));
        juce::ModifierKeys::currentModifiers = {};
        deliverPostedMessages();
    }

    // The slider reports a dragged thumb's moves asynchronously: delivers what is posted.
    static void deliverPostedMessages()
    {
        // The flag is shared so the lambda's copy stays valid whatever order things run in. The
        // message loop handles posted messages in order, so once this one has run, every message
        // posted before it has run too.
        auto delivered = std::make_shared<bool> (false);
        juce::MessageManager::callAsync ([delivered] { *delivered = true; });
        // An ASSERT here returns only from this helper, not from the calling test.
        ASSERT_TRUE (runMessageLoopUntil ([delivered] { return *delivered; }));
    }

    // The pointer is dereferenced unchecked, so pass only ids that exist.
    juce::RangedAudioParameter& parameter (const juce::String& id) { return *rig.state().getParameter (id); }

    ModPanelTest::Rig rig;
    juce::Slider slider;
    std::unique_ptr<TwoValueSliderAttachment> attachment;
};
} // namespace

TEST_F (TwoValueAttachment, ShowsBothParametersAndTheirRangeFromTheStart)
{
    attach();
    // With no stored values, both the range and the thumbs run from 0 to 1.
    EXPECT_EQ (slider.getMinValue(), 0.0);
    EXPECT_EQ (slider.getMaxValue(), 1.0);
    EXPECT_EQ (slider.getMinimum(), 0.0);
    EXPECT_EQ (slider.getMaximum(), 1.0);

    // Stored values inside the range: neither thumb is pushed on the way.
    attachment.reset();
    rig.setFromHost ("mod2_plfo_raterngmin", 0.3f);
    rig.setFromHost ("mod2_plfo_raterngmax", 0.7f);
    attach();
    EXPECT_FLOAT_EQ ((float) slider.getMinValue(), 0.3f);
    EXPECT_FLOAT_EQ ((float) slider.getMaxValue(), 0.7f);
    // Applying the minimum of 0.3 must leave the stored maximum of 0.7 untouched.
    EXPECT_FLOAT_EQ (rig.value ("mod2_plfo_raterngmax"), 0.7f);
}

TEST_F (TwoValueAttachment, AChangeFromAnotherThreadMovesTheThumbOnTheMessageThreadAndWritesNothing)
{
    attach();
    ParameterLog minLog (parameter ("mod2_plfo_raterngmin"));

    // Forty writes run from 0.51 to 0.90, and the thumb must settle on the last value.
    std::thread automation ([this]
    {
        for (int i = 1; i <= 40; ++i)
            parameter ("mod2_plfo_raterngmax").setValueNotifyingHost (0.5f + 0.01f * (float) i);
    });
    automation.join();

    EXPECT_TRUE (runMessageLoopUntil ([this] { return std::abs (slider.getMaxValue() - 0.9) < 1e-6; }));
    EXPECT_EQ (slider.getMinValue(), 0.0);
    // The minimum parameter sees no change, so an incoming update writes nothing back.
    EXPECT_EQ (minLog.changes, 0);
}

TEST_F (TwoValueAttachment, ADragIsOneGestureOnBothParametersAndWritesTheMovedEnd)
{
    rig.setFromHost ("mod2_plfo_raterngmin", 0.2f);
    rig.setFromHost ("mod2_plfo_raterngmax", 0.8f);
    attach();
    ParameterLog minLog (parameter ("mod2_plfo_raterngmin")), maxLog (parameter ("mod2_plfo_raterngmax"));

    // Only the minimum moves, yet each parameter gets exactly one gesture.
    drag (0.2, 0.4);
    EXPECT_EQ (minLog.begun, 1);
    EXPECT_EQ (minLog.ended, 1);
    EXPECT_EQ (maxLog.begun, 1);
    EXPECT_EQ (maxLog.ended, 1);
    EXPECT_NEAR (rig.value ("mod2_plfo_raterngmin"), 0.4f, 0.01f);
    EXPECT_EQ (maxLog.changes, 0);
    EXPECT_FLOAT_EQ (rig.value ("mod2_plfo_raterngmax"), 0.8f);

    // With the right button the thumb moves, but no parameter is written.
    const float before = rig.value ("mod2_plfo_raterngmin");
    // The drag starts where the first drag left the thumb, near 0.4.
    drag (slider.getMinValue(), 0.1, juce::ModifierKeys::rightButtonModifier);
    EXPECT_NEAR (slider.getMinValue(), 0.1, 0.01);
    EXPECT_EQ (rig.value ("mod2_plfo_raterngmin"), before);
}

TEST_F (TwoValueAttachment, AnEndSetPastTheOtherTakesTheOtherParameterAlong)
{
    rig.setFromHost ("mod2_plfo_raterngmax", 0.5f);
    attach();

    auto agree = [this]
    {
        return (float) slider.getMinValue() == rig.value ("mod2_plfo_raterngmin")
            && (float) slider.getMaxValue() == rig.value ("mod2_plfo_raterngmax");
    };

    // On the message thread: the minimum above the maximum pushes the maximum parameter up.
    rig.setFromHost ("mod2_plfo_raterngmin", 0.9f);
    // The minimum of 0.9 is above the maximum of 0.5, so the maximum is raised to 0.9.
    EXPECT_FLOAT_EQ (rig.value ("mod2_plfo_raterngmax"), 0.9f);
    EXPECT_TRUE (agree());

    // From another thread: the maximum below the minimum pushes the minimum parameter down;
    // the changed end keeps its new value.
    std::thread ([this] { parameter ("mod2_plfo_raterngmax").setValueNotifyingHost (0.25f); }).join();
    // The new maximum of 0.25 is below the minimum of 0.9, so the minimum is lowered to 0.25.
    EXPECT_TRUE (runMessageLoopUntil ([&] { return std::abs (slider.getMaxValue() - 0.25) < 1e-6; }));
    EXPECT_FLOAT_EQ (rig.value ("mod2_plfo_raterngmax"), 0.25f);
    EXPECT_FLOAT_EQ (rig.value ("mod2_plfo_raterngmin"), 0.25f);
    EXPECT_TRUE (agree());

    // Both ends moved together from another thread, past each other's old values.
    std::thread ([this]
    {
        // The minimum of 0.6 arrives while the maximum is still 0.25, so the maximum is pushed up
        // first. Then 0.7 replaces it, giving 0.6 and 0.7.
        parameter ("mod2_plfo_raterngmin").setValueNotifyingHost (0.6f);
        parameter ("mod2_plfo_raterngmax").setValueNotifyingHost (0.7f);
    }).join();
    EXPECT_TRUE (runMessageLoopUntil ([&] { return std::abs (slider.getMaxValue() - 0.7) < 1e-6; }));
    EXPECT_FLOAT_EQ (rig.value ("mod2_plfo_raterngmin"), 0.6f);
    EXPECT_FLOAT_EQ (rig.value ("mod2_plfo_raterngmax"), 0.7f);
    EXPECT_TRUE (agree());
}

TEST_F (TwoValueAttachment, ARangeStoredTheWrongWayRoundIsShownAndWrittenInOrder)
{
    rig.setFromHost ("mod2_plfo_raterngmin", 0.8f);
    rig.setFromHost ("mod2_plfo_raterngmax", 0.3f);
    attach();

    // The engine draws between the two values either way; that range is kept.
    EXPECT_FLOAT_EQ ((float) slider.getMinValue(), 0.3f);
    // The stored pair 0.8 and 0.3 is swapped into order on both the slider and the parameters.
    EXPECT_FLOAT_EQ ((float) slider.getMaxValue(), 0.8f);
    EXPECT_FLOAT_EQ (rig.value ("mod2_plfo_raterngmin"), 0.3f);
    EXPECT_FLOAT_EQ (rig.value ("mod2_plfo_raterngmax"), 0.8f);
}

TEST_F (TwoValueAttachment, AMissingParameterLeavesTheOtherEndWorking)
{
    // Only the maximum end is bound here.
    attach ("no_such_parameter", "mod2_plfo_raterngmax");
    rig.setFromHost ("mod2_plfo_raterngmax", 0.6f);
    EXPECT_FLOAT_EQ ((float) slider.getMaxValue(), 0.6f);

    drag (0.6, 0.4);
    EXPECT_NEAR (rig.value ("mod2_plfo_raterngmax"), 0.4f, 0.01f);
    // Destroying an attachment with one end unbound must also succeed.
    attachment.reset();
}

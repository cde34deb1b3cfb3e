#include "engine/seq/KwVarn2_Step16Engine.h"

#include "engine/seq/SeqModulation.h"
#include "engine/seq/StepNoteValues.h"

using namespace SeqModulation;

KwVarn2_Step16Engine::KwVarn2_Step16Engine (Step16SeqData* data)
    : model (data)
{
}

void KwVarn2_Step16Engine::reset()
{
    repeat.clear();
    reversing = false;
    stepQueue.clear();
}

int KwVarn2_Step16Engine::action (const Step16SeqSnapshot& s, int step) const noexcept
{
    // Actions outside the known eight play as normal steps.
    const int a = s.stepAction[juce::jlimit (0, 15, step)].load();
    return juce::isPositiveAndNotGreaterThan (a, 7) ? a : normal;
}

bool KwVarn2_Step16Engine::passesProbability (const Step16SeqSnapshot& s, int step) noexcept
{
    return finiteOr (s.probability[juce::jlimit (0, 15, step)].load(), 0.0f) > random.nextFloat();
}

int KwVarn2_Step16Engine::nextStep (const Step16SeqSnapshot& s, int32_t stepSampleOffset, double ticksPerStep,
                                    int32_t numSamples, double samplesPerTick) noexcept
{
    bool anyPlayable = false;
    for (int i = 0; i < 16 && ! anyPlayable; ++i)
        anyPlayable = action (s, i) != skip && action (s, i) != resetToFirst;
    if (! anyPlayable)
        return -1;

    for (;;)
    {
        if (searchGuard++ >= 128)
            return -1;

        if (stepQueue.empty())
        {
            for (int i = 0; i < 16; ++i)
                stepQueue.push (i);
            reversing = false;
        }

        const int step = stepQueue.front();

        switch (action (s, step))
        {
            case skip:
                stepQueue.popFront();
                continue;

            case resetToFirst:
                stepQueue.clear();
                continue;

            case reverse:
                if (! reversing)
                {
                    // Sub-steps still pending from an earlier step end here.
                    repeat.clear();
                    stepQueue.clear();
                    for (int back = step - 1; back >= 1; --back)
                        stepQueue.push (back);
                    reversing = true;
                    return step;
                }
                repeat.clear();
                stepQueue.popFront();
                return step;

            case divide2:
            case divide3:
            case divide4:
            {
                const int n = repeatFactors[action (s, step) - 1];
                const StepRepeatState::Mark plain[StepRepeatState::maximumMarks] {};
                repeat.setup (s.stepActionDivMul[step].load() <= 0 ? 1 : 2, n, step, stepSampleOffset, numSamples,
                              samplesPerTick, ticksPerStep, plain);
                stepQueue.popFront();
                return step;
            }

            default:
                repeat.clear();
                stepQueue.popFront();
                return step;
        }
    }
}

SeqNote KwVarn2_Step16Engine::makeStepNote (const BlockContext& context, int step, double spt, int32_t position) noexcept
{
    const auto& s = *context.snapshot;
    const auto& ctrl = *context.ctrl;
    const bool dividing = repeat.mode == 1 && repeat.hasMarks();

    bool playable = inStepWindow (step);
    if (playable && ! dividing)
        playable = passesProbability (s, step);

    const auto v = StepNoteValues::read (*this, s, ctrl, context.view, step, position);
    const float velocity = v.velocity;
    const float gate = v.gate;

    int32_t length = 0;
    bool legato = false;
    if ((repeat.mode == 1 || repeat.mode == 2) && repeat.hasMarks())
        length = repeat.repeatNoteLength (spt, context.ticksPerStep, (double) gate, legato);
    else
        length = (int32_t) juce::jlimit (-2147483520.0, 2147483520.0, spt * context.ticksPerStep * (double) gate);

    if (! (playable && velocity > 0.0f && length > 0))
        return SeqNote::empty();

    *context.stepTriggered = true;

    SeqNote note;
    note.sampleOffset = position;
    note.legato = legato;
    note.lengthSamples = length;
    note.velocity = juce::jmin (1.0f, velocity);
    note.noteNumber = v.noteNumber();
    return note;
}

void KwVarn2_Step16Engine::generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool& repeatNote,
                                          int32_t, double samplesPerTick, int32_t,
                                          std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                                          int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                                          int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples)
{
    auto appendEmpty = [&notes] { notes.push_back (SeqNote::empty()); };

    if (model == nullptr || ctrl == nullptr)
        return appendEmpty();

    const auto& s = model->snapshots[juce::jlimit (0, Step16SeqData::numSnapshots - 1, (int) snapshotIndex)];
    BlockContext context { &s, ctrl, modBlock, ticksPerStep, &stepTriggered };
    if (numSamples > 0 && (size_t) numSamples <= modBlock.getNumSamples())
        context.view = modBlock.getSubBlock (0, (size_t) numSamples);

    if (! stepTriggered)
    {
        // Between clock steps only the sub-steps of a divided step sound.
        if (! (repeat.mode == 1 && repeat.hasMarks()))
            return appendEmpty();

        repeatNote = true;
        int32_t position = 0;
        if (! repeat.nextDividedNote (numSamples, position))
            return appendEmpty();

        stepSampleOffset = position;
        notes.push_back (makeStepNote (context, juce::jlimit (0, 15, (int) repeat.heldStep), samplesPerTick * repeat.lengthFactor, position));
        return;
    }

    if (resetInterval > 0 && stepCounter % resetInterval == 0)
        reset();

    int step = -1;
    if (repeat.mode == 2 && repeat.hasMarks())
    {
        step = repeat.nextRepeatedStep();
    }
    else
    {
        searchGuard = 0;
        step = nextStep (s, stepSampleOffset, ticksPerStep, numSamples, samplesPerTick);

        if (repeat.mode == 2 && repeat.hasMarks())
        {
            step = repeat.nextRepeatedStep();
        }
        else if (repeat.mode == 1 && repeat.hasMarks() && inStepWindow (step) && ! passesProbability (s, step))
        {
            // The whole divided step is dropped.
            stepDisplay.store (step);
            repeat.clear();
            return appendEmpty();
        }
    }

    stepDisplay.store (step);
    if (step < 0)
        return appendEmpty();

    bool play = action (s, step) != mute;
    if (repeat.mode == 1 && repeat.hasMarks())
        repeat.takePlayMark (play);
    if (! play)
        return appendEmpty();

    double spt = samplesPerTick;
    if (repeat.mode == 1 && repeat.hasMarks())
        spt *= repeat.lengthFactor;

    notes.push_back (makeStepNote (context, step, spt, stepSampleOffset));
}

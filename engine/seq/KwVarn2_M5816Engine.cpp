#include "engine/seq/KwVarn2_M5816Engine.h"

#include "engine/seq/SeqModulation.h"
#include "engine/seq/StepNoteValues.h"

using namespace SeqModulation;

KwVarn2_M5816Engine::KwVarn2_M5816Engine (M5816SeqData* data)
    : model (data)
{
}

void KwVarn2_M5816Engine::reset()
{
    repeat.clear();
    picker.clearQueues();
}

int KwVarn2_M5816Engine::countCodeOf (const M5816SeqSnapshot& s, int step) noexcept
{
    return juce::jlimit (0, 6, (int) s.countCode[juce::jlimit (0, 15, step)].load());
}

bool KwVarn2_M5816Engine::passesProbability (const M5816SeqSnapshot& s, int step) noexcept
{
    return finiteOr (s.probability[juce::jlimit (0, 15, step)].load(), 0.0f) > random.nextFloat();
}

void KwVarn2_M5816Engine::setupRepeat (const SearchContext& context, int step) noexcept
{
    const auto& s = *context.snapshot;
    const int code = countCodeOf (s, step);
    if (code == M5816SeqSnapshot::plainCountCode)
    {
        repeat.clear();
        return;
    }

    const int count = repeatCounts[code];
    StepRepeatState::Mark marks[StepRepeatState::maximumMarks] {};
    for (int i = 0; i < count; ++i)
    {
        marks[i].play = s.subStepPlay[step][i].load() ? 1 : 0;
        marks[i].tie = (i < count - 1 && s.subStepTie[step][i].load()) ? 1 : 0;
    }

    repeat.setup (code < 3 ? 1 : 2, count, step, context.position, context.numSamples,
                  context.samplesPerTick, context.ticksPerStep, marks);
}

int KwVarn2_M5816Engine::nextStep (int d, int a, int n, const SearchContext& context) noexcept
{
    const auto& s = *context.snapshot;
    if (n < 1)
        return -1;

    bool anyPlayable = false;
    for (int i = 0; i < n && i < 16 && ! anyPlayable; ++i)
        anyPlayable = ! (s.skip[(a + i) % 16].load() > 0.5f);
    if (! anyPlayable)
        return -1;

    for (int picks = 0; picks < maximumPicks; ++picks)
    {
        const auto p = picker.pick (d, a, n, random, 128, false);
        if (p.noStep || p.step < 0)
            return -1;

        bool retry = p.retry;
        if (s.skip[p.step].load() > 0.5f)
            retry = true;
        else
            setupRepeat (context, p.step);

        picker.consume (d);

        if (! retry)
            return p.step;
    }

    repeat.clear();
    return -1;
}

SeqNote KwVarn2_M5816Engine::makeStepNote (const BlockContext& context, int step, double spt, int32_t position) noexcept
{
    const auto& s = *context.snapshot;
    const bool dividing = repeat.mode == 1 && repeat.hasMarks();

    bool playable = inStepWindow (step) && s.on[step].load() > 0.5f;
    if (playable && ! dividing)
        playable = passesProbability (s, step);

    const auto v = StepNoteValues::read (*this, s, *context.ctrl, context.view, step, position);

    bool legato = s.slide[step].load() > 0.5f;
    int32_t length = 0;
    if ((repeat.mode == 1 || repeat.mode == 2) && repeat.hasMarks())
        length = repeat.repeatNoteLength (spt, context.ticksPerStep, (double) v.gate, legato);
    else
        length = (int32_t) juce::jlimit (-2147483520.0, 2147483520.0, spt * context.ticksPerStep * (legato ? 1.25 : (double) v.gate));

    if (! (playable && v.velocity > 0.0f && length > 0))
        return SeqNote::empty();

    *context.stepTriggered = true;

    SeqNote note;
    note.sampleOffset = position;
    note.legato = legato;
    note.lengthSamples = length;
    note.velocity = juce::jmin (1.0f, v.velocity);
    note.noteNumber = v.noteNumber();
    return note;
}

void KwVarn2_M5816Engine::generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool& repeatNote,
                                         int32_t, double samplesPerTick, int32_t,
                                         std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                                         int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                                         int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples)
{
    auto appendEmpty = [&notes] { notes.push_back (SeqNote::empty()); };

    if (model == nullptr || ctrl == nullptr)
        return appendEmpty();

    const auto& s = model->snapshots[juce::jlimit (0, M5816SeqData::numSnapshots - 1, (int) snapshotIndex)];
    BlockContext context { &s, ctrl, modBlock, ticksPerStep, &stepTriggered };
    if (numSamples > 0 && (size_t) numSamples <= modBlock.getNumSamples())
        context.view = modBlock.getSubBlock (0, (size_t) numSamples);

    if (! stepTriggered)
    {
        // Between clock steps only the notes of a divided step sound.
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
        // The order, each control moved by its modulation.
        auto shared = [&] (const SeqCtrlValue& c)
        {
            return sumModulation (context.view, c.modSource[0].load(), c.modSource[1].load(), stepSampleOffset,
                                  c.modDepth[0].load(), c.modDepth[1].load());
        };
        double direction = finiteOr ((double) ctrl->direction.value.load(), 0.0);
        double start = finiteOr ((double) ctrl->start.value.load(), 0.0);
        double size = finiteOr ((double) ctrl->size.value.load(), 15.0);
        if (ctrl->direction.modActive.load()) direction = juce::jlimit (0.0, 5.0, nearest (direction + 5.0 * shared (ctrl->direction)));
        if (ctrl->start.modActive.load())     start = juce::jlimit (0.0, 15.0, nearest (start + 15.0 * shared (ctrl->start)));
        if (ctrl->size.modActive.load())      size = juce::jlimit (0.0, 15.0, nearest (size + 15.0 * shared (ctrl->size)));

        // A direction outside 0..5 (a damaged document) picks no step.
        const SearchContext search { &s, stepSampleOffset, numSamples, samplesPerTick, ticksPerStep };
        step = nextStep (truncateWithin (direction, -1, 6), truncateWithin (start, 0, 15), truncateWithin (size + 1.0, 0, 16), search);

        // A step start without a step still ends what a divided step had pending.
        if (step < 0)
            repeat.clear();

        if (repeat.mode == 2 && repeat.hasMarks())
        {
            step = repeat.nextRepeatedStep();
        }
        else if (repeat.mode == 1 && repeat.hasMarks() && inStepWindow (step)
                 && (! (s.on[step].load() > 0.5f) || ! passesProbability (s, step)))
        {
            // The whole divided step is dropped.
            stepDisplay.store (step);
            repeat.clear();
            return appendEmpty();
        }
    }

    stepDisplay.store (step);
    if (! inStepWindow (step))
        return appendEmpty();

    double spt = samplesPerTick;
    if (repeat.mode == 1 && repeat.hasMarks())
    {
        bool play = true;
        repeat.takePlayMark (play);
        if (! play)
            return appendEmpty();
        spt *= repeat.lengthFactor;
    }

    notes.push_back (makeStepNote (context, step, spt, stepSampleOffset));
}

#pragma once

#include "engine/KwSeqEngBase.h"
#include "engine/seq/SeqModulation.h"
#include "engine/seq/StepNoteValues.h"
#include "engine/seq/StepRepeatState.h"

// What the two sixteen-step engines (M5816 and Step16) share: the course of a block around
// a divided step (its notes sound between clock steps too) or a repeated one (it plays again
// on the next clock steps), the dropped divided step, and the note a step makes. Each engine
// chooses its steps itself and says where its steps differ; Engine (the engine itself, which
// befriends this class) provides:
//   int chooseStep (const BlockContext&, int32_t stepSampleOffset, int32_t numSamples,
//                   double samplesPerTick)  the step a clock step starts (-1 for none); it
//                                           sets up `repeat` when that step divides or repeats
//   bool stepIsOn (const Snapshot&, int step)   false for a step switched off
//   bool slides (const Snapshot&, int step)     the step's note is tied into the next
//   bool reachesNote (const Snapshot&, int step, bool& play)
//                                           whether a started step goes on to its note, and
//                                           play: whether that note sounds
// The calls are resolved at compile time: nothing per note goes through a virtual call.
template <typename Engine, typename Data, typename Snapshot>
class SixteenStepEngine : public KwSeqEngBase
{
public:
    explicit SixteenStepEngine (Data* data) : model (data) {}

    void prepare (const juce::dsp::ProcessSpec& newSpec) override { spec = newSpec; }

    void generateNotes (std::vector<SeqNote>& notes, bool& stepTriggered, bool& repeatNote,
                        int32_t, double samplesPerTick, int32_t,
                        std::atomic<int32_t>& stepDisplay, double ticksPerStep,
                        int32_t& stepSampleOffset, int32_t stepCounter, int32_t resetInterval,
                        int32_t snapshotIndex, const SeqCtrlSnapshot* ctrl, int32_t numSamples) override
    {
        auto appendEmpty = [&notes] { notes.push_back (SeqNote::empty()); };

        if (model == nullptr || ctrl == nullptr)
            return appendEmpty();

        const auto& s = model->snapshots[Data::clampSnapshot (snapshotIndex)];
        BlockContext context { &s, ctrl, modulationBlock, ticksPerStep, &stepTriggered };
        if (numSamples > 0 && (size_t) numSamples <= modulationBlock.getNumSamples())
            context.view = modulationBlock.getSubBlock (0, (size_t) numSamples);

        if (! stepTriggered)
        {
            // Between clock steps only the notes of a divided step sound.
            if (! dividing())
                return appendEmpty();

            repeatNote = true;
            int32_t position = 0;
            if (! repeat.nextDividedNote (numSamples, position))
                return appendEmpty();

            stepSampleOffset = position;
            notes.push_back (makeStepNote (context, juce::jlimit (0, 15, (int) repeat.heldStep),
                                           samplesPerTick * repeat.lengthFactor, position));
            return;
        }

        if (resetInterval > 0 && stepCounter % resetInterval == 0)
            reset();

        int step = -1;
        if (repeating())
        {
            step = repeat.nextRepeatedStep();
        }
        else
        {
            step = engine().chooseStep (context, stepSampleOffset, numSamples, samplesPerTick);

            if (repeating())
            {
                step = repeat.nextRepeatedStep();
            }
            else if (dividing() && inStepWindow (step) && (! engine().stepIsOn (s, step) || ! passesProbability (s, step)))
            {
                // The whole divided step is dropped.
                stepDisplay.store (step);
                repeat.clear();
                return appendEmpty();
            }
        }

        stepDisplay.store (step);
        bool play = true;
        if (! engine().reachesNote (s, step, play))
            return appendEmpty();

        if (dividing())
            repeat.takePlayMark (play);
        if (! play)
            return appendEmpty();

        double spt = samplesPerTick;
        if (dividing())
            spt *= repeat.lengthFactor;

        notes.push_back (makeStepNote (context, step, spt, stepSampleOffset));
    }

protected:
    struct BlockContext
    {
        const Snapshot* snapshot;
        const SeqCtrlSnapshot* ctrl;
        juce::dsp::AudioBlock<float> view;
        double ticksPerStep;
        bool* stepTriggered;
    };

    bool passesProbability (const Snapshot& s, int step) noexcept
    {
        return SeqModulation::finiteOr (s.probability[juce::jlimit (0, 15, step)].load(), 0.0f) > random.nextFloat();
    }

    bool inStepWindow (int step) const noexcept { return step >= stepWindowStart && step < stepWindowEnd; }
    bool dividing() const noexcept { return repeat.mode == 1 && repeat.hasMarks(); }
    bool repeating() const noexcept { return repeat.mode == 2 && repeat.hasMarks(); }

    Data* const model;
    StepRepeatState repeat;

private:
    Engine& engine() noexcept { return static_cast<Engine&> (*this); }

    SeqNote makeStepNote (const BlockContext& context, int step, double spt, int32_t position) noexcept
    {
        const auto& s = *context.snapshot;

        bool playable = inStepWindow (step) && engine().stepIsOn (s, step);
        if (playable && ! dividing())
            playable = passesProbability (s, step);

        const auto v = StepNoteValues::read (*this, s, *context.ctrl, context.view, step, position);

        bool legato = engine().slides (s, step);
        int32_t length = 0;
        if (dividing() || repeating())
            length = repeat.repeatNoteLength (spt, context.ticksPerStep, (double) v.gate, legato);
        else
            length = (int32_t) juce::jlimit (-2147483520.0, 2147483520.0,
                                             spt * context.ticksPerStep * (legato ? 1.25 : (double) v.gate));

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
};

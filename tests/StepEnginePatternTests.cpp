// What the two sixteen-step engines (M5816, Step16) play over many steps of a busy
// pattern: every step setting drawn from a fixed seed (probabilities, divided and held
// steps with their play and tie switches, actions, octave, gate, slide, modulation), the
// engine's own random numbers from a fixed seed, blocks that do not line up with the
// steps. The whole record of notes and shown steps is pinned by a digest, so any change
// to what the engines play shows here.
#include "EngineDriver.h"
#include "engine/seq/KwVarn2_M5816Engine.h"
#include "engine/seq/KwVarn2_Step16Engine.h"

namespace
{
// Every per-step parameter of the model, drawn from the pattern seed.
template <typename Data>
void drawPattern (Data& data, juce::Random& r)
{
    auto chance = [&r] (float p) { return r.nextFloat() < p ? 1.0 : 0.0; };

    for (const auto& id : data.getParameterIds())
    {
        const auto name = id.fromFirstOccurrenceOf ("_", false, false);
        double value = 0.0;
        if (name.contains ("_modsrc"))
            value = r.nextFloat() < 0.2f ? 1 + r.nextInt (2) : 0;
        else if (name.contains ("_moddep"))
            value = r.nextFloat() * 2.0f - 1.0f;
        else if (name.contains ("_subonoff"))
            value = chance (0.7f);
        else if (name.contains ("_subconnect") || name.startsWith ("sld") || name.startsWith ("stepactdivmul"))
            value = chance (0.4f);
        else if (name.startsWith ("pitch"))
            value = r.nextInt (13);
        else if (name.startsWith ("oct"))
            value = r.nextInt (5) - 2;
        else if (name.startsWith ("velo") || name.startsWith ("gate"))
            value = r.nextFloat();
        else if (name.startsWith ("skip"))
            value = chance (0.15f);
        else if (name.startsWith ("on"))
            value = chance (0.85f);
        else if (name.startsWith ("prob"))
            value = 0.3 + 0.7 * r.nextFloat();
        else if (name.startsWith ("scount"))
            value = r.nextInt (7);
        else if (name.startsWith ("stepact"))
            value = r.nextFloat() < 0.5f ? 0 : r.nextInt (8);
        else
            ADD_FAILURE() << "no value drawn for " << id;

        ASSERT_TRUE (data.parameterChanged (id, value, 0)) << id;
    }
}

// 64-bit FNV-1a of a text.
juce::uint64 digestOf (const juce::String& text)
{
    juce::uint64 h = 14695981039346656037ULL;
    for (auto* c = text.toRawUTF8(); *c != 0; ++c)
        h = (h ^ (juce::uint8) *c) * 1099511628211ULL;
    return h;
}

struct Played
{
    juce::uint64 digest = 0;
    int notes = 0;
};

// Plays `steps` clock steps (1200 samples each) in blocks of 128 samples, so the steps
// start anywhere in a block, and records each call: the step shown, the repeat flag and
// every record appended, with the velocity's exact bits.
Played play (KwSeqEngBase& engine, EngineDriver& driver, int steps)
{
    const int blockSize = 128, stepLength = 1200;
    juce::String record;
    Played played;
    for (int block = 0; block * blockSize < steps * stepLength; ++block)
    {
        const int blockStart = block * blockSize;
        const int nextStepStart = ((blockStart + stepLength - 1) / stepLength) * stepLength;
        const bool stepStart = nextStepStart < blockStart + blockSize;
        for (const auto& note : driver.call (engine, stepStart, stepStart ? nextStepStart - blockStart : 0, blockSize))
        {
            uint32_t velocityBits = 0;
            std::memcpy (&velocityBits, &note.velocity, sizeof (velocityBits));
            record << note.noteNumber << ' ' << note.sampleOffset << ' ' << note.lengthSamples << ' '
                   << (int) velocityBits << ' ' << (note.legato ? 1 : 0) << ' ';
            played.notes += note.noteNumber >= 0 ? 1 : 0;
        }
        record << driver.display.load() << (driver.repeat ? " r" : "") << ' ' << driver.offset << '\n';
    }
    played.digest = digestOf (record);
    return played;
}

struct Case
{
    int patternSeed, engineSeed;
    int direction, start, size;      // M5816's order; Step16's comes from its actions
    bool stepLevels;                  // velocity and gate from the steps, not the shared controls
    int resetInterval;
    juce::uint64 m5816Digest;
    int m5816Notes;
    juce::uint64 step16Digest;
    int step16Notes;
};

const Case cases[] = {
    { 1, 11, 0, 0, 15, true, 0, 7018451556942888115ULL, 81, 16902800035922217513ULL, 139 },
    { 2, 12, 2, 3, 9, false, 0, 2346381913017833726ULL, 104, 2892278404088385535ULL, 168 },
    { 3, 13, 4, 0, 15, true, 7, 7797293749594246420ULL, 58, 206833558898205ULL, 110 },
    { 4, 14, 5, 2, 11, true, 0, 10623247405283249478ULL, 48, 4357704536037194558ULL, 89 },
};

template <typename Data, typename Engine>
Played playCase (const Case& c)
{
    Data data;
    data.buildParameterIds();
    juce::Random r (c.patternSeed);
    drawPattern (data, r);

    Engine engine { &data };
    engine.random.setSeed (c.engineSeed);

    EngineDriver driver;
    driver.setModulation (1, 0.3f);
    driver.setModulation (2, -0.45f);
    driver.ctrl.direction.value = (float) c.direction;
    driver.ctrl.start.value = (float) c.start;
    driver.ctrl.size.value = (float) c.size;
    driver.ctrl.velocityGlobalStep = c.stepLevels;
    driver.ctrl.gateGlobalStep = c.stepLevels;
    driver.resetInterval = c.resetInterval;
    return play (engine, driver, 160);
}
} // namespace

TEST (StepEnginePatterns, BothSixteenStepEnginesPlayTheirPinnedPatterns)
{
    for (const auto& c : cases)
    {
        const auto m5816 = playCase<M5816SeqData, KwVarn2_M5816Engine> (c);
        EXPECT_EQ (m5816.digest, c.m5816Digest) << "M5816, pattern " << c.patternSeed << ", " << m5816.notes << " notes";
        EXPECT_EQ (m5816.notes, c.m5816Notes) << "M5816, pattern " << c.patternSeed;

        const auto step16 = playCase<Step16SeqData, KwVarn2_Step16Engine> (c);
        EXPECT_EQ (step16.digest, c.step16Digest) << "Step16, pattern " << c.patternSeed << ", " << step16.notes << " notes";
        EXPECT_EQ (step16.notes, c.step16Notes) << "Step16, pattern " << c.patternSeed;
    }
}

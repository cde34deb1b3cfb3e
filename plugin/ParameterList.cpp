/*
 * Builds the plug-in's flat parameter list as four parallel arrays of IDs, names, ranges and
 * defaults, which build() fills in one fixed order. The helpers add a control together with its
 * modulation slot entries; each slot is a whole-numbered source (0..12) and a continuous depth
 * (-1..1). build() first fills the fixed block, which it checks against numFixedEntries. It then
 * appends the effects, modulation units 2 to 4 and the engine steps. isEffectParameter answers
 * only from the index bounds that build() records on the way.
 */
#include "plugin/ParameterList.h"

#include <tuple>

namespace
{
// Turns a counter into the decimal suffix that each numbered ID and display name here ends with.
juce::String num (int n) { return juce::String (n); }
} // namespace

// Appends to the four parallel arrays together, so one index names the same parameter in each. A
// step of 0 gives a continuous range, and the default is stored as given, without being checked
// against the range.
void ParameterList::add (const juce::String& id, const juce::String& name, float start, float end, float step, float defaultValue)
{
    ids.add (id);
    names.add (name);
    ranges.add (juce::NormalisableRange<float> (start, end, step));
    defaults.add (defaultValue);
}

// A switch is the range 0..1 with step 1, so only 0 and 1 can be reached; only its default varies.
void ParameterList::addSwitch (const juce::String& id, const juce::String& name, float defaultValue)
{
    add (id, name, 0.0f, 1.0f, 1.0f, defaultValue);
}

// Adds every source before every depth: for the ID x the order is x_modsrc1, x_modsrc2, x_moddep1,
// x_moddep2. All four entries default to 0.
void ParameterList::addTwoSlots (const juce::String& id, const juce::String& name)
{
    for (int slot = 1; slot <= 2; ++slot)
        add (id + "_modsrc" + num (slot), name + " ModS" + num (slot), 0.0f, 12.0f, 1.0f, 0.0f);
    for (int slot = 1; slot <= 2; ++slot)
        add (id + "_moddep" + num (slot), name + " ModD" + num (slot), -1.0f, 1.0f, 0.0f, 0.0f);
}

// The one-slot form adds two entries, x_modsrc1 then x_moddep1, with the same ranges as one slot
// of addTwoSlots.
void ParameterList::addOneSlot (const juce::String& id, const juce::String& name)
{
    add (id + "_modsrc1", name + " ModS1", 0.0f, 12.0f, 1.0f, 0.0f);
    add (id + "_moddep1", name + " ModD1", -1.0f, 1.0f, 0.0f, 0.0f);
}

// Adds five entries in all: the control, then its four slot entries.
void ParameterList::addModulatable (const juce::String& id, const juce::String& name, float start, float end, float step, float defaultValue)
{
    add (id, name, start, end, step, defaultValue);
    addTwoSlots (id, name);
}

//==============================================================================
void ParameterList::addSharedSequencerControls()
{
    // seq_mode has six values, 0 to 5, one for each engine model.
    add ("seq_mode", "SEQ Mode", 0, 5, 1, 0);
    add ("seq_clock", "SEQ Clock", 0, 9, 1, 7);
    add ("seq_clktype", "SEQ Clock Type", 0, 2, 1, 0);
    addSwitch ("seq_clkstrthostsync", "SEQ Start Pos Host Sync", 0);
    add ("seq_midich", "Midi CH", 0, 15, 1, 0);
    addModulatable ("seq_dir", "SEQ Dir", 0, 5, 1, 0);
    addModulatable ("seq_clkmul", "SEQ Clock Mul", 0, 1, 0, 0.5f);
    addModulatable ("seq_shuffle", "SEQ Shuffle", 0, 1, 0, 0.5f);
    addModulatable ("seq_strt", "SEQ Start", 0, 15, 1, 0);
    addModulatable ("seq_size", "SEQ Size", 0, 15, 1, 15);
    addModulatable ("seq_velo", "SEQ Velo", 0, 1, 0, 0.5f);
    addModulatable ("seq_gate", "SEQ Gate", 0, 1, 0, 0.5f);
    addModulatable ("seq_acc", "SEQ Acc", 0, 1, 0, 0.5f);
    addModulatable ("seq_reset", "SEQ Reset", 0, 1024, 1, 0);

    // The Dark rows' companions are named "DarkSeq" although the controls read "DarkSEQ".
    for (int row = 1; row <= 2; ++row)
    {
        // Each row's control is followed at once by its four slot entries, so the list runs dir1,
        // its slots, dir2, its slots, and then the same for oct.
        add ("darkseq_dir" + num (row), "DarkSEQ Dir" + num (row), 0, 2, 1, 0);
        addTwoSlots ("darkseq_dir" + num (row), "DarkSeq Dir" + num (row));
    }
    for (int row = 1; row <= 2; ++row)
    {
        add ("darkseq_oct" + num (row), "DarkSEQ Oct" + num (row), 0, 2, 1, 1);
        addTwoSlots ("darkseq_oct" + num (row), "DarkSeq Oct" + num (row));
    }
    addModulatable ("darkseq_knobrng", "DarkSEQ Knob RNG", 0, 4, 1, 0);

    addSwitch ("seqctrl_velo_globalstep", "Velo Global/Step", 0);
    addSwitch ("seqctrl_gate_globalstep", "Gate Global/Step", 0);
    addModulatable ("seq_pshift", "Pitch Shift", -24, 24, 1, 0);
}

void ParameterList::addHexa()
{
    // The pitch IDs count 1 to 7, their display names 0 to 6.
    for (int k = 1; k <= 7; ++k)
        add ("hexa_pitch" + num (k), "Hexa Pitch" + num (k - 1), 0, 12, 1, 0);
    // All seven pitch controls come first and their 28 slot entries after, unlike addModulatable,
    // which puts each control straight before its own slots.
    for (int k = 1; k <= 7; ++k)
        addTwoSlots ("hexa_pitch" + num (k), "Hexa Pitch" + num (k - 1));

    // activeStep picks the one step of a family whose default is 1, and the others default to 0.
    // The steps are continuous 0..1 rather than switches. Example: hexa_centerstepact2 starts at
    // 1, while hexa_centerstepact1 and 3 to 7 start at 0.
    struct StepFamily { const char* id; const char* name; int count; int activeStep; };
    const StepFamily families[] = { { "hexa_stepact", "Hexa Step Act", 5, 1 },
                                    { "hexa_centerstepact", "Hexa Center Step Act", 7, 2 },
                                    { "hexa_stepoct", "Hexa Step Oct", 5, 3 } };

    for (const auto& family : families)
    {
        for (int k = 1; k <= family.count; ++k)
            add (family.id + num (k), family.name + num (k), 0, 1, 0, k == family.activeStep ? 1.0f : 0.0f);
        // The controls again come first, then one slot (two entries) per step, so five steps give
        // ten slot entries.
        for (int k = 1; k <= family.count; ++k)
            addOneSlot (family.id + num (k), family.name + num (k));
    }

    addModulatable ("hexa_trigprob", "Hexa Trig Prob", 0, 1, 0, 1);
    addModulatable ("hexa_slurprob", "Hexa Slur Prob", 0, 1, 0, 0);
    addModulatable ("hexa_accprob", "Hexa Acc Prob", 0, 1, 0, 0);
}

// Adds one modulation unit's 145 entries: the unit switch and type, then the LFO, probability LFO,
// step LFO, Orvex and S&H controls. onDefault only sets the unit's on switch; build passes 1 for
// unit 1 and 0 for units 2 to 4.
void ParameterList::addModulationUnit (int unit, float onDefault)
{
    const auto u = num (unit);
    // The unit switch and type take the prefix mod_unit plus the number, and every other control
    // takes mod plus the number, so unit 2 gives mod_unit2_onoff but mod2_lfo_wave.
    const auto id = "mod" + u;
    const auto name = "Mod" + u;

    addSwitch ("mod_unit" + u + "_onoff", "Mod Unit" + u + " OnOff", onDefault);
    add ("mod_unit" + u + "_type", "Mod Unit" + u + " Type", 0, 4, 1, 0);

    add (id + "_lfo_wave", name + " LFO Wave", 0, 7, 1, 0);
    add (id + "_lfo_rate", name + " LFO Rate", 0, 1, 0, 0.5f);
    add (id + "_lfo_ph", name + " LFO Phase", 0, 1, 0, 0);
    add (id + "_lfo_offst", name + " LFO Offset", 0, 1, 0, 0.5f);
    add (id + "_lfo_jit", name + " LFO Jitter", 0, 1, 0, 0);
    addSwitch (id + "_lfo_sync", name + " LFO Sync", 0);
    addSwitch (id + "_lfo_inv", name + " LFO Inv", 0);
    addSwitch (id + "_lfo_squ", name + " LFO Square", 0);
    addSwitch (id + "_lfo_sat", name + " LFO Saturate", 0);
    add (id + "_lfo_wid", name + " LFO Width", 0, 1, 0, 1);
    add (id + "_lfo_smth", name + " LFO Smth", 0, 1, 0, 0);

    for (int k = 1; k <= 8; ++k)
        add (id + "_plfo_wp" + num (k), name + " PLFO Prob" + num (k), 0, 1, 0, 0.5f);
    addSwitch (id + "_plfo_raterngonoff", name + " PLFO RRng", 0);
    add (id + "_plfo_raterngmin", name + " PLFO RRngMin", 0, 1, 0, 0);
    add (id + "_plfo_raterngmax", name + " PLFO RRngMax", 0, 1, 0, 1);
    addSwitch (id + "_plfo_phrngonoff", name + " PLFO PRng", 0);
    add (id + "_plfo_phrngmin", name + " PLFO PRngMin", 0, 1, 0, 0);
    add (id + "_plfo_phrngmax", name + " PLFO PRngMax", 0, 1, 0, 1);
    add (id + "_plfo_rate", name + " PLFO Rate", 0, 1, 0, 0.5f);
    addSwitch (id + "_plfo_sync", name + " PLFO Sync", 0);
    add (id + "_plfo_ph", name + " PLFO Phase", 0, 1, 0, 0);
    addSwitch (id + "_plfo_phinv", name + " PLFO PhaseInv", 0);
    addSwitch (id + "_plfo_sat", name + " PLFO Saturetion", 0);
    addSwitch (id + "_plfo_squ", name + " PLFO Square", 0);

    add (id + "_slfo_wave", name + " SLFO Wave", 0, 13, 1, 13);
    add (id + "_slfo_spd", name + " SLFO Spd", 0, 24, 1, 9);
    add (id + "_slfo_start", name + " SLFO Start", 0, 15, 1, 0);
    add (id + "_slfo_size", name + " SLFO Size", 0, 15, 1, 15);
    add (id + "_slfo_swg", name + " SLFO Swg", 0, 1, 0, 0.5f);
    addSwitch (id + "_slfo_stepratemode", name + " SLFO StepRate Mode", 0);
    // Six 16-entry families follow, each complete before the next: all wave choices, then values,
    // locks, on switches and the two rate modes.
    for (int k = 1; k <= 16; ++k)
        add (id + "_slfo_w" + num (k), name + " SLFO Wave" + num (k), 0, 12, 1, 12);
    for (int k = 1; k <= 16; ++k)
        add (id + "_slfo_vl" + num (k), name + " SLFO Val" + num (k), 0, 1, 0, 0);
    for (int k = 1; k <= 16; ++k)
        addSwitch (id + "_slfo_lk" + num (k), name + " SLFO Lock" + num (k), 0);
    for (int k = 1; k <= 16; ++k)
        addSwitch (id + "_slfo_on" + num (k), name + " SLFO OnOff" + num (k), 1);
    for (int k = 1; k <= 16; ++k)
        add (id + "_slfo_m1_r" + num (k), name + " SLFO Mode1 Rate" + num (k), 0, 25, 1, 0);
    for (int k = 1; k <= 16; ++k)
        add (id + "_slfo_m2_r" + num (k), name + " SLFO Mode2 Rate" + num (k), 0, 1, 0, 0.5f);

    add (id + "_orvex_frate", name + " Orvex Rate", 0, 1, 0, 0.5f);
    add (id + "_orvex_srate", name + " Orvex SyncRate", 0, 27, 1, 12);
    addSwitch (id + "_orvex_sync", name + " Orvex Sync", 0);

    add (id + "_sah_srcwave", name + " S&H Wave", 0, 4, 1, 4);
    add (id + "_sah_srcrate", name + " S&H Src Rate", 0, 1, 0, 0.5f);
    addSwitch (id + "_sah_srcsync", name + " S&H Src Sync", 0);
    add (id + "_sah_srcph", name + " S&H Src Ph", 0, 1, 0, 0);
    add (id + "_sah_dstrate", name + " S&H SmplRate", 0, 1, 0, 0.5f);
    addSwitch (id + "_sah_dstsync", name + " S&H Smpl Sync", 0);
    add (id + "_sah_smth", name + " S&H Smooth", 0, 1, 0, 0);
}

void ParameterList::addMacrosSnapshotsAndTrigger()
{
    // Macros 1 to 4 are continuous 0..1 and macros 5 to 8 are switches, all under the same
    // mod_macro ID stem.
    for (int k = 1; k <= 4; ++k)
        add ("mod_macro" + num (k), "Macro" + num (k), 0, 1, 0, 0);
    for (int k = 5; k <= 8; ++k)
        addSwitch ("mod_macro" + num (k), "Macro" + num (k), 0);

    add ("snapshot_snap", "Snapshot", 0, 11, 1, 0);
    addSwitch ("snapshot_snapmidi", "Snapshot MidiCtrl", 0);
    addSwitch ("snapshot_chainer_onoff", "Snapshot Chainer On/Off", 0);
    add ("snapshot_chainer_size", "Snapshot Chainer Size", 0, 15, 1, 3);
    add ("snapshot_chainer_stepinc", "Snapshot Chainer StepInc", 0, 4, 1, 2);
    for (int k = 1; k <= 16; ++k)
        add ("snapshot_chainer_step" + num (k), "Snapshot Chainer Step" + num (k), 0, 15, 1, 0);

    // These are the same two IDs, in the same order, that MidiTrigData::buildParameterIds lists.
    addSwitch ("miditrig_onoff", "Midi Trigger On/Off", 0);
    add ("miditrig_mode", "Midi Trigger Mode", 0, 2, 1, 0);
}

void ParameterList::addFixedEffects()
{
    addSwitch ("fx_oct_onoff", "FX Oct OnOff", 1);
    addModulatable ("fx_oct", "FX Oct", -2, 2, 1, 0);
    addSwitch ("fx_tp_onoff", "FX TP OnOff", 1);
    addSwitch ("fx_tp_midictrl", "FX TP Midi Ctrl", 0);
    addModulatable ("fx_tp", "FX TP", -12, 12, 1, 0);
    addSwitch ("fx_scale_onoff", "FX Scale OnOff", 1);
    addModulatable ("fx_scale_root", "FX Scale Root", 0, 11, 1, 0);
    addSwitch ("fx_scale_rootshft", "FX Scale Root Shift", 0);
}

void ParameterList::addReservedSwitchesAndRecorder()
{
    // Ten switches, rnd_button1 to rnd_button10, all defaulting to 0, then the recording length,
    // whole 0..128.
    for (int k = 1; k <= 10; ++k)
        addSwitch ("rnd_button" + num (k), "Randomize Button" + num (k), 0);
    add ("record_leng", "Record Leng", 0, 128, 1, 0);
}

//==============================================================================
// Appended effects. Their slot companions follow each model's own ID order, so a
// model's parameters stand together in the list.
void ParameterList::addHarmonizer()
{
    addSwitch ("fx_harm_onoff", "FX Harm OnOff", 1);
    // Six voices of ten entries each plus the switch make 61 entries. Unlike addTwoSlots, each
    // slot's source and depth stand together, so voice 1 reads fx_harm_pshift1, _modsrc1,
    // _moddep1, _modsrc2, _moddep2, and then fx_harm_vel1 with its four.
    for (int voice = 1; voice <= 6; ++voice)
    {
        // The pitch shift is whole -24..24; the velocity is continuous 0..2 and defaults to 1.
        for (const auto& control : { std::make_tuple ("fx_harm_pshift", "FX Harm PShift", -24.0f, 24.0f, 1.0f, 0.0f),
                                     std::make_tuple ("fx_harm_vel", "FX Harm Vel", 0.0f, 2.0f, 0.0f, 1.0f) })
        {
            const auto id = std::get<0> (control) + num (voice);
            const auto name = std::get<1> (control) + num (voice);
            add (id, name, std::get<2> (control), std::get<3> (control), std::get<4> (control), std::get<5> (control));
            for (int slot = 1; slot <= 2; ++slot)
            {
                add (id + "_modsrc" + num (slot), name + " ModS" + num (slot), 0, 12, 1, 0);
                add (id + "_moddep" + num (slot), name + " ModD" + num (slot), -1, 1, 0, 0);
            }
        }
    }
}

void ParameterList::addVelocity()
{
    // One switch and three modulatable controls make 16 entries.
    addSwitch ("fx_vel_onoff", "FX Vel OnOff", 1);
    addModulatable ("fx_vel_rnd", "FX Vel Random", 0, 1, 0, 0);
    addModulatable ("fx_vel_rnghi", "FX Vel Range High", 0, 1, 0, 1);
    addModulatable ("fx_vel_rnglo", "FX Vel Range Low", 0, 1, 0, 0);
}

void ParameterList::addNoteChance()
{
    addSwitch ("fx_chance_onoff", "FX Chance OnOff", 1);
    addModulatable ("fx_chance_ch", "FX Chance", 0, 1, 0, 1);
    addModulatable ("fx_chance_tarhi", "FX Chance Target High", 0, 1, 0, 1);
    addModulatable ("fx_chance_tarlo", "FX Chance Target Low", 0, 1, 0, 0);
    // Twelve target-key switches, all on by default, bring the total to 28 entries.
    for (int key = 1; key <= 12; ++key)
        addSwitch ("fx_chance_tarkey" + num (key), "FX Chance Target Key" + num (key), 1);
}

void ParameterList::addNoteEcho()
{
    addSwitch ("fx_necho_onoff", "FX Echo OnOff", 1);
    add ("fx_necho_delay_stime", "FX Echo Sync Time", 0, 15, 1, 0);
    // addOneSlot names its two entries fx_necho_delay_stime_modsrc1 and
    // fx_necho_delay_stime_moddep1. The two set calls below overwrite just those IDs and keep
    // their display names. They must follow addOneSlot directly, because size() - 2 and size() - 1
    // only point at these entries while they are the newest.
    addOneSlot ("fx_necho_delay_stime", "FX Echo Sync Time");
    // The delay's slot IDs are spelled "delayt" (source) and "delay" (depth).
    ids.set (ids.size() - 2, "fx_necho_delayt_modsrc1");
    ids.set (ids.size() - 1, "fx_necho_delay_moddep1");
    add ("fx_necho_offset", "FX Echo Offset", -1, 1, 0, 0);
    addOneSlot ("fx_necho_offset", "FX Echo Offset");
    add ("fx_necho_repeat", "FX Echo Repeat", 0, 7, 1, 0);
    addOneSlot ("fx_necho_repeat", "FX Echo Repeat");
    add ("fx_necho_pitch", "FX Echo Pitch", -12, 12, 1, 0);
    addOneSlot ("fx_necho_pitch", "FX Echo Pitch");
    // Three eight-step families, each complete before the next: velocities, on switches, then
    // shifts.
    for (int step = 1; step <= 8; ++step)
        add ("fx_necho_stepvel" + num (step), "FX Echo Step Velo" + num (step), 0, 1, 0, 1);
    for (int step = 1; step <= 8; ++step)
        addSwitch ("fx_necho_steponoff" + num (step), "FX Echo Step OnOff" + num (step), 1);
    for (int step = 1; step <= 8; ++step)
        add ("fx_necho_stepshift" + num (step), "FX Echo Step Shift" + num (step), -1, 1, 0, 0);
    add ("fx_necho_delay_ftime", "FX Echo Free Time", 0, 1, 0, 0);
    addSwitch ("fx_necho_delay_sync", "FX Echo Sync", 1);
}

void ParameterList::addMidiController()
{
    addSwitch ("fx_midictrl_onoff", "FX MidiCtrl OnOff", 1);
    addModulatable ("fx_midictrl_mw", "FX MidiCtrl ModWheel", 0, 1, 0, 0);
    add ("fx_midictrl_mwmin", "FX MidiCtrl ModWheel Min", 0, 1, 0, 0);
    add ("fx_midictrl_mwmax", "FX MidiCtrl ModWheel Max", 0, 1, 0, 1);
    addModulatable ("fx_midictrl_at", "FX MidiCtrl Aftertouch", 0, 1, 0, 0);
    add ("fx_midictrl_atmin", "FX MidiCtrl Aftertouch Min", 0, 1, 0, 0);
    add ("fx_midictrl_atmax", "FX MidiCtrl Aftertouch Max", 0, 1, 0, 1);
    addModulatable ("fx_midictrl_pb", "FX MidiCtrl PitchBend", -1, 1, 0, 0);
    add ("fx_midictrl_pbmax", "FX MidiCtrl PitchBend Max", 0, 1, 0, 1);
}

void ParameterList::addMidiCc()
{
    addSwitch ("fx_ccctrl_onoff", "FX CC OnOff", 1);
    // Each of the eight CC slots adds eight entries: the target (0..128), the modulatable value
    // with its four slot entries, then max and min. The max and min IDs join the slot number
    // without an underscore, as in fx_ccctrl_val1max.
    for (int slot = 1; slot <= 8; ++slot)
    {
        const auto n = num (slot);
        add ("fx_ccctrl_target" + n, "FX CC Target" + n, 0, 128, 1, 0);
        addModulatable ("fx_ccctrl_val" + n, "FX CC Value" + n, 0, 1, 0, 0);
        add ("fx_ccctrl_val" + n + "max", "FX CC Value" + n + " Max", 0, 1, 0, 1);
        add ("fx_ccctrl_val" + n + "min", "FX CC Value" + n + " Min", 0, 1, 0, 0);
    }
}

//==============================================================================
void ParameterList::build()
{
    // Only nonAutomatable is cleared here, while ids, names, ranges and defaults are appended to
    // as they stand. build therefore expects those arrays to be empty, as the count check below
    // also does.
    nonAutomatable.clear();

    addSharedSequencerControls();
    addHexa();
    addModulationUnit (1, 1.0f);
    addMacrosSnapshotsAndTrigger();
    addFixedEffects();
    addReservedSwitchesAndRecorder();
    // In debug builds this stops any change in the size of the fixed block, which would shift the
    // index of every entry after it.
    jassert (ids.size() == numFixedEntries);

    // Appended entries. Saved projects address parameters by index, so new
    // entries only ever go at the end, after everything listed here.
    firstAppendedEffectIndex = ids.size();
    addHarmonizer();
    addVelocity();
    addNoteChance();
    addNoteEcho();
    addMidiController();
    addMidiCc();
    // This is one past the last appended effect; isEffectParameter treats it as exclusive.
    endAppendedEffectIndex = ids.size();

    // Units 2 to 4 come after the appended effects and start switched off; unit 1 sits in the
    // fixed block and starts on.
    for (int unit = 2; unit <= 4; ++unit)
        addModulationUnit (unit, 0.0f);

    // The engines' parameters, in the order Acid, Dark, M5816, Step16, Euclid.
    addAcid();
    // Hexa is not in this group, because addHexa runs inside the fixed block.
    addDark();
    addM5816();
    addStep16();
    addEuclid();
}

void ParameterList::addAcid()
{
    // Each Acid step adds 26 entries. Pitch and octave have two slots each, and accent, slide and
    // on are 0..1 steps with two slots each. A probability follows without slots. The IDs use the
    // prefix seq_.
    for (int s = 1; s <= 16; ++s)
    {
        const auto n = num (s);
        addModulatable ("seq_pitch" + n, "Acid Pitch" + n, 0, 12, 1, 0);
        addModulatable ("seq_oct" + n, "Acid Oct" + n, -2, 2, 1, 0);
        add ("seq_acc" + n, "Acid Acc" + n, 0, 1, 1, 0);
        addTwoSlots ("seq_acc" + n, "Acid Acc" + n);
        add ("seq_sld" + n, "Acid Slide" + n, 0, 1, 1, 0);
        addTwoSlots ("seq_sld" + n, "Acid Slide" + n);
        add ("seq_on" + n, "Acid On" + n, 0, 1, 1, 1);
        addTwoSlots ("seq_on" + n, "Acid On" + n);
        add ("seq_prob" + n, "Acid Prob" + n, 0, 1, 0, 1);
    }
}

void ParameterList::addStep16()
{
    // Each Step16 step adds 17 entries: the pitch with two slots, the octave, velocity and gate
    // with one slot each, and three controls without slots.
    for (int s = 1; s <= 16; ++s)
    {
        const auto n = num (s);
        addModulatable ("step16_pitch" + n, "Step16 Pitch" + n, 0, 12, 1, 0);
        add ("step16_oct" + n, "Step16 Oct" + n, -2, 2, 1, 0);
        addOneSlot ("step16_oct" + n, "Step16 Oct" + n);
        add ("step16_velo" + n, "Step16 Velo" + n, 0, 1, 0, 0.63f);
        addOneSlot ("step16_velo" + n, "Step16 Velo" + n);
        add ("step16_gate" + n, "Step16 Gate" + n, 0, 1, 0, 0.5f);
        addOneSlot ("step16_gate" + n, "Step16 Gate" + n);
        add ("step16_stepact" + n, "Step16 Step Act" + n, 0, 7, 1, 0);
        add ("step16_stepactdivmul" + n, "Step16 Div/Mul" + n, 0, 1, 1, 0);
        add ("step16_prob" + n, "Step16 Prob" + n, 0, 1, 0, 1);
    }
}

void ParameterList::addDark()
{
    // Each Dark step adds seven entries; its pitch is continuous 0..1, not whole 0..12 as in the
    // other engines.
    for (int s = 1; s <= 16; ++s)
    {
        const auto n = num (s);
        addModulatable ("darkseq_pitch" + n, "DarkSEQ Pitch" + n, 0, 1, 0, 0);
        add ("darkseq_buttona" + n, "DarkSEQ Trigger" + n, 0, 2, 1, 0);
        add ("darkseq_buttonb" + n, "DarkSEQ Flow" + n, 0, 2, 1, 0);
    }
}

void ParameterList::addM5816()
{
    // Each M5816 step adds 26 entries. Its sub-step IDs nest under the step, as in
    // m5816_step3_subonoff1, with four on switches and three connect switches per step.
    for (int s = 1; s <= 16; ++s)
    {
        const auto n = num (s);
        addModulatable ("m5816_pitch" + n, "M5816 Pitch" + n, 0, 12, 1, 0);
        add ("m5816_oct" + n, "M5816 Oct" + n, -2, 2, 1, 0);
        addOneSlot ("m5816_oct" + n, "M5816 Oct" + n);
        add ("m5816_velo" + n, "M5816 Velo" + n, 0, 1, 0, 0.63f);
        addOneSlot ("m5816_velo" + n, "M5816 Velo" + n);
        add ("m5816_gate" + n, "M5816 Gate" + n, 0, 1, 0, 0.5f);
        addOneSlot ("m5816_gate" + n, "M5816 Gate" + n);
        add ("m5816_scount" + n, "M5816 Count" + n, 0, 6, 1, 3);
        for (int j = 1; j <= 4; ++j)
            addSwitch ("m5816_step" + n + "_subonoff" + num (j), "M5816 Step" + n + " Sub On" + num (j), 1);
        for (int j = 1; j <= 3; ++j)
            addSwitch ("m5816_step" + n + "_subconnect" + num (j), "M5816 Step" + n + " Sub Tie" + num (j), 0);
        addSwitch ("m5816_sld" + n, "M5816 Slide" + n, 0);
        addSwitch ("m5816_skip" + n, "M5816 Skip" + n, 0);
        addSwitch ("m5816_on" + n, "M5816 On" + n, 1);
        add ("m5816_prob" + n, "M5816 Prob" + n, 0, 1, 0, 1);
    }
}

void ParameterList::addEuclid()
{
    // Steps - 1, pulses - 1, rotation and pitch of tracks 1..4.
    const float shapes[4][4] = { { 15, 3, 0, 60 }, { 7, 1, 2, 64 }, { 11, 2, 6, 67 }, { 7, 5, 0, 71 } };

    // Each track adds 44 entries: three plain controls, eight modulatable ones of five entries
    // each, and a probability. Example: track 2 defaults to steps 7, pulses 1, rotation 2 and
    // pitch 64, taken from shapes[1].
    for (int t = 1; t <= 4; ++t)
    {
        const auto id = "euclid_trk" + num (t);
        const auto name = "Euclid Trk" + num (t);
        const auto* shape = shapes[t - 1];
        addSwitch (id + "_onoff", name + " On", 1);
        add (id + "_pmodrng", name + " Pitch Mod Range", 0, 4, 1, 0);
        addSwitch (id + "_prelmode", name + " Pitch Relative", 0);
        addModulatable (id + "_steps", name + " Steps", 0, 15, 1, shape[0]);
        addModulatable (id + "_pulse", name + " Pulses", 0, 15, 1, shape[1]);
        addModulatable (id + "_rot", name + " Rotation", 0, 15, 1, shape[2]);
        addModulatable (id + "_pitch", name + " Pitch", 0, 127, 1, shape[3]);
        addModulatable (id + "_velo", name + " Velo", 0, 1, 0, 0.63f);
        addModulatable (id + "_gate", name + " Gate", 0, 1, 0, 0.5f);
        addModulatable (id + "_acc", name + " Acc", 0, 1, 0, 0);
        addModulatable (id + "_pshift", name + " Pitch Shift", -24, 24, 1, 0);
        add (id + "_prob", name + " Prob", 0, 1, 0, 1);
    }
}

bool ParameterList::isEffectParameter (int index) const noexcept
{
    // The fixed-effect range includes its last index, while the appended range excludes its end.
    // So the index endAppendedEffectIndex, which holds mod_unit2_onoff, is not an effect
    // parameter.
    return (index >= firstFixedEffectIndex && index <= lastFixedEffectIndex)
        || (index >= firstAppendedEffectIndex && index < endAppendedEffectIndex);
}

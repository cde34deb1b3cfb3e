/*
 * Builds the six control sheets: labels, linear sliders, number boxes, knob faces, modulation
 * slots with the modulatable controls, and modulator buttons with menus. Most rows go through
 * addLabelRow or addSliderRow. These make a new Label or Slider for each case, attach the given
 * look, apply the row's setup and the case's value, state and properties, then render, caption and
 * detach. SliderSetup holds what a row shares and is built by linear, box and the knob lambda;
 * SliderCase holds what one cell changes. The composite modulatable controls and the popup menu
 * items are set up and drawn directly in their sheet functions.
 */
#include "tools/kitsheets/KitSheets.h"
#include "tools/kitsheets/KitSheetTools.h"
#include "gui/kit/KwCLAF_KnobFaces.h"
#include "gui/kit/KwCLAF_Labels.h"
#include "gui/kit/KwCLAF_LinearSliders.h"
#include "gui/kit/KwCLAF_ModSlotFaces.h"
#include "gui/kit/KwCLAF_NumbBoxes.h"
#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/kit/KwMod2_CLAF_Labels.h"
#include "gui/kit/KwMod2_CLAF_Menus.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "gui/kit/KwMod2_CLAF_WaveSlider.h"
#include "gui/kit/KwModulatableKnob.h"
#include "gui/kit/KwModulatableNumbBox.h"
#include "gui/kit/KwPairOfModKnobs.h"

using namespace KitSheetTools;

namespace
{
    // The rotary arcs below are written as multiples of this pi.
    constexpr float pi = juce::MathConstants<float>::pi;

    //==============================================================================
    struct LabelCase
    {
        const char* text;
        bool enabled;
        // A null property means no property is set and propertyValue is not read.
        const char* property = nullptr;
        const char* propertyValue = nullptr;
    };

    // Each case gets a new Label, so enablement and properties from one case never reach the next,
    // and the look is detached before the label is destroyed.
    void addLabelRow (SheetCanvas& sheet, const juce::String& className, juce::LookAndFeel& laf, int w, int h,
                      std::initializer_list<LabelCase> cases,
                      juce::Justification justification = juce::Justification::centred)
    {
        std::vector<juce::Image> cells;
        std::vector<juce::String> captions;

        for (const auto& c : cases)
        {
            juce::Label label;
            label.setLookAndFeel (&laf);
            label.setSize (w, h);
            label.setText (c.text, juce::dontSendNotification);
            label.setJustificationType (justification);
            label.setColour (juce::Label::backgroundColourId, juce::Colour (0xff1e2123));
            label.setColour (juce::Label::textColourId, juce::Colour (0xffdddddd));
            label.setEnabled (c.enabled);

            // The value is stored from a C string, so even "0.3" or "1" is stored as a string, not
            // a number.
            if (c.property != nullptr)
                label.getProperties().set (c.property, c.propertyValue);

            cells.push_back (renderComponent (label));
            // The caption lists the property name but not its value. { "Length", true, "fontface",
            // "Bold" } gives "Length fontface", and { "Width", false } gives "Width (off)".
            captions.push_back (juce::String (c.text) + (c.enabled ? "" : " (off)")
                                + (c.property != nullptr ? juce::String (" ") + c.property : juce::String()));
            label.setLookAndFeel (nullptr);
        }

        sheet.addRow (className, std::move (cells), std::move (captions));
    }

    KitSheets::Sheet labelSheet()
    {
        SheetCanvas sheet ("Labels");
        KwCLAF_StepLabel step; KwCLAF_ParamLabel param; KwCLAF_ButtonModLabel buttonMod; KwCLAF_SecLabel3 sec3;
        KwCLAF_NumbLabel numb; KwCLAF_TwoLinesLabel twoLines; KwCLAF_SeqPitchLabel pitch; KwCLAF_MidiTrigLabel trig;
        KwCLAF_SnapButtonLabel snap; KwCLAF_MacroButtonLabel macro; KwCLAF_EuclidModRangeLabel modRange;
        KwCLAF_FxUnitLabel fxUnit; KwCLAF_SliderLabel slider; KwCLAF_TpLabel tp; KwCLAF_OctLabel oct;
        KwCLAF_MenuLabel menu; KwCLAF_TooltipLabel tooltip; KwCLAF_SecLabel4 sec4; KwCLAF_MultilineLabel multi;
        KwCLAF_HexaMsliderLabel hexa; KwCLAF_HexaStepLedLabel led; KwCLAF_InfoSvgLabel info;

        addLabelRow (sheet, "KwCLAF_StepLabel", step, 40, 20, { { "16", true } });
        addLabelRow (sheet, "KwCLAF_ParamLabel", param, 80, 20, { { "Velocity", true } });
        addLabelRow (sheet, "KwCLAF_ButtonModLabel", buttonMod, 80, 20, { { "Accent", true } });
        addLabelRow (sheet, "KwCLAF_SecLabel3", sec3, 80, 20, { { "Trigger", true } });
        addLabelRow (sheet, "KwCLAF_NumbLabel", numb, 80, 20, { { "CC 74", true } });
        addLabelRow (sheet, "KwCLAF_TwoLinesLabel", twoLines, 80, 30, { { "Velo Range", true } });
        addLabelRow (sheet, "KwCLAF_SeqPitchLabel", pitch, 40, 20, { { "C#3", true } });
        addLabelRow (sheet, "KwCLAF_MidiTrigLabel", trig, 80, 20, { { "Trigger C1", true } });
        addLabelRow (sheet, "KwCLAF_SnapButtonLabel", snap, 80, 20, { { "Snapshot", true } });
        addLabelRow (sheet, "KwCLAF_MacroButtonLabel", macro, 80, 20, { { "Macro 1", true } });
        addLabelRow (sheet, "KwCLAF_EuclidModRangeLabel", modRange, 90, 20, { { "ignored", true } });
        addLabelRow (sheet, "KwCLAF_FxUnitLabel", fxUnit, 80, 20, { { "Octave", true } });
        // This row is left-justified, and its second case is disabled.
        addLabelRow (sheet, "KwCLAF_SliderLabel", slider, 80, 16, { { "Width", true }, { "Width", false } },
                     juce::Justification::centredLeft);
        addLabelRow (sheet, "KwCLAF_TpLabel", tp, 60, 24, { { "12", true }, { "-0.5", true }, { "0.4", true }, { "abc", true } });
        addLabelRow (sheet, "KwCLAF_OctLabel", oct, 60, 24, { { "-2", true }, { "2.7", true } });
        addLabelRow (sheet, "KwCLAF_MenuLabel", menu, 80, 20, { { "Preset", true } });
        addLabelRow (sheet, "KwCLAF_TooltipLabel", tooltip, 200, 20, { { "Mod depth of this parameter", true } },
                     juce::Justification::centredLeft);
        addLabelRow (sheet, "KwCLAF_SecLabel4", sec4, 80, 20, { { "Length", true }, { "Length", true, "fontface", "Bold" } });
        // The second case stores a fontsize property of "0.3" next to two lines of text.
        addLabelRow (sheet, "KwCLAF_MultilineLabel", multi, 120, 40,
                     { { "Transpose zone\nSnapshot zone", true }, { "Small\ntext", true, "fontsize", "0.3" } });
        // Every case but "Oct" stores an SVG property of "1", so the row shows the label with and
        // without it.
        addLabelRow (sheet, "KwCLAF_HexaMsliderLabel", hexa, 40, 20,
                     { { "Oct", true }, { ">", true, "SVG", "1" }, { "<", true, "SVG", "1" }, { "=", true, "SVG", "1" },
                       { "?", true, "SVG", "1" }, { "C", true, "SVG", "1" }, { "x", true, "SVG", "1" } });
        addLabelRow (sheet, "KwCLAF_HexaStepLedLabel", led, 20, 20, { { "", true } });
        addLabelRow (sheet, "KwCLAF_InfoSvgLabel", info, 24, 24, { { "", true } });

        KwMod2_CLAF_SectionLabel section; KwMod2_CLAF_DescriptLabel descript; KwMod2_CLAF_ParamLabel modParam;
        KwMod2_CLAF_StepLedLabel stepLed; KwMod2_CLAF_WaveformLabel waveform;
        addLabelRow (sheet, "KwMod2_CLAF_SectionLabel", section, 80, 20, { { "LFO", true } });
        addLabelRow (sheet, "KwMod2_CLAF_DescriptLabel", descript, 80, 20, { { "Rate", true } });
        addLabelRow (sheet, "KwMod2_CLAF_ParamLabel", modParam, 80, 14, { { "Phase", true } });
        addLabelRow (sheet, "KwMod2_CLAF_StepLedLabel", stepLed, 20, 20, { { "", true } });
        addLabelRow (sheet, "KwMod2_CLAF_WaveformLabel", waveform, 50, 26,
                     { { "Sin", true }, { "Tri", true }, { "ExpLog", true }, { "Up", true }, { "UpC1", true },
                       { "UpDown", true }, { "RectUp", true }, { "Rnd", true }, { "other", true } });

        return { "labels", sheet.render() };
    }

    //==============================================================================
    struct SliderSetup
    {
        // The defaults are rotary drag, 60 by 60, a range of 0 to 1 with no step, and an arc from
        // 1.2 pi to 2.8 pi.
        juce::Slider::SliderStyle style = juce::Slider::RotaryHorizontalVerticalDrag;
        int w = 60, h = 60;
        double minimum = 0.0, maximum = 1.0, interval = 0.0;
        float startPi = 1.2f, endPi = 2.8f;
        juce::String name;
        juce::String suffix;
        // prepare runs after the colours and before the value is set, so it can change colours or
        // install text functions that the render then uses.
        std::function<void (juce::Slider&)> prepare;
    };

    void colourSlider (juce::Slider& s)
    {
        s.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff1e2123));
        s.setColour (juce::Slider::thumbColourId, juce::Colour (0xffb4b4b4));
        s.setColour (juce::Slider::trackColourId, juce::Colour (0xff00885a));
        s.setColour (juce::Slider::rotarySliderFillColourId, juce::Colour (0xff3a3d40));
        s.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff8a8c8e));
        s.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffdddddd));
        s.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff8a8c8e));
        s.setColour (juce::Slider::textBoxHighlightColourId, juce::Colour (0xff0073a8));
        s.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff303030));
    }

    struct SliderCase
    {
        double value;
        bool enabled = true;
        // Zero means "not set": a mod depth of exactly 0 never becomes a property.
        double mod1 = 0.0, mod2 = 0.0;
        // A null pitch means no Pitch property is stored.
        const char* pitch = nullptr;
    };

    // One row, with a new slider for each case, so that properties and enablement never leak
    // between cells.
    void addSliderRow (SheetCanvas& sheet, const juce::String& label, juce::LookAndFeel& laf, const SliderSetup& setup,
                       std::initializer_list<SliderCase> cases)
    {
        std::vector<juce::Image> cells;
        std::vector<juce::String> captions;

        for (const auto& c : cases)
        {
            // There is no text box, so any text in the cell comes from the look-and-feel.
            juce::Slider s (setup.style, juce::Slider::NoTextBox);
            s.setLookAndFeel (&laf);
            s.setRange (setup.minimum, setup.maximum, setup.interval);
            // The setup's multiples become radians here: 1.2 and 2.8 give about 3.77 and 8.80. The
            // slider stops at the ends of the arc.
            s.setRotaryParameters (setup.startPi * pi, setup.endPi * pi, true);
            s.setName (setup.name);
            s.setTextValueSuffix (setup.suffix);
            s.setSize (setup.w, setup.h);
            colourSlider (s);

            if (setup.prepare)
                setup.prepare (s);

            // The value is set after the range and after prepare, so it is clamped to the range
            // and snapped to any interval. For example, 64 with an interval of 1 stays 64.
            s.setValue (c.value, juce::dontSendNotification);
            s.setEnabled (c.enabled);

            if (c.mod1 != 0.0) s.getProperties().set ("Mod1", c.mod1);
            if (c.mod2 != 0.0) s.getProperties().set ("Mod2", c.mod2);
            if (c.pitch != nullptr) s.getProperties().set ("Pitch", c.pitch);

            cells.push_back (renderComponent (s));
            // The caption starts with the value at two decimals. { 0.5, true, 0.5, -0.3 } gives
            // "0.50 m1 0.50 m2 -0.30", and { 0.4, false } gives "0.40 off".
            juce::String caption (c.value, 2);

            if (! c.enabled)     caption << " off";
            if (c.mod1 != 0.0)   caption << " m1 " << juce::String (c.mod1, 2);
            if (c.mod2 != 0.0)   caption << " m2 " << juce::String (c.mod2, 2);
            if (c.pitch != nullptr) caption << " " << c.pitch;

            captions.push_back (caption);
            s.setLookAndFeel (nullptr);
        }

        sheet.addRow (label, std::move (cells), std::move (captions));
    }

    // Only the style, size, range and suffix are set; the name, interval, arc and prepare keep
    // SliderSetup's defaults.
    SliderSetup linear (juce::Slider::SliderStyle style, int w, int h, double minimum = 0.0, double maximum = 1.0,
                        const juce::String& suffix = {})
    {
        SliderSetup s;
        s.style = style;
        s.w = w;
        s.h = h;
        s.minimum = minimum;
        s.maximum = maximum;
        s.suffix = suffix;
        return s;
    }

    KitSheets::Sheet linearSliderSheet()
    {
        SheetCanvas sheet ("Linear sliders");
        KwCLAF_MSlider mslider; KwCLAF_ProbLFO_ProbSlider prob; KwCLAF_Step16StepSlider step16;
        KwCLAF_OctSlider octave; KwCLAF_HoriSlider hori; KwCLAF_MixLevSlider mixLev;
        KwMod2_CLAF_ProbLFO_ProbSlider modProb;
        // wave holds the shared look and is kept until the function returns, so *wave outlives
        // every slider drawn with it.
        auto wave = KwMod2_CLAF_WaveSlider::acquireShared();
        const auto vertical = juce::Slider::LinearVertical;

        addSliderRow (sheet, "KwCLAF_MSlider", mslider, linear (vertical, 24, 80),
                      { { 0.0 }, { 0.4 }, { 1.0 }, { 0.4, false } });
        addSliderRow (sheet, "KwCLAF_ProbLFO_ProbSlider", prob, linear (vertical, 24, 80), { { 0.0 }, { 0.6 }, { 1.0 } });
        addSliderRow (sheet, "KwCLAF_Step16StepSlider", step16, linear (vertical, 22, 122),
                      { { 0.5 }, { 0.5, true, 0.5, -0.3 }, { 0.1, true, 0.8 }, { 0.5, false, 0.5, -0.3 } });
        addSliderRow (sheet, "KwCLAF_OctSlider", octave, linear (juce::Slider::LinearHorizontal, 100, 20, -2.0, 2.0),
                      { { -2.0 }, { 0.0 }, { 2.0 } });
        addSliderRow (sheet, "KwCLAF_HoriSlider", hori, linear (juce::Slider::LinearHorizontal, 100, 20),
                      { { 0.0 }, { 0.5 }, { 1.0 }, { 0.5, false } });
        addSliderRow (sheet, "KwCLAF_MixLevSlider", mixLev, linear (vertical, 30, 80),
                      { { 0.0 }, { 0.5 }, { 1.0 }, { 0.5, false } });
        addSliderRow (sheet, "KwMod2_CLAF_ProbLFO_ProbSlider", modProb, linear (vertical, 24, 80),
                      { { 0.0 }, { 0.6 }, { 1.0 } });

        // Each shape string becomes the text suffix of its own row.
        for (const char* shape : { "0", "3", "7", "12" })
            addSliderRow (sheet, juce::String ("KwMod2_CLAF_WaveSlider \"") + shape + "\"", *wave,
                          linear (vertical, 40, 40, 0.0, 1.0, shape), { { 0.0 }, { 0.5 }, { 1.0 } });

        return { "linear_sliders", sheet.render() };
    }

    //==============================================================================
    SliderSetup box (int w, int h, const juce::String& name, double minimum = 0.0, double maximum = 1.0,
                     const juce::String& suffix = {})
    {
        // This keeps the default rotary style and arc and adds a name, which the row labels
        // repeat.
        SliderSetup s;
        s.w = w;
        s.h = h;
        s.name = name;
        s.minimum = minimum;
        s.maximum = maximum;
        s.suffix = suffix;
        return s;
    }

    KitSheets::Sheet numberBoxSheet()
    {
        SheetCanvas sheet ("Number boxes");
        KwCLAF_NumbBoxSliderNoLabel noLabel; KwCLAF_MinMaxNumbBoxSlider minMax; KwCLAF_NoteEchoNumbBox noteEcho;
        KwCLAF_ProbSlider probability; KwCLAF_ChainerStepNumbBoxSliderl chainer;
        KwMod2_CLAF_NumbBoxSlider modBox; KwMod2_CLAF_NumbBoxSlider2 modBox2; KwCLAF_SmthSlider smooth;

        addSliderRow (sheet, "KwCLAF_NumbBoxSliderNoLabel \"PitchShift\"", noLabel, box (60, 22, "PitchShift", -24, 24),
                      { { -7.0 }, { 0.0 }, { 7.0 }, { 7.0, false } });
        addSliderRow (sheet, "KwCLAF_NumbBoxSliderNoLabel \"Velo\"", noLabel, box (60, 22, "Velo"), { { 0.5 }, { 1.0 } });
        addSliderRow (sheet, "KwCLAF_NumbBoxSliderNoLabel \"Oct\"", noLabel, box (60, 22, "Oct", -2, 2), { { -2.0 }, { 1.0 } });
        addSliderRow (sheet, "KwCLAF_NumbBoxSliderNoLabel \"Gate\"", noLabel, box (60, 22, "Gate"), { { 0.755 } });
        addSliderRow (sheet, "KwCLAF_NumbBoxSliderNoLabel \"VeloRatio\"", noLabel, box (60, 22, "VeloRatio", 0, 2), { { 1.5 } });
        addSliderRow (sheet, "KwCLAF_NumbBoxSliderNoLabel \"Diffuse\"", noLabel, box (60, 22, "Diffuse"), { { 0.5 }, { 0.5, false } });
        addSliderRow (sheet, "KwCLAF_NumbBoxSliderNoLabel other", noLabel, box (60, 22, "Chance"), { { 0.333 } });
        // The owning panels shape these boxes' value texts; whole numbers here.
        auto wholeNumbers = [] (SliderSetup s)
        {
            // The setup is taken by value and the modified copy is returned, so the caller's setup
            // is untouched while the values snap to whole steps.
            s.interval = 1.0;
            return s;
        };

        // With a range of 0 to 127 and an interval of 1, 64 is drawn as a whole number, enabled
        // and disabled.
        addSliderRow (sheet, "KwCLAF_MinMaxNumbBoxSlider", minMax, wholeNumbers (box (60, 22, "Min", 0, 127)), { { 64.0 }, { 64.0, false } });
        addSliderRow (sheet, "KwCLAF_NoteEchoNumbBox", noteEcho, wholeNumbers (box (40, 20, "Shift", -12, 12)), { { 5.0 }, { 5.0, false } });
        addSliderRow (sheet, "KwCLAF_ProbSlider", probability, box (40, 20, "Prob"), { { 0.0 }, { 0.5 }, { 1.0 } });
        // The disabled case sits inside the 0 to 11 range, between the two ends.
        addSliderRow (sheet, "KwCLAF_ChainerStepNumbBoxSliderl", chainer, box (50, 22, "Step", 0, 11), { { 0.0 }, { 11.0 }, { 4.0, false } });
        // "nosync" goes in as the text suffix; the next row repeats the look without it, under
        // another name.
        addSliderRow (sheet, "KwMod2_CLAF_NumbBoxSlider \"LFO Rate\" free", modBox, box (70, 20, "LFO Rate", 0, 1, "nosync"),
                      { { 0.0 }, { 0.5 }, { 1.0 } });
        addSliderRow (sheet, "KwMod2_CLAF_NumbBoxSlider \"Rate\" synced", modBox, box (70, 20, "Rate"), { { 0.0 }, { 0.5 }, { 1.0 } });
        addSliderRow (sheet, "KwMod2_CLAF_NumbBoxSlider \"Smth\", \"Offset\"", modBox, box (70, 20, "Smth"), { { 0.25 } });
        addSliderRow (sheet, "KwMod2_CLAF_NumbBoxSlider \"Offset\"", modBox, box (70, 20, "Offset"), { { 0.25 }, { 1.0 } });
        addSliderRow (sheet, "KwMod2_CLAF_NumbBoxSlider2 \"Swing\"", modBox2, box (90, 22, "Swing"), { { 0.4 }, { 0.5 }, { 0.625 } });
        addSliderRow (sheet, "KwMod2_CLAF_NumbBoxSlider2 \"stepratemode2\"", modBox2, box (90, 22, "stepratemode2"), { { 0.25 }, { 0.75 } });
        // The trailing space in the name is kept on purpose in both the name and the row label.
        addSliderRow (sheet, "KwMod2_CLAF_NumbBoxSlider2 \"Start \"", modBox2, box (90, 22, "Start ", 0, 15), { { 2.0 } });
        addSliderRow (sheet, "KwMod2_CLAF_NumbBoxSlider2 \"loopSpdHz\"", modBox2, box (90, 22, "loopSpdHz"), { { 0.0 }, { 1.0 } });
        addSliderRow (sheet, "KwCLAF_SmthSlider", smooth, box (60, 36, "Smooth"), { { 0.0 }, { 0.5 }, { 1.0 } });

        return { "number_boxes", sheet.render() };
    }

    //==============================================================================
    KitSheets::Sheet knobSheet()
    {
        SheetCanvas sheet ("Knob faces");
        KwCLAF_SeqCtrlKnob seqCtrl; KwCLAF_FxKnobFlat flat; KwCLAF_FxKnob4 four; KwCLAF_NoLabelKnob noLabel;
        KwCLAF_MacroKnob macro; KwCLAF_HexaKnob hexa; KwCLAF_FlatKnob flatKnob;

        // Knob faces default to 60 by 80. prepare sets the outline colour and makes the text the
        // value times 100, cut to an int, so 0.5 shows 50 and 0.9 shows 90.
        auto knob = [] (const juce::String& name, int w = 60, int h = 80)
        {
            SliderSetup s;
            s.w = w;
            s.h = h;
            s.name = name;
            s.prepare = [] (juce::Slider& sl)
            {
                sl.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xff000000));
                sl.textFromValueFunction = [] (double v) { return juce::String ((int) (v * 100.0)); };
            };
            return s;
        };

        // The shared cases are the two ends and the middle, two modulated values, and a disabled
        // modulated one. One of the captions reads "0.50 m1 0.50 m2 -0.25".
        const std::initializer_list<SliderCase> values { { 0.0 }, { 0.5 }, { 1.0 }, { 0.5, true, 0.5, -0.25 },
                                                         { 0.9, true, 0.5 }, { 0.5, false, 0.5 } };

        // The same look gets one row per name, each with the same six cases.
        for (auto* name : { "Rate", "Shuffle", "Reset", "----" })
            addSliderRow (sheet, juce::String ("KwCLAF_SeqCtrlKnob \"") + name + "\"", seqCtrl, knob (name), values);

        for (auto* name : { "Depth", "Shuffle" })
        {
            addSliderRow (sheet, juce::String ("KwCLAF_FxKnobFlat \"") + name + "\"", flat, knob (name), values);
            addSliderRow (sheet, juce::String ("KwCLAF_FxKnob4 \"") + name + "\"", four, knob (name), values);
            addSliderRow (sheet, juce::String ("KwCLAF_NoLabelKnob \"") + name + "\"", noLabel, knob (name, 40, 40), values);
        }

        // This is the only knob row whose height is less than its width.
        addSliderRow (sheet, "KwCLAF_FxKnobFlat wide (H < W)", flat, knob ("Depth", 90, 50), { { 0.3 } });
        addSliderRow (sheet, "KwCLAF_MacroKnob", macro, knob ("Macro 1", 60, 80), { { 0.0 }, { 0.6 }, { 1.0 }, { 0.6, false } });
        // The pitch texts go in as Pitch properties. With zero depths, the first case stores only
        // Pitch "C", and the third stores no properties.
        addSliderRow (sheet, "KwCLAF_HexaKnob", hexa, knob ("Pitch", 60, 90),
                      { { 0.0, true, 0.0, 0.0, "C" }, { 0.5, true, 0.3, -0.3, "F#" }, { 1.0 }, { 0.5, false, 0.0, 0.0, "G" } });

        // The FlatKnob rows are 50 by 64 with five cases, the last one disabled.
        for (auto* name : { "Rate", "Shuffle", "Type" })
            addSliderRow (sheet, juce::String ("KwCLAF_FlatKnob \"") + name + "\"", flatKnob, knob (name, 50, 64),
                          { { 0.0 }, { 0.3 }, { 0.5 }, { 0.8 }, { 0.8, false } });

        return { "knobs", sheet.render() };
    }

    //==============================================================================
    KitSheets::Sheet modulationSheet()
    {
        SheetCanvas sheet ("Modulation slots and modulatable controls");
        KwCLAF_ModKnob3 slot3;
        KwCLAF_ModKnob2 slot2;

        // A label whose first character is zero counts as empty. track and text become the
        // slider's track and text colours.
        struct SlotCase { const char* label; double depth; juce::Colour track, text; bool enabled; };
        const juce::Colour unit2 (0xff00885a), macroColour (0xffe74236);
        // The empty cases leave track and text as default Colours. The depths reach both ends of
        // the -1 to 1 range and its centre.
        const SlotCase cases[] =
        {
            { "", 0.0, {}, {}, true }, { "", 0.0, {}, {}, false },
            { "2", 0.5, unit2, unit2.brighter (0.35f), true }, { "2", -1.0, unit2, unit2.brighter (0.35f), true },
            { "2", 0.0, unit2, unit2.brighter (0.35f), true }, { "3", 1.0, macroColour, macroColour, true },
            { "3", 1.0, macroColour, macroColour, false },
        };

        // Both looks are cast to juce::LookAndFeel pointers so one list can hold them, and the
        // same seven cases go through each.
        for (auto* laf : { static_cast<juce::LookAndFeel*> (&slot3), static_cast<juce::LookAndFeel*> (&slot2) })
        {
            std::vector<juce::Image> cells;
            std::vector<juce::String> captions;

            for (const auto& c : cases)
            {
                juce::Slider s (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
                s.setLookAndFeel (laf);
                s.setRange (-1.0, 1.0);
                // The arc runs from 1.05 pi to 2.95 pi.
                s.setRotaryParameters (1.05f * pi, 2.95f * pi, true);
                s.setSize (30, 30);
                s.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff1e2123));
                s.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colour (0xffbfc0c0));
                s.setColour (juce::Slider::trackColourId, c.track);
                s.setColour (juce::Slider::textBoxTextColourId, c.text);
                // Empty slots get the same background as the slider background, and labelled slots
                // get a different one.
                s.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (c.label[0] == 0 ? 0xff1e2123 : 0xff303030));
                // The slot's label is passed in as the text suffix.
                s.setTextValueSuffix (c.label);
                s.setValue (c.depth, juce::dontSendNotification);
                s.setEnabled (c.enabled);
                cells.push_back (renderComponent (s));
                // The caption is the label or "empty", then the depth to one decimal, then "off"
                // when disabled, for example "empty 0.0 off" or "2 -1.0".
                captions.push_back (juce::String (c.label[0] == 0 ? "empty" : c.label) + " " + juce::String (c.depth, 1)
                                    + (c.enabled ? "" : " off"));
                s.setLookAndFeel (nullptr);
            }

            sheet.addRow (laf == &slot3 ? "KwCLAF_ModKnob3" : "KwCLAF_ModKnob2", std::move (cells), std::move (captions));
        }

        // This sets the name and colours, a main value of 0.6, slot 0 to source 2 with depth 0.5
        // and slot 1 to source 7 with depth -0.7, then applies the size last.
        auto prepareKnob = [] (KwModulatableKnob& k, const juce::String& name, int w, int h)
        {
            k.setKnobName (name);
            k.setKnobColour (juce::Colour (0xff1e2123));
            k.setSlotOutlineColour (juce::Colour (0xffbfc0c0));
            k.mainKnob.setValue (0.6, juce::dontSendNotification);
            k.slots[0].setSource (2.0);
            k.slots[0].setDepth (0.5);
            k.slots[1].setSource (7.0);
            k.slots[1].setDepth (-0.7);
            k.setSize (w, h);
        };

        {
            std::vector<juce::Image> cells;
            std::vector<juce::String> captions;
            KwModulatableKnob below, right, compact, empty, disabled;
            prepareKnob (below, "Depth", 60, 100);
            // The placement is assigned before prepareKnob, so it is already in place when the
            // size is applied.
            right.slotPlacement = 1;
            prepareKnob (right, "Gate", 90, 70);
            prepareKnob (compact, "Pitch", 40, 60);
            // compact swaps in its own fxKnob4Face and calls setCompactLayout after its size has
            // been set.
            compact.setKnobLookAndFeel (&compact.fxKnob4Face.get());
            compact.setCompactLayout();
            // empty gets only a name, a colour and a size, with no main value set and no slot
            // sources.
            empty.setKnobName ("Shuffle");
            empty.setKnobColour (juce::Colour (0xff1e2123));
            empty.setSize (60, 100);
            prepareKnob (disabled, "Depth", 60, 100);
            // This knob has the same setup as below and is then disabled.
            disabled.setEnabled (false);

            for (auto* k : { &below, &right, &compact, &empty, &disabled })
                cells.push_back (renderComponent (*k));

            captions = { "below", "column right", "compact", "no sources", "disabled" };
            sheet.addRow ("KwModulatableKnob", std::move (cells), std::move (captions));
        }

        {
            std::vector<juce::Image> cells;
            // The captions further down name these in order: no slot, one slot, two slots, min/max
            // look. minMax is built the same way as two and then switched to the other look.
            KwModulatableNumbBox none ("Velo", false, 0), one ("Gate", false, 1), two ("Diffuse", false, 2),
                                 minMax ("Min", false, 2);
            minMax.useMinMaxLook();
            // Only the min/max box is set to show two decimals.
            minMax.box.setNumDecimalPlacesToDisplay (2);

            for (auto* b : { &none, &one, &two, &minMax })
            {
                b->setBoxColour (juce::Colour (0xff1e2123));
                b->setBoxTextColour (juce::Colour (0xffdddddd));
                b->setBoxOutlineColour (juce::Colour (0xff8a8c8e));
                b->setSlotOutlineColour (juce::Colour (0xffbfc0c0));
                // All four boxes get a value of 0.5, and slot 0 is set to source 1 with depth 0.8.
                b->box.setValue (0.5, juce::dontSendNotification);
                b->slots[0].setSource (1.0);
                b->slots[0].setDepth (0.8);
                b->setSize (100, 20);
                cells.push_back (renderComponent (*b));
            }

            sheet.addRow ("KwModulatableNumbBox", std::move (cells), { "no slot", "one slot", "two slots", "min/max look" });
        }

        {
            std::vector<juce::Image> cells;
            // The two pairs differ in the constructor flag and in size: side is 40 by 20, and
            // stacked is 20 by 40.
            KwPairOfModKnobs side (true), stacked (false);

            for (auto* p : { &side, &stacked })
            {
                p->setPairColour (juce::Colour (0xff1e2123));
                p->setSlotOutlineColour (juce::Colour (0xffbfc0c0));
                // Only slot 1 is given a source, 12 with depth 0.3; slot 0 is left as constructed.
                p->slots[1].setSource (12.0);
                p->slots[1].setDepth (0.3);
            }

            side.setSize (40, 20);
            stacked.setSize (20, 40);
            cells.push_back (renderComponent (side));
            cells.push_back (renderComponent (stacked));
            sheet.addRow ("KwPairOfModKnobs", std::move (cells), { "side by side", "stacked" });
        }

        return { "modulation_slots", sheet.render() };
    }

    //==============================================================================
    KitSheets::Sheet modulatorButtonSheet()
    {
        SheetCanvas sheet ("Modulator buttons, menus");
        KwMod2_CLAF_PresetButton preset; KwMod2_CLAF_StepOnOffButton stepOnOff; KwMod2_CLAF_StepLockButton stepLock;
        KwMod2_CLAF_SLfoButton2 slfo; KwMod2_CLAF_FlatButton flat; KwMod2_CLAF_PowerButton power;
        KwMod2_CLAF_MenuButton menu; KwMod2_CLAF_StepRateModeButton rateMode; KwMod2_CLAF_FlatPushButton push;
        KwCLAF_ModTypeButton modType; KwCLAF_ModUnitButton modUnit;

        // Every modulator button goes through the same seven states as the kit buttons.
        addButtonRows (sheet, "KwMod2_CLAF_PresetButton", preset, { "<", ">", "Init" }, 50, 22);
        addButtonRows (sheet, "KwMod2_CLAF_StepOnOffButton", stepOnOff, { "" }, 24, 14);
        addButtonRows (sheet, "KwMod2_CLAF_StepLockButton", stepLock, { "" }, 24, 16);
        addButtonRows (sheet, "KwMod2_CLAF_SLfoButton2", slfo, { "Sin", "UpC2", "Bias", "Lock" }, 50, 24);
        addButtonRows (sheet, "KwMod2_CLAF_FlatButton", flat, { "Sync", "Phi", "Exp", "Sat", "Inv" }, 40, 22);
        addButtonRows (sheet, "KwMod2_CLAF_PowerButton", power, { "" }, 22, 22);
        addButtonRows (sheet, "KwMod2_CLAF_MenuButton", menu, { "" }, 22, 22);
        addButtonRows (sheet, "KwMod2_CLAF_StepRateModeButton", rateMode, { "" }, 40, 20);
        addButtonRows (sheet, "KwMod2_CLAF_FlatPushButton", push, { "<", "Preset", "Load" }, 50, 22);
        addButtonRows (sheet, "KwCLAF_ModTypeButton", modType, { "LFO" }, 50, 20);
        addButtonRows (sheet, "KwCLAF_ModUnitButton", modUnit, { "1" }, 30, 20);

        KwMod2_CLAF_FlatMenu flatMenu;
        KwMod2_CLAF_StepLfoFlatMenu stepMenu;

        // Both menu looks go through the common base pointer. Each row holds an enabled combo, a
        // disabled combo and one image of popup items.
        for (auto* laf : { static_cast<KwMod2_CLAF_MenuBase*> (&flatMenu), static_cast<KwMod2_CLAF_MenuBase*> (&stepMenu) })
        {
            std::vector<juce::Image> cells;

            for (bool enabled : { true, false })
            {
                // A plain ComboBox with one item is used. The look is detached before the combo is
                // destroyed.
                juce::ComboBox combo;
                combo.setLookAndFeel (laf);
                combo.addItem ("Sine", 1);
                combo.setSelectedId (1, juce::dontSendNotification);
                combo.setSize (90, 22);
                combo.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff1e2123));
                combo.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff0073a8));
                combo.setColour (juce::ComboBox::textColourId, juce::Colour (0xffdddddd));
                combo.setEnabled (enabled);
                cells.push_back (renderComponent (combo));
                combo.setLookAndFeel (nullptr);
            }

            juce::Image items (juce::Image::ARGB, 140, 100, true);
            {
                juce::Graphics g (items);
                g.fillAll (juce::Colour (0xff1e2123));
                // The colours go on the look itself, since no menu component exists here, and they
                // stay set on it afterwards.
                laf->setColour (juce::PopupMenu::textColourId, juce::Colour (0xffdddddd));
                laf->setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff0073a8));
                laf->setColour (juce::PopupMenu::highlightedTextColourId, juce::Colours::white);
                // Five items, each 20 high, fill the 140 by 100 image: ticked, highlighted, a
                // separator with no text, inactive, and one with a sub-menu. The flags follow
                // drawPopupMenuItem's order: separator, active, highlighted, ticked, sub-menu.
                laf->drawPopupMenuItem (g, { 0, 0, 140, 20 }, false, true, false, true, false, "Ticked", {}, nullptr, nullptr);
                laf->drawPopupMenuItem (g, { 0, 20, 140, 20 }, false, true, true, false, false, "Highlighted", {}, nullptr, nullptr);
                laf->drawPopupMenuItem (g, { 0, 40, 140, 20 }, true, true, false, false, false, {}, {}, nullptr, nullptr);
                laf->drawPopupMenuItem (g, { 0, 60, 140, 20 }, false, false, false, false, false, "Inactive", {}, nullptr, nullptr);
                laf->drawPopupMenuItem (g, { 0, 80, 140, 20 }, false, true, false, false, true, "Sub-menu", {}, nullptr, nullptr);
            }
            cells.push_back (items);
            // The captions match the three cells: enabled, disabled, items.
            sheet.addRow (laf == &flatMenu ? "KwMod2_CLAF_FlatMenu" : "KwMod2_CLAF_StepLfoFlatMenu",
                          std::move (cells), { "enabled", "disabled", "items" });
        }

        return { "modulator_buttons_and_menus", sheet.render() };
    }
}

std::vector<KitSheets::Sheet> KitSheets::drawControls()
{
    // The sheets come back in this order, and drawAll appends them in this order after its own
    // nine.
    return { labelSheet(), linearSliderSheet(), numberBoxSheet(), knobSheet(), modulationSheet(), modulatorButtonSheet() };
}

#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The rules that the knob faces share: value angles, depth and modulation arcs, the knob
// square inside a slider and the state tests. Angles are in radians clockwise from 12
// o'clock, as the framework draws rotary sliders.
namespace KwKnobGeometry
{
    constexpr float piF = 3.1415927f;
    constexpr double piD = 3.141592653589793;
    // A full modulation amount sweeps the ordinary knob's 1.6 pi.
    constexpr double modSweep = 5.026548245743669;

    // Rotary ranges in units of pi.
    constexpr float knobStart = 1.2f, knobEnd = 2.8f;
    constexpr float slotStart = 1.05f, slotEnd = 2.95f;
    constexpr float numbBoxStart = 1.3f, numbBoxEnd = 2.7f;

    inline float valueAngle (float proportion, float start, float end) noexcept
    {
        return start + proportion * (end - start);
    }

    // A bipolar depth from 12 o'clock: the arc's start and end angles, from 0.1 rad beside
    // 12 o'clock to the depth angle; both 0 at exactly the middle.
    struct ArcAngles { float from = 0, to = 0; };
    ArcAngles depthArc (float proportion, float start, float end) noexcept;

    // Where a modulation amount ends its arc from the value angle, kept inside the ring's
    // range (given in units of pi).
    double modArcEnd (double valueAngle, double amount, juce::Range<double> rangePi) noexcept;

    // A filled outline of an arc of the given radius and thickness around the centre.
    juce::Path strokedArc (juce::Point<float> centre, float radius, float fromAngle, float toAngle, float thickness);

    // The two modulation arcs that a knob's "Mod1" and "Mod2" properties ask for, slot 1
    // first, each in its colour at its radius; nothing for a zero amount.
    void drawModArcs (juce::Graphics&, const juce::Slider&, juce::Point<float> centre, float valueAngle,
                      juce::Range<double> rangePi, float radius1, float radius2, float thickness);

    struct KnobSquare
    {
        juce::Rectangle<float> inset;   // x', y', w', h'
        float diameter = 0, radius = 0;
        juce::Point<float> centre;
    };

    // The ring knob's square in a slider of w x h; fullDiameter uses all of h' (no-label face).
    KnobSquare knobSquare (int w, int h, bool fullDiameter = false) noexcept;

    // State tests of a face, taken at the start of every draw.
    bool isEnabled (const juce::Component&);
    bool isHovered (const juce::Component&);
    bool isActive (const juce::Component&);

    // A rectangle (x0, y0, w, h) in knob coordinates (y up the screen negative), turned to
    // the angle and moved to the centre.
    juce::Path pointer (float x0, float y0, float w, float h, float angle, juce::Point<float> centre);

    // A modulation amount property ("Mod1", "Mod2") read as a number, 0 when missing.
    double modAmount (const juce::Component&, const char* propertyName);
}

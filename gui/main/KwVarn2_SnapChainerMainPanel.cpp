/*
 * Builds the snapshot chainer's controls, binds them to the chainer's parameters and lays them
 * out. The constructor creates the captions, the power toggle and the two number boxes;
 * attachParameters has to run afterwards to bind them, and it also keeps the step panel's count of
 * active steps in line with the size box. resized splits the height into a control row, a thin
 * play-position bar and the step boxes, and hands one set of step rectangles to both the step
 * panel and the bar.
 */
#include "gui/main/KwVarn2_SnapChainerMainPanel.h"
#include "gui/kit/KwPanelControls.h"

#include <cmath>

KwVarn2_SnapChainerMainPanel::KwVarn2_SnapChainerMainPanel (const juce::Value& chainPosition)
    : playPosBar (palette->forMode (KwColourPalette::panelFill, colourMode), juce::Colour (0xffbbbbbb), chainPosition)
{
    addAndMakeVisible (stepPanel);
    addAndMakeVisible (playPosBar);

    KwPanelControls::setupToggle (*this, powerButton, powerLook.get(), "Power", "Set the snapshot chainer on/off",
                                  *palette, colourMode);
    KwPanelControls::setupNumberBox (*this, sizeBox, boxLook.get(), "Chainer Size",
                                     "Set the step size of snapshot chainer", *palette);
    KwPanelControls::setupNumberBox (*this, incrementBox, boxLook.get(), "Chainer StepInc",
                                     "Set the step increments interval of snapshot chainer", *palette);

    const auto centred = juce::Justification::centred;
    KwPanelControls::setupCaption (*this, titleLabel, labelLook.get(), "Snapshot Chainer", centred, *palette, colourMode);
    KwPanelControls::setupCaption (*this, sizeLabel, labelLook.get(), "Step Size", centred, *palette, colourMode);
    KwPanelControls::setupCaption (*this, incrementLabel, labelLook.get(), "Step Inc Every", centred, *palette, colourMode);

    setOpaque (true);
}

KwVarn2_SnapChainerMainPanel::~KwVarn2_SnapChainerMainPanel()
{
    // The attachments go first, so they let go of the controls while the controls still exist.
    powerAttachment.reset();
    boxAttachments.clear();

    // Each control drops its shared look here, before the shared look pointers, declared earlier,
    // are released after these members are destroyed.
    for (auto* c : std::initializer_list<juce::Component*> { &titleLabel, &sizeLabel, &incrementLabel, &powerButton,
                                                            &sizeBox, &incrementBox })
        c->setLookAndFeel (nullptr);
}

juce::String KwVarn2_SnapChainerMainPanel::sizeText (double value)
{
    // The stored size counts from 0 and the text counts from 1: a value of 3.0 reads "4".
    return juce::String ((int) value + 1);
}

juce::String KwVarn2_SnapChainerMainPanel::incrementText (double value)
{
    // The increment is a power of two starting at 4: value 0 reads "4 step", 1 reads "8 step", 3
    // reads "32 step"; the fraction is cut off before the power is taken.
    return juce::String ((juce::int64) std::pow (2.0, (int) value + 2)) + " step";
}

void KwVarn2_SnapChainerMainPanel::attachParameters (juce::AudioProcessorValueTreeState& parameters)
{
    using Attachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    stepPanel.attachParameters (parameters);

    // Resetting before rebinding makes a second call replace the earlier binding instead of
    // keeping two on one button.
    powerAttachment.reset();
    powerAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (
        parameters, "snapshot_chainer_onoff", powerButton);

    boxAttachments.clear();
    boxAttachments.add (new Attachment (parameters, "snapshot_chainer_size", sizeBox));
    boxAttachments.add (new Attachment (parameters, "snapshot_chainer_stepinc", incrementBox));

    // The attachment has just loaded the stored size into the box, so the step panel starts with
    // the chain length in force.
    stepPanel.setActiveSteps ((int) sizeBox.getValue());
    // The chain length can change from the user, the host or a preset.
    sizeBox.onValueChange = [this] { stepPanel.setActiveSteps ((int) sizeBox.getValue()); };

    sizeBox.textFromValueFunction = sizeText;
    incrementBox.textFromValueFunction = incrementText;
}

void KwVarn2_SnapChainerMainPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
}

void KwVarn2_SnapChainerMainPanel::resized()
{
    const auto trunc = [] (float x) { return (int) x; };

    // The inner size, one pixel in from each edge and never negative.
    const int W1 = juce::jmax (0, getWidth() - 2), H1 = juce::jmax (0, getHeight() - 2);
    // With H = 102: H1 = 100, d = 60, e = 9, SH = 51, TR = 40, and CH = 40 - 2 = 38; the control
    // row is CH high, the bar fills the e-high gap and the steps take SH.
    const int d = trunc (0.6f * (float) H1), e = trunc (0.15f * (float) d);
    const int SH = d - e, TR = H1 - d;
    const int CH = TR - juce::jmax (1, trunc (0.05f * (float) TR));
    const int g = juce::jmin (W1, trunc (1.5f * (float) CH));
    const int q = juce::jmin (W1 - g, trunc (0.5f * (float) CH));
    // R0 is the width left right of the power button and its gap q, and xr is where that width
    // starts.
    const int R0 = W1 - g - q, xr = g + q + 1;

    powerButton.setBounds (2, 2, juce::jmax (0, g - 2), juce::jmax (0, CH - 2));

    const int m = trunc (0.26f * (float) R0);
    // The title takes 26% of R0 and leaves its last fifth as a gap.
    titleLabel.setBounds (xr, 1, m - trunc (0.2f * (float) m), CH);
    const int R1 = R0 - m, xs = xr + m;

    // Each later element takes a share of what the previous ones left, and its indent v is capped
    // at 15% of the row height.
    const int l2 = trunc (0.23f * (float) R1), v = juce::jmin (l2, trunc (0.15f * (float) CH));
    sizeLabel.setBounds (xs + v, 1, l2 - v, CH);
    const int R2 = R1 - l2;

    // k is a one-pixel gap that shrinks to 0 when the box has no width, so the width never goes
    // negative.
    const int sw = juce::jmin (R2, trunc (0.7f * (float) (l2 - v))), k = juce::jmin (sw, 1);
    sizeBox.setBounds (xs + l2 + k, 1, sw - k, CH);
    const int R3 = R2 - sw;

    const int A = trunc (0.58f * (float) R3), B = juce::jmin (A, trunc (0.18f * (float) CH));
    incrementLabel.setBounds (xs + l2 + sw + B, 1, A - B, CH);

    const int iw = trunc (0.85f * (float) (R3 - A)), ki = juce::jmin (iw, 1);
    incrementBox.setBounds (xs + l2 + sw + A + ki, 1, iw - ki, CH);

    // Each step box is 6.2% of W1 wide and sixteen of them are centred: W1 = 1000 gives E = 62 and
    // x0 = (1000 - 992) / 2 = 4.
    const int E = trunc (0.062f * (float) W1), x0 = (W1 - 16 * E) / 2;
    stepAreas.clearQuick();

    for (int i = 0; i < KwVarn2_ChainerStepPanel::numSteps; ++i)
        stepAreas.add ({ x0 + i * E, 1, E, juce::jmax (0, SH - 2) });

    // The step panel and the bar both start at x = 1 and are W1 wide, so the same rectangles line
    // the bar's marks up with the step boxes.
    stepPanel.stepAreas = stepAreas;
    stepPanel.setBounds (1, 1 + TR + e, W1, SH);
    playPosBar.stepAreas = stepAreas;
    playPosBar.setBounds (1, TR + 2, W1, juce::jmax (0, e - 2));
    playPosBar.repaint();
}

/*
 * Builds the strip of thirteen shape buttons laid out in one row. Each button is a WaveSelButton
 * carrying its shape index, and all share one colour set made from the first unit's colour. The
 * selector's value slider is limited to the whole shape indices 0 to 12. updateLayout divides the
 * width into equal cells, and resized places each button on its cell.
 */
#include "gui/mod/KwStepLfo_WaveSelectPanel2.h"
#include "gui/kit/KwMod2_CLAF_Buttons.h"
#include "gui/mod/WaveSelButton.h"
#include "gui/seq/StepColumnLayout.h"

const juce::StringArray& KwStepLfo_WaveSelectPanel2::shapeNames()
{
    // There are thirteen names, matching numShapes; position in this list is the shape index given
    // to each button.
    static const juce::StringArray names { "Sin",  "SinRev", "Tri",    "TriRev", "Up",       "Down", "UpC1",
                                           "DownC1", "UpC2", "DownC2", "RectUp", "RectDown", "Bias" };
    return names;
}

KwStepLfo_WaveSelectPanel2::KwStepLfo_WaveSelectPanel2() : KwSelectorStrip ("waveselect", Follow::never)
{
    useButtonLook<KwMod2_CLAF_SLfoButton2>();
    accentColour = (*palette)[KwColourPalette::modUnitColours];

    // The strip keeps these colours: made from the first unit's colour, whatever the
    // page's accent.
    const auto panel = palette->forMode (KwColourPalette::panelFill, colourMode);
    const ButtonColours colours { accentColour, panel, accentColour.darker (0.2f), panel };

    for (int i = 0; i < numShapes; ++i)
        addButton (std::make_unique<WaveSelButton> (i), shapeNames()[i],
                   "Waveform: You can change the steps waveform with drag and drop waveform component", colours);

    connectButtonsInOneRow();
    // An interval of 1 keeps the selected value a whole shape index.
    getValueSlider().setRange (0.0, numShapes - 1.0, 1.0);
}

void KwStepLfo_WaveSelectPanel2::updateLayout()
{
    const int w = getWidth(), h = getHeight();
    // b is the button width taken from the width. For example, b = 30 and x0 = 5 put button 0 at x
    // 5 and button 12 at x 365, with no gaps between buttons.
    const int b = juce::jmax (0, StepColumnLayout::share (w, 0.07692308f));
    const int x0 = StepColumnLayout::share (w - numShapes * b, 0.5f);

    buttonBounds.clearQuick();
    for (int i = 0; i < numShapes; ++i)
        buttonBounds.add ({ x0 + i * b, 0, b, h });

    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
}

void KwStepLfo_WaveSelectPanel2::resized()
{
    updateLayout();

    for (int i = 0; i < numShapes; ++i)
        getButton (i).setBounds (buttonBounds.getReference (i));
}

/*
 * Builds and lays out the probability-LFO page. On the left are a wave-probability panel and two
 * probability ranges, rate and phase, each with an on switch, a two-thumb slider and min and max
 * texts. On the right, an output display sits above a two-by-three grid of rate, phase and switch
 * controls. attachParameters binds the controls to "mod" + N + "_plfo_..." parameters, then
 * re-derives the range and sync states. Range texts follow sliderValueChanged and buttonClicked,
 * and their rate wording depends on Sync. updateLayout caches its rectangles.
 */
#include "gui/mod/KwMod_ProbLfoPanel.h"
#include "gui/mod/ModPageControls.h"
#include "gui/mod/ModPageLayout.h"
#include "gui/mod/ModRateText.h"
#include "gui/kit/KwMod2_CLAF_Sliders.h"
#include "engine/mod/KwMod_ProbLfoEngine.h"

using ModPageLayout::truncated;

namespace
{
// Label texts in grid-cell order, matching gridControl: cell 0 is Rate and cell 5 is Saturate.
const char* const gridLabelTexts[] = { "Rate", "Sync", "Phase", "Invert", "Square", "Saturate" };
const char* const rangeTitleTexts[] = { "Prob Rate Range", "Prob Phase Range" };
// The range sliders keep these IDs, which sliderValueChanged matches; attachParameters never
// renames them.
const char* const rangeSliderIds[] = { "range_rate", "range_phase" };
// The range switches are matched by name in buttonClicked, so the component IDs attachParameters
// gives them do not interfere.
const char* const rangeSwitchNames[] = { "rate", "phase" };
const char* const rangeSwitchTooltips[] = {
    "Prob > Rate  :  turn on this, the rate value of the lfo will be randomized whithin selected range, when new cycle period is triggered",
    "Prob > Phase  :  turn on this, the phase value of the lfo will be randomized whithin selected range, when new cycle period is triggered"
};
// The alpha of a range slider while its switch is off.
constexpr float disabledRangeAlpha = 0.38f;
} // namespace

KwMod_ProbLfoPanel::KwMod_ProbLfoPanel (ModProbLfoData& record) : lfoRecord (record), display (lfoRecord.outputValue)
{
    panelColour = palette->forMode (KwColourPalette::panelFill, colourMode);
    accentColour = (*palette)[KwColourPalette::modUnitColours + slotColourIndex];

    addAndMakeVisible (display);
    display.backgroundColour = accentColour.brighter (0.1f);

    waveProbPanel = std::make_unique<KwProbLFO_WaveProbSliderPanel> (0);
    addAndMakeVisible (*waveProbPanel);

    constexpr float pi = juce::MathConstants<float>::pi;
    for (int i = 0; i < 2; ++i)
    {
        auto& slider = rangeSliders[i];
        slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
        addAndMakeVisible (slider);
        slider.setSliderStyle (juce::Slider::TwoValueHorizontal);
        slider.setRotaryParameters (1.3f * pi, 2.7f * pi, true);
        // Both thumbs move over 0 to 1 in steps of 0.001; rangeEndText decides what the ends mean.
        slider.setRange (0.0, 1.0, 0.001);
        slider.addListener (this);
        slider.setComponentID (rangeSliderIds[i]);
        slider.setColour (juce::Slider::trackColourId, accentColour.brighter (0.5f).withAlpha ((juce::uint8) 0x63));
        slider.setColour (juce::Slider::backgroundColourId, accentColour.darker (0.9f));
        slider.setColour (juce::Slider::textBoxOutlineColourId, accentColour.withAlpha ((juce::uint8) 0x59));
        slider.setColour (juce::Slider::textBoxTextColourId, panelColour);
        slider.setColour (juce::Slider::rotarySliderOutlineColourId, accentColour.withAlpha ((juce::uint8) 0xb3));
        slider.setColour (juce::Slider::thumbColourId, accentColour.brighter (0.1f).withAlpha ((juce::uint8) 0xff));
    }

    for (int i = 0; i < 2; ++i)
    {
        auto& button = rangeButtons[i];
        addAndMakeVisible (button);
        button.setButtonText ("P");
        button.setLookAndFeel (&rangeSwitchLookAndFeel.get());
        // Each "P" switch toggles on click, and buttonClicked then enables or dims its range.
        button.setClickingTogglesState (true);
        button.addListener (this);
        button.setColour (juce::TextButton::buttonOnColourId, accentColour);
        button.setColour (juce::TextButton::textColourOnId, accentColour.brighter (0.35f));
        button.setColour (juce::TextButton::buttonColourId, panelColour);
        button.setColour (juce::TextButton::textColourOffId, accentColour.darker (0.7f));
        button.setName (rangeSwitchNames[i]);
        button.setTooltip (rangeSwitchTooltips[i]);
    }

    for (auto* knob : { &rateKnob, &phaseKnob })
        ModPageControls::setUpNumberBox (*this, *knob, numberBoxLookAndFeel.get(), accentColour, panelColour);
    rateKnob.setName ("LFO Rate");
    phaseKnob.setName ("Percent");

    const std::pair<juce::TextButton*, const char*> switches[] = {
        { &syncButton, "Sync" }, { &invertButton, "Phi" }, { &squareButton, "Exp" }, { &saturateButton, "Sat" }
    };
    for (auto [button, text] : switches)
    {
        ModPageControls::setUpSwitch (*this, *button, switchLookAndFeel.get(), accentColour, panelColour);
        button->setButtonText (text);
    }
    // Sync changes both the rate knob's suffix and the wording of the rate range, so both refresh
    // on each click.
    syncButton.onClick = [this] { updateSyncState(); };
    invertButton.setTooltip ("Phase Invert  :  inverts the waveform phase");
    squareButton.setTooltip ("Square Mode  :  switches square mode on/off");
    saturateButton.setTooltip ("Saturetion  :  switches saturation on/off");

    auto& labelLook = labelLookAndFeel.get();
    const auto left = juce::Justification::centredLeft;
    for (int i = 0; i < 6; ++i)
        ModPageControls::setUpLabel (*this, gridLabels[i], gridLabelTexts[i], labelLook, left, accentColour, panelColour);
    for (int i = 0; i < 2; ++i)
        ModPageControls::setUpLabel (*this, rangeTitleLabels[i], rangeTitleTexts[i], labelLook, left, accentColour, panelColour);
    // Four value labels, the min and max for each range in turn, start as "---".
    for (auto& label : rangeValueLabels)
    {
        ModPageControls::setUpLabel (*this, label, "---", labelLook, left, accentColour, panelColour);
        label.setJustificationType (juce::Justification::centred);
    }

    // The switches are still off here, so both ranges start dimmed and show "---" until
    // attachParameters loads the stored states.
    setRangeEnabled (rateRange, rangeButtons[rateRange].getToggleState());
    setRangeEnabled (phaseRange, rangeButtons[phaseRange].getToggleState());

    setOpaque (true);
}

KwMod_ProbLfoPanel::~KwMod_ProbLfoPanel()
{
    // The attachments go before the controls they point at; then each control drops its shared
    // look-and-feel.
    rangeAttachments.clear();
    buttonAttachments.clear();
    sliderAttachments.clear();

    for (auto& button : rangeButtons)
        button.setLookAndFeel (nullptr);
    for (auto* knob : { &rateKnob, &phaseKnob })
        knob->setLookAndFeel (nullptr);
    for (auto* button : { &syncButton, &invertButton, &squareButton, &saturateButton })
        button->setLookAndFeel (nullptr);
    for (auto& label : gridLabels)
        label.setLookAndFeel (nullptr);
    for (auto& label : rangeTitleLabels)
        label.setLookAndFeel (nullptr);
    for (auto& label : rangeValueLabels)
        label.setLookAndFeel (nullptr);
}

void KwMod_ProbLfoPanel::attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex)
{
    // For unit index 0 the IDs read "mod1_plfo_rate" and so on.
    const auto id = [unitIndex] (const char* suffix) { return "mod" + juce::String (unitIndex + 1) + suffix; };
    const auto exists = [&state] (const juce::String& parameterId) { return state.getParameter (parameterId) != nullptr; };
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    // Clearing first means a repeated call replaces the bindings instead of adding a second set.
    sliderAttachments.clear();
    buttonAttachments.clear();
    rangeAttachments.clear();

    // A missing parameter leaves the slider unbound, but the slider still takes the parameter ID
    // as its component ID.
    auto attachSlider = [&] (const juce::String& parameterId, juce::Slider& slider)
    {
        if (exists (parameterId))
            sliderAttachments.add (new SliderAttachment (state, parameterId, slider));
        slider.setComponentID (parameterId);
    };
    auto attachButton = [&] (const juce::String& parameterId, juce::Button& button, bool takesId)
    {
        if (exists (parameterId))
            buttonAttachments.add (new ButtonAttachment (state, parameterId, button));
        // The invert, saturate and square switches keep their IDs; the other buttons take their
        // parameter IDs.
        if (takesId)
            button.setComponentID (parameterId);
    };

    attachSlider (id ("_plfo_rate"), rateKnob);
    attachSlider (id ("_plfo_ph"), phaseKnob);
    attachButton (id ("_plfo_sync"), syncButton, true);
    attachButton (id ("_plfo_raterngonoff"), rangeButtons[rateRange], true);
    attachButton (id ("_plfo_phrngonoff"), rangeButtons[phaseRange], true);
    // Each two-thumb slider binds its minimum and maximum to separate parameters.
    rangeAttachments.add (new TwoValueSliderAttachment (state, id ("_plfo_raterngmin"), id ("_plfo_raterngmax"),
                                                        rangeSliders[rateRange]));
    rangeAttachments.add (new TwoValueSliderAttachment (state, id ("_plfo_phrngmin"), id ("_plfo_phrngmax"),
                                                        rangeSliders[phaseRange]));
    attachButton (id ("_plfo_phinv"), invertButton, false);
    attachButton (id ("_plfo_sat"), saturateButton, false);
    attachButton (id ("_plfo_squ"), squareButton, false);

    waveProbPanel->attachParameters (state, unitIndex);

    // The attachments may have loaded stored toggle states, so the ranges and the sync wording are
    // derived again.
    setRangeEnabled (rateRange, rangeButtons[rateRange].getToggleState());
    setRangeEnabled (phaseRange, rangeButtons[phaseRange].getToggleState());
    updateSyncState();
}

juce::String KwMod_ProbLfoPanel::rangeEndText (int range, double value) const
{
    // Phase ends read as whole percent, padded to three digits: 0.5 gives "050%" and 1.0 gives
    // "100%".
    if (range == phaseRange)
        return juce::String ((int) ((float) value * 100.0f)).paddedLeft ('0', 3) + "%";

    // The rates the engine draws a cycle's rate from: host-synced rates by name while Sync
    // is on, otherwise free rates spread linearly over the range, cut to hundredths.
    if (syncButton.getToggleState())
        return ModRateText::synced (value);

    // A free rate is cut, not rounded, to hundredths: 2.349 Hz becomes 234 hundredths and is shown
    // from 2.34.
    const float hz = KwMod_ProbLfoEngine<float>::getDrawnFreeRate ((float) value);
    const auto hundredths = (int) std::floor (hz * 100.0f);
    return KwNumberText::compact ((double) hundredths / 100.0) + "Hz";
}

void KwMod_ProbLfoPanel::updateRangeTexts (int range, bool on)
{
    const auto& slider = rangeSliders[range];
    // Range r owns value labels 2r for the minimum and 2r + 1 for the maximum.
    auto& minLabel = rangeValueLabels[2 * range];
    auto& maxLabel = rangeValueLabels[2 * range + 1];

    // While the range is off, both labels show "---" instead of values.
    minLabel.setText (on ? rangeEndText (range, slider.getMinValue()) : "---", juce::dontSendNotification);
    maxLabel.setText (on ? rangeEndText (range, slider.getMaxValue()) : "---", juce::dontSendNotification);

    const auto colour = on ? accentColour.brighter (0.2f) : accentColour.darker (0.5f);
    minLabel.setColour (juce::Label::textColourId, colour);
    maxLabel.setColour (juce::Label::textColourId, colour);
}

// Turning a range off blocks dragging, fades the slider to disabledRangeAlpha, and darkens its
// title and texts.
void KwMod_ProbLfoPanel::setRangeEnabled (int range, bool on)
{
    auto& slider = rangeSliders[range];
    slider.setEnabled (on);
    slider.setAlpha (on ? 1.0f : disabledRangeAlpha);

    rangeTitleLabels[range].setColour (juce::Label::textColourId, on ? accentColour.brighter (0.2f)
                                                                     : accentColour.darker (0.5f));
    updateRangeTexts (range, on);
}

void KwMod_ProbLfoPanel::updateSyncState()
{
    // The rate knob's text suffix names the mode. The rate range is refreshed because its texts
    // switch between synced names and Hz.
    rateKnob.setTextValueSuffix (syncButton.getToggleState() ? "sync" : "nosync");
    rateKnob.repaint();
    setRangeEnabled (rateRange, rangeButtons[rateRange].getToggleState());
}

void KwMod_ProbLfoPanel::sliderValueChanged (juce::Slider* slider)
{
    // Only the two range sliders carry these IDs; any other slider reporting here is ignored.
    for (int range : { rateRange, phaseRange })
        if (slider->getComponentID() == rangeSliderIds[range])
            updateRangeTexts (range, rangeButtons[range].getToggleState());
}

void KwMod_ProbLfoPanel::buttonClicked (juce::Button* button)
{
    // Only the range switches' names match, so clicks on the other switches change nothing here.
    for (int range : { rateRange, phaseRange })
        if (button->getName() == rangeSwitchNames[range])
            setRangeEnabled (range, button->getToggleState());
}

void KwMod_ProbLfoPanel::attachValueListeners()
{
    display.attachValueListeners();
}

void KwMod_ProbLfoPanel::visibilityChanged()
{
    // The display's polling is updated on each visibility change.
    display.updatePolling();
}

void KwMod_ProbLfoPanel::paint (juce::Graphics& g)
{
    g.fillAll (panelColour);

    // The separator is a dashed vertical line at the path's x. Dashes and gaps are each 4 percent
    // of the height, 8 pixels on a page 200 high.
    const auto h = (float) layoutAreaD.getHeight();
    const auto line = separatorPath.getBounds();
    g.setColour (accentColour.darker (0.5f));
    const float dashes[] = { 0.04f * h, 0.04f * h };
    g.drawDashedLine ({ line.getX(), line.getY(), line.getX(), line.getBottom() }, dashes, 2, 1.0f);
}

juce::Component* KwMod_ProbLfoPanel::gridControl (int cell)
{
    // Controls in cell order, the same order as gridLabelTexts; cell must be 0 to 5.
    juce::Component* const controls[] = { &rateKnob, &syncButton, &phaseKnob, &invertButton, &squareButton, &saturateButton };
    return controls[cell];
}

void KwMod_ProbLfoPanel::resized()
{
    updateLayout();

    waveProbPanel->setBounds (waveProbArea);
    for (int i = 0; i < 2; ++i)
    {
        rangeSliders[i].setBounds (rangeRects[i].sliderRow);
        rangeButtons[i].setBounds (rangeRects[i].switchSquare);
        rangeTitleLabels[i].setBounds (rangeRects[i].title);
        rangeValueLabels[2 * i].setBounds (rangeRects[i].minText);
        rangeValueLabels[2 * i + 1].setBounds (rangeRects[i].maxText);
    }
    display.setBounds (displayArea);

    // At sizes where a cell comes out empty, its control and label get no area at all.
    for (int cell = 0; cell < 6; ++cell)
    {
        gridControl (cell)->setBounds (cell < gridControlRects.getNumRectangles() ? gridControlRects.getRectangle (cell)
                                                                                   : juce::Rectangle<int>());
        gridLabels[cell].setBounds (cell < gridLabelRects.getNumRectangles() ? gridLabelRects.getRectangle (cell)
                                                                              : juce::Rectangle<int>());
    }
}

void KwMod_ProbLfoPanel::updateLayout()
{
    // Layout is cached in layoutArea, so an unchanged size returns at once and keeps the previous
    // rectangles.
    if (getLocalBounds() == layoutArea)
        return;

    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();

    const int w = getWidth(), h = getHeight();
    // The left 62 percent holds the wave-probability panel and the ranges: a page 500 wide splits
    // at x 310, and an inset of 9 gives a panel 292 wide.
    const int leftWidth = truncated (w, 0.62f);

    const int inset = truncated (w, 0.018f);
    waveProbArea = { inset, 1, juce::jmax (0, leftWidth - 2 * inset), juce::jmax (0, truncated (h, 0.65f) - 1) };

    // At least 3 pixels separate the panel from the ranges.
    const int rangeTop = waveProbArea.getBottom() + juce::jmax (3, truncated (h, 0.04f));
    rangeArea = { inset, rangeTop, waveProbArea.getWidth(), juce::jmax (0, truncated (h, 0.97f) - rangeTop) };

    // The second half starts halfOffset in and is halfWidth wide, so it always ends at the area's
    // right edge; a width of 292 gives two halves of 146.
    const int halfOffset = truncated (rangeArea.getWidth(), 0.5f);
    const int halfWidth = rangeArea.getWidth() - halfOffset;

    for (int i = 0; i < 2; ++i)
    {
        auto& r = rangeRects[i];
        r.half = { rangeArea.getX() + i * halfOffset, rangeArea.getY(), halfWidth, rangeArea.getHeight() };
        const int x = r.half.getX(), y = r.half.getY(), hw = r.half.getWidth(), hh = r.half.getHeight();

        const int rowInset = truncated (hw, 0.1f);
        const int rowWidth = juce::jmax (0, hw - 2 * rowInset);
        r.titleRow = { x + rowInset, y, rowWidth, truncated (hh, 0.23f) };
        r.sliderRow = { r.titleRow.getX(), r.titleRow.getBottom() + juce::jmax (1, truncated (hh, 0.085f)), rowWidth,
                        truncated (hh, 0.36f) };
        const int valueTop = r.sliderRow.getBottom() + juce::jmax (1, truncated (hh, 0.1f));
        // The value row runs down to 95.3 percent of the whole page height, not of the half.
        r.valueRow = { r.titleRow.getX(), valueTop, rowWidth, juce::jmax (0, truncated (h, 0.953f) - valueTop) };

        // The switch is a square as tall as the title row, and the title takes the rest of the row
        // to its right.
        const int side = r.titleRow.getHeight();
        r.switchSquare = { r.titleRow.getX() + truncated (rowWidth, 0.055f), y, side, side };
        const int titleX = r.switchSquare.getRight() + juce::jmax (1, truncated (rowWidth, 0.05f));
        r.title = { titleX, y, juce::jmax (0, r.titleRow.getRight() - titleX), r.titleRow.getHeight() };

        const int valueWidth = r.valueRow.getWidth();
        // Each value text gets the 40 percent left after 60 percent: in a row 100 wide, the
        // minimum spans 0 to 40 and the maximum 60 to 100.
        const int textWidth = valueWidth - truncated (valueWidth, 0.6f);
        r.minText = r.valueRow.withWidth (textWidth);
        r.maxText = r.valueRow.withX (r.valueRow.getX() + truncated (valueWidth, 0.6f)).withWidth (textWidth);
    }

    separatorPath.clear();
    // A vertical line at the split, from the page top to its bottom, which paint draws dashed.
    separatorPath.startNewSubPath ((float) leftWidth, (float) layoutAreaD.getY());
    separatorPath.lineTo ((float) leftWidth, (float) (layoutAreaD.getY() + (double) h));

    // The right column starts just past the split, at least 1 pixel in.
    const int rightX = leftWidth + juce::jmax (1, truncated (leftWidth, 0.02f));
    rightColumn = { rightX, 0, juce::jmax (0, w - rightX), h };

    const int rightInset = truncated (rightColumn.getWidth(), 0.05f);
    displayArea = { rightX + rightInset, truncated (h, 0.05f), juce::jmax (0, rightColumn.getWidth() - 2 * rightInset),
                    truncated (h, 0.33f) };

    const int gridTop = displayArea.getBottom() + juce::jmax (1, truncated (h, 0.048f));
    const juce::Rectangle<int> grid (displayArea.getX(), gridTop, displayArea.getWidth(),
                                     juce::jmax (0, truncated (h, 0.95f) - gridTop));

    // Two columns and three rows of cells, each a label above its control, centred in the grid by
    // x0 and y0.
    const int cellWidth = truncated (displayArea.getWidth(), 0.37f);
    const int cellHeight = truncated (grid.getHeight(), 0.31f);
    const int columnGap = truncated (cellWidth, 0.39f);
    const int rowGap = truncated (cellHeight, 0.19f);
    const int labelHeight = truncated (cellHeight, 0.33f);
    const int x0 = grid.getX() + (int) ((double) (displayArea.getWidth() - 2 * cellWidth - columnGap) / 2.0);
    const int y0 = grid.getY() + (int) ((double) (grid.getHeight() - 3 * cellHeight - 2 * rowGap) / 2.0);

    gridLabelRects.clear();
    gridControlRects.clear();
    for (int cell = 0; cell < 6; ++cell)
    {
        // Cell c sits in column c % 2 and row c / 2, so cell 3 (Invert) is in column 1, row 1.
        const juce::Rectangle<int> label (x0 + (cell % 2) * (cellWidth + columnGap), y0 + (cell / 2) * (cellHeight + rowGap),
                                          cellWidth, labelHeight);
        gridLabelRects.add (label);
        // The control sits under its label, lower by 13 percent of a cell height, and is 54
        // percent of a cell high.
        gridControlRects.add ({ label.getX(), label.getBottom() + truncated (cellHeight, 0.13f), cellWidth,
                                truncated (cellHeight, 0.54f) });
    }
}

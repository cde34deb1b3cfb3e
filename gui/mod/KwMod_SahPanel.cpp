/*
 * Builds the sample-and-hold editor page: an output display on the left and, on the right, seven
 * labelled cells under two section titles. The constructor styles the controls, then runs
 * updateRateSuffix and updateSourceControls once so the boxes match the initial switch and menu
 * states. attachParameters binds each control to its unit's parameter when that parameter exists.
 * resized calls updateLayout, then places every control and label in the rectangles it computed.
 * cellControl ties each Cell value to its control.
 */
#include "gui/mod/KwMod_SahPanel.h"
#include "gui/mod/ModPageControls.h"
#include "gui/mod/ModPageLayout.h"

using ModPageLayout::span;
using ModPageLayout::truncated;

namespace
{
// Indexed by Cell. The seven texts follow the enum order, so "Sampling Rate" labels
// samplingRateCell.
const char* const labelTexts[] = { "Waveform", "Phase", "Rate", "Sync", "Sampling Rate", "Sync", "Smooth" };
const char* const syncTooltip = "Sync: Bpm synced state";
} // namespace

KwMod_SahPanel::KwMod_SahPanel (ModSahData& sahData) : outputDisplay (sahData)
{
    panelColour = palette->forMode (KwColourPalette::panelFill, colourMode);
    accentColour = (*palette)[KwColourPalette::modUnitColours];

    addAndMakeVisible (outputDisplay);
    outputDisplay.accentColour = accentColour.brighter (0.1f);

    addAndMakeVisible (sourceWaveBox);
    sourceWaveBox.setName ("Loop Speed");
    sourceWaveBox.setLookAndFeel (&menuLookAndFeel.get());
    sourceWaveBox.setEditableText (false);
    sourceWaveBox.setJustificationType (juce::Justification::centredLeft);
    sourceWaveBox.setScrollWheelEnabled (true);
    sourceWaveBox.setTooltip ("Speed: Sets the source waveform");
    sourceWaveBox.setColour (juce::ComboBox::backgroundColourId, accentColour.darker (0.1f));
    sourceWaveBox.setColour (juce::ComboBox::textColourId, panelColour);
    sourceWaveBox.setColour (juce::ComboBox::outlineColourId, accentColour.withAlpha ((juce::uint8) 0));
    // Item IDs start at 1, so the indices run 0..4 and "Noise" sits at index 4, the value
    // updateSourceControls compares with noiseItemIndex.
    sourceWaveBox.addItemList ({ "Sin", "Tri", "Up", "Down", "Noise" }, 1);
    sourceWaveBox.onChange = [this] { updateSourceControls(); };

    const std::pair<juce::Slider*, const char*> boxes[] = {
        { &sourcePhaseBox, "Percent" }, { &sourceRateBox, "Rate" }, { &sampleRateBox, "SAH Rate" }, { &smoothBox, "Percent" }
    };
    for (auto [box, name] : boxes)
    {
        ModPageControls::setUpNumberBox (*this, *box, numberBoxLookAndFeel.get(), accentColour, panelColour);
        box->setName (name);
    }
    sourcePhaseBox.setTooltip ("Phase: Sets the waveform start position");
    sourceRateBox.setTooltip ("Rate: Sets the source waveform rate");
    sampleRateBox.setTooltip ("Rate: Sets the sampling speedn");
    smoothBox.setTooltip ("Smooth: Smooths the sample and hold output signal");

    for (auto* syncSwitch : { &sourceSyncSwitch, &sampleSyncSwitch })
    {
        ModPageControls::setUpSwitch (*this, *syncSwitch, switchLookAndFeel.get(), accentColour, panelColour);
        syncSwitch->setTooltip (syncTooltip);
        syncSwitch->setButtonText ("Sync");
    }
    // Each switch refreshes only its own rate box: 0 is the source box and 1 is the sampling box.
    sourceSyncSwitch.onClick = [this] { updateRateSuffix (0); };
    sampleSyncSwitch.onClick = [this] { updateRateSuffix (1); };

    for (int cell = 0; cell < numCells; ++cell)
        ModPageControls::setUpLabel (*this, paramLabels[cell], labelTexts[cell], labelLookAndFeel.get(),
                                     juce::Justification::left, accentColour, panelColour);

    const char* const sectionTexts[] = { "Source Signal", "Sample & Hold" };
    for (int i = 0; i < 2; ++i)
    {
        ModPageControls::setUpLabel (*this, sectionLabels[i], sectionTexts[i], labelLookAndFeel.get(),
                                     juce::Justification::left, accentColour, panelColour);
        sectionLabels[i].setJustificationType (juce::Justification::centred);
        sectionLabels[i].setLookAndFeel (&sectionLookAndFeel.get());
    }

    setOpaque (true);

    updateRateSuffix (0);
    updateRateSuffix (1);
    updateSourceControls();
}

KwMod_SahPanel::~KwMod_SahPanel()
{
    // The attachments are released first, while every control still has its look-and-feel. Then
    // each control drops the shared look-and-feel.
    comboAttachments.clear();
    buttonAttachments.clear();
    sliderAttachments.clear();

    sourceWaveBox.setLookAndFeel (nullptr);
    for (auto* box : { &sourcePhaseBox, &sourceRateBox, &sampleRateBox, &smoothBox })
        box->setLookAndFeel (nullptr);
    for (auto* syncSwitch : { &sourceSyncSwitch, &sampleSyncSwitch })
        syncSwitch->setLookAndFeel (nullptr);
    for (auto& label : paramLabels)
        label.setLookAndFeel (nullptr);
    for (auto& label : sectionLabels)
        label.setLookAndFeel (nullptr);
}

void KwMod_SahPanel::attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex)
{
    // unitIndex is zero-based but the names are one-based: unit 0 with "_sah_srcrate" gives
    // "mod1_sah_srcrate".
    const auto id = [unitIndex] (const char* suffix) { return "mod" + juce::String (unitIndex + 1) + suffix; };
    // A parameter missing from the state leaves its control unbound instead of creating an
    // attachment for it.
    const auto exists = [&state] (const juce::String& parameterId) { return state.getParameter (parameterId) != nullptr; };

    // Clearing first lets attachParameters be called again for another unit without leaving the
    // old bindings in place.
    comboAttachments.clear();
    sliderAttachments.clear();
    buttonAttachments.clear();

    if (exists (id ("_sah_srcwave")))
        comboAttachments.add (new juce::AudioProcessorValueTreeState::ComboBoxAttachment (state, id ("_sah_srcwave"),
                                                                                           sourceWaveBox));

    const std::pair<const char*, juce::Slider*> sliders[] = {
        { "_sah_srcph", &sourcePhaseBox }, { "_sah_srcrate", &sourceRateBox }, { "_sah_dstrate", &sampleRateBox }
    };
    for (auto [suffix, slider] : sliders)
        if (exists (id (suffix)))
            sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, id (suffix), *slider));

    const std::pair<const char*, juce::Button*> switches[] = {
        { "_sah_srcsync", &sourceSyncSwitch }, { "_sah_dstsync", &sampleSyncSwitch }
    };
    for (auto [suffix, button] : switches)
        if (exists (id (suffix)))
            buttonAttachments.add (new juce::AudioProcessorValueTreeState::ButtonAttachment (state, id (suffix), *button));

    if (exists (id ("_sah_smth")))
        sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, id ("_sah_smth"), smoothBox));
}

void KwMod_SahPanel::updateRateSuffix (int which)
{
    // Any value other than 0 selects the sampling pair.
    auto& box = which == 0 ? sourceRateBox : sampleRateBox;
    const auto& syncSwitch = which == 0 ? sourceSyncSwitch : sampleSyncSwitch;
    // The suffix carries the switch state to the number box: "sync" when the switch is on,
    // "nosync" when it is off. The repaint shows the change even when the value itself has not
    // moved.
    box.setTextValueSuffix (syncSwitch.getToggleState() ? "sync" : "nosync");
    box.repaint();
}

void KwMod_SahPanel::updateSourceControls()
{
    // With nothing selected the index is -1, which counts as having phase and rate. Hidden
    // controls keep the bounds resized gave them.
    const bool hasPhaseAndRate = sourceWaveBox.getSelectedItemIndex() != noiseItemIndex;

    for (auto* control : std::initializer_list<juce::Component*> { &sourcePhaseBox, &sourceRateBox, &sourceSyncSwitch })
        control->setVisible (hasPhaseAndRate);
}

void KwMod_SahPanel::attachValueListeners()
{
    outputDisplay.attachValueListeners();
}

void KwMod_SahPanel::paint (juce::Graphics& g)
{
    g.fillAll (panelColour);
}

juce::Component& KwMod_SahPanel::cellControl (int cell)
{
    // The order mirrors Cell. cell must lie in 0..numCells-1, because the array is indexed without
    // a check.
    juce::Component* const controls[] = { &sourceWaveBox, &sourcePhaseBox,   &sourceRateBox, &sourceSyncSwitch,
                                          &sampleRateBox, &sampleSyncSwitch, &smoothBox };
    return *controls[cell];
}

void KwMod_SahPanel::resized()
{
    updateLayout();

    outputDisplay.setBounds (displayArea);
    for (int cell = 0; cell < numCells; ++cell)
    {
        cellControl (cell).setBounds (cellControls[cell]);
        paramLabels[cell].setBounds (cellLabels[cell]);
    }
    for (int i = 0; i < 2; ++i)
        sectionLabels[i].setBounds (sectionStrips[i]);
}

void KwMod_SahPanel::updateLayout()
{
    const int w = getWidth(), h = getHeight();

    // Margins of at least one pixel on each side. The grid side keeps a 0.55 share of the width,
    // and the display takes what remains minus 2 pixels, never below zero.
    const int dx = juce::jmax (1, truncated (w, 0.015f));
    const int dy = juce::jmax (1, truncated (h, 0.15f));
    const int displayWidth = juce::jmax (0, juce::jmax (0, w - dx) - truncated (w, 0.55f) - 2);
    displayArea = { dx + 1, dy, displayWidth, juce::jmax (0, h - 2 * dy) };
    // A 0.05 share of the display's width is trimmed from its left edge, capped at the width
    // itself.
    displayArea.removeFromLeft (juce::jmin (displayWidth, truncated (displayWidth, 0.05f)));

    // The grid runs from at least one pixel right of the display to the 0.988 share of the width,
    // and vertically between the 0.09 and 0.92 shares of the height.
    gridArea = span (displayArea.getRight() + juce::jmax (1, truncated (w, 0.024f)), truncated (w, 0.988f),
                     truncated (h, 0.09f), truncated (h, 0.92f));
    const int gw = gridArea.getWidth(), gh = gridArea.getHeight();

    const int rowHeight = juce::jmax (0, truncated (gh, 0.205f));
    const int rowGap = truncated (gh, 0.065f);
    const int columnWidth = truncated (gw, 0.38f);
    const int columnGap = truncated (gw, 0.11f);
    // x0 centres two columns and their gap across the grid. y0 centres four row heights and three
    // row gaps down it.
    const int x0 = gridArea.getX() + truncated (gw - 2 * columnWidth - columnGap, 0.5f);
    const int y0 = gridArea.getY() + truncated (gh - 4 * rowHeight - 3 * rowGap, 0.5f);
    const int x1 = x0 + columnWidth + columnGap;
    const int rightEdge = x1 + columnWidth;

    // The "Source Signal" strip spans both columns, so it is 2 * columnWidth + columnGap wide.
    // Below it sit row0 and row1, then the "Sample & Hold" strip, which has the same x, width and
    // height, and then row2.
    sectionStrips[0] = { x0, y0, juce::jmax (0, rightEdge - x0), juce::jmax (0, truncated (rowHeight, 0.56f)) };
    const int row0 = sectionStrips[0].getBottom() + juce::jmax (1, truncated (rowHeight, 0.2f));
    const int row1 = row0 + rowHeight + juce::jmax (1, rowGap);
    sectionStrips[1] = sectionStrips[0].withY (row1 + rowHeight + juce::jmax (1, truncated (rowHeight, 0.3f)));
    const int row2 = sectionStrips[1].getBottom() + juce::jmax (1, truncated (rowHeight, 0.2f));

    // The bottom row is laid out separately. Sampling rate takes a 0.9 share of a column, Sync
    // takes a 0.3 share of that, and Smooth fills from after a second gap to rightEdge.
    const int samplingWidth = juce::jmax (0, truncated (columnWidth, 0.9f));
    const int gap = juce::jmax (1, truncated (samplingWidth, 0.2f));
    const int syncX = x0 + samplingWidth + gap;
    const int syncWidth = juce::jmax (0, truncated (samplingWidth, 0.3f));
    const int smoothX = syncX + syncWidth + gap;

    const juce::Rectangle<int> cells[numCells] = {
        { x0, row0, columnWidth, rowHeight },
        { x1, row0, columnWidth, rowHeight },
        { x0, row1, columnWidth, rowHeight },
        { x1, row1, columnWidth, rowHeight },
        { x0, row2, samplingWidth, rowHeight },
        { syncX, row2, syncWidth, rowHeight },
        span (smoothX, rightEdge, row2, row2 + rowHeight),
    };

    for (int cell = 0; cell < numCells; ++cell)
    {
        // In each cell the top 0.41 share of the height is cut away for the label, and the rest
        // holds the control. The label runs from the cell's top to at least one pixel above the
        // control, with the control's x and width.
        auto control = cells[cell];
        const int cellHeight = control.getHeight();
        control.removeFromTop (juce::jmin (cellHeight, truncated (cellHeight, 0.41f)));
        cellControls[cell] = control;

        const int labelBottom = control.getY() - juce::jmax (1, truncated (cellHeight, 0.09f));
        cellLabels[cell] = { control.getX(), cells[cell].getY(), control.getWidth(),
                             juce::jmax (0, labelBottom - cells[cell].getY()) };
    }

    auto& phaseLabel = cellLabels[phaseCell];
    // setWidth keeps the left edge, so the phase label loses a 0.4 share of its width from the
    // right.
    phaseLabel.setWidth (phaseLabel.getWidth() - juce::jmin (phaseLabel.getWidth(), truncated (phaseLabel.getWidth(), 0.4f)));

    layoutArea = getLocalBounds();
    layoutAreaD = layoutArea.toDouble();
}

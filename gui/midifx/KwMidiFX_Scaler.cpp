/*
 * Builds the scale panel: a map editor on a square at the left, with the root name, the preset
 * arrows, the root knob and the Root Shift button on a plate to its right. Turning the root knob
 * updates the name label and the map's root, then republishes the scale for note names, as Root
 * Shift clicks and power changes also do. `initialiseUnit` resets the root, shift and map, while
 * `loadUnitState` and `stateLoaded` only replace the map. `layoutControls` takes the square out of
 * the content area, leaving the rest in `contentArea`.
 */
#include "gui/midifx/KwMidiFX_Scaler.h"

#include "engine/midifx/MidiFxScaleData.h"
#include "gui/kit/LayoutShare.h"

namespace
{
using LayoutShare::share;
} // namespace

KwMidiFX_Scaler::KwMidiFX_Scaler (juce::ValueTree scaleStateTree, MidiFxScaleData& scaleDataModel)
    : KwMidiFxPanelBase (typeIndex, scaleDataModel),
      mapEditor (scaleStateTree, &scaleDataModel),
      scaleData (scaleDataModel)
{
    const auto& colours = *palette;
    const auto background = colours[111];

    contentLayer.addAndMakeVisible (mapEditor);

    contentLayer.addAndMakeVisible (rootLabel);
    rootLabel.setLookAndFeel (&numberLook.get());
    rootLabel.setText ("C", juce::dontSendNotification);
    rootLabel.setColour (juce::Label::textColourId, colours[90]);
    rootLabel.setColour (juce::Label::backgroundColourId, colours[112]);
    rootLabel.setJustificationType (juce::Justification::centredRight);
    rootLabel.setOpaque (true);

    contentLayer.addAndMakeVisible (rootKnob);
    rootKnob.setKnobName ("Root");
    rootKnob.setKnobTooltip ("Sets the root key");
    rootKnob.setKnobColour (colours[112]);
    rootKnob.setSlotOutlineColour (colours[119]);
    rootKnob.mainKnob.setColour (juce::Slider::thumbColourId, colours[118]);
    // This runs for attachment-driven changes too, so host automation of the root also updates the
    // label and the map.
    rootKnob.mainKnob.onValueChange = [this] { onRootChanged(); };

    contentLayer.addAndMakeVisible (rootShiftButton);
    rootShiftButton.setLookAndFeel (&rootShiftLook.get());
    rootShiftButton.setButtonText ("Root\nShift");
    rootShiftButton.setTooltip ("Transpose the incoming notes with root value then applys the scale filter");
    rootShiftButton.setColour (juce::TextButton::buttonOnColourId, background.brighter (2.0f));
    rootShiftButton.setColour (juce::TextButton::textColourOnId, background.darker (0.5f));
    rootShiftButton.setColour (juce::TextButton::buttonColourId, background.darker (1.5f));
    rootShiftButton.setColour (juce::TextButton::textColourOffId, background.brighter (0.3f));
    rootShiftButton.setClickingTogglesState (true);
    rootShiftButton.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight
                                       | juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
    rootShiftButton.setOpaque (true);
    // Clicking only republishes the scale for note names; the toggle's value reaches the parameter
    // through its attachment.
    rootShiftButton.onClick = [this] { mapEditor.publishScaleForNoteNames(); };

    for (int i = 0; i < 2; ++i)
    {
        auto& arrow = presetArrowButtons[i];
        contentLayer.addAndMakeVisible (arrow);
        arrow.setLookAndFeel (&arrowLook.get());
        arrow.setButtonText (i == 0 ? "<" : ">");
        arrow.setTooltip ("Cycle through scale preset files");
        arrow.setColour (juce::TextButton::buttonOnColourId, background.brighter (0.7f));
        arrow.setColour (juce::TextButton::buttonColourId, colours[112]);
        arrow.setColour (juce::TextButton::textColourOffId, background.brighter (1.0f));
        arrow.setColour (juce::TextButton::textColourOnId, background.darker (1.0f));
        arrow.setOpaque (true);
        // `i` is captured by value; only the right arrow passes true.
        arrow.onClick = [this, i] { presets.cycle (i == 1, getPresetFolder()); };
    }

    setOpaque (true);
}

KwMidiFX_Scaler::~KwMidiFX_Scaler()
{
    rootKnob.mainKnob.onValueChange = nullptr;
    rootLabel.setLookAndFeel (nullptr);
    rootShiftButton.setLookAndFeel (nullptr);
    for (auto& arrow : presetArrowButtons)
        arrow.setLookAndFeel (nullptr);
}

void KwMidiFX_Scaler::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerButton (state, "fx_scale_onoff");
    rootKnob.attach (state, "fx_scale_root");
    // Assigning the `unique_ptr` replaces any earlier attachment when this runs again.
    rootShiftAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, "fx_scale_rootshft", rootShiftButton);

    // The label and the map take the attached root value directly here, without publishing.
    const int root = currentRoot();
    rootLabel.setText (noteNames[root], juce::dontSendNotification);
    mapEditor.setRoot (root);
    setPowerState (powerButton.getToggleState());
}

int KwMidiFX_Scaler::currentRoot() const
{
    // The value is truncated and clamped to 0..11, so 12.4 gives 11 and -1 gives 0.
    return juce::jlimit (0, 11, (int) rootKnob.mainKnob.getValue());
}

void KwMidiFX_Scaler::onRootChanged()
{
    const int root = currentRoot();
    rootLabel.setText (noteNames[root], juce::dontSendNotification);
    mapEditor.setRoot (root);
    mapEditor.publishScaleForNoteNames();
}

void KwMidiFX_Scaler::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[111]);
    paintUnitWithPlates (g, controlPlate);
}

void KwMidiFX_Scaler::resized()
{
    layoutHeader();
    layoutControls();
}

void KwMidiFX_Scaler::layoutControls()
{
    controlPlate.clear();
    if (isMinimised())
        return;

    // `side` is the shorter side of the content; the square of that size is cut from the left, and
    // `contentArea` keeps the rest.
    const auto R = contentArea;
    const int side = juce::jmin (R.getWidth(), R.getHeight());
    contentArea = R.withTrimmedLeft (side);

    // The map's square is inset by `e`, which is 3.8% of the height and at least 2.
    const int e = juce::jmax (share (0.038f, R.getHeight()), 2);
    const juce::Rectangle<int> S (R.getX() + e, R.getY() + e, juce::jmax (side - 2 * e, 0), juce::jmax (R.getHeight() - 2 * e, 0));

    const int gap = juce::jmax (share (0.02f, S.getWidth()), 1);
    // The map editor is shifted right by `gap` but keeps the square's width, so its right edge is
    // `mapRight`.
    mapEditor.setBounds (S.getX() + gap, S.getY(), S.getWidth(), S.getHeight());
    const int mapRight = S.getX() + gap + S.getWidth();

    const int right = R.getRight();
    const int aw = juce::jmax (right - mapRight, 0);
    const int dx = share (0.1f, aw);
    const int dy = share (0.03f, R.getHeight());
    // The control area to the right of the map is inset by 10% of its width on each side and by 3%
    // of the content height top and bottom.
    const juce::Rectangle<int> A (juce::jmin (right, mapRight) + dx, R.getY() + dy, aw - 2 * dx, R.getHeight() - 2 * dy);

    // The top row gives 60% of the usable width to the arrows and the rest to the root label,
    // which overlaps the arrows by one pixel.
    const int usable = A.getWidth() - share (0.05f, A.getWidth());
    const int arrowsW = juce::jmin (usable, share (0.6f, usable));
    const int labelW = usable - arrowsW;
    const int rowH = juce::jmin (A.getHeight(), share (0.18f, A.getHeight()));
    const int labelH = rowH - share (0.1f, rowH);
    rootLabel.setBounds (A.getX() + arrowsW - 1, A.getY(), labelW, labelH);

    const int bx = A.getX() + share (0.1f, arrowsW);
    const int bw = arrowsW - 2 * share (0.1f, arrowsW);
    const int ay = A.getY() + share (0.15f, rowH);
    const int ah = rowH - 2 * share (0.15f, rowH);
    // The left arrow takes 45% of the arrows' width, and the right arrow gets the same width at
    // the far end, leaving a gap between them.
    const int w0 = juce::jmin (bw, share (0.45f, bw));
    presetArrowButtons[0].setBounds (bx, ay, w0, ah);
    const int w1 = juce::jmin (bw - w0, w0);
    presetArrowButtons[1].setBounds (bx + bw - w1, ay, w1, ah);

    // The knob is 51.5% of the content height tall and 69% of that wide, centred under the top
    // row.
    const int kh = juce::jmax (share (0.515f, R.getHeight()), 0);
    const int kw = share (0.69f, kh);
    const int kx = A.getX() + A.getWidth() / 2 - kw / 2;
    const int ky = A.getY() + labelH + share (0.07f, labelH);
    rootKnob.setBounds (kx, ky, kw, kh);

    const int bottom = R.getBottom();
    // The button fills the space under the knob, with 15% margins above and below and a further
    // 15% trimmed from its height.
    const int below = juce::jmax (bottom - (ky + kh), 0);
    const int m = share (0.15f, below);
    const int h1 = below - 2 * m;
    rootShiftButton.setBounds (kx + 2, juce::jmin (bottom, ky + kh) + m, juce::jmax (kw - 4, 0), h1 - share (0.15f, h1));

    // The plate is worked out in whole-component coordinates, from the map's right edge to the
    // component's width.
    const float W = (float) getWidth(), H = (float) getHeight();
    const float span = juce::jmax (W - (float) mapRight, 0.0f);
    const float ix = 0.07f * span, iy = 0.025f * H;
    controlPlate.addRoundedRectangle (juce::jmin (W, (float) mapRight) + ix, iy,
                                      juce::jmax (span - 2.0f * ix, 0.0f), juce::jmax (H - 2.0f * iy, 0.0f), 2.0f);
}

void KwMidiFX_Scaler::initialiseUnit()
{
    initialiseHeader();
    // The header names the unit again, and so does the name kept in the state: a reopened
    // editor or a reloaded project must not show the last preset's name over the default map.
    showPresetName (MidiFxUnitType::get (unitTypeIndex).headerText);
    rootKnob.resetValueAndModulation (0.0);
    // `sendNotification` lets the attachment carry the reset to the parameter.
    rootShiftButton.setToggleState (false, juce::sendNotification);
    mapEditor.resetMap();
}

void KwMidiFX_Scaler::loadUnitState (const juce::ValueTree& tree)
{
    loadHeaderState (tree);
    // Root and shift stay as they are: a scale preset brings only its map.
    if (tree.hasProperty ("fx_scale_table"))
        mapEditor.parseScaleMap (tree.getProperty ("fx_scale_table").toString());
}

void KwMidiFX_Scaler::setPowerState (bool on)
{
    mapEditor.setEnabled (on);
    mapEditor.repaint();
    rootKnob.setEnabled (on);
    rootLabel.setVisible (on);
    rootShiftButton.setEnabled (on);
    // The scale is published again once the enabled states have changed.
    mapEditor.publishScaleForNoteNames();
}

void KwMidiFX_Scaler::stateLoaded()
{
    // A state without a map (or with the empty one of an instance whose map was never
    // set) brings the default map, not the map shown before.
    const auto text = mapEditor.scaleTree.getProperty (MapEditor::scaleMapPropertyId).toString();
    mapEditor.parseScaleMap (text.isNotEmpty() ? text : juce::String (MidiFxScaleData::defaultScaleText));
}

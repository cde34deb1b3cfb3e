/*
 * Builds one modulation unit's tile in that unit's palette colour: a power toggle, a live output
 * bar, a window button and a drag handle named "Mod" + N. On each resize, layoutChildren computes
 * the child areas and renders the outlined background into a cached image, which paint only blits.
 * attachParameters binds the power toggle and routes its clicks to applyPowerState, which shows or
 * hides the bar, the handle and the window button.
 */
#include "gui/mod/KwVarn2_ModUnitPanel.h"
#include "gui/main/KwVarn2_SeqModeMainPanel.h"
#include "gui/mod/ModPageLayout.h"

namespace
{
using ModPageLayout::truncated;
} // namespace

KwVarn2_ModUnitPanel::KwVarn2_ModUnitPanel (int index)
    : unitIndex (index),
      dragSource ("Mod" + juce::String (index + 1), (*palette)[KwColourPalette::modUnitColours + index])
{
    const auto unitColour = getUnitColour();

    addAndMakeVisible (dragSource);
    addAndMakeVisible (signalDisplay);
    signalDisplay.setBarColour (unitColour);
    signalDisplay.setBackgroundColour (panelBackground());

    addAndMakeVisible (powerButton);
    powerButton.setButtonText ("Power");
    powerButton.setLookAndFeel (&powerLookAndFeel.get());
    powerButton.setClickingTogglesState (true);
    powerButton.setTooltip ("Modulation unit on/off");
    powerButton.setColour (juce::TextButton::buttonOnColourId, unitColour);
    // A fully transparent off colour lets the tile's painted background show through an unlit
    // button.
    powerButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000));
    powerButton.setColour (juce::TextButton::textColourOffId, unitColour.darker (1.0f));
    powerButton.setColour (juce::TextButton::textColourOnId, unitColour.brighter (0.8f));

    addAndMakeVisible (windowButton);
    windowButton.setButtonText ({});
    windowButton.setLookAndFeel (&windowLookAndFeel.get());
    windowButton.setTooltip ("Opens the modulation signal generator control window.");
    windowButton.setColour (juce::TextButton::buttonOnColourId, unitColour);
    windowButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000));
    windowButton.setColour (juce::TextButton::textColourOffId, unitColour);
    windowButton.setColour (juce::TextButton::textColourOnId, unitColour.darker (1.0f));
    // The sequencer-mode panel owns the unit window: it opens it on this unit, switches it
    // here from another unit, or closes it when it already shows this one.
    windowButton.onClick = [this]
    {
        // Does nothing when the tile is not inside a sequencer-mode panel.
        if (auto* sequencerMode = findParentComponentOfClass<KwVarn2_SeqModeMainPanel>())
            sequencerMode->showModUnitWindow (unitIndex);
    };

    setOpaque (true);
}

KwVarn2_ModUnitPanel::~KwVarn2_ModUnitPanel()
{
    // The binding is dropped before the look-and-feels are unhooked, so the parameter no longer
    // drives the button during teardown.
    powerAttachment.reset();
    powerButton.setLookAndFeel (nullptr);
    windowButton.setLookAndFeel (nullptr);
}

juce::Colour KwVarn2_ModUnitPanel::getUnitColour() const
{
    return (*palette)[KwColourPalette::modUnitColours + unitIndex];
}

juce::Colour KwVarn2_ModUnitPanel::panelBackground() const
{
    return palette->forMode (KwColourPalette::panelFill, colourMode);
}

void KwVarn2_ModUnitPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    const auto id = "mod_unit" + juce::String (unitIndex + 1) + "_onoff";

    // Without the parameter, the toggle is left unbound but still flips locally, because clicking
    // toggles its state.
    if (state.getParameter (id) != nullptr)
        powerAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ButtonAttachment> (state, id, powerButton);

    // The attachment clicks the button when the host changes the parameter, so the tile
    // follows automation as well as the user's clicks.
    powerButton.onClick = [this] { applyPowerState(); };
    // Applies the current toggle state once, so the tile matches the parameter straight after
    // binding.
    applyPowerState();
}

void KwVarn2_ModUnitPanel::applyPowerState()
{
    const bool on = powerButton.getToggleState();
    // The power button itself always stays visible, so a unit that is off can be switched back on.
    signalDisplay.setVisible (on);
    dragSource.setVisible (on);
    windowButton.setVisible (on);
}

void KwVarn2_ModUnitPanel::paint (juce::Graphics& g)
{
    g.fillAll (panelBackground());

    // The image is invalid only before the first layout, and until then only the flat fill is
    // drawn.
    if (tileImage.isValid())
        g.drawImage (tileImage, getLocalBounds().toFloat());
}

void KwVarn2_ModUnitPanel::resized()
{
    layoutChildren();
    powerButton.setBounds (powerButtonArea);
    windowButton.setBounds (windowButtonArea);
    dragSource.setBounds (dragSourceArea);
}

void KwVarn2_ModUnitPanel::layoutChildren()
{
    const int w = getWidth(), h = getHeight();

    outlinePath.clear();
    outlinePath.addRoundedRectangle (0.0f, 0.0f, (float) w, (float) h, 2.0f, 2.0f, true, true, true, true);

    // The top band holds the square power button and the display; the bottom share holds the
    // window button and the handle. topHeight is whatever h leaves after the bottom share, which
    // is capped at h, so it is never negative.
    const int bottomHeight = juce::jmin (h, truncated (h, 0.6f));
    const int topHeight = h - bottomHeight;

    // Example: with topHeight 40 and an inset of 4, the square (1, 1, 40, 40) shrinks to (5, 5,
    // 32, 32).
    powerButtonArea = juce::Rectangle<int> (1, 1, topHeight, topHeight).reduced (truncated (topHeight, 0.1f));

    // a is the power square's side, capped at the width. The display fills the width to its right,
    // inset on both sides and from the top and bottom of the band.
    const int a = juce::jmin (topHeight, w);
    const int sideInset = truncated (w - a, 0.1f);
    const int topInset = truncated (topHeight, 0.12f);
    const int displayHeight = juce::jmax (0, topHeight - 2 * topInset);
    // A 0.39 share of the display height is left empty above the bar, so the bar occupies only the
    // lower part of its area.
    const int emptyTop = juce::jmin (displayHeight, truncated (displayHeight, 0.39f));
    signalDisplay.setBounds (a + sideInset, topInset + emptyTop, juce::jmax (0, w - a - 2 * sideInset),
                             displayHeight - emptyTop);

    const int g1 = juce::jmax (1, truncated (bottomHeight, 0.13f));
    const int rowHeight = juce::jmax (0, bottomHeight - 2 * g1);
    const int g2 = juce::jmax (1, truncated (rowHeight, 0.15f));
    const int half = truncated (w, 0.5f);
    const juce::Rectangle<int> row (0, topHeight + g1, w, rowHeight);

    // The bottom row splits at half the width, with the window button on the left and the handle
    // on the right, each inset twice as far horizontally as vertically.
    windowButtonArea = row.withWidth (half).reduced (2 * g2, g2);
    dragSourceArea = row.withLeft (half).reduced (2 * g2, g2);

    // Re-rendered on every layout so the cached outline matches the new size.
    renderTileImage();
}

void KwVarn2_ModUnitPanel::renderTileImage()
{
    // The size is clamped to at least 1 x 1 because JUCE images need positive dimensions, which a
    // zero-sized tile would otherwise violate.
    juce::Image image (juce::Image::RGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
    juce::Graphics g (image);
    const auto unitColour = getUnitColour();

    g.fillAll (panelBackground());
    g.setColour (unitColour.darker (0.6f).withAlpha ((juce::uint8) 0x19));
    // A faint tinted fill comes first, then a brighter 1-pixel outline on the same rounded path;
    // because the path runs along the tile's edge, half of the stroke falls outside the image.
    g.fillPath (outlinePath);
    g.setColour (unitColour.brighter (0.35f).withAlpha ((juce::uint8) 0x99));
    g.strokePath (outlinePath, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    tileImage = image;
}

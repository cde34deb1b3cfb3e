/*
 * Assembles the sequencer page: a strip column, a clock cell, a tabbed area holding the sequencer
 * panels, and a bottom bar with a page selector, a mode strip and the bottom pages. It also
 * manages a floating modulation-unit window that is parented to the editor rather than to this
 * panel. The constructor wires each child to the parameter state and restores the stored bottom
 * page from uiState. resized runs layoutChildren, which computes every rectangle from fractions of
 * the panel size, re-applies the two global step modes and redraws the cached background image
 * that paint stretches over the fill. Two parameter attachments keep the velocity and gate step
 * rows enabled only in mode 1.
 */
#include "gui/main/KwVarn2_SeqModeMainPanel.h"

#include <cmath>

namespace
{
    const char* const sequencerTabNames[] = { "Acid", "Dark", "M5816", "Step16", "Hexa", "Euclid" };
    const char* const bottomTabNames[] = { "Mod", "Snap", "Trig Mode", "Midi Map" };
    const char* const globalStepIds[] = { "seqctrl_velo_globalstep", "seqctrl_gate_globalstep" };

    int roundHalfEven (float v)
    {
        // std::nearbyint rounds in the current floating-point rounding mode. In the default mode,
        // ties go to the even integer, so 2.5 gives 2 and 3.5 gives 4.
        return (int) std::nearbyint (v);
    }
}

juce::Rectangle<int> KwVarn2_SeqModeMainPanel::roundedRect (juce::Rectangle<float> r)
{
    // Each of x, y, width and height is rounded on its own, so the right edge can differ by a
    // pixel from rounding x plus width.
    return { roundHalfEven (r.getX()), roundHalfEven (r.getY()), roundHalfEven (r.getWidth()), roundHalfEven (r.getHeight()) };
}

KwVarn2_SeqModeMainPanel::KwVarn2_SeqModeMainPanel (const Sources& sources)
    : acidPanel (sources.stepPosition),
      darkPanel (sources.stepPosition),
      m5816Panel (sources.stepPosition),
      step16Panel (sources.stepPosition),
      hexaPanel (sources.stepPosition),
      euclidPanel (sources.euclidData, sources.stepPosition),
      snapshotPanel (sources.chainPosition, sources.midiMapState),
      modulationArea (sources.uiState, sources.modRecords.displayValues),
      midiTrigPanel (sources.midiMapState),
      midiMapOverview (sources.midiMapState),
      floatingContent (sources.modRecords),
      uiState (sources.uiState),
      stepPosition (sources.stepPosition)
{
    // Its background fills it with opaque colours, so the main panel below is not painted.
    setOpaque (true);
    auto& parameters = sources.parameters;
    colourMode = sources.colourMode;

    addAndMakeVisible (stripHolder);
    stripHolder.attachSeqCtrlKnobs (parameters);

    addAndMakeVisible (clockPanel);
    clockPanel.attachParameters (parameters);

    addAndMakeVisible (bottomSelector);

    addAndMakeVisible (sequencerTabs);
    sequencerTabs.setOutline (0);

    // The array is indexed by sequencer mode and tabs are added in the same order, so a tab index
    // picks the panel of that mode.
    sequencerPanels[0] = &acidPanel;
    sequencerPanels[1] = &darkPanel;
    sequencerPanels[2] = &m5816Panel;
    sequencerPanels[3] = &step16Panel;
    sequencerPanels[ModeButton2::hexaMode] = &hexaPanel;
    sequencerPanels[ModeButton2::euclidMode] = &euclidPanel;

    for (int mode = 0; mode < numModes; ++mode)
        sequencerTabs.addTab (sequencerTabNames[mode], palette->forMode (KwColourPalette::seqPanelBackground, colourMode),
                              sequencerPanels[(size_t) mode], false);

    acidPanel.attachParameters (parameters);
    darkPanel.attachParameters (parameters);
    m5816Panel.attachParameters (parameters);
    step16Panel.attachParameters (parameters);
    hexaPanel.attachParameters (parameters);
    euclidPanel.attachParameters (parameters);

    // Must come after the panels are wired, because the initial update immediately enables or
    // disables their rows.
    followGlobalStepModes (parameters);

    for (auto& tile : modulationArea.unitTiles)
        tile.attachParameters (parameters);
    modulationArea.macroKnobPanel.attachParameters (parameters);
    modulationArea.macroButtonPanel.attachParameters (parameters);

    snapshotPanel.attachParameters (parameters);
    midiTrigPanel.attachParameters (parameters);

    addAndMakeVisible (bottomTabs);
    const auto bottomColour = palette->forMode (KwColourPalette::panelFill, colourMode);
    bottomTabs.setColour (juce::TabbedComponent::backgroundColourId, bottomColour);
    bottomTabs.setOutline (0);

    juce::Component* const bottomPages[numBottomPages] = { &modulationArea, &snapshotPanel, &midiTrigPanel, &midiMapOverview };

    for (int page = 0; page < numBottomPages; ++page)
        bottomTabs.addTab (bottomTabNames[page], bottomColour, bottomPages[page], false);

    // The window shows the content without owning it; the window's layout sizes it.
    floatingContent.attachParameters (parameters);
    floatingContent.setSize (100, 100);
    floatingWindow.showContent (floatingContent);

    addAndMakeVisible (modeStrip);
    modeStrip.attachParameters (parameters);

    // The stored page, or the nearest one; the selector's click writes it back.
    const int page = juce::jlimit (0, numBottomPages - 1, (int) uiState.getProperty (bottomTabKey, 0));
    bottomSelector.buttons[page].setToggleState (true, juce::sendNotification);

    setOpaque (true);
    updateColourMode();
}

KwVarn2_SeqModeMainPanel::~KwVarn2_SeqModeMainPanel()
{
    // Dropping the attachments first keeps their callbacks, which capture this and touch the
    // sequencer panels, from running while members are being destroyed.
    for (auto& follower : stepModeFollowers)
        follower.reset();
}

void KwVarn2_SeqModeMainPanel::followGlobalStepModes (juce::AudioProcessorValueTreeState& parameters)
{
    // The rows follow the two parameters from the first value on, not only at layouts.
    for (int selector = 0; selector < 2; ++selector)
    {
        auto* parameter = parameters.getParameter (globalStepIds[selector]);

        // A missing parameter leaves that selector without a follower and its stepModes entry at
        // its initial value.
        if (parameter == nullptr)
            continue;

        stepModeFollowers[(size_t) selector] = std::make_unique<juce::ParameterAttachment> (
            *parameter,
            [this, selector] (float value)
            {
                stepModes[(size_t) selector] = (int) value;
                applyGlobalStepModes (selector, stepModes[(size_t) selector]);
            });
        // Delivers the current value at once, so the rows reflect the parameter before the first
        // layout.
        stepModeFollowers[(size_t) selector]->sendInitialUpdate();
    }
}

void KwVarn2_SeqModeMainPanel::applyGlobalStepModes (int selector, int mode)
{
    // Any selector other than 0 or 1 is ignored.
    if (selector != 0 && selector != 1)
        return;

    // Selector 0 rules the per-step velocity rows of the M5816 and Step16 panels and the
    // velocity knobs of the Euclid tracks, selector 1 the gate rows and gate knobs.
    stepRowsEnabled[(size_t) selector] = (mode == 1);
    (selector == 0 ? m5816Panel.velocityRow : m5816Panel.gateRow).setEnabled (mode == 1);
    (selector == 0 ? step16Panel.velocityRow : step16Panel.gateRow).setEnabled (mode == 1);
    euclidPanel.setStepKnobsEnabled (selector, mode == 1);
}

void KwVarn2_SeqModeMainPanel::selectSequencerTab (int index)
{
    // The tab and the strip of the same index are switched together, and the hexagon pitch names
    // are refreshed on every switch.
    sequencerTabs.setCurrentTabIndex (index);
    stripHolder.showStripOfMode (index);
    updateHexaPitchNames();
}

void KwVarn2_SeqModeMainPanel::updateHexaPitchNames()
{
    hexaPanel.hexagonPanel.updatePitchNames();
}

void KwVarn2_SeqModeMainPanel::selectBottomTab (int index)
{
    const int page = juce::jlimit (0, numBottomPages - 1, index);
    bottomTabs.setCurrentTabIndex (page);
    // The clamped page is written to uiState, so the constructor can restore it the next time the
    // panel is built.
    uiState.setProperty (bottomTabKey, page, nullptr);
}

void KwVarn2_SeqModeMainPanel::showModUnitWindow (int unit)
{
    auto* editor = findParentComponentOfClass<juce::AudioProcessorEditor>();

    // The unit must be a valid index into windowTitles; without an editor ancestor, nothing
    // happens.
    if (editor == nullptr || ! juce::isPositiveAndBelow (unit, windowTitles.size()))
        return;

    // The window counts as open while it is a child of the editor. Asking again for the shown unit
    // closes it, and asking for another unit swaps the content and title in place.
    if (editor->findChildWithID (MyDocumentWindow::componentId) != nullptr)
    {
        if (floatingContent.currentUnit == unit)
        {
            editor->removeChildComponent (&floatingWindow);
            return;
        }

        floatingContent.showUnit (unit);
        floatingWindow.setName (windowTitles[unit]);
        floatingContent.repaint();
        return;
    }

    // A window the user dragged past the right edge of its place comes back to it.
    if (floatingWindow.getX() >= windowBounds.getRight())
        floatingWindow.setBounds (windowBounds);

    floatingContent.showUnit (unit);
    floatingWindow.setName (windowTitles[unit]);
    floatingWindow.setAlwaysOnTop (true);
    floatingWindow.setVisible (true);
    // Opening adds the window to the editor, not to this panel, so it can float above the editor's
    // other children.
    editor->addAndMakeVisible (floatingWindow);
}

void KwVarn2_SeqModeMainPanel::hideModUnitWindow()
{
    // Removes the window only when it is currently a child of the editor; otherwise nothing
    // happens.
    if (auto* editor = findParentComponentOfClass<juce::AudioProcessorEditor>())
        if (editor->findChildWithID (MyDocumentWindow::componentId) != nullptr)
            editor->removeChildComponent (&floatingWindow);
}

void KwVarn2_SeqModeMainPanel::initialiseModEnvelopes()
{
    floatingContent.initialiseEnvelopes();
}

void KwVarn2_SeqModeMainPanel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqModePanelFill, colourMode);

    for (int i = 0; i < sequencerTabs.getNumTabs(); ++i)
        sequencerTabs.setTabBackgroundColour (i, palette->forMode (KwColourPalette::seqPanelBackground, colourMode));

    for (int i = 0; i < bottomTabs.getNumTabs(); ++i)
        bottomTabs.setTabBackgroundColour (i, palette->forMode (KwColourPalette::panelFill, colourMode));

    // Panels that are not KwVarnolt2_GuiBase are skipped; the others take the new colour mode and
    // recolour themselves.
    for (auto* panel : sequencerPanels)
        if (auto* seqPanel = dynamic_cast<KwVarnolt2_GuiBase*> (panel))
        {
            seqPanel->colourMode = colourMode;
            seqPanel->updateColourMode();
        }

    stripHolder.colourMode = colourMode;
    stripHolder.repaint();

    repaint();
}

void KwVarn2_SeqModeMainPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);

    // The cached image is stretched over the whole panel, so an image of another size is scaled
    // rather than leaving areas unpainted.
    if (backgroundImage.isValid())
        g.drawImage (backgroundImage, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
}

void KwVarn2_SeqModeMainPanel::resized()
{
    // layoutChildren only computes the rectangles and the background; the bounds are applied here.
    layoutChildren();

    // The floating window is a child of the editor, so the rectangle computed here is its
    // place in the editor.
    stripHolder.setBounds (stripHolderBounds);
    clockPanel.setBounds (clockBounds);
    sequencerTabs.setBounds (sequencerTabsBounds);
    modeStrip.setBounds (modeStripBounds);
    bottomTabs.setBounds (bottomTabsBounds);
    floatingWindow.setBounds (windowBounds);
}

void KwVarn2_SeqModeMainPanel::layoutChildren()
{
    // Depth 0 hides both tab bars; pages are switched through selectSequencerTab and
    // selectBottomTab.
    sequencerTabs.setTabBarDepth (0);
    bottomTabs.setTabBarDepth (0);

    const float W = (float) getWidth(), H = (float) getHeight();

    // For a 1000 x 600 panel: after the 1 px right trim, the left column L is 170 wide and the
    // bottom band B is 0.169 x 600 = 101.4 high. The margin m is 0.025 x 170 = 4.25. r is then
    // reduced by m and widened back to the left by m, to x = 170.
    auto r = juce::Rectangle<float> (0.0f, 0.0f, W, H);
    r.removeFromRight (1.0f);
    auto L = r.removeFromLeft (0.17f * W);
    auto B = r.removeFromBottom (0.169f * r.getHeight());

    const float m = 0.025f * L.getWidth();
    L = L.reduced (m);
    r = r.reduced (m);
    r.setLeft (r.getX() - m);

    B = B.reduced (m);
    B.setTop (B.getY() - 0.3f * m);
    // B is stretched to span the sequencer area's width, starting 1 px to its left, so the bottom
    // bar lines up under it.
    B.setLeft (r.getX() - 1.0f);
    B.setRight (r.getRight());

    auto M = B.removeFromLeft (0.18f * B.getWidth());
    M.setTop (M.getY() - 0.85f * m);
    M.removeFromRight (0.0135f * M.getWidth());

    // The mode strip spans from the sequencer area's left edge to the mode cell's right edge. It
    // is then inset 1 px left and right and 2 px top and bottom, never below zero size.
    auto modeBounds = roundedRect ({ r.getX(), M.getY(), juce::jmax (0.0f, M.getRight() - r.getX()), M.getHeight() });
    modeBounds = { modeBounds.getX() + 1, modeBounds.getY() + 2, juce::jmax (0, modeBounds.getWidth() - 2),
                   juce::jmax (0, modeBounds.getHeight() - 4) };

    auto P = B.removeFromLeft (0.09f * B.getWidth());
    // At least 1 px, or 10 % of P's width if larger, is taken off the selector cell's right side,
    // separating it from the pages.
    P.removeFromRight (juce::jmax (0.1f * P.getWidth(), 1.0f));

    L.removeFromRight (juce::jmax (0.015f * L.getWidth(), 1.0f));
    // The strip column ends level with the sequencer area, leaving the bottom band's row for the
    // clock cell.
    L.setBottom (r.getBottom());

    stripColumn = L;
    clockCell = { L.getX(), B.getY(), L.getWidth(), B.getHeight() };
    sequencerArea = r;
    modeCell = M;
    selectorCell = P;
    pageCell = B;

    clockBounds = roundedRect (clockCell.reduced (4.0f));
    stripHolderBounds = roundedRect (L.reduced (4.4f));
    sequencerTabsBounds = roundedRect (r.reduced (4.4f));
    bottomTabsBounds = roundedRect (B.reduced (4.4f));

    // The mode strip is centred on the bottom pages.
    modeBounds.setY (bottomTabsBounds.getY() + bottomTabsBounds.getHeight() / 2 - modeBounds.getHeight() / 2);
    modeStripBounds = modeBounds;

    const auto& tabs = sequencerTabsBounds;
    // Worked example: sequencer tabs of 800 x 500 give dx = 176 and dy = 40, so the window is 448
    // x 420. In a 1000 x 600 panel it is centred at x = 276, y = 90.
    const int dx = (int) (0.22f * (float) tabs.getWidth()), dy = (int) (0.08f * (float) tabs.getHeight());
    const int ww = juce::jmax (tabs.getWidth() - 2 * dx, 0), wh = juce::jmax (tabs.getHeight() - 2 * dy, 0);
    windowBounds = { getWidth() / 2 - ww / 2, getHeight() / 2 - wh / 2, ww, wh };

    bottomSelector.setBounds (roundedRect (P.reduced (4.0f)));

    // Re-applied on every layout, so the step rows keep the stored modes.
    applyGlobalStepModes (0, stepModes[0]);
    applyGlobalStepModes (1, stepModes[1]);

    renderBackgroundImage();
}

void KwVarn2_SeqModeMainPanel::renderBackgroundImage()
{
    // Serialises rendering against any other code holding imageLock.
    const juce::ScopedLock sl (imageLock);

    // The image is at least 1 x 1, so a panel of zero size still yields a valid image; it starts
    // cleared.
    juce::Image image (juce::Image::RGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
    juce::Graphics g (image);

    const auto fill = palette->forMode (KwColourPalette::panelFill, colourMode);
    g.fillAll (backgroundColour);

    g.setColour (fill);
    g.fillRoundedRectangle (stripColumn, 4.0f);
    g.fillRoundedRectangle (clockCell, 4.0f);
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (stripColumn, 4.0f, 1.5f);
    g.drawRoundedRectangle (clockCell, 4.0f, 1.5f);

    g.setColour (palette->forMode (KwColourPalette::seqPanelBackground, colourMode));
    g.fillRoundedRectangle (sequencerArea, 4.0f);
    g.setColour (fill);
    g.drawRoundedRectangle (sequencerArea, 4.0f, 2.0f);

    // The selector cell and the page cell form one bar: rounded at its two outer ends.
    juce::Path bar;
    const auto& P = selectorCell;
    const auto& B = pageCell;
    // Corner flags run top-left, top-right, bottom-left, bottom-right, so the page cell rounds
    // only its right corners and the selector cell only its left corners.
    bar.addRoundedRectangle (B.getX(), B.getY(), B.getWidth(), B.getHeight(), 4.0f, 4.0f, false, true, false, true);
    bar.addRoundedRectangle (P.getX(), P.getY(), P.getWidth(), P.getHeight(), 4.0f, 4.0f, true, false, true, false);
    g.setColour (fill);
    g.fillPath (bar);
    // Fills from 10 px inside the selector cell to 10 px inside the page cell, closing the gap
    // between them so the two read as one bar.
    g.fillRect (juce::Rectangle<float> (P.getRight() - 10.0f, P.getY(), B.getX() + 10.0f - (P.getRight() - 10.0f), P.getHeight()));

    g.setColour (juce::Colours::white.withAlpha ((juce::uint8) 0x59));
    // A thin, semi-transparent white divider sits 2 px right of the selector cell and covers the
    // middle 80 % of its height.
    g.drawLine (P.getRight() + 2.0f, P.getY() + 0.1f * P.getHeight(), P.getRight() + 2.0f, P.getY() + 0.9f * P.getHeight(), 0.5f);

    // Replaces the cached image that paint draws.
    backgroundImage = image;
}

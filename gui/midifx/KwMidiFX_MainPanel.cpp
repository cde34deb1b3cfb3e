/*
 * Hosts the MIDI effect rack in a horizontally scrolling viewport, with a side tab holding the
 * Menu and Lock buttons and the recorder panel to its right. resized derives every area from the
 * panel size, asks the rack to lay out its units to learn its content width, and then restores the
 * scroll position. Wheel and scrollbar moves restart a 300 ms timer that writes that position back
 * into stateTree as a share of the rack width. The Menu popup joins the preset file list with rack
 * commands; presets are written through createRackTree and read back through the presets
 * callbacks. Lock is a state property checked before the rack is initialised.
 */
#include "gui/midifx/KwMidiFX_MainPanel.h"

#include "engine/XmlNumberText.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/kit/KwMessageWindow.h"
#include "gui/midifx/MidiFxPopupOptions.h"
#include "gui/midifx/MidiFxUnitType.h"
#include "plugin/Kwvarnolt2_freeAudioProcessor.h"

#include <cmath>
#include "gui/kit/LayoutShare.h"

namespace
{
// One corner radius for the frame, tab and recorder paths.
constexpr float mainPanelCornerSize = 4.0f;

using LayoutShare::share;
} // namespace

KwMidiFX_MainPanel::KwMidiFX_MainPanel (Kwvarnolt2_freeAudioProcessor& processor)
    : recorderPanel (processor.midiRecData),
      stateTree (processor.midiFxTree),
      presets (".midifxrack", firstPresetItem, true),
      settings (processor)
{
    addAndMakeVisible (recorderPanel);
    recorderPanel.attachParameters (processor.valueTreeState);
    // Reports false when no engine exists; otherwise the result is whatever the recorder returns
    // for the finished take.
    recorderPanel.midiFileItem.copyTake = [&processor] (juce::MidiMessageSequence& take)
    {
        auto* engine = processor.getMainEngine();
        return engine != nullptr && engine->getRecorder().copyFinishedTake (take);
    };

    // A default folder until buildRackMenu reads the folder from the settings.
    presetFolder = MidiFxUnitType::defaultPresetFolder (MidiFxUnitType::rackPresetFolderIndex);

    setupHeaderButton (menuButton, "Menu");
    menuButton.onClick = [this] { showRackMenu(); };

    setupHeaderButton (lockButton, "Lock");
    // The lock look and the tooltip below replace the ones setupHeaderButton just gave both
    // buttons.
    lockButton.setLookAndFeel (&lockLook.get());
    lockButton.setClickingTogglesState (true);
    lockButton.setTooltip ("If lock is active, midi fx units will ignore preset change");
    lockButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xff414141));
    lockButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffdddddd));
    lockButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffdddddd));
    lockButton.getProperties().set ("reduce", 0.13);
    // Takes its initial state from stateTree without a notification, so onLockClicked does not
    // write the value straight back.
    lockButton.setToggleState (isLocked(), juce::dontSendNotification);
    lockButton.onClick = [this] { onLockClicked(); };

    addAndMakeVisible (viewport);
    // Scrollbar drags reach scrollBarMoved, which restarts the position timer.
    viewport.getHorizontalScrollBar().addListener (this);

    rackContent = std::make_unique<KwMidiFX_RackContentPanel> (processor);
    // false: the panel owns the rack through rackContent, so the viewport must not delete it.
    viewport.setViewedComponent (rackContent.get(), false);
    viewport.setScrollBarsShown (false, true, false, false);

    auto& scrollBar = viewport.getHorizontalScrollBar();
    scrollBar.setAutoHide (false);
    scrollBar.setLookAndFeel (&baseLook.get());
    scrollBar.setColour (juce::ScrollBar::thumbColourId, juce::Colour (0xffcccccc));
    scrollBar.setColour (juce::ScrollBar::backgroundColourId, (*palette)[5].brighter (0.12f));
    // Listens to the scrollbar and its children, so wheel events over the bar arrive in
    // mouseWheelMove.
    scrollBar.addMouseListener (this, true);

    presets.createDocument = [this] (const juce::String& name) { return createRackTree (name); };
    presets.loadTree = [this] (const juce::ValueTree& tree)
    {
        if (rackContent != nullptr)
            rackContent->loadRackTree (tree);
    };
    presets.reportFailure = [this] (const juce::String& text) { reportFailure (text); };
    presets.folderNotFound = [this] { showRackFolderNotFound(); };

    setOpaque (true);
}

KwMidiFX_MainPanel::~KwMidiFX_MainPanel()
{
    // Stores the position one last time and stops the timer, so no store is left pending after
    // teardown.
    storeViewPosition();
    stopTimer (viewPositionTimer);

    auto& scrollBar = viewport.getHorizontalScrollBar();
    scrollBar.removeMouseListener (this);
    scrollBar.removeListener (this);
    scrollBar.setLookAndFeel (nullptr);
    menuButton.setLookAndFeel (nullptr);
    lockButton.setLookAndFeel (nullptr);

    // Unhooks the rack from the viewport before rackContent deletes it.
    viewport.setViewedComponent (nullptr, false);
    rackContent.reset();
}

void KwMidiFX_MainPanel::setupHeaderButton (juce::TextButton& button, const juce::String& text)
{
    const auto body = (*palette)[111];

    addAndMakeVisible (button);
    button.setButtonText (text);
    button.setLookAndFeel (&menuLook.get());
    button.setTooltip ("Midi FX Menu: ");
    button.setOpaque (true);
    button.setColour (juce::TextButton::buttonOnColourId, body.darker (1.0f));
    button.setColour (juce::TextButton::buttonColourId, (*palette)[5]);
    button.setColour (juce::TextButton::textColourOffId, body.brighter (2.0f));
    button.setColour (juce::TextButton::textColourOnId, body.darker (1.0f));
}

void KwMidiFX_MainPanel::reportFailure (const juce::String& text)
{
    // Failures go to the enclosing editor when there is one, otherwise to the log.
    if (auto* editor = findParentComponentOfClass<KwEditorBase>())
        editor->reportFailure (text);
    else
        juce::Logger::writeToLog (text);
}

//==============================================================================
void KwMidiFX_MainPanel::resized()
{
    // Layout needs the rack's content width, so nothing is placed until the rack exists.
    if (rackContent == nullptr)
        return;

    const int W = getWidth(), H = getHeight();
    const int e = juce::jlimit (1, 10, share (0.0041f, W));
    const int m = share (0.009f, W);

    const int w0 = juce::jmax (0, W - 2 * m);
    // The view leaves the right quarter of w0 for the tab and the recorder.
    const int w = w0 - juce::jmin (w0, share (0.25f, w0));
    const int h = juce::jmax (0, H - 2 * e);
    viewArea = { m, e, w, h };

    // s is the scrollbar thickness, at least 2 px; the units are laid out in the height above the
    // bar.
    const int s = juce::jmax (2, share (0.045f, h));
    const int contentWidth = rackContent->layoutUnits ({ m, e, w, juce::jmax (0, h - s) });

    viewport.setBounds (viewArea);
    viewport.setScrollBarThickness (s);

    // A rack wider than the view is made shorter by the scrollbar so it sits above the bar;
    // otherwise it fills the view and nothing scrolls.
    if (juce::jmax (0, contentWidth) > w)
        rackContent->setSize (juce::jmax (0, contentWidth), h - juce::jmin (s, h));
    else
        rackContent->setSize (w, h);

    // The frame reaches 4 px past the view on each side.
    frameArea = { (float) (m - 4), (float) e, (float) (w + 8), (float) h };
    framePath.clear();
    framePath.addRoundedRectangle (frameArea, mainPanelCornerSize);

    // The tab takes 35% of the height (h = 200 gives 70) and 2.5% of the frame width, and starts
    // at the frame's right edge.
    const float tabHeight = (float) h - juce::jmin ((float) h, 0.65f * (float) h);
    tabArea = { frameArea.getRight(), (float) e, juce::jmax (0.0f, 0.025f * frameArea.getWidth()), tabHeight };
    framePath.addRoundedRectangle (tabArea, mainPanelCornerSize);

    // Wheel scrolling is accepted anywhere over the frame and the tab together.
    const auto frameBounds = framePath.getBounds();
    wheelArea = { juce::roundToInt (frameBounds.getX()), juce::roundToInt (frameBounds.getY()),
                  juce::roundToInt (frameBounds.getWidth()), juce::roundToInt (frameBounds.getHeight()) };

    buttonArea = { juce::roundToInt (tabArea.getX() + 1.0f), juce::roundToInt (tabArea.getY() + 1.0f),
                   juce::roundToInt (juce::jmax (0.0f, tabArea.getWidth() - 2.0f)),
                   juce::roundToInt (juce::jmax (0.0f, tabArea.getHeight() - 2.0f)) };

    const int bh = buttonArea.getHeight();
    // The lower half goes to Lock and any odd pixel to Menu: bh = 69 gives lower 34 and upper 35.
    // p = 3 pads each button above and below.
    const int lower = juce::jmin (bh, bh / 2);
    const int upper = bh - lower;
    const int p = lower / 10;
    const int bx = buttonArea.getX(), by = buttonArea.getY(), bw = juce::jmax (0, buttonArea.getWidth());
    menuButton.setBounds (bx, by + p, bw, juce::jmax (0, upper - 2 * p));
    lockButton.setBounds (bx, by + upper + p, bw, juce::jmax (0, lower - 2 * p));

    const int g = juce::jmax (1, share (0.006f, W));
    const int start = (int) tabArea.getRight() + g + 1;
    const int end = W - (m - 4);
    // The recorder box runs from just past the tab to the mirror of the frame's 4 px overhang; x
    // is held at end and the width at 0 when the space runs out.
    const juce::Rectangle<float> box ((float) juce::jmin (end, start), (float) e, (float) juce::jmax (0, end - start), (float) h);
    recorderPath.clear();
    recorderPath.addRoundedRectangle (box, mainPanelCornerSize);

    // The recorder panel sits 5 px inside its outlined box.
    const auto inner = box.reduced (5.0f);
    recorderArea = { juce::roundToInt (inner.getX()), juce::roundToInt (inner.getY()),
                     juce::roundToInt (juce::jmax (0.0f, box.getWidth() - 10.0f)),
                     juce::roundToInt (juce::jmax (0.0f, box.getHeight() - 10.0f)) };
    recorderPanel.setBounds (recorderArea);

    // Restored after the rack has its final size, because the stored value is a share of that
    // width.
    restoreViewPosition();
}

void KwMidiFX_MainPanel::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[1]);

    // The frame, tab and recorder box share one fill, and only the recorder box gets the black
    // outline.
    g.setColour ((*palette)[5]);
    g.fillPath (framePath);
    g.fillPath (recorderPath);

    g.setColour (juce::Colour (0xff000000));
    g.strokePath (recorderPath, juce::PathStrokeType (1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

//==============================================================================
void KwMidiFX_MainPanel::storeViewPosition()
{
    // Only a state that already has the property is written; this method never creates it.
    if (rackContent == nullptr || ! stateTree.hasProperty (viewPositionPropertyId))
        return;

    // A rack without width has no position to keep (and a share of 0 is no number).
    const int width = rackContent->getWidth();
    if (width <= 0)
        return;

    // A view at x 300 in a 1200 px rack stores 0.25.
    const double fraction = juce::jlimit (0.0, 1.0, (double) viewport.getViewPositionX() / (double) width);
    stateTree.setProperty (viewPositionPropertyId, fraction, nullptr);
}

void KwMidiFX_MainPanel::restoreViewPosition()
{
    if (rackContent == nullptr || ! stateTree.hasProperty (viewPositionPropertyId))
        return;

    // The value is read back from its text form; a non-finite result leaves the view where it is.
    // 0.25 in a 1600 px rack scrolls to x = 400.
    const double fraction = XmlNumberText::read (stateTree.getProperty (viewPositionPropertyId).toString().toRawUTF8());
    if (! std::isfinite (fraction))
        return;

    const int x = (int) ((double) rackContent->getWidth() * juce::jlimit (0.0, 1.0, fraction));
    viewport.setViewPosition (x, 0);
}

void KwMidiFX_MainPanel::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    auto& scrollBar = viewport.getHorizontalScrollBar();
    // Events come from this panel itself or, through the mouse listener, from the scrollbar and
    // its children.
    const bool fromScrollBar = event.eventComponent == &scrollBar || scrollBar.isParentOf (event.eventComponent);

    // Over the scrollbar the pointer must lie within the bar; otherwise only events on this panel
    // inside wheelArea count, so events on child components such as the recorder are ignored.
    const bool scrolls = fromScrollBar ? scrollBar.getLocalBounds().contains (event.getEventRelativeTo (&scrollBar).getPosition())
                                       : event.eventComponent == this && wheelArea.contains (event.getPosition());
    if (! scrolls)
        return;

    viewport.mouseWheelMove (event.getEventRelativeTo (&viewport), wheel);
    // The store is delayed until scrolling has paused for 300 ms.
    startTimer (viewPositionTimer, 300);
}

void KwMidiFX_MainPanel::scrollBarMoved (juce::ScrollBar*, double)
{
    startTimer (viewPositionTimer, 300);
}

void KwMidiFX_MainPanel::timerCallback (int timerId)
{
    if (timerId != viewPositionTimer)
        return;

    // One-shot: each pause stores the position once.
    stopTimer (viewPositionTimer);
    storeViewPosition();
}

void KwMidiFX_MainPanel::itemDragMove (const SourceDetails& details)
{
    // The view scrolls while a dragged unit nears its left or right edge.
    const auto position = viewport.getLocalPoint (this, details.localPosition);
    // The edge zone is 8% of the panel width but at least 10 px, and the view scrolls 5 px at a
    // time.
    viewport.autoScroll (position.x, position.y, juce::jmax (10, share (0.08f, getWidth())), 5);
}

//==============================================================================
bool KwMidiFX_MainPanel::isLocked() const
{
    // Read as text and parsed as an integer, so a missing property gives 0, which means unlocked.
    return stateTree.getProperty (lockPropertyId, 0).toString().getIntValue() > 0;
}

void KwMidiFX_MainPanel::onLockClicked()
{
    // Written without the undo manager, so the lock is not undoable.
    stateTree.setProperty (lockPropertyId, lockButton.getToggleState(), nullptr);
}

void KwMidiFX_MainPanel::refreshRack()
{
    if (rackContent != nullptr)
        rackContent->refreshFromState();
}

void KwMidiFX_MainPanel::initialiseRack()
{
    // A locked rack keeps its units when all values are initialised.
    if (! isLocked() && rackContent != nullptr)
        rackContent->removeAllUnits();
}

//==============================================================================
juce::File KwMidiFX_MainPanel::getRackPresetFolder() const
{
    return settings.midiFxPresetFolders[MidiFxUnitType::rackPresetFolderIndex];
}

void KwMidiFX_MainPanel::showRackMenu()
{
    // The menu answers later, so the callback checks that the panel still exists.
    juce::Component::SafePointer<KwMidiFX_MainPanel> self (this);
    MidiFxPopupOptions { 0.05f, 16, 0.023f, 6 }.showFromButton (buildRackMenu(), menuButton, [self] (int result)
    {
        if (self != nullptr)
            self->handleRackMenuResult (result);
    });
}

juce::PopupMenu KwMidiFX_MainPanel::buildRackMenu()
{
    // Re-read from the settings each time, so the list and later saves use the current folder.
    presetFolder = getRackPresetFolder();

    auto menu = presets.buildFileMenu (presetFolder);
    menu.addItem (minimiseAllItem, "Minimize All FX Panels");
    menu.addItem (maximiseAllItem, "Maximize All FX Panels");
    menu.addSeparator();
    menu.addItem (initialiseItem, "Initialize");
    return menu;
}

void KwMidiFX_MainPanel::handleRackMenuResult (int itemId)
{
    juce::Component::SafePointer<KwMidiFX_MainPanel> self (this);
    const auto askToOverwrite = [this]
    {
        // The answer arrives at the rack, which hands it back to saveRackPreset.
        if (rackContent != nullptr)
            rackContent->launchOverwritePrompt (menuButton);
    };
    // Goes through self, so a panel that is gone by then is skipped; otherwise the chosen folder
    // becomes current and is saved in the settings.
    const auto storeFolder = [self] (const juce::File& chosen)
    {
        if (self == nullptr)
            return;

        self->presetFolder = chosen;
        self->settings.midiFxPresetFolders[MidiFxUnitType::rackPresetFolderIndex] = chosen;
        self->settings.saveSettings();
    };

    // File items such as save, save as and the folder items are handled here first; a true result
    // ends the dispatch.
    if (presets.handleFileMenuItem (itemId, getRackPresetFolder(), askToOverwrite, storeFolder))
        return;

    if (itemId == initialiseItem)
    {
        if (rackContent != nullptr)
            rackContent->removeAllUnits();
        // Clears the current preset path along with the units.
        presets.currentPath = {};
    }
    else if (itemId == minimiseAllItem || itemId == maximiseAllItem)
    {
        setAllUnitsMinimised (itemId == minimiseAllItem);
    }
    else if (itemId >= firstPresetItem)
    {
        // Every id from firstPresetItem on stands for a preset file.
        presets.loadItem (itemId);
    }
}

void KwMidiFX_MainPanel::setAllUnitsMinimised (bool minimised)
{
    if (rackContent == nullptr)
        return;

    if (! rackContent->units.isEmpty())
    {
        for (auto* unit : rackContent->units)
            unit->minimiseButton.setToggleState (minimised, juce::dontSendNotification);

        // The toggles were set without notification, so the layout is redone here; the position is
        // stored first so that resized restores the same share.
        storeViewPosition();
        resized();
    }

    // The order is written even when the rack has no units.
    rackContent->writeOrder();
}

void KwMidiFX_MainPanel::saveRackPreset (int mode)
{
    if (mode == saveItem)
        presets.saveOver (presetFolder);
    else
        presets.saveAs (presetFolder);
}

std::unique_ptr<juce::XmlElement> KwMidiFX_MainPanel::createRackTree (const juce::String& name)
{
    juce::ValueTree rack ("MidiFxRack");

    if (rackContent != nullptr)
    {
        for (auto* unit : rackContent->units)
            unit->appendUnitState (rack);

        // Refreshes the order in stateTree and copies it into the preset, empty when none is
        // stored.
        rackContent->writeOrder();
        rack.setProperty (KwMidiFX_RackContentPanel::orderPropertyId,
                          stateTree.getProperty (KwMidiFX_RackContentPanel::orderPropertyId, juce::String()), nullptr);
    }

    auto element = rack.createXml();
    // The preset name is stored as an attribute on the root element.
    element->setAttribute ("presetname", name);
    return element;
}

void KwMidiFX_MainPanel::showRackFolderNotFound()
{
    const juce::Colour black (0xff000000);
    auto window = std::make_unique<KwMessageWindow> ("Preset folder not found", (*palette)[120], (*palette)[121],
                                                     black, black, black, black);
    // Sized from the panel height and shown asynchronously, pointing at the Menu button.
    window->setSize (share (0.3f, getHeight()), share (0.1f, getHeight()));
    juce::CallOutBox::launchAsynchronously (std::move (window), menuButton.getBounds(), this);
}

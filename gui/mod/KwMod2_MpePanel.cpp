/*
 * Builds and lays out the MPE-envelope page and routes its clicks and commands. The preset handler
 * base owns the envelope editor, preset strip and loop-speed controls, and this class wires them
 * together. The strip's name and the editor's preset name share presets.presetName, tool and arrow
 * clicks reach buttonClicked keyed by component ID, and the unit's command value reaches
 * valueChanged. attachParameters binds the loop-speed controls by unit number and then picks knob
 * or list. storeEnvelopeState writes points, preset name and preset file into the unit's points
 * tree, and the destructor also calls it.
 */
#include "gui/mod/KwMod2_MpePanel.h"
#include "gui/kit/KwButtonColours.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/mod/ModPageLayout.h"

namespace
{
using ModPageLayout::truncated;

// The rectangle between two x positions and two y positions (sizes below 0 become 0).
juce::Rectangle<int> between (int left, int top, int right, int bottom)
{
    return { left, top, juce::jmax (0, right - left), juce::jmax (0, bottom - top) };
}
} // namespace

// The handler base is constructed first, before the KwVarnolt2_GuiBase part and this class's
// members, and receives a reference to the page that is still being built.
KwMod2_MpePanel::KwMod2_MpePanel (ModMpeData& data) : KwMPE_PresetMenuHandler (*this, data), unitData (data)
{
    accentColour = (*palette)[KwColourPalette::modUnitColours];
    backgroundColour = palette->forMode (KwColourPalette::panelFill, colourMode);

    // commandValue shares the unit's command value, so a command written into the unit data
    // reaches valueChanged here.
    commandValue.referTo (unitData.commandValue);
    commandValue.addListener (this);

    addAndMakeVisible (envelopePanel);
    envelopePanel.setPositionSource (unitData.positionValue);
    envelopePanel.setAccentColour (accentColour);

    setUpToolButtons();
    setUpRateControls();

    // Only now is the page a component the question box can belong to.
    presets.dialogOwner = this;

    addAndMakeVisible (presetStrip);
    // The page listens to all three strip buttons, but only the arrow IDs "<" and ">" match in
    // buttonClicked; the middle button opens the menu through its own onClick.
    for (auto* button : { &presetStrip.previousButton, &presetStrip.nextButton, &presetStrip.presetButton })
        button->addListener (this);
    // The strip's nameValue and the editor's presetNameValue both refer to presets.presetName, so
    // loading or saving a preset renames the button and the editor together.
    presetStrip.nameValue.referTo (presets.presetName);
    presetStrip.nameValue.addListener (&presetStrip);
    presetStrip.setAccentColour (accentColour);
    envelopePanel.pointsEditor.presetNameValue.referTo (presets.presetName);

    // Before attachParameters runs, the sync toggle is off, so the free-rate knob shows first.
    showRateControlOfSyncState();
    setOpaque (true);
}

KwMod2_MpePanel::~KwMod2_MpePanel()
{
    // The envelope and the preset's identity reach the points tree before the page goes.
    storeEnvelopeState();

    // The attachments are cleared while the controls still exist, which detaches them from their
    // parameters before the look-and-feel pointers are dropped below.
    commandValue.removeListener (this);
    sliderAttachments.clear();
    comboAttachments.clear();
    buttonAttachments.clear();

    // Each control drops its shared look-and-feel before the SharedResourcePointer members release
    // it.
    for (auto& button : toolButtons)
        button.setLookAndFeel (nullptr);
    speedLabel.setLookAndFeel (nullptr);
    rateList.setLookAndFeel (nullptr);
    rateKnob.setLookAndFeel (nullptr);
    syncButton.setLookAndFeel (nullptr);
}

// Returns 28 texts, matching numRateItems, in the order of the "_orvex_srate" values they stand
// for.
juce::StringArray KwMod2_MpePanel::rateItemTexts()
{
    // The engine plays "16/1" for the last two values, so the last item says so too.
    return { "1/64", "1/32T", "1/64D", "1/32", "1/16T", "1/32D", "1/16", "1/8T", "1/16D", "1/8",
             "1/4T", "1/8D", "1/4", "1/2T", "1/4D", "1/2", "1/1T", "1/2D", "1/1", "2/1T",
             "1/1D", "2/1", "4/1T", "2/1D", "4/1", "8/1", "16/1", "16/1" };
}

void KwMod2_MpePanel::setUpToolButtons()
{
    // Rows follow toolButtonIds: randomise, clear, shift left, shift right. The outer two buttons
    // join only toward the middle.
    const struct
    {
        const char* text;
        int connectedEdges;
        bool repeats;
        const char* tooltip;
    } tools[] = {
        { "R", juce::Button::ConnectedOnRight, false, "Randomize: Randomizes envelope points" },
        { "C", juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight, false, "Clear: Clears envelope points" },
        { "<", juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight, true, "Shift: Shifts envelope points to the left" },
        { ">", juce::Button::ConnectedOnLeft, true, "Shift: Shifts envelope points the the right" },
    };

    for (int i = 0; i < 4; ++i)
    {
        auto& button = toolButtons[i];
        addAndMakeVisible (button);
        button.setName ("RndRstArrow");
        button.setLookAndFeel (&presetButtonLaf.get());
        button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
        button.setOpaque (true);
        KwButtonColours { accentColour, backgroundColour, accentColour, backgroundColour }.applyTo (button);
        button.addListener (this);
        // The IDs, not the texts, drive buttonClicked. The shift buttons show "<" and ">" but
        // carry "left" and "right", so they never trigger the preset steps that use "<" and ">" as
        // IDs.
        button.setComponentID (toolButtonIds[i]);
        button.setButtonText (tools[i].text);
        button.setConnectedEdges (tools[i].connectedEdges);
        button.setTooltip (tools[i].tooltip);
        // Holding a shift button repeats it, first after 280 ms and then every 200 ms.
        if (tools[i].repeats)
            button.setRepeatSpeed (280, 200);
    }

    addAndMakeVisible (speedLabel);
    speedLabel.setText ("Speed", juce::dontSendNotification);
    speedLabel.setLookAndFeel (&paramLabelLaf.get());
    speedLabel.setEditable (false, false, false);
    // The label lets mouse clicks pass through to whatever lies under it.
    speedLabel.setInterceptsMouseClicks (false, false);
    speedLabel.setJustificationType (juce::Justification::centred);
    speedLabel.setOpaque (true);
    speedLabel.setColour (juce::Label::backgroundColourId, backgroundColour);
    // Alpha 0x99 of 0xff, 60 percent, dims the label text.
    speedLabel.setColour (juce::Label::textColourId, accentColour.withAlpha ((juce::uint8) 0x99));
}

void KwMod2_MpePanel::setUpRateControls()
{
    // A half-transparent accent (0x7f) outlines both rate controls.
    const auto outline = accentColour.withAlpha ((juce::uint8) 0x7f);

    addAndMakeVisible (rateList);
    rateList.setName ("Loop Speed");
    rateList.setLookAndFeel (&flatMenuLaf.get());
    rateList.setEditableText (false);
    rateList.setJustificationType (juce::Justification::centredLeft);
    rateList.setScrollWheelEnabled (true);
    rateList.setOpaque (true);
    rateList.setColour (juce::ComboBox::backgroundColourId, backgroundColour);
    rateList.setColour (juce::ComboBox::textColourId, accentColour);
    rateList.setColour (juce::ComboBox::outlineColourId, outline);
    // Item IDs start at 1, because a ComboBox treats ID 0 as no selection.
    rateList.addItemList (rateItemTexts(), 1);

    addAndMakeVisible (rateKnob);
    rateKnob.setLookAndFeel (&numbBoxLaf.get());
    rateKnob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    rateKnob.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    rateKnob.setRotaryParameters (1.3f * juce::MathConstants<float>::pi, 2.7f * juce::MathConstants<float>::pi, true);
    rateKnob.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    rateKnob.setOpaque (true);
    rateKnob.setColour (juce::Slider::backgroundColourId, backgroundColour);
    rateKnob.setColour (juce::Slider::textBoxOutlineColourId, outline);
    rateKnob.setColour (juce::Slider::textBoxTextColourId, accentColour);
    rateKnob.setName ("loopSpdHz");
    rateKnob.setTooltip ("Speed: Sets the envelope scan speed");

    addAndMakeVisible (syncButton);
    syncButton.setName ("Sync Button");
    syncButton.setLookAndFeel (&flatButtonLaf.get());
    syncButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    // Each click flips the toggle, and buttonClicked then swaps the knob and the list.
    syncButton.setClickingTogglesState (true);
    KwButtonColours { accentColour, backgroundColour, accentColour.darker (0.3f), backgroundColour }.applyTo (syncButton);
    syncButton.setOpaque (true);
    syncButton.setButtonText ("Sync");
    syncButton.setComponentID ("sync");
    syncButton.setTooltip ("Sync: The scan speed will be synced to the host bpm");
    syncButton.addListener (this);
    syncButton.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);
}

// Only parameters present in the state get an attachment; unit index 0 gives IDs such as
// "mod1_orvex_frate".
void KwMod2_MpePanel::attachParameters (juce::AudioProcessorValueTreeState& state, int unitIndex)
{
    using Attachment = juce::AudioProcessorValueTreeState;
    const juce::String prefix = "mod" + juce::String (unitIndex + 1);

    if (state.getParameter (prefix + "_orvex_frate") != nullptr)
        sliderAttachments.add (new Attachment::SliderAttachment (state, prefix + "_orvex_frate", rateKnob));
    if (state.getParameter (prefix + "_orvex_srate") != nullptr)
        comboAttachments.add (new Attachment::ComboBoxAttachment (state, prefix + "_orvex_srate", rateList));
    if (state.getParameter (prefix + "_orvex_sync") != nullptr)
        buttonAttachments.add (new Attachment::ButtonAttachment (state, prefix + "_orvex_sync", syncButton));

    // The sync attachment may have loaded a stored toggle state, so the visible rate control is
    // chosen again.
    showRateControlOfSyncState();
}

// storePointsToTree makes the editor write its points into pointsTree first, and the page then
// keeps a handle to that tree. With no valid tree, nothing more is written.
void KwMod2_MpePanel::storeEnvelopeState()
{
    auto& editor = envelopePanel.pointsEditor;
    editor.storePointsToTree();
    envelopeTree = editor.pointsTree;

    if (! envelopeTree.isValid())
        return;

    // The preset name and the loaded file path are written under the unit's lock, so code that
    // takes the same lock sees both properties set together.
    const juce::ScopedLock sl (unitData.lock);
    envelopeTree.setProperty ("presetname", presets.presetName.toString(), nullptr);
    envelopeTree.setProperty ("loadedpresetpath", presets.currentPresetFile, nullptr);
}

void KwMod2_MpePanel::showPresetMenu (juce::Button& presetButton)
{
    // The menu's parent is the enclosing editor; without one, no menu opens.
    auto* editor = findParentComponentOfClass<KwEditorBase>();

    if (editor == nullptr)
        return;

    // The menu may close after the button is gone, in which case the SafePointer reads null.
    // Otherwise the button is set back to its normal state.
    juce::Component::SafePointer<juce::Button> safeButton (&presetButton);
    presets.showMenu (*this,
                      juce::PopupMenu::Options()
                          .withTargetComponent (&presetButton)
                          .withParentComponent (editor)
                          .withMinimumWidth (truncated (0.075f * (float) getWidth()))
                          .withStandardItemHeight (truncated (0.093f * (float) getHeight()))
                          .withMaximumNumColumns (16),
                      [safeButton]
                      {
                          if (safeButton != nullptr)
                              safeButton->setState (juce::Button::buttonNormal);
                      });
}

void KwMod2_MpePanel::showRateControlOfSyncState()
{
    // Both controls share speedArea, so exactly one is visible: the synced list while Sync is on,
    // otherwise the free knob.
    const bool synced = syncButton.getToggleState();
    rateList.setVisible (synced);
    rateKnob.setVisible (! synced);
}

void KwMod2_MpePanel::buttonClicked (juce::Button* button)
{
    const auto id = button->getComponentID();
    auto& editor = envelopePanel.pointsEditor;

    if (id == "rnd")
        editor.randomizePoints();
    else if (id == "rst")
        editor.initialiseEnvelope();
    else if (id == "left" || id == "right")
        editor.shiftPoints (id == "left");
    else if (id == "sync")
        showRateControlOfSyncState();
    else if (id == "<" || id == ">")
        handleMenuResult (ModPagePresets::firstPresetItem + presets.adjacentIndex (id == ">", presets.currentPresetFile));
}

void KwMod2_MpePanel::valueChanged (juce::Value& value)
{
    // Only the unit's command value is handled; any other Value is ignored.
    if (! value.refersToSameSourceAs (commandValue))
        return;

    const int command = value.toString().getIntValue();
    // Only 0 (randomise) and 1 (initialise) run. Every other number returns here, including the -1
    // written below.
    if (command != 0 && command != 1)
        return;

    if (command == 0)
        envelopePanel.pointsEditor.randomizePoints();
    else
        envelopePanel.pointsEditor.initialiseEnvelope();

    // Resetting to -1 makes the next write of the same command a real change, so writing 0 twice
    // randomises twice.
    commandValue = -1;
}

void KwMod2_MpePanel::attachValueListeners()
{
    envelopePanel.attachValueListeners();
}

void KwMod2_MpePanel::visibilityChanged()
{
    // The envelope editor follows the page's own visibility.
    envelopePanel.setVisible (isVisible());
}

void KwMod2_MpePanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

// Every area comes from fractions of the page size. The envelope spans the full width from 3
// percent down and leaves 15.5 percent at the bottom for the control row. For h = 200, the
// envelope top is 6 and its height is 200 - 6 - 31 = 163, so the row starts at y 169 and is 31
// high.
void KwMod2_MpePanel::updateLayout()
{
    const int w = getWidth();
    const int h = getHeight();
    const float wf = (float) w;
    const float hf = (float) h;
    layoutArea = { 0, 0, w, h };
    layoutAreaD = { 0.0, 0.0, (double) w, (double) h };

    const int envelopeTop = truncated (0.03f * hf);
    envelopeArea = { 0, envelopeTop, w, juce::jmax (0, h - envelopeTop - truncated (0.155f * hf)) };
    const int envelopeBottom = envelopeArea.getBottom();

    const int stripTop = juce::jmin (envelopeBottom, h);
    const int stripHeight = h - stripTop;

    const int q = juce::jmax (1, truncated (0.02f * hf));
    // rowTop stays at least q above the bottom edge.
    const int rowTop = juce::jmin (envelopeBottom + 1, h - q);
    const int sideInset = truncated (0.02f * wf);
    const int g = juce::jmax (1, truncated (0.016f * hf));
    // The label runs from the side inset to 13 percent of the width minus that inset; between
    // turns any negative size into 0.
    labelArea = between (sideInset, rowTop + g, w - sideInset - truncated (0.87f * wf), h - q - g);

    speedArea = { labelArea.getRight() + juce::jmax (1, truncated (0.016f * wf)), labelArea.getY(), truncated (0.128f * wf),
                  labelArea.getHeight() };
    syncArea = { speedArea.getRight() + juce::jmax (1, truncated (0.015f * wf)), labelArea.getY(),
                 truncated (0.5f * (float) speedArea.getWidth()), labelArea.getHeight() };

    const int toolInset = truncated (0.035f * hf);
    toolGroupArea = { truncated (0.75f * wf), stripTop + toolInset, truncated (0.23f * wf),
                      juce::jmax (0, stripHeight - 2 * toolInset) };
    // Four tool buttons, each 24.8 percent of the group, are centred in it: a group 50 wide gives
    // buttons 12 wide, 48 in all, starting 1 pixel in.
    const int toolWidth = truncated (0.248f * (float) toolGroupArea.getWidth());
    const int toolLeft = toolGroupArea.getX() + (int) ((double) (toolGroupArea.getWidth() - 4 * toolWidth) / 2.0);
    for (int i = 0; i < 4; ++i)
        toolButtonAreas[i] = { toolLeft + i * toolWidth, toolGroupArea.getY(), toolWidth, toolGroupArea.getHeight() };

    const float m = juce::jmax (1.0f, 0.016f * wf);
    const float stripLeft = (float) syncArea.getRight() + m;
    const float stripRight = (float) toolButtonAreas[0].getX() - m;
    auto nearest = [] (float v) { return (int) std::nearbyint (v); };   // halves to even
    // The strip fills the gap between the sync button and the first tool, keeping m away from
    // each. nearest rounds both ends, so a left edge at 138.5 becomes 138.
    juce::Rectangle<int> strip (nearest (stripLeft), stripTop, juce::jmax (0, nearest (stripRight - stripLeft)), stripHeight);
    // The strip is then inset on each side by about 1.8 percent of its width and 11 percent of its
    // height, at least 1 pixel each, and loses 18 percent of the rest at the bottom.
    strip.reduce (juce::jmax (1, truncated (0.018f * (float) strip.getWidth())), juce::jmax (1, truncated (0.11f * (float) strip.getHeight())));
    strip.removeFromBottom (truncated (0.18f * (float) strip.getHeight()));
    presetStripArea = strip;

    // The label shrinks vertically only after speedArea and syncArea have taken its full height;
    // resized shrinks it once more.
    labelArea.reduce (0, truncated (0.12f * (float) labelArea.getHeight()));
}

void KwMod2_MpePanel::resized()
{
    updateLayout();

    envelopePanel.setBounds (envelopeArea);
    for (int i = 0; i < 4; ++i)
        toolButtons[i].setBounds (toolButtonAreas[i]);
    // rateList and rateKnob get the same bounds, and showRateControlOfSyncState keeps one of them
    // hidden.
    rateList.setBounds (speedArea);
    rateKnob.setBounds (speedArea);
    speedLabel.setBounds (labelArea.reduced (0, truncated (0.1f * (float) labelArea.getHeight())));
    syncButton.setBounds (syncArea);
    presetStrip.setBounds (presetStripArea);
}

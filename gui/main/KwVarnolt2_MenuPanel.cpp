/*
 * Builds the menu bar's buttons and labels, sends each click on to the editor found among the
 * parents, shows the preset name and lays everything out left to right. Buttons are reached
 * through getButton by Element index; computeLayout returns one rectangle per Element, starting
 * with the product label and ending with the maker label, which takes the width left over.
 * followPresetName must be called for the preset button to show a name.
 */
#include "gui/main/KwVarnolt2_MenuPanel.h"
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"
#include "gui/main/KwEditorSizeRules.h"
#include "gui/main/MainMenuItemId.h"
#include "gui/kit/ConnectedEdges.h"

namespace
{
namespace Edge = ConnectedEdges;
}

KwVarnolt2_MenuPanel::KwVarnolt2_MenuPanel (juce::ValueTree uiStateTree)
    : uiState (std::move (uiStateTree))
{
    // The version button has no component ID and no tooltip.
    setUpButton (versionButton, juce::String ("ver ") + JucePlugin_VersionString, {}, {}, Edge::right);
    setUpButton (menuButton, "Menu", "menu", "Menu", Edge::left);
    setUpButton (presetButton, "Preset", "preset", "Preset", Edge::right);
    setUpButton (previousPresetButton, "<", "preset_left", "Preset Change Arrow", Edge::left | Edge::right);
    setUpButton (nextPresetButton, ">", "preset_right", "Preset Change Arrow", Edge::left | Edge::right);
    setUpButton (saveButton, "Save", "save", "Overwrites the existing preset", Edge::left | Edge::right);
    setUpButton (saveAsButton, "Save As", "saveas", "Saves as a new preset", Edge::left);
    setUpButton (undoButton, "Undo", "undo", "Undo", Edge::right);
    setUpButton (redoButton, "Redo", "redo", "Redo", Edge::left);
    setUpButton (bottomButton, "Bottom", {}, "Show/hide bottom panel", 0);

    // It lets clicks through, so it only shows the version.
    getButton (versionButton).setInterceptsMouseClicks (false, false);

    // withEditor looks the editor up at click time, so outside an editor a click does nothing.
    getButton (menuButton).onClick = [this] { withEditor ([this] (auto& e) { e.showMainMenu (getButton (menuButton)); }); };
    getButton (presetButton).onClick = [this] { withEditor ([this] (auto& e) { e.showPresetMenu (getButton (presetButton)); }); };
    getButton (previousPresetButton).onClick = [this] { withEditor ([] (auto& e) { e.selectAdjacentPreset (false); }); };
    getButton (nextPresetButton).onClick = [this] { withEditor ([] (auto& e) { e.selectAdjacentPreset (true); }); };
    // Save does not save at once: it asks first, and onOverwriteChoice acts on the answer.
    getButton (saveButton).onClick = [this] { showOverwritePrompt(); };
    getButton (saveAsButton).onClick = [this] { withEditor ([] (auto& e) { e.handleMenuResult (savePresetAsItemId); }); };
    getButton (undoButton).onClick = [this] { withEditor ([] (auto& e) { e.undoOrRedo (false); }); };
    getButton (redoButton).onClick = [this] { withEditor ([] (auto& e) { e.undoOrRedo (true); }); };

    auto& bottom = getButton (bottomButton);
    bottom.setClickingTogglesState (true);
    // The button flips its toggle state before onClick runs, so the new state is the one passed
    // on.
    bottom.onClick = [this, &bottom] { withEditor ([&bottom] (auto& e) { e.setBottomPanelShown (bottom.getToggleState()); }); };

    setUpLabel (productLabel, "KW-Varnolt2 free");
    setUpLabel (makerLabel, "Corvalen");

    // No notification, so building the panel does not call the editor.
    bottom.setToggleState (KwEditorSizeRules::isBottomPanelShown (uiState), juce::dontSendNotification);
    setOpaque (true);
}

KwVarnolt2_MenuPanel::~KwVarnolt2_MenuPanel()
{
    presetNameValue.removeListener (this);

    for (auto& button : buttons)
        button.setLookAndFeel (nullptr);

    productLabel.setLookAndFeel (nullptr);
    makerLabel.setLookAndFeel (nullptr);
}

void KwVarnolt2_MenuPanel::setUpButton (Element element, const juce::String& text, const juce::String& componentId,
                                        const juce::String& tooltip, int connectedEdges)
{
    auto& button = getButton (element);
    // Every button is filled with palette entry 1.
    const auto background = (*palette)[1];

    addAndMakeVisible (button);
    button.setButtonText (text);
    button.setComponentID (componentId);
    button.setTooltip (tooltip);
    button.setConnectedEdges (connectedEdges);
    button.setLookAndFeel (&buttonLookAndFeel.get());
    button.setColour (juce::TextButton::buttonColourId, background);
    button.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffcccccc));
    button.setColour (juce::TextButton::textColourOnId, juce::Colour (0xffbbbbbb));
    // The pressed colour halves each RGB channel and keeps alpha: (40, 60, 80) becomes (20, 30,
    // 40).
    button.setColour (juce::TextButton::buttonOnColourId,
                      juce::Colour ((juce::uint8) (background.getRed() / 2), (juce::uint8) (background.getGreen() / 2),
                                    (juce::uint8) (background.getBlue() / 2), background.getAlpha()));
    button.setOpaque (true);
}

void KwVarnolt2_MenuPanel::setUpLabel (juce::Label& label, const juce::String& text)
{
    addAndMakeVisible (label);
    label.setText (text, juce::dontSendNotification);
    label.setLookAndFeel (&labelLookAndFeel.get());
    label.setColour (juce::Label::backgroundColourId, (*palette)[1]);
    label.setColour (juce::Label::textColourId, juce::Colour (0xffbbbbbb));
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false);
    label.setWantsKeyboardFocus (false);
    label.setOpaque (true);
}

void KwVarnolt2_MenuPanel::withEditor (const std::function<void (Kwvarnolt2_freeAudioProcessorEditor&)>& action)
{
    // Both the click handlers and the overwrite answer go through here.
    if (auto* editor = findParentComponentOfClass<Kwvarnolt2_freeAudioProcessorEditor>())
        action (*editor);
}

void KwVarnolt2_MenuPanel::followPresetName (const juce::Value& source)
{
    presetNameValue.referTo (source);
    presetNameValue.addListener (this);
    // Calling valueChanged directly shows the current name without waiting for a change.
    valueChanged (presetNameValue);
}

void KwVarnolt2_MenuPanel::valueChanged (juce::Value& value)
{
    // An empty name is no name to show: the button keeps the last one.
    const auto name = value.toString();

    if (name.isNotEmpty())
        getButton (presetButton).setButtonText (name);
}

void KwVarnolt2_MenuPanel::showOverwritePrompt()
{
    launchOverwritePrompt (getButton (saveButton));
}

void KwVarnolt2_MenuPanel::onOverwriteChoice (int choice)
{
    // 0 overwrites the preset and 1 saves as a new one; any other choice does nothing.
    if (choice == 0)
        withEditor ([] (auto& e) { e.handleMenuResult (savePresetItemId); });
    else if (choice == 1)
        withEditor ([] (auto& e) { e.handleMenuResult (savePresetAsItemId); });
}

std::array<juce::Rectangle<int>, KwVarnolt2_MenuPanel::numElements> KwVarnolt2_MenuPanel::computeLayout (int width, int height)
{
    const auto fraction = [] (int length, float f) { return juce::jmax (0, (int) ((float) length * f)); };

    // Margin and gap are 0.6% and 0.5% of the width, and below 3 they become 2: width 1000 gives
    // margin 6 and gap 5, width 400 gives 2 and 2.
    int margin = fraction (width, 0.006f);
    int gap = fraction (width, 0.005f);
    margin = margin < 3 ? 2 : margin;
    gap = gap < 3 ? 2 : gap;

    // The top offset is 15% of the height but at most height - 2, and elements leave 2 pixels
    // below them.
    const int top = juce::jmin (height - 2, fraction (height, 0.15f));
    const int elementHeight = height - top - 2;

    int free = juce::jmax (width - 2 * margin, 0);
    int x = margin;
    std::array<juce::Rectangle<int>, numElements> bounds;

    // Each element is clamped to the free width and takes a gap only while width is left; once
    // free reaches 0 the remaining elements get zero width at the same x.
    const auto place = [&] (int element, int elementWidth)
    {
        elementWidth = juce::jmin (elementWidth, free);
        bounds[(size_t) element] = { x, top, elementWidth, elementHeight };
        free -= elementWidth;
        const int step = juce::jmin (free, gap);
        free -= step;
        x += elementWidth + step;
    };

    place (productLabelElement, fraction (width, 0.145f));

    // The version width, 9% of what is left, sets the scale for the buttons below: v = 80 gives
    // Preset 240, Menu 36 and each arrow 22.
    const int v = juce::jmin (free, fraction (free, 0.09f));
    place (versionButton, v);

    const std::pair<Element, float> widths[] = {
        { menuButton, 0.45f }, { presetButton, 3.0f }, { previousPresetButton, 0.285f },
        { nextPresetButton, 0.285f }, { saveButton, 0.69f }, { saveAsButton, 0.89f },
        { undoButton, 0.6f }, { redoButton, 0.6f }, { bottomButton, 0.38f }
    };

    for (const auto& [element, f] : widths)
        place (element, fraction (v, f));

    // The maker label takes all that remains, with no gap after it.
    bounds[makerLabelElement] = { x, top, free, elementHeight };
    return bounds;
}

void KwVarnolt2_MenuPanel::resized()
{
    updateLayout();
}

void KwVarnolt2_MenuPanel::updateLayout()
{
    elementBounds = computeLayout (getWidth(), getHeight());

    productLabel.setBounds (elementBounds[productLabelElement]);
    makerLabel.setBounds (elementBounds[makerLabelElement]);

    // The buttons are assumed to hold consecutive Element values starting at firstButton.
    for (int element = firstButton; element < firstButton + numButtons; ++element)
        getButton ((Element) element).setBounds (elementBounds[(size_t) element]);
}

void KwVarnolt2_MenuPanel::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[1]);
}

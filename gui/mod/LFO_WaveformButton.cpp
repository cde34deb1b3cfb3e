/*
 * Shows the eight LFO waves as a 4 x 2 radio grid and keeps the grid in step with one parameter
 * through a slider that is never added as a child. A click finds the lit button and writes its
 * index to the slider, and the attachment passes it on to the parameter. Any slider change, from
 * the parameter or from a click, schedules an async update that relights the grid. Clicks, value
 * changes and layout passes also ask the enclosing LfoUnitPanel to refresh its display.
 */
#include "gui/mod/LFO_WaveformButton.h"
#include "gui/mod/LfoUnitPanel.h"

namespace
{
const char* const waveNames[LFO_WaveformButton::numWaves] = { "Sin", "Tri", "ExpLog", "Up", "UpC1", "UpDown", "RectUp", "Rnd" };

// The grid's buttons join their neighbours: the top row joins downwards, the bottom row
// upwards, and each joins the cells beside it.
int connectedEdges (int index)
{
    const int column = index % 4;
    // Example: index 5 is in the second row, so it is joined on top, and in column 1, so it is
    // joined left and right. Index 3 is in the top row and the last column, so it is joined at the
    // bottom and on the left only.
    int edges = index < 4 ? juce::Button::ConnectedOnBottom : juce::Button::ConnectedOnTop;
    if (column > 0)
        edges |= juce::Button::ConnectedOnLeft;
    if (column < 3)
        edges |= juce::Button::ConnectedOnRight;
    return edges;
}

const juce::Colour waveButtonPanel (0xff1e2123);
const juce::Colour waveButtonBlue (0xff0073a8);
} // namespace

LFO_WaveformButton::LFO_WaveformButton()
{
    for (int i = 0; i < numWaves; ++i)
    {
        auto& b = buttons[i];
        addAndMakeVisible (b);
        b.setButtonText (waveNames[i]);
        // All eight buttons share radio group 1000, so turning one on turns the others off.
        b.setRadioGroupId (radioGroup);
        b.setLookAndFeel (&buttonLookAndFeel.get());
        b.setClickingTogglesState (true);
        b.setToggleState (false, juce::dontSendNotification);
        b.setTooltip ("Waveform: Changes the LFO waveform");
        b.setOpaque (true);
        b.setColour (juce::TextButton::buttonOnColourId, waveButtonBlue);
        b.setColour (juce::TextButton::buttonColourId, waveButtonPanel);
        b.setColour (juce::TextButton::textColourOnId, waveButtonPanel);
        b.addListener (this);
        b.setConnectedEdges (connectedEdges (i));
    }

    waveSlider.setName ("Waveform");
    waveSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    waveSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    waveSlider.addListener (this);

    // An unbound slider reads its default value, which lights button 0 here; a value outside 0..7
    // lights none.
    selectedIndex = (int) waveSlider.getValue();
    if (juce::isPositiveAndBelow (selectedIndex, numWaves))
        buttons[selectedIndex].setToggleState (true, juce::dontSendNotification);

    setOpaque (true);
}

LFO_WaveformButton::~LFO_WaveformButton()
{
    // The attachment is removed before the listeners, so no parameter change reaches this object
    // during teardown.
    waveAttachment.reset();
    waveSlider.removeListener (this);

    for (auto& b : buttons)
    {
        b.removeListener (this);
        b.setLookAndFeel (nullptr);
    }
}

void LFO_WaveformButton::attachParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    // An unknown id leaves the grid unbound and the buttons' component IDs unchanged.
    if (state.getParameter (parameterId) == nullptr)
        return;

    waveAttachment = std::make_unique<juce::AudioProcessorValueTreeState::SliderAttachment> (state, parameterId, waveSlider);
    // The display also refreshes on value changes that do not come through a click, such as host
    // automation.
    waveSlider.onValueChange = [this] { requestDisplayRefresh(); };

    for (auto& b : buttons)
        b.setComponentID (parameterId);
}

void LFO_WaveformButton::requestDisplayRefresh()
{
    if (auto* page = findParentComponentOfClass<LfoUnitPanel>())
        page->requestDisplayRefresh();
}

void LFO_WaveformButton::applyAccentColour()
{
    for (auto& b : buttons)
    {
        b.setColour (juce::TextButton::buttonOnColourId, accentColour);
        b.setColour (juce::TextButton::buttonColourId, waveButtonPanel);
        b.setColour (juce::TextButton::textColourOffId, waveButtonBlue);
        b.setColour (juce::TextButton::textColourOnId, waveButtonPanel);
    }
}

void LFO_WaveformButton::buttonClicked (juce::Button*)
{
    for (int i = 0; i < numWaves; ++i)
    {
        if (buttons[i].getToggleState())
        {
            // With sendNotificationSync, the slider's listeners, including the attachment, run
            // before this call returns; radio grouping leaves at most one button lit.
            waveSlider.setValue ((double) i, juce::sendNotificationSync);
            selectedIndex = i;
            break;
        }
    }

    requestDisplayRefresh();
}

void LFO_WaveformButton::sliderValueChanged (juce::Slider*)
{
    // Relighting goes through AsyncUpdater, so several changes made before it runs collapse into
    // one update.
    triggerAsyncUpdate();
}

void LFO_WaveformButton::handleAsyncUpdate()
{
    const int v = (int) waveSlider.getValue();

    // Only -1 is skipped. Any other value outside 0..7 turns every button off and is still stored
    // in selectedIndex.
    if (v == -1)
        return;

    for (int i = 0; i < numWaves; ++i)
        buttons[i].setToggleState (i == v, juce::dontSendNotification);

    selectedIndex = v;
}

void LFO_WaveformButton::updateLayout()
{
    const auto inner = getLocalBounds().reduced (1);
    // Each cell is 24.5% of the inner width and 49% of its height, and the grid is centred.
    // Example at 202 x 102: inner 200 x 100, cells 49 x 49, x0 = (202 - 196) / 2 = 3, y0 = 1 +
    // (102 - 98) / 2 = 3.
    const int w = (int) ((float) inner.getWidth() * 0.245f);
    const int h = (int) ((float) inner.getHeight() * 0.49f);
    const int x0 = (int) ((float) (getWidth() - 4 * w) * 0.5f);
    const int y0 = 1 + (int) ((float) (getHeight() - 2 * h) * 0.5f);

    for (int i = 0; i < numWaves; ++i)
        cellAreas[i] = { x0 + (i % 4) * w, y0 + (i / 4) * h, w, h };

    // Re-reads the selection from the slider, so every layout pass also resyncs selectedIndex.
    selectedIndex = (int) waveSlider.getValue();
    requestDisplayRefresh();
}

void LFO_WaveformButton::resized()
{
    updateLayout();

    for (int i = 0; i < numWaves; ++i)
        buttons[i].setBounds (cellAreas[i]);
}

void LFO_WaveformButton::paint (juce::Graphics& g)
{
    g.fillAll (waveButtonPanel);
}

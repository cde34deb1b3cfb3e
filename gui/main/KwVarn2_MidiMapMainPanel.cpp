/*
 * Shows a compact summary of the MIDI input map in the main editor. It has a description label, a
 * button that asks the enclosing editor to open the map window, and a cached image with one column
 * per zone giving its title and note range. renderMapImage draws the image from the zone values in
 * mapState. It is redrawn on every resize and, through an asynchronous update, after any property
 * change in that tree; paint only copies it to imageBounds.
 */
#include "gui/main/KwVarn2_MidiMapMainPanel.h"
#include "gui/kit/KwCLAF_Base.h"
#include "gui/main/MidiMapZoneText.h"
#include "gui/kit/MidiNoteName.h"
#include "gui/main/Kwvarnolt2_freeAudioProcessorEditor.h"

KwVarn2_MidiMapMainPanel::KwVarn2_MidiMapMainPanel (const juce::ValueTree& midiMapTree)
{
    // The fill colour is read once here, so the label's background keeps the colour mode that was
    // in force at construction.
    const auto fill = palette->forMode (KwColourPalette::panelFill, colourMode);

    addAndMakeVisible (descriptionLabel);
    descriptionLabel.setText ("Control the MidiFX Transpose,\nMidi Trigger, and Snapshot\nselection with midi note inputs.",
                              juce::dontSendNotification);
    descriptionLabel.setJustificationType (juce::Justification::centredLeft);
    descriptionLabel.setOpaque (true);
    descriptionLabel.setColour (juce::Label::backgroundColourId, fill);
    descriptionLabel.setColour (juce::Label::textColourId, juce::Colour (0xffaeafb0));
    descriptionLabel.setLookAndFeel (&descriptionLook.get());
    descriptionLabel.getProperties().set ("fontsize", 0.25);
    descriptionLabel.getProperties().set ("fontface", "Regular");

    addAndMakeVisible (mapEditorButton);
    mapEditorButton.setLookAndFeel (&buttonLook.get());
    mapEditorButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xffcccccc));
    mapEditorButton.setColour (juce::TextButton::buttonColourId, fill);
    mapEditorButton.setColour (juce::TextButton::textColourOnId, juce::Colour (0xff202020));
    mapEditorButton.setColour (juce::TextButton::textColourOffId, juce::Colour (0xffa9a9a9));
    mapEditorButton.setButtonText ("Map Editor");
    mapEditorButton.setTooltip ("Opens the midi map window.");
    mapEditorButton.getProperties().set ("fontsize", 0.47);
    mapEditorButton.getProperties().set ("fontface", "Medium");
    mapEditorButton.onClick = [this]
    {
        // Outside the editor the click does nothing.
        if (auto* editor = findParentComponentOfClass<Kwvarnolt2_freeAudioProcessorEditor>())
            editor->showMidiMapWindow();
    };

    mapState = midiMapTree;
    // Listening starts only after the controls are set up, and the destructor removes the listener
    // first.
    mapState.addListener (this);
    setOpaque (true);
}

KwVarn2_MidiMapMainPanel::~KwVarn2_MidiMapMainPanel()
{
    mapState.removeListener (this);
    descriptionLabel.setLookAndFeel (nullptr);
    mapEditorButton.setLookAndFeel (nullptr);
}

juce::String KwVarn2_MidiMapMainPanel::rangeText (int column, int value)
{
    // Any value that isNote rejects shows dashes.
    if (! MidiMapZoneText::isNote (value))
        return "--------";

    // Spans per column: base to base + 24 for the first, base to base + 11 for the second, and the
    // base note alone for the third. Column 1 at value 60 reads midiNoteName(60) + " to " +
    // midiNoteName(71).
    const int spans[3] = { 24, 11, 0 };

    if (spans[column] == 0)
        return midiNoteName (value);

    return midiNoteName (value) + " to " + midiNoteName (value + spans[column]);
}

void KwVarn2_MidiMapMainPanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&)
{
    // Several changes in a row make one new image.
    cancelPendingUpdate();
    triggerAsyncUpdate();
}

void KwVarn2_MidiMapMainPanel::handleAsyncUpdate()
{
    renderMapImage();
    repaint();
}

void KwVarn2_MidiMapMainPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));

    if (rangeImage.isValid())
        g.drawImageAt (rangeImage, imageBounds.getX(), imageBounds.getY());
}

void KwVarn2_MidiMapMainPanel::resized()
{
    // For a 400 x 100 panel: c 3, a 398, b 94, d 101, so the label is {1, 3, 101, 94}. Then r 297
    // and e 59, so the button is {102, 3, 59, 94} reduced by 5 and 25. Then l 11, so the image is
    // {172, 3, 227, 94}.
    const int W = getWidth(), H = getHeight();
    const int c = juce::jmax ((int) (0.03f * (float) H), 1);
    // Below 3 pixels of panel width, every width here is zero.
    const int a = W < 3 ? 0 : W - 2;
    const int b = juce::jmax (0, H - 2 * c);

    const int d = (int) (0.255f * (float) a);
    descriptionLabel.setBounds (1, c, d, b);

    const int r = a - d, e = (int) (0.2f * (float) r);
    mapEditorButton.setBounds (juce::Rectangle<int> (d + 1, c, e, b).reduced ((int) (0.1f * (float) e), (int) (0.27f * (float) b)));

    const int l = (int) (0.05f * (float) (r - e));
    imageBounds = { d + 1 + e + l, c, r - e - l, b };

    // The columns' top counts the image's own offset in the panel once more.
    const int inset = (int) (0.05f * (float) b);
    const int top = c + inset, height = b - 2 * inset;
    const int width = imageBounds.getWidth();
    const int first = (int) (0.33333334f * (float) width);
    const int second = (int) (0.5f * (float) (width - first));
    // Continuing the example: inset 4, top 7, height 86, and columns 75, 76 and 76 wide. The last
    // column takes the remainder, so the three always add up to the image width.
    columnRects[0] = { 0, top, first, height };
    columnRects[1] = { first, top, second, height };
    columnRects[2] = { first + second, top, width - first - second, height };

    renderMapImage();
}

void KwVarn2_MidiMapMainPanel::renderMapImage()
{
    const int c = imageBounds.getY();
    // Each side is at least 1, so a panel that has not been laid out still makes a valid image.
    juce::Image image (juce::Image::RGB, juce::jmax (1, imageBounds.getWidth()), juce::jmax (1, imageBounds.getHeight()), true);
    juce::Graphics g (image);

    g.fillAll (palette->forMode (KwColourPalette::panelFill, colourMode));
    g.setColour (juce::Colour (0x1dcae3f5));
    // The tinted band starts c pixels down the image, the same offset that the columns' top adds.
    g.fillRoundedRectangle (0.0f, (float) c, (float) image.getWidth(), (float) image.getHeight(), 4.0f);

    g.setColour (juce::Colour (0x97cae3f5));
    g.setFont (juce::Font (KwCLAF_Base::getTypefaceMedium()).withHeight (0.27f * (float) columnRects[0].getHeight()));

    const char* const titles[3] = { "Midi Transpose", "Midi Snapshot", "Midi Trigger" };

    for (int i = 0; i < 3; ++i)
    {
        auto column = columnRects[i];
        // The top half of each column holds the title and the bottom half the range.
        const auto titleArea = column.removeFromTop ((int) (0.5f * (float) column.getHeight()));
        g.drawFittedText (titles[i], titleArea, juce::Justification::centred, 1, 0.5f);
        g.drawFittedText (rangeText (i, MidiMapZoneText::readZone (mapState, zoneIds[i])), column,
                          juce::Justification::centred, 1, 0.5f);
    }

    // juce::Image shares its pixel data, so this assignment hands over the drawing without copying
    // pixels.
    rangeImage = image;
}

/*
 * Builds a titled number box: a title label over a KwModulatableNumbBox, bound to one parameter
 * through attach and recoloured by updateColourMode.
 */
#include "gui/seq/HexaSeq_NumbBox.h"

HexaSeq_NumbBox::HexaSeq_NumbBox (const juce::String& title, const juce::String& tooltip)
{
    addAndMakeVisible (titleLabel);
    titleLabel.setText (title, juce::dontSendNotification);
    titleLabel.setLookAndFeel (&titleFace.get());
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    titleLabel.setOpaque (true);

    addAndMakeVisible (numberBox);
    // The tooltip is set on the inner box component.
    numberBox.box.setTooltip (tooltip);

    setOpaque (true);
}

HexaSeq_NumbBox::~HexaSeq_NumbBox()
{
    titleLabel.setLookAndFeel (nullptr);
}

void HexaSeq_NumbBox::attach (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    numberBox.attach (state, parameterId);
}

void HexaSeq_NumbBox::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

// Example with W = 120 and H = 100: the title is {6, 0, 108, 41}. Of the remaining 59 px, 11
// become a gap. The box is then placed at y = 52 across the full width, 44 high after 10% of the
// remaining 48 px is left below it.
void HexaSeq_NumbBox::resized()
{
    const int W = getWidth(), H = getHeight();
    const int d = (int) (0.05f * (float) W);
    const int t = juce::jmin ((int) (0.41f * (float) H), H);
    titleLabel.setBounds (d, 0, juce::jmax (W - 2 * d, 0), juce::jmax (t, 0));

    const int r = H - t;
    const int e = juce::jmin ((int) (0.2f * (float) r), r);
    const int r2 = r - e;
    const int u = (int) (0.1f * (float) r2);
    numberBox.setBounds (0, t + e, W, r2 - juce::jmin (r2, u));
}

void HexaSeq_NumbBox::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);
    titleLabel.setColour (juce::Label::backgroundColourId, backgroundColour);
    titleLabel.setColour (juce::Label::textColourId, (*palette)[111].brighter (1.3f));

    numberBox.setBoxColour (backgroundColour);
    numberBox.setSlotOutlineColour (palette->forMode (25, colourMode));
    // The box outline is a darker shade of the background, so it stands out on the same colour.
    numberBox.setBoxOutlineColour (backgroundColour.darker (0.48f));
    numberBox.setBoxTextColour (palette->forMode (21, colourMode));
    repaint();
}

/*
 * Frames one envelope editor: the panel owns the point editor, the position bar and two hint
 * labels that ignore the mouse. On each resize it works out their areas from its own width and
 * height and then places them. Accent-colour changes are passed on to all three.
 */
#include "gui/mod/KwMPE_EnvPanel.h"

KwMPE_EnvPanel::KwMPE_EnvPanel (ModMpeData* unitData) : pointsEditor (unitData)
{
    addAndMakeVisible (pointsEditor);
    addAndMakeVisible (positionBar);
    // Sent to the back so that it paints beneath the editor and the labels where they overlap.
    positionBar.toBack();

    addHintLabel (hintLabels[0], hintTexts[0]);
    addHintLabel (hintLabels[1], hintTexts[1]);

    setOpaque (true);
    setBufferedToImage (true);
}

KwMPE_EnvPanel::~KwMPE_EnvPanel()
{
    // The labels share one look-and-feel, so each is detached from it before the panel goes and
    // none still refers to it.
    for (auto& label : hintLabels)
        label.setLookAndFeel (nullptr);
}

juce::Colour KwMPE_EnvPanel::darkPanel() const
{
    return palette->forMode (KwColourPalette::panelFill, colourMode);
}

void KwMPE_EnvPanel::addHintLabel (juce::Label& label, const juce::String& text)
{
    addAndMakeVisible (label);
    label.setText (text, juce::dontSendNotification);
    // The look-and-feel is only set when it differs from the current one.
    if (&label.getLookAndFeel() != &labelLookAndFeel.get())
        label.setLookAndFeel (&labelLookAndFeel.get());
    label.setEditable (false, false, false);
    // Clicks on a label reach the panel beneath it.
    label.setInterceptsMouseClicks (false, false);
    label.setJustificationType (juce::Justification::centred);
    label.setOpaque (true);
    label.setColour (juce::Label::backgroundColourId, darkPanel());
    label.setColour (juce::Label::textColourId, accentColour.brighter (0.5f).withAlpha ((juce::uint8) 179));
}

void KwMPE_EnvPanel::setPositionSource (const juce::Value& source)
{
    positionBar.positionValue.referTo (source);
}

void KwMPE_EnvPanel::updateLayout()
{
    const int w = getWidth();
    const int h = getHeight();
    layoutArea = { 0, 0, w, h };
    layoutAreaD = { 0.0, 0.0, (double) w, (double) h };

    // Example for a 400 x 200 panel: the margin is 10.2, so r starts as 10.2, 10.2, 379.6 x 179.6.
    // Taking 5 off the top and 16 off the bottom leaves an editor area of 10, 15, 380 x 159, with
    // its bottom at 174.
    const double margin = (double) h * 0.051;
    juce::Rectangle<double> r (margin, margin, juce::jmax ((double) w - 2.0 * margin, 0.0),
                               juce::jmax ((double) h - 2.0 * margin, 0.0));
    // Each removal is capped at the height left, so a very small panel gives an empty rectangle
    // and never a negative one.
    r.removeFromTop (juce::jmin (r.getHeight(), juce::jmax ((double) h * 0.025, 1.0)));
    r.removeFromBottom (juce::jmin (r.getHeight(), (double) h * 0.08));

    editorArea = { juce::roundToInt (r.getX()), juce::roundToInt (r.getY()), juce::roundToInt (r.getWidth()),
                   juce::roundToInt (r.getHeight()) };

    // The labels start one pixel below the editor and run to two pixels above the panel's bottom.
    // In the example they start at y 175 and are 24 high.
    const int labelY = editorArea.getBottom() + 1 < h ? editorArea.getBottom() + 1 : h - 1;
    const int labelHeight = juce::jmax (0, h - 2 - editorArea.getBottom());
    labelAreas[0] = { editorArea.getX(), labelY, juce::jmax (0, (int) (editorArea.getWidth() * 0.34)), labelHeight };

    // The second label runs from just right of the first up to 93% of the width. In the example
    // the first spans 10..139 and the second 140..372.
    const int rightLimit = (int) (w * 0.93);
    const int secondLeft = labelAreas[0].getRight() + 1;
    labelAreas[1] = { juce::jmin (rightLimit, secondLeft), labelY, juce::jmax (0, rightLimit - secondLeft), labelHeight };

    // The bar fits into the strip above the editor. In the example the gap is 4, so the bar starts
    // at y 5 and is 5 high.
    const int gap = juce::jmax (1, (int) (h * 0.022));
    positionBarArea = { editorArea.getX(), juce::jmin (gap, editorArea.getY() - gap) + 1, juce::jmax (0, editorArea.getWidth()),
                        juce::jmax (0, juce::jmax (0, editorArea.getY() - 2 * gap) - 2) };
}

void KwMPE_EnvPanel::resized()
{
    updateLayout();
    // The editor is inset by 2 pixels on each side within its area.
    pointsEditor.setBounds (editorArea.getX() + 2, editorArea.getY() + 2, juce::jmax (editorArea.getWidth() - 4, 0),
                            juce::jmax (editorArea.getHeight() - 4, 0));
    positionBar.setBounds (positionBarArea);
    for (int i = 0; i < 2; ++i)
        hintLabels[i].setBounds (labelAreas[i]);
}

void KwMPE_EnvPanel::paint (juce::Graphics& g)
{
    g.fillAll ((*palette)[KwColourPalette::panelFill]);
}

void KwMPE_EnvPanel::applyAccentColour()
{
    pointsEditor.setAccentColour (accentColour);
    // The bar and the labels take lighter, partly transparent forms of the accent, so they stay
    // apart from the editor's curve.
    positionBar.barColour = accentColour.brighter (0.1f).withAlpha ((juce::uint8) 179);

    for (auto& label : hintLabels)
    {
        label.setColour (juce::Label::backgroundColourId, darkPanel());
        label.setColour (juce::Label::textColourId, accentColour.brighter (0.1f).withAlpha ((juce::uint8) 230));
    }

    repaint();
}

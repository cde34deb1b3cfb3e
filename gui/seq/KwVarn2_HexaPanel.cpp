/*
 * Lays out the Hexa page: the hexagon panel fills a square at the right, three sliders sit side by
 * side in the upper left, and three probability boxes sit centred below them. Two separator lines
 * are drawn where these areas meet. attachParameters and updateColourMode pass on to every child.
 * Each box is bound to the parameter id at the same index in boxParameterIds.
 */
#include "gui/seq/KwVarn2_HexaPanel.h"

KwVarn2_HexaPanel::KwVarn2_HexaPanel (const juce::Value& stepDisplayValue)
    : hexagonPanel (stepDisplayValue)
{
    for (auto* child : std::initializer_list<juce::Component*> { &stepActionSlider, &centreActionSlider, &stepOctaveSlider,
                                                                  &hexagonPanel })
        addAndMakeVisible (child);

    for (auto& box : probabilityBoxes)
        addAndMakeVisible (box);

    setOpaque (true);
}

KwVarn2_HexaPanel::~KwVarn2_HexaPanel() = default;

void KwVarn2_HexaPanel::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    for (int i = 0; i < numBoxes; ++i)
        probabilityBoxes[i].attach (state, boxParameterIds[i]);

    hexagonPanel.attachParameters (state);
    stepActionSlider.attachParameters (state);
    centreActionSlider.attachParameters (state);
    stepOctaveSlider.attachParameters (state);
}

void KwVarn2_HexaPanel::resized()
{
    layoutChildren();
}

void KwVarn2_HexaPanel::layoutChildren()
{
    const int W = getWidth(), H = getHeight();
    // The hexagon square takes the smaller side. With W 500 and H 300, it sits at (200, 0, 300,
    // 300).
    const int hw = juce::jmin (W, H);
    hexagonPanel.setBounds (W - hw, 0, hw, H);

    // The left width keeps up to 2 pixels clear of the hexagon, so Lw is 198 in the example. The
    // upper area takes 80 % of the height, so sy is 240.
    const int Lw = (W - hw) - juce::jmin (W - hw, 2);
    const int sy = juce::jmin ((int) (0.8f * (float) H), H);
    separatorPath.clear();
    separatorPath.addLineSegment ({ (float) (W - hw), 0.0f, (float) (W - hw), (float) H }, 0.5f);
    separatorPath.addLineSegment ({ 0.0f, (float) sy, (float) Lw, (float) sy }, 0.5f);

    // The upper area: three rows side by side.
    const int d = juce::jmax (Lw, 0);
    // The step-action row gets 29 % of the width, and the octave row gets the same, capped by what
    // is left. The centre row takes the remainder. In the example, e and s are 57 and r is 84,
    // which gives the rows x positions 2, 61 and 141, and widths 55, 76 and 55.
    const int e = juce::jmin ((int) (0.29f * (float) d), d);
    const int s = juce::jmin (e, d - e);
    const int r = d - e - s;
    const int f = juce::jmax ((int) (0.05f * (float) e), 1);
    const int y0 = (int) (0.06f * (float) sy);
    const int hh = juce::jmax (sy - 2 * y0, 0);
    const int i = (int) (0.05f * (float) r);

    stepActionSlider.setBounds (juce::jmin (e, f), y0, e - juce::jmin (e, f), hh);
    centreActionSlider.setBounds (e + i, y0, juce::jmax (r - 2 * i, 0), hh);
    stepOctaveSlider.setBounds (d - s, y0, s - juce::jmin (f, s), hh);

    // The lower area: the three boxes centred in a row.
    const int L = juce::jmax (Lw - 2, 0);
    // The lower area starts 1 pixel below the separator. In the example, lh is 59, the boxes are
    // 46 high at y 250, 31 wide, and 15 apart.
    const int lh = H - sy - juce::jmin (H - sy, 1);
    const int v = (int) (0.07f * (float) lh);
    const int lh2 = juce::jmax (lh - 2 * v, 0);
    const int t = juce::jmin ((int) (0.1f * (float) lh2), lh2);
    const int bh = lh2 - t;
    const int by = sy + juce::jmin (H - sy, 1) + v + t;
    const int bw = (int) (0.16f * (float) L);
    const int bg = (int) (0.08f * (float) L);

    // The three boxes and two gaps are centred in L. In the example, x starts at 37, and the boxes
    // follow at 83 and 129.
    int x = 1 + (int) ((float) (L - 3 * bw - 2 * bg) * 0.5f);

    for (auto& box : probabilityBoxes)
    {
        box.setBounds (x, by, juce::jmax (bw, 0), bh);
        x = box.getRight() + bg;
    }
}

void KwVarn2_HexaPanel::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    // The separators are drawn darker than the background and on top of it.
    g.setColour (backgroundColour.darker (0.35f));
    g.strokePath (separatorPath, juce::PathStrokeType (1.0f));
}

void KwVarn2_HexaPanel::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (auto* child : std::initializer_list<KwVarnolt2_GuiBase*> { &hexagonPanel, &stepActionSlider, &centreActionSlider,
                                                                     &stepOctaveSlider, &probabilityBoxes[0],
                                                                     &probabilityBoxes[1], &probabilityBoxes[2] })
    {
        child->colourMode = colourMode;
        child->updateColourMode();
    }

    repaint();
}

/*
 * Builds the Hexa multi-slider rows. kind selects the title, parameter stem and symbol table, and
 * the constructor creates stepCount bars, symbol labels and modulation slots, which
 * attachParameters binds. layoutSteps computes every rectangle plus the drag limits the mouse
 * handlers use; until resized has run, findSliderAt finds nothing. The row receives all mouse
 * events and forwards them, shifted by forBar, to one bar at a time, held in activeSlider.
 */
#include "gui/seq/HexaSeq_MSlider.h"

const char* HexaSeq_MSlider::titleForKind (int kind)
{
    const char* const titles[] = { "Step Action", "Center Step Action", "Step Octave" };
    // An out-of-range kind is clamped: 5 gives "Step Octave" and -1 gives "Step Action".
    return titles[juce::jlimit (0, 2, kind)];
}

const char* HexaSeq_MSlider::stemForKind (int kind)
{
    const char* const stems[] = { "hexa_stepact", "hexa_centerstepact", "hexa_stepoct" };
    return stems[juce::jlimit (0, 2, kind)];
}

HexaSeq_MSlider::TextTable HexaSeq_MSlider::symbolsForKind (int kind)
{
    switch (kind)
    {
        case 1:  return { "=", "1", "2", "3", "4", "5", "6" };
        case 2:  return { "-2", "-1", "0", "+1", "+2", "", "" };
        // The default also covers any unknown kind. Only the first stepCount entries are ever
        // shown.
        default: return { ">", "<", "=", "?", "C", "", "" };
    }
}

// Exchanges the tables entry by entry; in the constructor, symbolTexts receives the symbols and
// the local table gets symbolTexts' former entries.
void HexaSeq_MSlider::swapTextTables (TextTable& a, TextTable& b)
{
    for (size_t i = 0; i < a.size(); ++i)
        std::swap (a[i], b[i]);
}

HexaSeq_MSlider::HexaSeq_MSlider (int count, int kind)
    : stepCount (juce::jlimit (1, maxSteps, count)), sliderKind (kind)
{
    auto table = symbolsForKind (kind);
    swapTextTables (symbolTexts, table);

    for (int i = 0; i < stepCount; ++i)
    {
        initBar (stepSliders[i]);

        auto& label = symbolLabels[i];
        addAndMakeVisible (label);
        label.setText ("C", juce::dontSendNotification);
        label.setLookAndFeel (&symbolFace.get());
        label.setJustificationType (juce::Justification::centred);
        label.setEditable (false);
        label.setOpaque (true);
        label.setText (symbolTexts[(size_t) i], juce::dontSendNotification);

        // The step actions are all drawn as icons.
        if (kind == 0)
            label.getProperties().set ("SVG", 0.0);

        addAndMakeVisible (modSlots[i]);
    }

    // The centre's "=" is an icon; the node numbers stay text.
    if (kind == 1)
        symbolLabels[0].getProperties().set ("SVG", 0.0);

    initTitleLabel();
    setOpaque (true);
}

HexaSeq_MSlider::~HexaSeq_MSlider()
{
    // Attachments go first because they refer to the bars.
    sliderAttachments.clear();

    for (auto& bar : stepSliders)
        bar.setLookAndFeel (nullptr);

    for (auto& label : symbolLabels)
        label.setLookAndFeel (nullptr);

    titleLabel.setLookAndFeel (nullptr);
}

void HexaSeq_MSlider::initBar (juce::Slider& bar)
{
    bar.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    addAndMakeVisible (bar);
    bar.setLookAndFeel (&barFace.get());
    bar.setSliderStyle (juce::Slider::LinearBarVertical);
    bar.setInterceptsMouseClicks (false, false);
    bar.setRange (0.0, 1.0, 0.01);
    bar.setOpaque (true);
}

void HexaSeq_MSlider::initTitleLabel()
{
    addAndMakeVisible (titleLabel);
    titleLabel.setText (titleForKind (sliderKind), juce::dontSendNotification);
    titleLabel.setLookAndFeel (&titleFace.get());
    titleLabel.setJustificationType (juce::Justification::centredLeft);
    titleLabel.setOpaque (true);
}

// Bars are attached only when their parameter exists, but every slot gets attachCompanions. For
// example, kind 2 with five steps binds "hexa_stepoct1" to "hexa_stepoct5".
void HexaSeq_MSlider::attachParameters (juce::AudioProcessorValueTreeState& state)
{
    const juce::String stem (stemForKind (sliderKind));
    sliderAttachments.clear();

    for (int i = 1; i <= stepCount; ++i)
    {
        const auto id = stem + juce::String (i);

        if (state.getParameter (id) != nullptr)
            sliderAttachments.add (new juce::AudioProcessorValueTreeState::SliderAttachment (state, id, stepSliders[i - 1]));

        modSlots[i - 1].attachCompanions (state, id, 1);
    }
}

// Example with W = 300, H = 200 and n = 7: g = 3, T = 20 and the title is {15, 0, 270, 16}. Each
// bar is 41 wide starting at x0 = 6, spanning y 21 to 145. Symbols sit at y 155 with height 21.
// Slots are 17 x 17 at y 182, centred under their bars. The drag range runs from x 7 to 292 at y
// 100.
void HexaSeq_MSlider::layoutSteps()
{
    const int W = getWidth(), H = getHeight(), n = stepCount;
    const int g = juce::jmax ((int) (0.015f * (float) H), 1);
    const int T = juce::jmin ((int) (0.1f * (float) H), H);
    const int R = H - T;
    const int S = juce::jmin ((int) (0.3f * (float) R), R);
    const int Z = R - S;

    const int d = (int) (0.05f * (float) W);
    const int t = juce::jmin (T, g);
    titleRect = { d, 0, juce::jmax (W - 2 * d, 0), juce::jmax (T - t - juce::jmin (T - t, 1), 0) };

    const int Wi = juce::jmax (W - 2, 0);
    // All bars together take 97% of the inner width. They sit side by side without gaps, and x0
    // centres the block.
    const int b = (int) ((1.0f / (float) juce::jmax (n, 1)) * 0.97f * (float) Wi);
    const int x0 = 1 + (int) ((double) (Wi - n * b) * 0.5);

    const int L = H - S + juce::jmin (g, S);
    const int S0 = S - juce::jmin (g, S);
    const int t1 = juce::jmin ((int) (0.1f * (float) S0), S0);
    const int Y1 = L + t1;
    const int S1 = S0 - t1;
    const int h2 = juce::jmin ((int) (0.5f * (float) S1), S1);
    const int S2 = S1 - h2;
    const int t3 = juce::jmin ((int) (0.2f * (float) h2), h2);
    const int Y2 = Y1 + S2 + t3;
    const int k = h2 - t3;

    sliderRects.clearQuick();
    symbolRects.clearQuick();
    slotRects.clearQuick();

    for (int i = 0; i < n; ++i)
    {
        const int x = x0 + i * b;
        sliderRects.add ({ x, T + 1, juce::jmax (b, 0), juce::jmax (juce::jmax (Z, 0) - 2, 0) });
        symbolRects.add ({ x + 1, Y1 + 1, juce::jmax (b - 2, 0), juce::jmax (S2 - 2, 0) });
        slotRects.add ({ x + b / 2 - k / 2 + 1, Y2 + 1, juce::jmax (k - 2, 0), juce::jmax (k - 2, 0) });
    }

    dragY = H / 2;
    sliderTop = T + 1;
    // The drag limits lie one pixel inside the outer bars. Because the bars are contiguous, a
    // clamped x at dragY lands in some bar whenever dragY falls within the bars' height.
    dragMinX = sliderRects.getReference (0).getX() + 1;
    dragMaxX = sliderRects.getReference (n - 1).getRight() - 1;
}

void HexaSeq_MSlider::resized()
{
    layoutSteps();
    titleLabel.setBounds (titleRect);

    for (int i = 0; i < stepCount; ++i)
    {
        stepSliders[i].setBounds (sliderRects.getReference (i));
        symbolLabels[i].setBounds (symbolRects.getReference (i));
        modSlots[i].setBounds (slotRects.getReference (i));
    }
}

void HexaSeq_MSlider::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
}

juce::Slider* HexaSeq_MSlider::findSliderAt (juce::Point<int> p)
{
    // Before the first layout, sliderRects is empty and the loop finds nothing.
    for (int i = 0; i < juce::jmin (stepCount, sliderRects.size()); ++i)
        if (sliderRects.getReference (i).contains (p))
            return &stepSliders[i];

    return nullptr;
}

// Moves y so it is measured from the bars' top, clamping above the top to 0. For example, with
// sliderTop = 21 a press at y = 80 becomes 59.
juce::MouseEvent HexaSeq_MSlider::forBar (const juce::MouseEvent& e) const
{
    return e.withNewPosition (juce::Point<float> (e.position.x, juce::jmax (e.position.y - (float) sliderTop, 0.0f)));
}

void HexaSeq_MSlider::mouseEnter (const juce::MouseEvent& e)
{
    activeSlider = findSliderAt (e.getPosition());

    if (activeSlider != nullptr)
    {
        activeSlider->mouseEnter (e);
        activeSlider->repaint();
    }
}

void HexaSeq_MSlider::mouseDown (const juce::MouseEvent& e)
{
    // A press outside every bar leaves activeSlider null; a following drag can still pick up a
    // bar.
    activeSlider = findSliderAt (e.getPosition());

    if (activeSlider != nullptr)
        activeSlider->mouseDown (forBar (e));
}

void HexaSeq_MSlider::mouseDrag (const juce::MouseEvent& e)
{
    // Only x decides the bar: y is fixed at dragY and x is clamped to the bars' span. Dragging to
    // x = -40 in the example above edits bar 0.
    const int x = juce::jlimit (dragMinX, juce::jmax (dragMinX, dragMaxX), e.getPosition().x);
    auto* target = findSliderAt ({ x, dragY });

    if (target == nullptr)
        return;

    const auto event = forBar (e);

    if (target == activeSlider)
    {
        target->mouseDrag (event);
        return;
    }

    // Crossing into another bar ends the edit of the last and starts one on the new bar.
    if (activeSlider != nullptr)
        activeSlider->mouseUp (event);

    target->mouseDown (event);
    activeSlider = target;
}

void HexaSeq_MSlider::mouseUp (const juce::MouseEvent& e)
{
    // The release goes to the bar being edited, and the row then has no active bar.
    if (activeSlider != nullptr)
        activeSlider->mouseUp (e);

    activeSlider = nullptr;
}

void HexaSeq_MSlider::mouseExit (const juce::MouseEvent& e)
{
    if (activeSlider == nullptr)
        return;

    // Leaving with a button held ends the bar's edit before its hover ends.
    if (e.mods.isAnyMouseButtonDown())
        activeSlider->mouseUp (e);

    activeSlider->mouseExit (e);
    activeSlider = nullptr;
}

void HexaSeq_MSlider::updateColourMode()
{
    backgroundColour = palette->forMode (KwColourPalette::seqPanelBackground, colourMode);

    for (int i = 0; i < stepCount; ++i)
    {
        auto& bar = stepSliders[i];
        bar.setColour (juce::Slider::backgroundColourId, backgroundColour);
        bar.setColour (juce::Slider::thumbColourId, secondColour.brighter (0.5f));
        bar.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00000000));

        symbolLabels[i].setColour (juce::Label::textColourId, backgroundColour.brighter (0.65f));
        symbolLabels[i].setColour (juce::Label::backgroundColourId, backgroundColour.brighter (0.1f));

        modSlots[i].setOutlineColour (palette->forMode (25, colourMode));
        modSlots[i].setSlotColour (backgroundColour);
    }

    titleLabel.setColour (juce::Label::backgroundColourId, backgroundColour);
    titleLabel.setColour (juce::Label::textColourId, (*palette)[111].brighter (1.3f));
    repaint();
}

/*
 * Shows a keyboard of all 128 notes above three combo boxes, which choose the lowest key of the
 * transpose, snapshot and trigger zones. Under the keyboard it draws a bracket or an angled line
 * marking each chosen zone. The boxes read and write note numbers in mapState, the value tree
 * given to the constructor, under zoneIds; zoneValue() falls back to zoneDefaults when a property
 * is missing. resized() sets the key width and places every part, and paint() draws the octave
 * labels, the markers and a note from the stored values, so paint() relies on the geometry from
 * the last resized(). A box change stores its note and repaints.
 */
#include "gui/main/KwBrakka2_MidiMapPanel.h"
#include "gui/kit/KwCLAF_Base.h"
#include "gui/kit/MidiNoteName.h"

namespace
{
    enum Zone
    {
        transposeZone,
        snapshotZone,
        triggerZone
    };

    // Default notes when the tree holds no value, in Zone order: 60 for transpose, 36 for
    // snapshot, 48 for trigger.
    const int zoneDefaults[3] = { 60, 36, 48 };
    const char* const zoneTitles[3] = { "Midi Transpose (Uses 25 keys)", "Snapshot Change (Uses 12 keys)",
                                        "Midi Trigger(Uses 1 key)" };
    const char* const boxNames[3] = { "Midi Transp", "Midi Snapshot", "Midi Trig" };

    // The framework's key layout: black keys 0.7 of a white key wide.
    const float keyOffsets[12] = { 0.0f, 0.58f, 1.0f, 1.72f, 2.0f, 3.0f, 3.51f, 4.0f, 4.65f, 5.0f, 5.79f, 6.0f };

    const juce::Colour markerColour { 0xff737d86 };
    const juce::Colour markerTextColour { 0xff91989f };
    const juce::Colour octaveTextColour { 0xff7c858d };

    juce::Font mediumFont (float height)
    {
        return juce::Font (KwCLAF_Base::getTypefaceMedium()).withHeight (height);
    }
}

KwBrakka2_MidiMapPanel::KwBrakka2_MidiMapPanel (const juce::ValueTree& midiMapTree)
{
    // A picture only: the keyboard never takes a click and never shows a key down.
    keyboard.setScrollButtonsVisible (false);
    // The full range 0..127 is shown at width 1 until resized() sets the real key width.
    keyboard.setAvailableRange (0, 127);
    keyboard.setKeyWidth (1.0f);
    keyboard.setInterceptsMouseClicks (false, false);
    keyboard.setColour (juce::MidiKeyboardComponent::whiteNoteColourId, juce::Colour (0xffdddddd));
    keyboard.setColour (juce::MidiKeyboardComponent::blackNoteColourId, juce::Colour (0xff040404));
    keyboard.setColour (juce::MidiKeyboardComponent::keySeparatorLineColourId, juce::Colour (0xff040404));
    keyboard.setColour (juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId, juce::Colour (0x00dddddd));
    keyboard.setColour (juce::MidiKeyboardComponent::keyDownOverlayColourId, juce::Colour (0xffe4dd43));
    keyboard.setColour (juce::MidiKeyboardComponent::textLabelColourId, juce::Colour (0x00000000));
    keyboard.setColour (juce::MidiKeyboardComponent::upDownButtonBackgroundColourId, juce::Colour (0x00dddddd));
    keyboard.setColour (juce::MidiKeyboardComponent::upDownButtonArrowColourId, juce::Colour (0x00dddddd));
    keyboard.setColour (juce::MidiKeyboardComponent::shadowColourId, juce::Colour (0x00dddddd));
    addAndMakeVisible (keyboard);

    for (int i = 0; i < 3; ++i)
    {
        auto& label = zoneLabels[i];
        addAndMakeVisible (label);
        label.setText (zoneTitles[i], juce::dontSendNotification);
        label.setEditable (false);
        label.setJustificationType (juce::Justification::centred);
        label.setOpaque (true);
        label.setColour (juce::Label::backgroundColourId, juce::Colour (0xff232e38));
        label.setColour (juce::Label::textColourId, juce::Colour (0xffeeeeee));

        auto& box = zoneBoxes[i];
        addAndMakeVisible (box);
        box.setName (boxNames[i]);
        box.setEditableText (false);
        box.setJustificationType (juce::Justification::centred);
        box.setScrollWheelEnabled (true);
        box.setTextWhenNothingSelected ("----");
        box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffeeeeee));
        box.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff5e6973));
        box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff232e38));
        box.getProperties().set ("index", i);
        // The callback holds a reference to its box; the destructor clears every onChange.
        box.onChange = [this, &box] { onZoneBoxChanged (box); };
    }

    // A ValueTree assignment shares the caller's tree, so the stored zone notes are the same data
    // any other holder sees.
    mapState = midiMapTree;

    for (int note = 0; note <= 127; ++note)
    {
        // Item ID is note + 1, because ID 0 means nothing selected. Snapshot items stop at note
        // 120, and the transpose box later reuses the snapshot items for notes 0, 12, ... 96.
        if (note <= 120)
            zoneBoxes[snapshotZone].addItem (midiNoteName (note), note + 1);

        zoneBoxes[triggerZone].addItem (midiNoteName (note), note + 1);
    }

    // The transpose zone starts on a C: the snapshot box's items of the C notes.
    for (int note = 0; note <= 96; note += 12)
        zoneBoxes[transposeZone].addItem (zoneBoxes[snapshotZone].getItemText (note), zoneBoxes[snapshotZone].getItemId (note));

    // Choosing the "----" item stores offItemId - 1 as the zone value, through onZoneBoxChanged.
    for (auto& box : zoneBoxes)
        box.addItem ("----", offItemId);

    // The change notification writes back what each box shows; a stored value without an
    // item leaves its box empty and the stored value alone.
    for (int i = 0; i < 3; ++i)
    {
        // Stored note n maps to item ID n + 1. The check skips values with no item: for example, a
        // transpose note of 61 has none, while the default 60 does.
        const int id = zoneValue (i) + 1;

        // The asynchronous notification runs onZoneBoxChanged later, so a default value missing
        // from the tree is written into it once the message loop gets there.
        if (zoneBoxes[i].indexOfItemId (id) >= 0 && zoneBoxes[i].isItemEnabled (id))
            zoneBoxes[i].setSelectedId (id, juce::sendNotificationAsync);
    }
}

KwBrakka2_MidiMapPanel::~KwBrakka2_MidiMapPanel()
{
    for (auto& box : zoneBoxes)
        box.onChange = nullptr;
}

int KwBrakka2_MidiMapPanel::zoneValue (int zone) const
{
    return (int) mapState.getProperty (zoneIds[zone], zoneDefaults[zone]);
}

void KwBrakka2_MidiMapPanel::onZoneBoxChanged (juce::ComboBox& box)
{
    // The note is the item ID minus 1; with nothing selected the ID is 0, and -1 is stored.
    const int value = box.getSelectedId() - 1;
    // The zone comes from the box's "index" property set in the constructor, clamped to 0..2.
    const int zone = juce::jlimit (0, 2, (int) box.getProperties()["index"]);

    // An invalid tree takes no write, but the repaint still runs, and zoneValue() then returns the
    // defaults.
    if (mapState.isValid())
        mapState.setProperty (zoneIds[zone], value, nullptr);

    repaint();
}

float KwBrakka2_MidiMapPanel::keyStart (int note, float keyWidth)
{
    // For example, note 61 at key width 10 is octave 5 (35 white keys) plus offset 0.58, giving
    // 355.8.
    return (7.0f * (float) (note / 12) + keyOffsets[note % 12]) * keyWidth;
}

void KwBrakka2_MidiMapPanel::resized()
{
    const int W = getWidth(), H = getHeight();

    topArea = { 0, 0, W, (int) (0.65f * (float) H) };
    bottomArea = { 0, topArea.getBottom(), W, H - topArea.getBottom() };

    // The key width is 1.3% of the width less a 1% margin on each side, at least 1 px: W = 800
    // gives 0.013 * 784 = 10.192.
    const float keyWidth = juce::jmax (1.0f, 0.013f * ((float) W - 2.0f * 0.01f * (float) W));

    // Only a changed width is passed to the keyboard.
    if (keyWidth != keyboard.getKeyWidth())
        keyboard.setKeyWidth (keyWidth);

    // Notes 0..127 hold 75 white keys (10 octaves of 7, plus 5 for 120..127); the extra 1 px
    // covers the last edge.
    const float keyboardWidth = 75.0f * keyWidth + 1.0f;
    const float T = (float) topArea.getHeight();
    const float R = T - 2.0f * 0.15f * T;
    // The keyboard is centred and starts 15% down the top area; its height is 45% of the top area
    // less 15% margins at the top and bottom. For example, T = 200 gives R = 140 and a height of
    // 63.
    keyboard.setBounds (juce::roundToInt ((float) W / 2.0f - keyboardWidth / 2.0f), juce::roundToInt (0.15f * T),
                        juce::roundToInt (keyboardWidth), juce::roundToInt (R - 0.55f * R));

    // The bottom area is inset by 1% of W at the sides and 20% of its height above and below.
    const auto inner = bottomArea.reduced ((int) (0.01f * (float) W), (int) (0.2f * (float) bottomArea.getHeight()));
    const int Wi = inner.getWidth(), Hi = inner.getHeight();
    const int u = (int) (0.3f * (float) Wi), g = (int) (0.04f * (float) Wi);
    // Three label columns of 30% with 4% gaps are centred; each box, about 46% of a column wide,
    // sits centred under its label at the bottom.
    const int labelX = inner.getX() + (Wi - 3 * u - 2 * g) / 2;
    const int labelHeight = (int) (0.4f * (float) Hi);
    const int boxHeight = (int) (0.65f * (float) (Hi - labelHeight));
    const int boxWidth = u - 2 * (int) (0.27f * (float) u);

    for (int i = 0; i < 3; ++i)
    {
        zoneLabels[i].setBounds (labelX + i * (u + g), inner.getY(), u, labelHeight);
        zoneBoxes[i].setBounds (zoneLabels[i].getX() + zoneLabels[i].getWidth() / 2 - boxWidth / 2,
                                inner.getY() + Hi - boxHeight, boxWidth, boxHeight);
    }

    // The octave labels run from 2% of H down to just above the keyboard, less 7% of its height.
    // Each is one key width wide; paint() moves it to each C.
    const float labelY = (float) (int) (0.02f * (float) H);
    octaveLabelBounds = { 0.0f, labelY, keyWidth,
                          (float) keyboard.getY() - 0.07f * (float) keyboard.getHeight() - labelY };
}

void KwBrakka2_MidiMapPanel::paint (juce::Graphics& g)
{
    g.fillAll (panelColour);

    g.setColour (panelColour.darker (0.8f));
    g.fillRect (0, bottomArea.getY(), getWidth(), 1);

    // The markers follow the keyboard's current key width and place, so they match the last
    // layout.
    const float keyWidth = keyboard.getKeyWidth();
    const float kx = (float) keyboard.getX();
    const float kb = (float) keyboard.getBottom();
    const float kh = (float) keyboard.getHeight();

    g.setFont (mediumFont (0.5f * octaveLabelBounds.getHeight()));
    g.setColour (octaveTextColour);

    // One label per C, from note 0 to note 120, centred over the left edge of that C.
    for (int note = 0; note <= 120; note += 12)
        g.drawFittedText (midiNoteName (note), octaveLabelBounds.withX (kx + keyStart (note, keyWidth)).toNearestInt(),
                          juce::Justification::centred, 1, 0.5f);

    // Draws a U-shaped bracket below the keyboard with centred text, and records its rectangle in
    // the marker member passed in.
    const auto drawBracket = [&] (juce::Rectangle<float>& marker, float start, float width, const juce::String& text)
    {
        // The width and height are clamped to 0, so a small panel gives an empty rather than an
        // inverted rectangle.
        marker = { kx + start, kb + 3.0f, juce::jmax (0.0f, width), juce::jmax (0.0f, 0.45f * kh - 4.0f) };

        juce::Path bracket;
        bracket.startNewSubPath (marker.getTopLeft());
        bracket.lineTo (marker.getBottomLeft());
        bracket.lineTo (marker.getBottomRight());
        bracket.lineTo (marker.getTopRight());
        g.setColour (markerColour);
        g.strokePath (bracket, juce::PathStrokeType (1.2f));

        g.setColour (markerTextColour);
        g.setFont (mediumFont (0.55f * marker.getHeight()));
        g.drawFittedText (text, marker.withTrimmedBottom (0.15f * marker.getHeight()).toNearestInt(),
                          juce::Justification::centred, 1, 0.3f);
    };

    const auto isNote = [] (int v) { return juce::isPositiveAndBelow (v, 128); };

    // The transpose bracket is keyStart(25) = 14.58 key widths wide, less 2 px of inset at each
    // end.
    if (const int v = zoneValue (transposeZone); isNote (v))
        drawBracket (transposeMarker, keyStart (v, keyWidth) + 2.0f, keyStart (25, keyWidth) - 4.0f, "Midi Transpose");

    // The snapshot bracket is keyStart(12) = 7 key widths, one octave, less 1 px at each end.
    if (const int v = zoneValue (snapshotZone); isNote (v))
        drawBracket (snapshotMarker, keyStart (v, keyWidth) + 1.0f, keyStart (12, keyWidth) - 2.0f, "Snapshot");

    if (const int v = zoneValue (triggerZone); isNote (v))
    {
        const float x0 = kx + keyStart (v, keyWidth) + keyWidth / 2.0f;
        // The trigger line drops from mid key-width, 1.21 keyboard heights less 4 px, then runs
        // sideways keyStart(18) = 10.51 key widths.
        triggerMarker = { x0, kb + 3.0f, keyStart (18, keyWidth), 1.21f * kh - 4.0f };

        // The line turns towards the middle of the keyboard.
        const bool towardsRight = v <= 63;
        // Notes up to 63 turn right and higher notes turn left; the text sits over the sideways
        // part, in its lower 40%.
        const float width = triggerMarker.getWidth();

        juce::Path line;
        line.startNewSubPath (x0, triggerMarker.getY());
        line.lineTo (x0, triggerMarker.getBottom());
        line.lineTo (towardsRight ? x0 + width : x0 - width, triggerMarker.getBottom());
        g.setColour (markerColour);
        g.strokePath (line, juce::PathStrokeType (1.2f));

        const float textTop = triggerMarker.getY() + 0.6f * triggerMarker.getHeight();
        const juce::Rectangle<float> textArea (towardsRight ? x0 : x0 - width, textTop, width,
                                               triggerMarker.getBottom() - textTop);
        g.setColour (markerTextColour);
        g.setFont (mediumFont (0.19f * triggerMarker.getHeight()));
        g.drawFittedText ("Midi Trigger", textArea.toNearestInt(), juce::Justification::centred, 1, 0.3f);
    }

    // With the trigger off, the note keeps the place of the last trigger marker drawn.
    const int noteBottom = bottomArea.getY() - 1;
    // The note's top is half an octave-label height below the trigger marker, but never below the
    // divider line.
    const int noteTop = juce::jmin ((int) (triggerMarker.getBottom() + 0.5f * octaveLabelBounds.getHeight()), noteBottom);
    const juce::Rectangle<int> noteArea (0, noteTop, getWidth(), noteBottom - noteTop);
    // The font is 59% of the note area's height, squeezed to fit one line.
    g.setFont (mediumFont (0.59f * (float) noteArea.getHeight()));
    g.drawFittedText ("*Please don't assign multiple functions to the keys.  It won't work.", noteArea,
                      juce::Justification::centred, 1, 0.3f);
}

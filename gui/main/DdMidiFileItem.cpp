/*
 * Draws a sheet-with-quaver icon scaled to the component, and on a press writes the recorder's
 * take to a MIDI file and hands that file to the system drag. resized() rebuilds and fits the icon
 * path; paint() only fills it. writeTakeFile() copies the take through copyTake, writes it with
 * PresetFileWriter into takeFolder's folder, and reports a failure to the enclosing editor or,
 * without one, to the log. mouseDown() starts the drag only when a file came back.
 */
#include "gui/main/DdMidiFileItem.h"

#include "engine/MidiTakeFile.h"
#include "gui/kit/KwEditorBase.h"
#include "gui/kit/PresetFileWriter.h"

DdMidiFileItem::DdMidiFileItem (juce::Colour colour)
    : iconColour (colour)
{
}

juce::Path DdMidiFileItem::createIcon()
{
    // A sheet with a folded corner and a quaver on it, in a 100 x 120 square.
    juce::Path sheet;
    sheet.startNewSubPath (10.0f, 0.0f);
    sheet.lineTo (68.0f, 0.0f);
    sheet.lineTo (90.0f, 22.0f);
    sheet.lineTo (90.0f, 120.0f);
    sheet.lineTo (10.0f, 120.0f);
    sheet.closeSubPath();

    juce::Path icon;
    icon.addPath (sheet);
    // The fold line of the cut corner is an open sub-path, stroked together with the sheet below.
    icon.startNewSubPath (68.0f, 0.0f);
    icon.lineTo (68.0f, 22.0f);
    icon.lineTo (90.0f, 22.0f);

    juce::Path outline;
    // Stroking turns the outlines into a filled band 6 units thick; the note head and stem added
    // next are solid shapes in the same path.
    juce::PathStrokeType (6.0f, juce::PathStrokeType::mitered).createStrokedPath (outline, icon);

    outline.addEllipse (30.0f, 78.0f, 22.0f, 16.0f);
    outline.addRectangle (46.0f, 40.0f, 6.0f, 46.0f);
    outline.addRectangle (46.0f, 40.0f, 22.0f, 6.0f);
    // Non-zero winding keeps overlapping parts filled where they cross, instead of cutting holes.
    outline.setUsingNonZeroWinding (true);
    return outline;
}

void DdMidiFileItem::resized()
{
    // The inset is 2.5% of the height on every side; for example, 4 px at a height of 160.
    const float inset = 0.025f * (float) getHeight();
    iconBounds = getLocalBounds().toFloat().reduced (inset, inset);

    iconPath = createIcon();
    // The icon keeps its proportions and is centred in iconBounds.
    iconPath.applyTransform (iconPath.getTransformToScaleToFit (iconBounds, true, juce::Justification::centred));
}

void DdMidiFileItem::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (iconColour.withAlpha ((juce::uint8) 0xe6));
    g.fillPath (iconPath);
}

juce::File DdMidiFileItem::writeTakeFile()
{
    // The take is copied before anything else happens to it; the recorder is
    // held only while it is copied and never waits for the file.
    juce::MidiMessageSequence take;
    // Without copyTake, or when it reports no take, the sequence stays empty and an empty take
    // file is written.
    if (copyTake != nullptr && ! copyTake (take))
        take.clear();

    const auto folder = takeFolder.getFolder();
    const auto target = folder.getChildFile (fileName);
    // A default File means there is no folder, and that case fails without touching the disk.
    const auto written = folder == juce::File()
                             ? juce::Result::fail ("There is no folder to write the take into.")
                             : PresetFileWriter::write (target,
                                                        [&take] (juce::OutputStream& out) { return MidiTakeFile::write (take, out); },
                                                        false);

    if (written.failed())
    {
        const auto text = "The recorded take could not be written.\n" + written.getErrorMessage();
        // The failure goes to the enclosing editor's report when there is one, else only to the
        // log.
        if (auto* editor = findParentComponentOfClass<KwEditorBase>())
            editor->reportFailure (text);
        else
            juce::Logger::writeToLog (text);
        return {};
    }

    return target;
}

void DdMidiFileItem::mouseDown (const juce::MouseEvent&)
{
    const auto file = writeTakeFile();
    // An empty File is the failure result of writeTakeFile, already reported; otherwise the drag
    // offers the file for copying only (canMoveFiles is false).
    if (file == juce::File())
        return;

    // The file is complete before the system drag starts.
    juce::DragAndDropContainer::performExternalDragDropOfFiles ({ file.getFullPathName() }, false, this, [] {});
}

#include "tools/editorshots/EditorShots.h"

// Writes pictures of the editor as PNG files into the folder given (default: ./editorshots).
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI framework;
    return SheetFiles::writeAll ("editorshots", SheetFiles::outputFolder (argc, argv, "editorshots"), EditorShots::drawAll());
}

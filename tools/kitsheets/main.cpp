#include "tools/kitsheets/KitSheets.h"

// Writes the kit's widget sheets as PNG files into the folder given (default: ./kitsheets).
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI framework;
    return SheetFiles::writeAll ("kitsheets", SheetFiles::outputFolder (argc, argv, "kitsheets"), KitSheets::drawAll());
}

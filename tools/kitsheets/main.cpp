#include "tools/kitsheets/KitSheets.h"

// Writes the kit's widget sheets as PNG files into the folder given (default: ./kitsheets).
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI framework;

    const juce::File folder = argc > 1 ? juce::File::getCurrentWorkingDirectory().getChildFile (argv[1])
                                       : juce::File::getCurrentWorkingDirectory().getChildFile ("kitsheets");

    if (! folder.createDirectory())
    {
        std::fprintf (stderr, "kitsheets: cannot create %s\n", folder.getFullPathName().toRawUTF8());
        return 1;
    }

    int written = 0;

    for (auto& sheet : KitSheets::drawAll())
    {
        auto file = folder.getChildFile (sheet.name + ".png");
        file.deleteFile();
        juce::FileOutputStream out (file);
        juce::PNGImageFormat png;

        if (! out.openedOk() || ! png.writeImageToStream (sheet.image, out))
        {
            std::fprintf (stderr, "kitsheets: cannot write %s\n", file.getFullPathName().toRawUTF8());
            return 1;
        }

        ++written;
    }

    std::printf ("kitsheets: wrote %d sheets to %s\n", written, folder.getFullPathName().toRawUTF8());
    return written > 0 ? 0 : 1;
}

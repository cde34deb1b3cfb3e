#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>
#include <vector>

// Writes named pictures as PNG files into a folder, for the tools that draw the interface
// headless (kitsheets, editorshots). Returns the process exit code.
namespace SheetFiles
{
    struct Picture
    {
        juce::String name;
        juce::Image image;
    };

    // The folder named by the first argument, else ./defaultName, relative to the working folder.
    inline juce::File outputFolder (int argc, char** argv, const char* defaultName)
    {
        return juce::File::getCurrentWorkingDirectory().getChildFile (argc > 1 ? argv[1] : defaultName);
    }

    inline int writeAll (const char* tool, const juce::File& folder, const std::vector<Picture>& pictures)
    {
        if (! folder.createDirectory())
        {
            std::fprintf (stderr, "%s: cannot create %s\n", tool, folder.getFullPathName().toRawUTF8());
            return 1;
        }

        int written = 0;

        for (const auto& picture : pictures)
        {
            auto file = folder.getChildFile (picture.name + ".png");
            file.deleteFile();
            juce::FileOutputStream out (file);
            juce::PNGImageFormat png;

            if (! out.openedOk() || ! png.writeImageToStream (picture.image, out))
            {
                std::fprintf (stderr, "%s: cannot write %s\n", tool, file.getFullPathName().toRawUTF8());
                return 1;
            }

            ++written;
        }

        std::printf ("%s: wrote %d pictures to %s\n", tool, written, folder.getFullPathName().toRawUTF8());
        return written > 0 ? 0 : 1;
    }
}

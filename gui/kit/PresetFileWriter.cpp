/*
 * Writes a preset by letting a caller's function fill a hidden temporary file beside the target
 * and then moving that file over the target. Each failing step returns a juce::Result whose
 * message names the folder or file; writeXml is write with an XML document as the content.
 */
#include "gui/kit/PresetFileWriter.h"

namespace
{
// Buffer size in bytes of the output stream; buffered bytes reach the file at the flush before the
// status check.
constexpr size_t streamBufferSize = 16384;
}

juce::Result PresetFileWriter::write (const juce::File& target,
                                      const std::function<bool (juce::OutputStream&)>& writeContent,
                                      bool createParentFolders)
{
    // juce::File() and an existing folder both fail here, before any folder is created.
    if (target == juce::File() || target.isDirectory())
        return juce::Result::fail ("\"" + target.getFullPathName() + "\" is a folder, not a file.");

    const auto folder = target.getParentDirectory();

    if (createParentFolders && ! folder.isDirectory())
    {
        const auto created = folder.createDirectory();
        if (created.failed())
            return juce::Result::fail ("Cannot create the folder \"" + folder.getFullPathName() + "\".");
    }

    // Checked again after creation, so a missing folder when creation was not asked for, or one
    // that could not be made, stops the write.
    if (! folder.isDirectory())
        return juce::Result::fail ("The folder \"" + folder.getFullPathName() + "\" does not exist.");

    // The temporary lies in the target's own folder, so the final replace is a rename within it;
    // the TemporaryFile's destructor deletes the file when an early return leaves it unused.
    juce::TemporaryFile temporary (target, juce::TemporaryFile::useHiddenFile);

    {
        // The stream lives in this block so it is closed before the temporary takes the target's
        // place.
        juce::FileOutputStream out (temporary.getFile(), streamBufferSize);
        if (out.failedToOpen())
            return juce::Result::fail ("Cannot write into the folder \"" + folder.getFullPathName() + "\".");

        if (! writeContent (out))
            return juce::Result::fail ("The content of \"" + target.getFileName() + "\" could not be written.");

        // Flushing pushes the buffered bytes out now, so a failure such as a full disk shows in
        // the status before the target is replaced.
        out.flush();
        if (out.getStatus().failed())
            return juce::Result::fail ("Writing \"" + target.getFileName() + "\" failed: " + out.getStatus().getErrorMessage());
    }

    if (! temporary.overwriteTargetFileWithTemporary())
        return juce::Result::fail ("Cannot replace \"" + target.getFullPathName() + "\".");

    return juce::Result::ok();
}

juce::Result PresetFileWriter::writeXml (const juce::File& target, const juce::XmlElement& document,
                                         bool createParentFolders)
{
    return write (target,
                  [&document] (juce::OutputStream& out)
                  {
                      // writeTo reports nothing, so this step always answers true; write errors
                      // show in the stream's status after the flush.
                      document.writeTo (out);
                      return true;
                  },
                  createParentFolders);
}

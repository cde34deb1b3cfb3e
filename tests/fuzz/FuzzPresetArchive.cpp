// A whole-plug-in preset archive (ZIP) as the editor opens one from the preset menu
// or a drop: its first entry unpacked within the size cap, its text checked and read.
// A refusal says why, and a document accepted is one of this plug-in. (Applying it
// is the state document's load, which FuzzStateXml and FuzzStateLoad cover.)
#include "FuzzSupport.h"

#include "gui/main/PresetArchive.h"
#include "plugin/StateChunk.h"

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    FuzzSupport::setDefaultMaxLength (argc, argv, 64 * 1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    const auto archive = FuzzSupport::inputFile (data, size, "preset.zip");
    const auto read = PresetArchive::read (archive, Kwvarnolt2_freeAudioProcessor::stateRootTag);

    FuzzSupport::require ((read.document == nullptr) != read.problem.isEmpty());
    if (read.document != nullptr)
        FuzzSupport::require (read.document->hasTagName (Kwvarnolt2_freeAudioProcessor::stateRootTag));
    return 0;
}

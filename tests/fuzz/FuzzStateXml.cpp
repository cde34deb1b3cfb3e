// The state document of a preset file: its text parsed as the preset loader does,
// then restored.
#include "FuzzSupport.h"

#include "plugin/StateChunk.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& env = FuzzSupport::environment();
    auto& processor = env.getProcessor();

    const auto document = StateChunk::parseText (FuzzSupport::textOf (data, size));
    processor.readStateFromXml (document.get());
    env.playBlocks();

    FuzzSupport::require (processor.createStateXml() != nullptr);
    return 0;
}

// The host chunk as setStateInformation receives it. Whatever is loaded, the state
// written afterwards must be a chunk that reads back.
#include "FuzzSupport.h"

#include "plugin/StateChunk.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& env = FuzzSupport::environment();
    auto& processor = env.getProcessor();

    processor.setStateInformation (data, (int) std::min<size_t> (size, StateChunk::maximumSize + 16));
    env.playBlocks();

    juce::MemoryBlock written;
    processor.getStateInformation (written);
    FuzzSupport::require (StateChunk::read (written.getData(), (int) written.getSize()) != nullptr);
    return 0;
}

// A host chunk loaded into the processor as a host loads it, then played. Every
// parameter stays inside its range, and the state written afterwards is a chunk
// that reads back.
//
// Writing and reading back a whole state (over 600 KB of text) takes this build a
// few hundred times as long as a load: only one input in sixteen, picked by its
// bytes so that every run and every replay picks the same, is written back.
#include "FuzzSupport.h"

#include "plugin/StateChunk.h"

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    FuzzSupport::setDefaultMaxLength (argc, argv, 64 * 1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& env = FuzzSupport::environment();
    auto& processor = env.getProcessor();

    processor.setStateInformation (data, (int) std::min<size_t> (size, StateChunk::maximumSize + 16));
    env.playBlocks();

    for (auto* parameter : processor.getParameters())
    {
        const auto value = parameter->getValue();
        FuzzSupport::require (value >= 0.0f && value <= 1.0f);
    }

    if (FuzzSupport::isPickedForSlowCheck (data, size, 16))
    {
        juce::MemoryBlock written;
        processor.getStateInformation (written);
        FuzzSupport::require (StateChunk::readDocument (written.getData(), (int) written.getSize()) != nullptr);
    }
    return 0;
}

// The host chunk as setStateInformation reads it, before anything of it is applied:
// the checks of the chunk and its text, and the document they let through.
// Whatever is accepted is the document the framework's parser reads from the same
// text, and a chunk the framework refuses is refused.
#include "FuzzSupport.h"

#include "plugin/StateChunk.h"

extern "C" int LLVMFuzzerInitialize (int* argc, char*** argv)
{
    FuzzSupport::setDefaultMaxLength (argc, argv, 64 * 1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzSupport::environment();
    const int length = (int) std::min<size_t> (size, StateChunk::maximumSize + 16);

    const auto document = StateChunk::readDocument (data, length);
    const auto element = StateChunk::read (data, length);

    FuzzSupport::require ((document != nullptr) == (element != nullptr));
    if (document != nullptr)
        FuzzSupport::require (FuzzSupport::readsAsTheFrameworkDoes (*document, *element));
    return 0;
}

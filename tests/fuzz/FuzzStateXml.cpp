// The state document of a preset file: its text read as the preset loader reads it
// (the framework's parser, behind the checks), and as the processor reads it from
// a chunk. Both readings agree, on what is refused too, and the element the loader
// gets is what the processor then reads from it.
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
    const auto text = FuzzSupport::textOf (data, size);

    const auto element = StateChunk::parseText (text);
    const auto document = StateChunk::parseDocument (text.toStdString());

    FuzzSupport::require ((document != nullptr) == (element != nullptr));
    if (element != nullptr)
    {
        FuzzSupport::require (FuzzSupport::readsAsTheFrameworkDoes (*document, *element));

        // The value tree that the element makes, which fromXml stands for: slow, so
        // only now and then.
        if (FuzzSupport::isPickedForSlowCheck (data, size, 8))
            FuzzSupport::require (FuzzSupport::treeOf (*document).isEquivalentTo (FuzzSupport::treeOf (*element)));
    }
    return 0;
}

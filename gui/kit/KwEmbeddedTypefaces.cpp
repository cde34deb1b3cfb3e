/*
 * Loads all six embedded font files into typefaces once, when the singleton is first created;
 * later callers share the same pointers.
 */
#include "gui/kit/KwEmbeddedTypefaces.h"
#include "KwBinaryData.h"

namespace
{
juce::Typeface::Ptr loadTypeface (const char* data, int size)
{
    return juce::Typeface::createSystemTypefaceFor (data, (size_t) size);
}
} // namespace

JUCE_IMPLEMENT_SINGLETON (KwEmbeddedTypefaces)

KwEmbeddedTypefaces::KwEmbeddedTypefaces()
    : regular (loadTypeface (KwBinaryData::AsapRegular_ttf, KwBinaryData::AsapRegular_ttfSize)),
      medium (loadTypeface (KwBinaryData::AsapMedium_ttf, KwBinaryData::AsapMedium_ttfSize)),
      semiBold (loadTypeface (KwBinaryData::AsapSemiBold_ttf, KwBinaryData::AsapSemiBold_ttfSize)),
      bold (loadTypeface (KwBinaryData::AsapBold_ttf, KwBinaryData::AsapBold_ttfSize)),
      logo (loadTypeface (KwBinaryData::MograRegular_ttf, KwBinaryData::MograRegular_ttfSize)),
      numb (loadTypeface (KwBinaryData::ChelseaMarketRegular_ttf, KwBinaryData::ChelseaMarketRegular_ttfSize))
{
}

KwEmbeddedTypefaces::~KwEmbeddedTypefaces()
{
    // Deleted at shutdown, it clears the singleton pointer so that a later getInstance builds a
    // new set instead of returning the deleted one.
    clearSingletonInstance();
}

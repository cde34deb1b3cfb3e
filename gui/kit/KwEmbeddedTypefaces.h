#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The typefaces built into the plug-in, loaded once on first use and let go when the
// framework shuts down, as its own typeface cache is: held past that point (in statics)
// they outlived the font machinery they were made by.
class KwEmbeddedTypefaces : private juce::DeletedAtShutdown
{
public:
    KwEmbeddedTypefaces();
    ~KwEmbeddedTypefaces() override;

    const juce::Typeface::Ptr regular, medium, semiBold, bold, logo, numb;

    JUCE_DECLARE_SINGLETON (KwEmbeddedTypefaces, false)
    JUCE_DECLARE_NON_COPYABLE (KwEmbeddedTypefaces)
};

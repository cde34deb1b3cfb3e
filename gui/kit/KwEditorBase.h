#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include "gui/kit/KwColourPalette.h"
#include "gui/kit/KwCLAF_Base.h"
#include "gui/kit/WrapperWindowRelease.h"

class KwMessageWindow;

// What the kit needs of the plug-in's editor: the window that hosts call-out boxes and
// popup menus, the shared base look-and-feel installed as the desktop default, and the
// editor's own message window. The editor derives from this class.
class KwEditorBase : public juce::AudioProcessorEditor
{
public:
    explicit KwEditorBase (juce::AudioProcessor& ownerProcessor);
    ~KwEditorBase() override;

    // The editor's own message window (the "About" text), or nullptr.
    virtual KwMessageWindow* getMessageWindow() const noexcept { return nullptr; }

    // Tells the user that a file could not be written or read. The editor shows it
    // in its message window; this base only logs it.
    virtual void reportFailure (const juce::String& text);

    juce::SharedResourcePointer<KwColourPalette> palette;
    juce::SharedResourcePointer<KwCLAF_Base> baseLookAndFeel;

private:
    WrapperWindowRelease wrapperWindowRelease { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KwEditorBase)
};

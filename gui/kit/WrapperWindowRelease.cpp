/*
 * Listens to the editor's parent changes only when active. While the editor has a parent it
 * remembers the top-level component holding it; when the editor loses its parent it takes that
 * remembered window off the desktop if it still exists and is there.
 */
#include "gui/kit/WrapperWindowRelease.h"

#include <juce_audio_processors/juce_audio_processors.h>

WrapperWindowRelease::WrapperWindowRelease (juce::AudioProcessorEditor& e)
    : editor (e),
     #if JUCE_LINUX || JUCE_BSD
      active (e.processor.wrapperType == juce::AudioProcessor::wrapperType_VST)
     #else
      active (false)
     #endif
{
    if (active)
        editor.addComponentListener (this);
}

WrapperWindowRelease::~WrapperWindowRelease()
{
    if (active)
        editor.removeComponentListener (this);
}

void WrapperWindowRelease::componentParentHierarchyChanged (juce::Component&)
{
    if (editor.getParentComponent() != nullptr)
    {
        // Refreshed on every change while held, so it is the latest top level when the editor is
        // taken out.
        holder = editor.getTopLevelComponent();
        return;
    }

    // The editor has left what held it: the wrapper is taking it down.
    if (auto* window = holder.getComponent(); window != nullptr && window->isOnDesktop())
        window->removeFromDesktop();

    holder = nullptr;
}

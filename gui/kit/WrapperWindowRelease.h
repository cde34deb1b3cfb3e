#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace juce { class AudioProcessorEditor; }

// On Linux the framework's VST 2 wrapper holds the editor in a component of its own, which
// it puts on the desktop inside the host's window. A host that closes the plug-in with the
// editor still open (MusE when it quits) has the wrapper take the editor out of that
// component, then restart the framework's own message thread, and only then delete the
// component's window: the message thread, at once in charge, paints the window from its
// timers while the host's thread frees it. This takes the window off the desktop as soon as
// the editor leaves it, while the host's thread is still the message thread; a host that
// closes the editor first loses the window in the same call as before.
// Elsewhere, and for editors the VST 2 wrapper does not hold, it does nothing.
class WrapperWindowRelease : private juce::ComponentListener
{
public:
    explicit WrapperWindowRelease (juce::AudioProcessorEditor& editor);
    ~WrapperWindowRelease() override;

private:
    void componentParentHierarchyChanged (juce::Component& editor) override;

    juce::Component& editor;
    const bool active;
    // The top of what holds the editor while it is held.
    juce::Component::SafePointer<juce::Component> holder;

    JUCE_DECLARE_NON_COPYABLE (WrapperWindowRelease)
};

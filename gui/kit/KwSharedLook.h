#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace KwSharedLook
{
    // The process-wide instance of a look-and-feel, held for as long as the returned
    // pointer (or a copy of it) lives. Lets a base class keep the look its subclass
    // chose alive before the subclass's own members exist.
    template <typename Look>
    std::shared_ptr<juce::LookAndFeel> acquire()
    {
        auto holder = std::make_shared<juce::SharedResourcePointer<Look>>();
        return std::shared_ptr<juce::LookAndFeel> (holder, &holder->get());
    }
}

/*
 * Decides host-specific behaviour from a host type.
 */
#include "plugin/HostCompatibility.h"

namespace HostCompatibility
{
bool needsBeatAlignedStart (juce::PluginHostType::HostType hostType) noexcept
{
    // The scratch object takes the given type, so its predicates judge that host and not the
    // running one.
    juce::PluginHostType host;
    host.type = hostType;
    return host.isLogic() || host.isCubase();
}

juce::PluginHostType::HostType detectHostType()
{
    return juce::PluginHostType().type;
}
} // namespace HostCompatibility

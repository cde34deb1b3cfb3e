// The machine-wide settings file, read by a fresh settings state as a new
// instance reads it, then written back.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    FuzzSupport::environment();

    static const juce::File settingsFile = []
    {
        PluginSettingState probe;
        probe.loadSettings();
        return probe.appProperties.getUserSettings()->getFile();
    }();

    settingsFile.getParentDirectory().createDirectory();
    settingsFile.replaceWithData (data, size);

    PluginSettingState settings;
    settings.loadSettings();

    const auto [width, height] = settings.getWindowSize();
    FuzzSupport::require (width > 0 && height > 0);
    FuzzSupport::require (settings.windowScaleFactor >= PluginSettingState::minimumScaleFactor
                          && settings.windowScaleFactor <= PluginSettingState::maximumScaleFactor);
    settings.saveSettings();
    return 0;
}

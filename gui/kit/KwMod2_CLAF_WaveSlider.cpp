#include "gui/kit/KwMod2_CLAF_WaveSlider.h"

std::shared_ptr<KwMod2_CLAF_WaveSlider> KwMod2_CLAF_WaveSlider::acquireShared()
{
    // Alive while anyone holds it; rebuilt by the next holder after the last one let go.
    static std::mutex lock;
    static std::weak_ptr<KwMod2_CLAF_WaveSlider> shared;

    const std::lock_guard<std::mutex> guard (lock);
    auto instance = shared.lock();

    if (instance == nullptr)
    {
        instance = std::make_shared<KwMod2_CLAF_WaveSlider>();
        shared = instance;
    }

    return instance;
}

#include "platform/Services.hpp"

#include "engine/AudioEngine.hpp"
#include "engine/Device.hpp"
#include "platform/headless/RecordingAudio.hpp"
#include "platform/sdl/MixerAudio.hpp"

namespace platform {

void startDesktopServices() {
    engine::Device::setHeadless(false);
    engine::AudioEngine::setBackend(engine::makeDesktopAudio());
}

void startHeadlessServices(std::function<double()> now) {
    engine::Device::setHeadless(true);
    engine::AudioEngine::setBackend(std::make_unique<engine::RecordingAudio>(std::move(now)));
}

void stopServices() { engine::AudioEngine::setBackend(nullptr); }

} // namespace platform

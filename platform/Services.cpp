/*
 * Chooses the audio and device backends for each host by setting them on the engine's static entry
 * points; both start functions also register the same app methods on JavaBridge.
 */
#include "platform/Services.hpp"

#include "engine/AudioEngine.hpp"
#include "engine/Device.hpp"
#include "engine/JavaBridge.hpp"
#include "platform/headless/RecordingAudio.hpp"
#include "platform/java/AppJavaSide.hpp"
#include "platform/sdl/DesktopShell.hpp"
#include "platform/sdl/MixerAudio.hpp"

namespace platform {

void startDesktopServices() {
    engine::JavaBridge::setAppMethods(engine::java_side::registerAppMethods);
    engine::Device::setBackend(engine::desktop::makeDevice());
    engine::AudioEngine::setBackend(engine::makeDesktopAudio());
}

void startHeadlessServices(std::function<double()> now) {
    engine::JavaBridge::setAppMethods(engine::java_side::registerAppMethods);
    engine::Device::setBackend(nullptr);
    engine::AudioEngine::setBackend(std::make_unique<engine::RecordingAudio>(std::move(now)));
}

// Clears only the audio backend; the device backend and the app methods stay set.
void stopServices() { engine::AudioEngine::setBackend(nullptr); }

} // namespace platform

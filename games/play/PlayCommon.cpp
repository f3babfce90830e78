#include "games/play/PlayCommon.hpp"

#include "core/SoundLists.hpp"
#include "games/kit/Busy.hpp"

#include <algorithm>

namespace play {

const std::vector<std::string>& feedbackParticleFiles() {
    static const std::vector<std::string> files = {
        "res/Particles/particle_grape.plist",
        "res/Particles/particle_common.plist",
        "res/Particles/particle_explosion.plist",
        "res/Particles/particle_heart.plist",
    };
    return files;
}

TapFeedback ownParticleFeedback(long vibration, std::vector<std::string> pictures) {
    TapFeedback fb;
    fb.form = TapFeedback::Form::OwnParticle;
    fb.effects = sounds::funnySounds();
    fb.vibration = vibration;
    fb.order = {FeedbackStep::Vibrate, FeedbackStep::Sound, FeedbackStep::Particle};
    fb.particleFiles = feedbackParticleFiles();
    fb.particlePictures = std::move(pictures);
    return fb;
}

bool runIfIdle(engine::Node* node, engine::RefPtr<engine::Action> action) {
    if (!node || !action || kit::isBusy(node)) return false;
    return node->runAction(std::move(action)) != nullptr;
}

} // namespace play
